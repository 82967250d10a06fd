#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "repair/mixup.h"
#include "repair/parts.h"
#include "repair/stretches.h"

// Repairs a text as it streams by: what happened to it is found in a
// bounded look-ahead, then every line is repaired the same way, so memory
// stays flat whatever the size.

namespace repair {

struct StreamOutcome {
    Finding finding;
    std::string error;  // empty when repaired; "binary data (a NUL byte at byte 12)"
};

// How the error begins for a legacy text that two code pages read as
// different texts, equally likely: "code page uncertain: ISO 8859-2 or
// ISO 8859-1". Nothing is written.
inline constexpr const char *UncertainCodePage = "code page uncertain: ";

// Reads bytes with Read (the count read, 0 at the end, -1 on a failure whose
// words ReadError gives), writes the repaired text as UTF-8 with Write
// (false when it could not). On an error, what was written before stays.
StreamOutcome RepairStream(const std::function<long(char *, size_t)> &Read,
                           const std::function<bool(std::string_view)> &Write,
                           const std::function<std::string()> &ReadError);

// RepairStream that writes nothing: each stretch the repair would change
// goes to Found, and each garbled word it would leave as it came to Left,
// with the finding so far and its line (from 1), in the order they stand.
// A text in another encoding as a whole (Legacy, Utf16) has no stretches.
StreamOutcome CheckStream(
    const std::function<long(char *, size_t)> &Read,
    const std::function<void(const Finding &, size_t, const Stretch &)> &Found,
    const std::function<void(const Finding &, size_t, const UndecidedWord &)> &Left,
    const std::function<std::string()> &ReadError);

// RepairStream and CheckStream in one pass: Write gets the lines as they
// came (a legacy text's bytes, UTF-16's code units) and repaired, while
// their stretches go to Found, with the line as it came and repaired, and
// their undecided words to Left, each reported before the lines holding it
// are written. For a big text they are called on a thread of their own, one
// at a time and in order, and all have been called when it returns.
StreamOutcome ReviewStream(
    const std::function<long(char *, size_t)> &Read,
    const std::function<bool(std::string_view, std::string_view)> &Write,
    const std::function<void(const Finding &, size_t, std::string_view, std::string_view,
                             const StretchPlace &)> &Found,
    const std::function<void(const Finding &, size_t, const UndecidedWord &)> &Left,
    const std::function<std::string()> &ReadError);

// A text held whole, repaired as RepairStream repairs it: the one answer
// the terminal and the window give for the same text. Left holds the
// garbled words left as they came, their lines counted from 0 in the text.
struct TextRepair {
    StreamOutcome outcome;
    std::string repaired;
    std::vector<UndecidedWord> left;
};
TextRepair RepairText(std::string_view Text);

// The longest line a text may have: past it, it is not taken for text.
inline constexpr size_t MaxLineBytes = 16 << 20;

}  // namespace repair
