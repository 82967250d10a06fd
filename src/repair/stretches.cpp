#include "repair/stretches.h"

#include <algorithm>
#include <cstdio>

#include "repair/charsets.h"
#include "repair/damage.h"
#include "repair/parts.h"
#include "repair/words.h"

namespace repair {
namespace {

// A run of word characters or of spaces: its bytes.
struct Token {
    size_t from;
    size_t to;
};

bool IsSpaceByte(char Byte) {
    // Every space lies at or below the plain one.
    return static_cast<unsigned char>(Byte) <= 0x20 &&
           IsWordSpace(char32_t(static_cast<unsigned char>(Byte)));
}

bool IsContinuation(char Byte) {
    return (static_cast<unsigned char>(Byte) & 0xC0) == 0x80;
}

// The characters of well-formed UTF-8 Text.
size_t Characters(std::string_view Text) {
    size_t count = 0;
    for (const char byte : Text) {
        count += !IsContinuation(byte);
    }
    return count;
}

// A line as alternating runs of word characters and of spaces. Every space
// is ASCII, so the runs are found in the bytes.
void Tokens(std::string_view Line, std::vector<Token> &Into) {
    Into.clear();
    for (size_t at = 0; at < Line.size();) {
        const bool space = IsSpaceByte(Line[at]);
        size_t end = at + 1;
        while (end < Line.size() && IsSpaceByte(Line[end]) == space) {
            ++end;
        }
        Into.push_back({at, end});
        at = end;
    }
}

std::string_view TextOf(std::string_view Line, const Token &Each) {
    return Line.substr(Each.from, Each.to - Each.from);
}

// The character of well-formed UTF-8 that starts at At, and its length in
// bytes.
std::pair<char32_t, size_t> CharAt(std::string_view Text, size_t At) {
    size_t end = At + 1;
    while (end < Text.size() && IsContinuation(Text[end])) {
        ++end;
    }
    const auto lead = static_cast<unsigned char>(Text[At]);
    const size_t length = end - At;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = At + 1; i < end; ++i) {
        c = c << 6 | (static_cast<unsigned char>(Text[i]) & 0x3F);
    }
    return {c, length};
}

// The character that ends at End.
std::pair<char32_t, size_t> CharBefore(std::string_view Text, size_t End) {
    size_t start = End - 1;
    while (start > 0 && IsContinuation(Text[start])) {
        --start;
    }
    return CharAt(Text.substr(0, End), start);
}

// Where tokens From..To of Before and AfterFrom..AfterTo of After stand,
// less the marks both share at their ends. Column counts the characters of
// Line up to a byte, from where it counted last.
template <typename Counter>
StretchPlace Between(std::string_view Line, std::string_view Repaired,
                     const std::vector<Token> &Before, const std::vector<Token> &After, size_t From,
                     size_t To, size_t AfterFrom, size_t AfterTo, Counter &Column) {
    StretchPlace place;
    const auto span = [](std::string_view Text, const std::vector<Token> &Tokens, size_t First,
                         size_t End, size_t &Begin, size_t &Finish, size_t &Length) {
        Begin = First < Tokens.size() ? Tokens[First].from : Text.size();
        Finish = End > First ? Tokens[End - 1].to : Begin;
        Length = Characters(Text.substr(Begin, Finish - Begin));
    };
    span(Line, Before, From, To, place.garbledFrom, place.garbledTo, place.garbledLength);
    span(Repaired, After, AfterFrom, AfterTo, place.repairedFrom, place.repairedTo,
         place.repairedLength);
    place.column = Column(place.garbledFrom);
    // Characters at the ends are the same where their bytes are.
    while (place.garbledLength > 0 && place.repairedLength > 0) {
        const auto [g, bytes] = CharAt(Line, place.garbledFrom);
        if (!IsOuterPunctuation(g) ||
            Line.substr(place.garbledFrom, bytes) != Repaired.substr(place.repairedFrom, bytes)) {
            break;
        }
        ++place.column;
        place.garbledFrom += bytes;
        place.repairedFrom += bytes;
        --place.garbledLength;
        --place.repairedLength;
    }
    while (place.garbledLength > 0 && place.repairedLength > 0) {
        const auto [g, bytes] = CharBefore(Line, place.garbledTo);
        if (!IsOuterPunctuation(g) || place.repairedTo - place.repairedFrom < bytes ||
            Line.substr(place.garbledTo - bytes, bytes) !=
                Repaired.substr(place.repairedTo - bytes, bytes)) {
            break;
        }
        place.garbledTo -= bytes;
        place.repairedTo -= bytes;
        --place.garbledLength;
        --place.repairedLength;
    }
    return place;
}

}  // namespace

