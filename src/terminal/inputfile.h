#pragma once

#include <functional>
#include <string>

// A file named on the command line, or standard input, read as a stream.

struct Input {
    std::string name;  // as named; empty for unnamed standard input
    int fd = -1;
    std::string error;  // why it could not be opened
};

// Opens Name, "-" for standard input; Named says whether the command line
// named it.
Input Open(const std::string &Name, bool Named);

// The name errors give In: its name, or "standard input".
std::string NameForErrors(const Input &In);

// Reads of In for the repair engine: the count read, 0 at the end, -1 on a
// failure that Error then words.
struct InputReader {
    std::function<long(char *, size_t)> read;
    std::function<std::string()> error;
};
InputReader ReaderOf(const Input &In);
