// libFuzzer target: any bytes as a command line (split at NUL bytes) and as
// a text dropped on the window. Reading them must neither crash nor answer
// out of bounds: a code is 0 to 255 or none with a reason, every message is
// well-formed UTF-8 with nothing invisible in it and short whatever came in,
// and a character looked up as garbled garbles back to what came in.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "codes/charset.h"
#include "codes/lookup.h"
#include "repair/charsets.h"
#include "terminal/codeargument.h"
#include "terminal/commandline.h"

namespace {

void Require(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

// A message fit to print: UTF-8, no control characters, of bounded length.
void RequireShowable(const std::string &Message) {
    Require(Message.size() < 600);
    Require(repair::ValidUtf8Prefix(Message) == Message.size());
    for (const char c : Message) {
        Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
    const std::string bytes(reinterpret_cast<const char *>(Data), Size);

    std::vector<std::string> words{"iso8859-2-table"};
    size_t start = 0;
    for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
        words.push_back(bytes.substr(start, end - start));
    }
    words.push_back(bytes.substr(start));
    std::vector<char *> argv;
    for (std::string &word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const int argc = int(words.size());
    const CommandLine line = ReadCommandLine(argc, argv.data());
    Require(line.arguments.size() < words.size());
    for (const std::string &error : line.errors) {
        RequireShowable(error);
    }
    WantsTerminal(argc, argv.data());
    for (size_t i = 1; i < words.size(); ++i) {
        const CodeArgument code = ReadCodeArgument(words[i]);
        Require(code.code >= -1 && code.code <= 255);
        Require((code.code < 0) != code.error.empty());
        RequireShowable(code.error);
    }

    const codes::TextLookup found = codes::LookUpText(bytes);
    Require(found.code >= -1 && found.code <= 255);
    RequireShowable(found.message);
    if (found.how) {
        const std::optional<std::u32string> garbled =
            repair::Garble(std::u32string(1, codes::IsoChar(found.code)), *found.how);
        Require(garbled && bytes.find(repair::Utf8(*garbled)) != std::string::npos);
    }
    return 0;
}
