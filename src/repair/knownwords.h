#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "repair/symbols.h"

// Words the languages hold, among those with a letter that tells ISO 8859-2
// from Windows-1250: where a mix-up of the two leaves only letters behind
// ("kdyľ", "Nôľ"), whether the word and its repair are words at all decides.
// Learned from the hunspell dictionaries at build time.

namespace repair {

// š ž ś ź ą ľ ť, without their case: the letters the two code pages put at
// different bytes.
constexpr bool TellsIso8859_2FromWindows1250(char32_t Folded) {
    return Folded == 0x105 || Folded == 0x13E || Folded == 0x15B || Folded == 0x161 ||
           Folded == 0x165 || Folded == 0x17A || Folded == 0x17E;
}

constexpr bool HoldsTellingLetter(std::u32string_view Word) {
    for (const char32_t c : Word) {
        if (TellsIso8859_2FromWindows1250(Folded(c))) {
            return true;
        }
    }
    return false;
}

// FNV-1a of the word's letters without their case.
constexpr uint32_t WordHash(std::u32string_view Word) {
    uint32_t hash = 2166136261u;
    for (const char32_t c : Word) {
        hash = (hash ^ uint32_t(Folded(c))) * 16777619u;
    }
    return hash;
}

// Whether Word, of two letters or more with a telling letter, is a word of
// the languages. Any other word is not known.
bool KnownWord(std::u32string_view Word);

// Whether KnownWord knows every word of Language ("cs"), so that a word
// of its letters it does not know is none of that language's.
bool KnowsEveryWordOf(const char *Language);

// How many of Line's words with a telling letter the dictionaries know, and
// how many they do not.
struct TellingWords {
    int known = 0;
    int unknown = 0;
};
TellingWords TellingWordsOf(std::u32string_view Line);

// What a repair does to Line's words: word by word where it keeps every
// character's place, else the words around the places it changes.
struct WordChanges {
    int mended = 0;   // from no known word into a known one
    int spoiled = 0;  // from a known word into no known one
};
WordChanges ChangedWords(std::u32string_view Line, std::u32string_view Repaired);

// Repaired, a repair of Text that keeps every character's place, with each
// word of the dictionaries that it turns into none kept as Text has it, and
// each it turns into another where fewer than two words show the mix-up.
std::u32string KeepKnownWords(std::u32string_view Text, std::u32string_view Repaired);

}  // namespace repair
