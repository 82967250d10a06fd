#pragma once

#include <cstddef>
#include <string_view>

// What real text does not hold, and the signs a mix-up leaves behind: a
// repair must take signs away and bring in nothing real text lacks, or the
// text stays as it came.

namespace repair {

// Characters no text holds: controls other than white space, surrogates,
// noncharacters and private use.
bool Unreal(char32_t C);

// The signs of a mix-up Line shows in any language: unreal characters,
// symbols stuck to a word ("s±", "¶pi"), and a lead byte followed by a
// continuation as one code page shows them ("Ĺ‘").
int SignsOfMixUp(std::u32string_view Line);

// Of those, the characters no text holds and the symbols stuck to a word:
// the signs a language model reads as little amiss ("opravi»" ends in a
// quote), unlike a lead and a continuation, which read as unlikely letters.
int StrayCharacters(std::u32string_view Line);

// Those and the letters foreign to Language.
int SignsOfMixUp(std::u32string_view Line, int Language);

// Characters no word of a Latin script holds, stuck to a Latin letter:
// Greek letters, ƒ, arrows, box drawing and mathematical signs, as IBM 437
// shows the letters of IBM 852 ("bezƒlunkov∞"); only in words of
// LeastLetters Latin letters or more, where given.
int AliensInWords(std::u32string_view Line, int LeastLetters = 1);

// Whether Letter is a word of one letter that typography keeps to the next
// with a no-break space: Czech "v lese", Polish "w domu", Slovene "h hiši".
bool KeepsToNextWord(char32_t Letter);

// Whether the character at At, a symbol text seldom holds, stands in a
// word where it cannot belong: stuck to a letter, or to another such symbol
// that is ("©»astný"). Guillemets stuck to a letter must pair up in the
// line, either way round, and other quotes stand between letters in no
// text; the rules of a table's row stand beside words.
bool StuckToWord(std::u32string_view Line, size_t At);

// Characters beside the Unicode name of another, as a table of a code
// page's characters lists them, each counted twice, as the name speaks
// louder than letters: "B6 ¶ LATIN SMALL LETTER S WITH ACUTE" is ś read
// in Windows-1250.
int CharactersBesideOtherNames(std::u32string_view Line);

// Marks and letters a single-byte code page read for another puts where a
// letter stands, each one counted:
// - a dash or an ellipsis between small letters ("Me–utim"), before one at
//   a word's start ("–on", "…lwechsel", "Saint-…tienne"), or a dash ending
//   a word before a space ("funci— d'un");
// - ’ between consonants ("pel’cula");
// - a no-break space between small letters after a word of two or more
//   ("vt kov"), after a plain space ("de  udio") or before one after a
//   word ("Est  chovendo");
// - a low quote alone ("y ‚ infinito"), a closing quote alone that nothing
//   opens ("» possibile"), a Spanish opening mark the line never closes
//   ("180 ¡C"), an accent alone ("Málaga ˇ Córdoba"), a frame's corner
//   alone ("╚ stato"), ƒ in a word ("NESTLƒ¨");
// - ů after a vowel ("piů"), a small letter not of ASCII among capitals
//   ("MAIŕSCULO"), and a capital not of ASCII between a letter and a small
//   one ("ZĄb");
// - a capital alone where another code page has a symbol ("Copyright Š
//   1995" is © in ISO 8859-1) or a capital that is a word ("Č possibile"
//   is È), and a small letter alone that no language has for a word
//   ("caffč č pronto", "dov’č").
int LettersReadAsMarks(std::u32string_view Line);

// Whether every character of Text beyond ASCII is a letter of another
// alphabet in a word of Latin letters or digits, and there is one: what
// the bytes of a single-byte code page make where they happen to be UTF-8
// ("DҠblova", Ďáblova in IBM 852), which no UTF-8 text holds.
bool Utf8ByChance(std::u32string_view Text);

// The same for a text that nothing else shows to be no UTF-8, so where a
// mistake would change correct text: each such character is one of a
// script written right to left, Armenian, Thaana or N'Ko, between two Latin
// letters ("Pޒlohy", Přílohy in Mac Central European).
bool Utf8ByChanceThroughout(std::u32string_view Text);

// Whether Text holds a lead followed by a continuation of one reading of
// UTF-8 as a single-byte code page.
bool LooksGarbled(std::u32string_view Text);

// Whether Text holds a capital standing alone before a space and a small
// letter, which a reading of UTF-8 shows a lead byte as: "Ĺ el" may be Šel
// with its no-break space made plain.
bool LeadStandsAlone(std::u32string_view Text);

// LooksGarbled for well-formed UTF-8, without decoding all of it: fine text
// goes by at the speed of a scan.
bool LooksGarbledUtf8(std::string_view Text);
// Where, from From on, it first looks so: the byte where the continuation
// stands; npos where nowhere.
size_t GarbledUtf8At(std::string_view Text, size_t From);

}  // namespace repair
