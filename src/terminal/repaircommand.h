#pragma once

#include <string>
#include <vector>

// --repair: garbled texts and files repaired, as a stream, to standard
// output, one file, or each file in place.

struct RepairRequest {
    std::vector<std::string> inputs;  // files; "-" or none for standard input
    std::string output;               // -o: one file for all; empty for none
    bool inPlace = false;
};

// Repairs every input, says on standard error what each was, and returns
// the exit status: 0 when every input was repaired or fine, 1 when one could
// not be read, was not text or could not be written.
int RunRepair(const RepairRequest &Request);
