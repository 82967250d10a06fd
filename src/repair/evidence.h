#pragma once

#include <optional>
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

// Those and the letters foreign to Language.
int SignsOfMixUp(std::u32string_view Line, int Language);

// Whether Repaired holds a character that Text lacks and real text does not
// hold where it stands.
bool BringsInWhatTextLacks(std::u32string_view Text, std::u32string_view Repaired);

// Characters no word of a Latin script holds, stuck to a Latin letter:
// Greek letters, ƒ, arrows, box drawing and mathematical signs, as IBM 437
// shows the letters of IBM 852 ("bezƒlunkov∞"); only in words of
// LeastLetters Latin letters or more, where given.
int AliensInWords(std::u32string_view Line, int LeastLetters = 1);

// What a repair that may replace a text takes with it.
struct Mending {
    long doubt = 0;        // how much cheaper it must read beyond the margin, or
                           // less where it makes words known
    long signsLeft = 0;    // signs of a mix-up it leaves in its lines
    long wordsMended = 0;  // known words in place of words no language holds
};

// Whether Repaired, a repair of Text that keeps its lines, may replace it,
// and how much cheaper (in the language model's quarter bits) it must read
// beyond the usual margin. No value where it brings in what real text
// lacks, where the lines it changes show no sign of a mix-up (a flawless
// text of a language is never changed), where only letters speak for it
// and fewer than two go, or where it leaves as many signs as it takes away
// in the language of the repair; more for each sign it brings into a line
// that real text could be, in the language that line reads best as.
std::optional<Mending> Mends(std::u32string_view Text, std::u32string_view Repaired);

// How much cheaper, in quarter bits, the likeliest of two repairs must read
// where both take the same signs away and make as many words known but
// tell different texts ("Ăśffnet": öffnet read as ISO 8859-2, Üffnet as
// Windows-1250): sixteen times as likely, or the letters alone cannot
// choose and the text stays as it came.
constexpr long TieMargin = 16;

// Whether Text holds a lead followed by a continuation of one reading of
// UTF-8 as a single-byte code page.
bool LooksGarbled(std::u32string_view Text);

// LooksGarbled for well-formed UTF-8, without decoding all of it: fine text
// goes by at the speed of a scan.
bool LooksGarbledUtf8(std::string_view Text);

}  // namespace repair