void ChangedPlaces(std::string_view Line, std::string_view Repaired,
                   std::vector<StretchPlace> &Places) {
    thread_local std::vector<Token> before;
    thread_local std::vector<Token> after;
    Tokens(Line, before);
    Tokens(Repaired, after);
    const auto same = [&](size_t I, size_t J) {
        return TextOf(Line, before[I]) == TextOf(Repaired, after[J]);
    };
    // The places come in the order they stand.
    size_t counted = 0;
    size_t characters = 0;
    const auto column = [&](size_t Byte) {
        characters += Characters(Line.substr(counted, Byte - counted));
        counted = Byte;
        return characters;
    };
    if (before.size() != after.size()) {
        // Damage undone joined or split words: one stretch from the first
        // token that differs to the last.
        size_t head = 0;
        while (head < before.size() && head < after.size() && same(head, head)) {
            ++head;
        }
        size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               same(before.size() - 1 - tail, after.size() - 1 - tail)) {
            ++tail;
        }
        Places.push_back(Between(Line, Repaired, before, after, head, before.size() - tail, head,
                                 after.size() - tail, column));
        return;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (same(i, i)) {
            continue;
        }
        // Words changed one after another, with only spaces between them,
        // make one stretch.
        size_t end = i + 1;
        while (end + 1 < before.size() && same(end, end) && IsSpaceByte(Line[before[end].from]) &&
               !same(end + 1, end + 1)) {
            end += 2;
        }
        Places.push_back(Between(Line, Repaired, before, after, i, end, i, end, column));
        i = end - 1;
    }
}

Stretch StretchAt(std::string_view Line, std::string_view Repaired, const StretchPlace &Where) {
    Stretch stretch;
    stretch.column = Where.column;
    stretch.garbled =
        *Decode(Line.substr(Where.garbledFrom, Where.garbledTo - Where.garbledFrom), Charset::Utf8);
    stretch.repaired = *Decode(
        Repaired.substr(Where.repairedFrom, Where.repairedTo - Where.repairedFrom), Charset::Utf8);
    return stretch;
}

Reading ReadingOf(std::string_view Line, std::string_view Repaired, const StretchPlace &Where,
                  const Finding &Found) {
    // A text garbled through is repaired line by line with its one reading.
    if (Found.kind == Finding::Kind::MixedUp) {
        return Found.reading;
    }
    const Stretch stretch = StretchAt(Line, Repaired, Where);
    return ReadingOf(stretch.garbled, stretch.repaired, Found);
}

Reading ReadingOf(std::u32string_view Garbled, std::u32string_view Repaired, const Finding &Found) {
    // A text garbled through is repaired line by line with its one reading.
    if (Found.kind == Finding::Kind::MixedUp) {
        return Found.reading;
    }
    // The order decides ties, since the first reading that gives exactly Repaired wins: those
    // found in this text come before the general ones.
    std::vector<Reading> order;
    order.insert(order.end(), Found.parts.begin(), Found.parts.end());
    order.insert(order.end(), PartReadings().begin(), PartReadings().end());
    for (const Reading &reading : order) {
        if (Ungarble(Garbled, reading) == std::u32string(Repaired)) {
            return reading;
        }
    }
    // Damaged on the way as well.
    for (const Reading &reading : order) {
        // UngarbleDamaged is told only the code page the bytes were read in, so just the readings
        // of UTF-8 garbled once are tried.
        if (reading.written != Charset::Utf8 || reading.times != 1) {
            continue;
        }
        const std::optional<DamagedRepair> repaired = UngarbleDamaged(Garbled, reading.read);
        if (repaired && repaired->text == Repaired) {
            return reading;
        }
    }
    // No reading gave Repaired, so the first in order stands in; order must hold at least one.
    return order.front();
}

}  // namespace repair
