/*
 * Compares a line with its repaired form token by token, gathers the differing tokens into
 * stretches, and works out which reading accounts for a garbled stretch. Tokens are views into the
 * caller's text, so that text must outlive them, while a stretch holds its own copies. Tokens are
 * compared index by index when both sides have the same number of them; otherwise a single stretch
 * covers the whole difference.
 */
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
        // The first character of a run sets its kind and matches itself, so end moves at least one
        // on and no token is empty.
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
    // The column counts UTF-32 characters in the line as it was, not bytes and not repaired
    // characters.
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
    // Only marks that are the same on both sides are cut: "(Ä…)" repaired to "(ą)" has lead 1 and
    // trail 1, which leaves "Ä…" and "ą" and moves the column on by 1.
    while (lead < g.size() && lead < r.size() && g[lead] == r[lead] &&
           IsOuterPunctuation(g[lead])) {
        ++lead;
    }
    size_t trail = 0;
    // Taking lead off both sizes keeps a mark from being counted at both ends. For "!" against
    // "!!", lead is 1 and trail stays 0, so the substr lengths below cannot wrap round.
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
        // The tail may not reach back into the head: "a a" against "a" has head 1 and tail 0, so
        // the stretch is the space and the second "a", repaired to nothing.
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
        // Here end is just past the stretch. It moves on by two, over an unchanged space and the
        // changed word after it: three changed words in a row are tokens 0 to 4 and end goes 1, 3,
        // 5.
        while (end + 1 < before.size() && before[end] == after[end] &&
               IsWordSpace(before[end].front()) && before[end + 1] != after[end + 1]) {
            end += 2;
        }
        stretches.push_back(Between(before, after, i, end, i, end));
        // The loop's own increment then lands on end, the first token outside the stretch.
        i = end - 1;
    }
    return stretches;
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
