/*
 * Appends benchmark lines to a file named by the environment, which is read once, at the first
 * call. Without a path, or if opening fails, the log stays null and calls write nothing.
 */
#include "window/benchlog.h"

#include <QByteArray>
#include <chrono>
#include <cstdio>

namespace {

FILE *Log() {
    static FILE *log = [] {
        const QByteArray path = qgetenv("ISO8859_2_TABLE_REPAIR_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    return log;
}

}  // namespace

bool BenchLogging() {
    return Log() != nullptr;
}

void BenchLogValue(const char *What, long long Value) {
    if (FILE *log = Log()) {
        std::fprintf(log, "%s %lld\n", What, Value);
        // Flushed line by line, so a reader sees each value while the program still runs.
        std::fflush(log);
    }
}

void BenchLogTime(const char *What) {
    if (BenchLogging()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        BenchLogValue(What, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
}
