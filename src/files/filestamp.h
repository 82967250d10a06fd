#pragma once

#include <sys/stat.h>

#include <string>

// What tells a file apart from the one it was: replaced, grown or written
// since, it has another stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modified = 0;  // nanoseconds since the epoch

    bool operator==(const FileStamp &Other) const {
        return device == Other.device && inode == Other.inode && size == Other.size &&
               modified == Other.modified;
    }
    bool operator!=(const FileStamp &Other) const { return !(*this == Other); }
};

inline FileStamp StampOf(const struct stat &Status) {
    return {Status.st_dev, Status.st_ino, Status.st_size,
            Status.st_mtim.tv_sec * 1000000000LL + Status.st_mtim.tv_nsec};
}

// The stamp of Path now; a size of -1 when it cannot be had.
inline FileStamp StampOf(const std::string &Path) {
    struct stat status {};
    return stat(Path.c_str(), &status) == 0 ? StampOf(status) : FileStamp();
}
