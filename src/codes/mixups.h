#pragma once

#include <string>
#include <vector>

// What an ISO 8859-2 byte turns into when text is read in the encodings it
// is most often confused with: Windows-1250, ISO 8859-1 and UTF-8.

namespace codes {

// The UTF-8 bytes of the byte's character in hexadecimal: "C4 84".
std::string Utf8Hex(int Byte);

// The lines a reader untangling garbled text needs, the UTF-8 bytes first;
// the other encodings only where they differ from ISO 8859-2.
std::vector<std::string> MixUpLines(int Byte);

}  // namespace codes
