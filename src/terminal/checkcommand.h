#pragma once

#include <string>
#include <vector>

// --check: every garbled stretch of each input, one line each, as compilers
// point at errors: "FILE:LINE:COLUMN: UTF-8 read as Windows-1250: “PĹ™Ă­liĹˇ”
// should be “Příliš”". A text in another encoding as a whole gets one line,
// "FILE: ISO 8859-2, not UTF-8".

// Checks every input ("-" or none for standard input) and returns the exit
// status: 0 when all are fine, 1 when anything was found or an input could
// not be read or was not text.
int RunCheck(const std::vector<std::string> &Inputs);
