#include "terminal/repaircommand.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "codes/mixupname.h"
#include "repair/stream.h"
#include "terminal/errorline.h"
#include "terminal/inputfile.h"

namespace {

// Standard output keeps this much back, as much as is looked at before
// deciding, so that an input found wrong early writes nothing at all.
constexpr size_t HeldBack = 64 << 10;

// The temporary file being written, removed when the run is interrupted.
char interruptedTemporary[4096];

void RemoveTemporaryAndEnd(int Signal) {
    if (interruptedTemporary[0] != '\0') {
        unlink(interruptedTemporary);
    }
    signal(Signal, SIG_DFL);
    raise(Signal);
}

// Why the last write failed.
int writeErrno = 0;

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t written = write(Fd, Bytes.data(), Bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            writeErrno = written < 0 ? errno : ENOSPC;
            return false;
        }
        Bytes.remove_prefix(size_t(written));
    }
    return true;
}

void Say(const std::string &Line) {
    std::fprintf(stderr, "%s\n", Line.c_str());
}

// A file written beside Path under a temporary name, then renamed over it:
// Path is whole or as it was.
class Replacement {
public:
    explicit Replacement(const std::string &Path) : path(Path) {
        // Made in the buffer the interrupt handler reads, so that it names
        // the file from the moment the file exists.
        const std::string pattern = Path + ".repair-XXXXXX";
        if (pattern.size() >= sizeof interruptedTemporary) {
            errno = ENAMETOOLONG;
            return;
        }
        std::memcpy(interruptedTemporary, pattern.c_str(), pattern.size() + 1);
        fd = mkstemp(interruptedTemporary);
        temporary = interruptedTemporary;
        if (fd < 0) {
            interruptedTemporary[0] = '\0';
        }
    }
    ~Replacement() {
        if (fd >= 0) {
            close(fd);
            unlink(temporary.c_str());
        }
        interruptedTemporary[0] = '\0';
    }
    bool IsOpen() const { return fd >= 0; }
    int Fd() const { return fd; }

    // Renames it over Path with Mode; false with errno set.
    bool Commit(mode_t Mode) {
        if (fchmod(fd, Mode) != 0 || fsync(fd) != 0 || close(fd) != 0) {
            const int error = errno;
            fd = -1;
            unlink(temporary.c_str());
            errno = error;
            return false;
        }
        fd = -1;
        if (rename(temporary.c_str(), path.c_str()) != 0) {
            const int error = errno;
            unlink(temporary.c_str());
            errno = error;
            return false;
        }
        return true;
    }

private:
    std::string path;
    std::string temporary;
    int fd = -1;
};

std::string Prefix(const Input &In) {
    return In.name.empty() ? std::string() : In.name + ": ";
}

// Repairs In into Fd; the finding, or an error. With Hold, what is written
// waits until the input ends or HeldBack bytes are ready.
repair::StreamOutcome RepairInto(const Input &In, int Fd, bool Hold, bool &WriteFailed) {
    std::string held;
    const auto write = [&](std::string_view Bytes) {
        if (Hold) {
            held.append(Bytes);
            if (held.size() < HeldBack) {
                return true;
            }
            Hold = false;
            Bytes = held;
        }
        if (!WriteAll(Fd, Bytes)) {
            WriteFailed = true;
            return false;
        }
        held.clear();
        return true;
    };
    const InputReader reader = ReaderOf(In);
    repair::StreamOutcome outcome = repair::RepairStream(reader.read, write, reader.error);
    if (outcome.error.empty() && !held.empty() && !WriteAll(Fd, held)) {
        WriteFailed = true;
        outcome.error = "cannot write";
    }
    return outcome;
}

std::string WriteError() {
    return std::string("cannot write the output: ") + std::strerror(writeErrno);
}

// The mode a new file gets, or the one an existing Path has.
mode_t ModeFor(const std::string &Path) {
    struct stat existing {};
    if (stat(Path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int RunRepair(const RepairRequest &Request) {
    signal(SIGINT, RemoveTemporaryAndEnd);
    signal(SIGTERM, RemoveTemporaryAndEnd);
    signal(SIGHUP, RemoveTemporaryAndEnd);
    signal(SIGPIPE, SIG_IGN);
    const bool named = !Request.inputs.empty();
    const std::vector<std::string> inputs = named ? Request.inputs : std::vector<std::string>{"-"};

    std::unique_ptr<Replacement> output;
    if (!Request.output.empty()) {
        output = std::make_unique<Replacement>(Request.output);
        if (!output->IsOpen()) {
            SayError(Request.output + ": " + std::strerror(errno));
            return 1;
        }
    }
    int status = 0;
    for (const std::string &name : inputs) {
        Input in = Open(name, named);
        if (in.fd < 0) {
            SayError(name + ": " + in.error);
            status = 1;
            continue;
        }
        bool writeFailed = false;
        repair::StreamOutcome outcome;
        if (Request.inPlace) {
            struct stat original {};
            fstat(in.fd, &original);
            Replacement replacement(name);
            if (!replacement.IsOpen()) {
                writeErrno = errno;
                outcome.error = WriteError();
            } else {
                outcome = RepairInto(in, replacement.Fd(), false, writeFailed);
                // A file that is fine is left untouched, its time included.
                if (outcome.error.empty() && outcome.finding.kind != repair::Finding::Kind::Clean &&
                    !replacement.Commit(original.st_mode & 07777)) {
                    writeErrno = errno;
                    outcome.error = WriteError();
                }
            }
        } else if (output) {
            outcome = RepairInto(in, output->Fd(), false, writeFailed);
        } else {
            outcome = RepairInto(in, 1, true, writeFailed);
        }
        if (in.fd > 0) {
            close(in.fd);
        }
        if (writeFailed) {
            SayError(WriteError());
            return 1;
        }
        if (!outcome.error.empty()) {
            SayError(NameForErrors(in) + ": " + outcome.error);
            status = 1;
            continue;
        }
        Say(Prefix(in) + codes::Describe(outcome.finding));
    }
    // OUTPUT holds every input repaired, or stays as it was.
    if (output && status != 0) {
        SayError(Request.output + ": left as it was");
    } else if (output && !output->Commit(ModeFor(Request.output))) {
        SayError(Request.output + ": " + std::strerror(errno));
        return 1;
    }
    return status;
}
