/*
 * Opens an input by name and wraps its descriptor in the two callbacks a streaming reader needs. A
 * failed Open shows as fd -1 with the reason in error; closing the descriptor is left to the
 * caller.
 */
#include "terminal/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

Input Open(const std::string &Name, bool Named) {
    Input input{Named ? Name : std::string(), -1, {}};
    if (Name == "-") {
        input.fd = 0;
        return input;
    }
    input.fd = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Opening a directory for reading succeeds, so it has to be told apart here, before a read
    // fails on it.
    if (input.fd < 0) {
        input.error = std::strerror(errno);
    } else if (fstat(input.fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        input.error = "is a directory";
        close(input.fd);
        input.fd = -1;
    }
    return input;
}

std::string NameForErrors(const Input &In) {
    return In.name.empty() ? std::string("standard input") : In.name;
}

InputReader ReaderOf(const Input &In) {
    // Shared by both callbacks, so that error can word what read last met, even after this
    // function has returned.
    auto readErrno = std::make_shared<int>(0);
    const int fd = In.fd;
    return {[fd, readErrno](char *Buffer, size_t Size) -> long {
                ssize_t got;
                do {
                    got = ::read(fd, Buffer, Size);
                } while (got < 0 && errno == EINTR);
                *readErrno = errno;
                return long(got);
            },
            [readErrno] { return std::string(std::strerror(*readErrno)); }};
}
