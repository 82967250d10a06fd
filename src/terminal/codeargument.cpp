/*
 * Works out which ISO 8859-2 byte a command-line argument names. ReadCodeArgument tries decimal,
 * 0x and U+ forms before a single UTF-8 character, and the first form that fits settles the
 * answer, even when that answer is an error. Numbers pass through Code and Unicode values through
 * CodePoint; the error texts quote the argument as Shown renders it.
 */
#include "terminal/codeargument.h"

#include <strings.h>

#include <cstdint>
#include <optional>

#include "codes/charset.h"
#include "codes/numbertext.h"
#include "repair/charsets.h"
#include "repair/shown.h"

namespace {

// Counted in steps of Shown's loop: an invalid byte uses up one, though it prints as four
// characters.
constexpr int ShownLength = 40;

bool IsDigits(std::string_view Text, int Base) {
    if (Text.empty()) {
        return false;
    }
    for (const char c : Text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!(digit || (Base == 16 && hex))) {
            return false;
        }
    }
    return true;
}

// The value of Text's digits, or -1 where it passes Limit.
int64_t Value(std::string_view Text, int Base, int64_t Limit) {
    int64_t value = 0;
    for (const char c : Text) {
        // Relies on IsDigits having passed the text. Setting bit 0x20 folds capitals to small
        // letters, so "A" and "a" both give 10.
        const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        value = value * Base + digit;
        // Testing after every digit keeps long input from overflowing: with limit 255, "2560"
        // stops at 256 and its last digit is never read.
        if (value > Limit) {
            return -1;
        }
    }
    return value;
}

bool StartsWithCaseless(std::string_view Text, const char *Prefix) {
    // Both prefixes are two characters long, and something must follow them: a bare "0x" is not
    // taken as a number and ends up as two characters, an error.
    return Text.size() > 2 && strncasecmp(Text.data(), Prefix, 2) == 0;
}

CodeArgument Code(int64_t Value, std::string_view Argument) {
    if (Value < 0 || Value > 255) {
        return {-1, Shown(Argument) + " is outside 0 to 255"};
    }
    return {int(Value), {}};
}

CodeArgument CodePoint(char32_t Point, std::string_view Argument) {
    const int byte = codes::IsoByteOf(Point);
    if (byte < 0) {
        return {-1, Shown(Argument) + " is not in ISO 8859-2"};
    }
    return {byte, {}};
}

}  // namespace

CodeArgument ReadCodeArgument(std::string_view Argument) {
    if (IsDigits(Argument, 10)) {
        return Code(Value(Argument, 10, 255), Argument);
    }
    if (!Argument.empty() && Argument[0] == '-' && IsDigits(Argument.substr(1), 10)) {
        // The digits after the minus don't matter. Passing -1 gives "-5" the out-of-range message
        // instead of the one for unrecognised text.
        return Code(-1, Argument);
    }
    if (StartsWithCaseless(Argument, "0x") && IsDigits(Argument.substr(2), 16)) {
        return Code(Value(Argument.substr(2), 16, 255), Argument);
    }
    if (StartsWithCaseless(Argument, "u+") && IsDigits(Argument.substr(2), 16)) {
        // 0x10FFFF is the last Unicode code point; a larger value comes back as -1.
        const int64_t point = Value(Argument.substr(2), 16, 0x10FFFF);
        if (point < 0) {
            return {-1, Shown(Argument) + " is no Unicode code point"};
        }
        return CodePoint(char32_t(point), Argument);
    }
    const std::optional<std::u32string> decoded = repair::Decode(Argument, repair::Charset::Utf8);
    if (!decoded) {
        return {-1, Shown(Argument) + " is not valid UTF-8"};
    }
    if (decoded->size() != 1) {
        return {-1, Shown(Argument) + " is neither a code nor one character"};
    }
    return CodePoint(decoded->front(), Argument);
}

std::string Shown(std::string_view Argument) {
    if (Argument.empty()) {
        return "\"\"";
    }
    std::string shown;
    size_t at = 0;
    for (int characters = 0; at < Argument.size() && characters < ShownLength; ++characters) {
        // The UTF-8 sequence this byte starts, where it is a valid one.
        const int lead = static_cast<unsigned char>(Argument[at]);
        const size_t length = size_t(repair::Utf8SequenceLength(lead));
        const std::string_view sequence = Argument.substr(at, length);
        // Three ways to fail: the byte starts no sequence, the argument ends inside it, or its
        // bytes don't form a valid one. Just the first byte is then escaped, and reading resumes
        // at the next.
        if (length == 0 || sequence.size() != length ||
            repair::ValidUtf8Prefix(sequence) != length) {
            shown += "\\x" + codes::DecToHex(lead, 2);
            ++at;
            continue;
        }
        // The check above makes this Decode succeed, so its result is used without a test.
        const char32_t point = repair::Decode(sequence, repair::Charset::Utf8)->front();
        shown += repair::Shown(std::u32string_view(&point, 1), 1);
        at += length;
    }
    if (at < Argument.size()) {
        // The size is that of the whole argument in bytes: 50 letters "a" show 40 of them, then "…
        // (50 bytes)".
        shown += "\u2026 (" + std::to_string(Argument.size()) + " bytes)";
    }
    return shown;
}
