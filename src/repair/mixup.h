#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repair/charsets.h"

// What happened to a text, and undoing it: bytes written in one encoding and
// read in another, once or twice over.

namespace repair {

struct Reading {
    Charset written;
    Charset read;
    int times = 1;
};

// Every mix-up the engine looks for.
const std::vector<Reading> &KnownReadings();

// Text as How shows it; no value where its characters cannot be written
// in the encoding How writes.
std::optional<std::u32string> Garble(std::u32string_view Text, const Reading &How);

// The text How turned into Garbled; no value where How cannot have made it.
std::optional<std::u32string> Ungarble(std::u32string_view Garbled, const Reading &How);

// Ungarble for text given and wanted as UTF-8: the fast way for long text.
std::optional<std::string> UngarbleUtf8(std::string_view Garbled, const Reading &How);

struct Finding {
    enum class Kind {
        Clean,    // UTF-8 that no mix-up explains better than itself
        MixedUp,  // UTF-8 that reading explains
        Legacy,   // bytes of the single-byte code page legacy
        Utf16,    // UTF-16 with a byte order mark
        Parts,    // fine UTF-8 with stretches that the mix-ups in parts explain
    };
    Kind kind = Kind::Clean;
    Reading reading{Charset::Utf8, Charset::Utf8};
    Charset legacy = Charset::Utf8;
    std::vector<Reading> parts;
    int restored = 0;    // characters lost or unreadable on the way, restored
    int left = 0;        // damaged characters left as they were: no one reading
    long undecided = 0;  // garbled words left as they were: two readings tell
                         // them as different words
};

struct UndecidedWord;

// For well-formed text: the mix-up that explains it best, or Clean when it
// looks most like itself. Repaired, where given, receives the repair, and
// Undecided the garbled words it left as they came.
Finding DiagnoseText(std::u32string_view Text, std::u32string *Repaired = nullptr,
                     std::vector<UndecidedWord> *Undecided = nullptr);

// For bytes that are not UTF-8: the single-byte code page whose reading of
// them looks most like text. Rival, where given, receives another whose
// reading tells another text that looks as much like text, so that the
// letters cannot choose, or Utf8 where none does.
Charset DiagnoseLegacy(std::string_view Bytes, Charset *Rival = nullptr);

}  // namespace repair
