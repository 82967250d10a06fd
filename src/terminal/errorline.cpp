/*
 * Prefixes a message with the program's name and writes it to standard error in one call.
 */
#include "terminal/errorline.h"

#include <cstdio>

std::string ErrorLine(std::string_view Message) {
    return std::string(ProgramName) + ": " + std::string(Message);
}

void SayError(std::string_view Message) {
    const std::string line = ErrorLine(Message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
