#include "repair/stretches.h"

#include <algorithm>
#include <cstdio>

#include "repair/damage.h"
#include "repair/parts.h"
#include "repair/words.h"

namespace repair {
namespace {

// A line as alternating runs of word characters and of spaces.
std::vector<std::u32string_view> Tokens(std::u32string_view Line) {
    std::vector<std::u32string_view> tokens;
    for (size_t at = 0; at < Line.size();) {
        size_t end = at;
        while (end < Line.size() && IsWordSpace(Line[end]) == IsWordSpace(Line[at])) {
            ++end;
        }
        tokens.push_back(Line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

size_t Length(const std::vector<std::u32string_view> &Tokens, size_t From, size_t To) {
    size_t length = 0;
    for (size_t i = From; i < To; ++i) {
        length += Tokens[i].size();
    }
    return length;
}

// Tokens From..To of each side as one stretch, less the marks both share at
// its ends.
Stretch Between(const std::vector<std::u32string_view> &Before,
                const std::vector<std::u32string_view> &After, size_t From, size_t To,
                size_t AfterFrom, size_t AfterTo) {
    Stretch stretch;
    stretch.column = Length(Before, 0, From);
    for (size_t i = From; i < To; ++i) {
        stretch.garbled += Before[i];
    }
    for (size_t i = AfterFrom; i < AfterTo; ++i) {
        stretch.repaired += After[i];
    }
    std::u32string &g = stretch.garbled;
    std::u32string &r = stretch.repaired;
    size_t lead = 0;
    while (lead < g.size() && lead < r.size() && g[lead] == r[lead] &&
           IsOuterPunctuation(g[lead])) {
        ++lead;
    }
    size_t trail = 0;
    while (trail < g.size() - lead && trail < r.size() - lead &&
           g[g.size() - 1 - trail] == r[r.size() - 1 - trail] &&
           IsOuterPunctuation(g[g.size() - 1 - trail])) {
        ++trail;
    }
    stretch.column += lead;
    g = g.substr(lead, g.size() - lead - trail);
    r = r.substr(lead, r.size() - lead - trail);
    return stretch;
}

bool Invisible(char32_t C) {
    // Controls, no-break and other spaces than the plain one, format
    // characters, line and paragraph separators.
    return C < 0x20 || (C >= 0x7F && C <= 0xA0) || C == 0xAD || (C >= 0x600 && C <= 0x605) ||
           C == 0x61C || C == 0x6DD || C == 0x70F || C == 0x890 || C == 0x891 || C == 0x8E2 ||
           C == 0x1680 || C == 0x180E || (C >= 0x2000 && C <= 0x200F) ||
           (C >= 0x2028 && C <= 0x202F) || (C >= 0x205F && C <= 0x2064) ||
           (C >= 0x2066 && C <= 0x206F) || C == 0x3000 || (C >= 0xD800 && C <= 0xDFFF) ||
           C == 0xFEFF || (C >= 0xFFF9 && C <= 0xFFFB) || C == 0x110BD || C == 0x110CD ||
           (C >= 0x13430 && C <= 0x1343F) || (C >= 0x1BCA0 && C <= 0x1BCA3) ||
           (C >= 0x1D173 && C <= 0x1D17A) || C == 0xE0001 || (C >= 0xE0020 && C <= 0xE007F);
}

}  // namespace

std::vector<Stretch> ChangedStretches(std::u32string_view Line, std::u32string_view Repaired) {
    const std::vector<std::u32string_view> before = Tokens(Line);
    const std::vector<std::u32string_view> after = Tokens(Repaired);
    std::vector<Stretch> stretches;
    if (before.size() != after.size()) {
        // Damage undone joined or split words: one stretch from the first
        // token that differs to the last.
        size_t head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head]) {
            ++head;
        }
        size_t tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
            ++tail;
        }
        stretches.push_back(
            Between(before, after, head, before.size() - tail, head, after.size() - tail));
        return stretches;
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) {
            continue;
        }
        // Words changed one after another, with only spaces between them,
        // make one stretch.
        size_t end = i + 1;
        while (end + 1 < before.size() && before[end] == after[end] &&
               IsWordSpace(before[end].front()) && before[end + 1] != after[end + 1]) {
            end += 2;
        }
        stretches.push_back(Between(before, after, i, end, i, end));
        i = end - 1;
    }
    return stretches;
}

Reading ReadingOf(std::u32string_view Garbled, std::u32string_view Repaired, const Finding &Found) {
    // A text garbled through is repaired line by line with its one reading.
    if (Found.kind == Finding::Kind::MixedUp) {
        return Found.reading;
    }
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
        if (reading.written != Charset::Utf8 || reading.times != 1) {
            continue;
        }
        const std::optional<DamagedRepair> repaired = UngarbleDamaged(Garbled, reading.read);
        if (repaired && repaired->text == Repaired) {
            return reading;
        }
    }
    return order.front();
}

std::string Shown(std::u32string_view Text, size_t Longest) {
    std::u32string shown;
    for (size_t i = 0; i < Text.size() && i < Longest; ++i) {
        if (Invisible(Text[i])) {
            char point[16];
            std::snprintf(point, sizeof point, "<U+%04X>", unsigned(Text[i]));
            shown.append(point, point + std::char_traits<char>::length(point));
        } else {
            shown += Text[i];
        }
    }
    if (Text.size() > Longest) {
        shown += U'\u2026';
    }
    return Utf8(shown);
}

}  // namespace repair
