#pragma once

#include <sys/types.h>

#include <string>

// A file written beside Path under a temporary name, then renamed over it:
// Path is whole or as it was. The terminal and the window write files so.

class Replacement {
public:
    explicit Replacement(const std::string &Path);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // False with errno set when the temporary file could not be made.
    bool IsOpen() const { return fd >= 0; }
    int Fd() const { return fd; }

    // Renames it over Path with Mode; false with errno set, and the
    // temporary file gone.
    bool Commit(mode_t Mode);

private:
    std::string path;
    std::string temporary;
    int fd = -1;
};

// The temporary file being written, "" when none: a signal handler removes
// it when the program is interrupted. Async-signal-safe to read.
const char *TemporaryInProgress();

// Writes all of Bytes to Fd; false with errno set (ENOSPC for a write that
// made no progress).
bool WriteAll(int Fd, const char *Bytes, size_t Size);

// The mode a new file gets, or the one an existing Path has.
mode_t ModeFor(const std::string &Path);
