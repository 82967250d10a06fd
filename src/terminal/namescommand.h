#pragma once

#include <string>
#include <string_view>
#include <vector>

// --names: garbled file names in a tree, found and, with --in-place,
// renamed: "DIR: 'OLD' -> 'NEW' (WHAT)" for each.

struct NamesRequest {
    std::vector<std::string> paths;  // files or folders, walked
    bool inPlace = false;
};

// Walks every path without following symbolic links, decides what happened
// to the names found together, and says (and with inPlace does) each
// rename. Returns the exit status: for a dry run 1 when anything would be
// renamed or could not be looked at; in place 1 when anything was left.
int RunNames(const NamesRequest &Request);

// A name or folder as the lines show it, reading back exactly: a byte that
// is not UTF-8 as \xNN, a control or invisible character as \uNNNN, a
// backslash as \\ and a quote as \'.
std::string Escaped(std::string_view Bytes);
