#pragma once

#include <limits.h>
#include <unistd.h>

#include <string>

// The folder of the running program; where it finds its module and helper,
// beside it in its build folder and in lib/iso8859-2-table once installed.
inline std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, size_t(length));
    return program.substr(0, program.rfind('/'));
}
