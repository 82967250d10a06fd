/*
 * Writes a file under a temporary name in the same folder and renames it into place. A caller
 * checks IsOpen, writes to Fd, then calls Commit; without Commit the destructor discards the file.
 * The temporary name is also kept in one static buffer for the signal handler, so only one
 * Replacement may be alive at a time.
 */
#include "files/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Made in place, so that an interrupt names the file from the moment the
// file exists.
char inProgress[4096];

}  // namespace

Replacement::Replacement(const std::string &Path) : path(Path) {
    const std::string pattern = Path + ".repair-XXXXXX";
    if (pattern.size() >= sizeof inProgress) {
        errno = ENAMETOOLONG;
        return;
    }
    std::memcpy(inProgress, pattern.c_str(), pattern.size() + 1);
    // mkstemp overwrites the six X in the buffer itself with the name it chose.
    fd = mkstemp(inProgress);
    temporary = inProgress;
    if (fd < 0) {
        inProgress[0] = '\0';
    }
}

Replacement::~Replacement() {
    if (fd >= 0) {
        close(fd);
        unlink(temporary.c_str());
    }
    inProgress[0] = '\0';
}

bool Replacement::Commit(mode_t Mode) {
    if (fchmod(fd, Mode) != 0 || fsync(fd) != 0 || close(fd) != 0) {
        const int error = errno;
        fd = -1;
        unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // Tells the destructor that there is nothing left to close or remove.
    fd = -1;
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so the reason for the failure is kept across it.
        const int error = errno;
        unlink(temporary.c_str());
        errno = error;
        return false;
    }
    return true;
}

const char *TemporaryInProgress() {
    return inProgress;
}

bool WriteAll(int Fd, const char *Bytes, size_t Size) {
    while (Size > 0) {
        const ssize_t written = write(Fd, Bytes, Size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        Bytes += written;
        Size -= size_t(written);
    }
    return true;
}

mode_t ModeFor(const std::string &Path) {
    struct stat existing {};
    if (stat(Path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    // umask can only be read by setting it, so it is put back at once; a mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
