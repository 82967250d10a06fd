#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Whether a repair may replace a text: the weights the engine decides by,
// and the rules that forbid a repair, in one place. A repair must take the
// signs of a mix-up away and bring in nothing that does not fit the text
// around it, or the text stays as it came.

namespace repair {

// The weights, in the language model's quarter bits.
struct Weights {
    // How much cheaper a repair of a whole text must read than the text as
    // it stands: a little more than a coin toss.
    long repairMargin = 8;
    // The same for a stretch repaired in its context.
    long partMargin = 8;
    // How much cheaper the likeliest of two repairs that take the same signs
    // away, make as many words known but tell different texts must read
    // ("Ăśffnet": öffnet read as ISO 8859-2, Üffnet as Windows-1250):
    // sixteen times as likely, or the letters cannot choose.
    long tieMargin = 16;
    // The same for the one reading of a character lost on the way: twice
    // that, as a lost byte after Ĺ may be Ł or Ř, both Upper Sorbian.
    long guessMargin = 32;
    // What each sign a repair brings into a line that real text could be
    // costs it.
    long signCost = 16;
    // What each stray character a repair takes away from a line takes off
    // the margin: the language model reads "opravi»" as a word and a quote,
    // "opraviť" with a rarer letter.
    long signCredit = 16;
    // What each word a repair makes known takes off the margin.
    long wordCredit = 32;
    // What a mark costs a legacy file's reading where another code page
    // reads a letter, after a letter ("soluci—", "solució"): a rare
    // letter's cost, sixteen bits, as the model reads a word cut short as
    // likely as one whole. An apostrophe where it reads as one is left
    // out, "l’excursion" being as French as "líexcursion" is not, but not
    // "pel’cula"; so is a no-break space after a word of one letter
    // ("v lese").
    long markForLetterCost = 64;
    // What "aB" inside a word costs: rarer than any pair of letters.
    long caseBreakCost = 40;
    // How much worse, a character, a text may read in a language than in
    // the one it reads best in, and still be taken for that language's.
    long ownLanguageWindow = 4;
    // How much more cheaply than the margin a repair of one letter alone
    // must read, in a line no language holds all the letters of, where no
    // sign or word speaks for it: a typo may be such a letter.
    long oneLetterDoubt = 32;
    // How much cheaper a repair must read, for each letter it changes, than
    // a line that reads as a known language with none of its letters
    // foreign, where letters alone speak for it: "Kuæi æemo" (Danish
    // letters) is Croatian "Kući ćemo" by far, Estonian "sõne" no
    // Hungarian "sőne" at all.
    long lettersAloneGain = 48;
    // And how much cheaper the words it changes must read, a letter, in the
    // repair's language than in any the line's letters all belong to: a
    // long line reads differently in each language for its other words
    // ("vim è disponibile" is no Slovenian "vim č disponibile"), and a word
    // its dictionary holds may read better elsewhere (Occitan
    // "argilièira", Slovenian-looking "argiličira").
    long lettersAloneWordGain = 16;
    // Or how much cheaper the whole line must read, a letter, in the
    // repair's language than in any of those, forty bits, its changed
    // words reading at most that much worse.
    long lettersAloneLineGain = 160;
    // And half a bit for every character of the line's words, each counted
    // once: a word repeated sways a long line for no reason the repair
    // gives (Lithuanian "rekonstrukcija" five times beside "sprąstis" reads
    // a little more Upper Sorbian, a quarter bit a character).
    long lettersAloneLineGainPerCharacter = 2;
};

inline constexpr Weights Weigh{};

// How a candidate repair ranks among others: fewest signs of a mix-up
// left, then most words made known, then likeliest.
struct Standing {
    long signsLeft = 0;
    long wordsMended = 0;
    long cost = 0;
    bool fits = true;  // brings in only letters of the language around it
};

// The best of some candidate repairs, and the others that tie with it.
struct Ranking {
    std::optional<size_t> best;
    std::vector<size_t> tied;  // as good but for a cost within the margin, telling
                               // other texts, the likeliest first
};

// The one ranking of whole texts, stretches and restored characters. Of
// candidates as good but for a cost within Margin, one that fits beats one
// that does not ("PĂĄn" in a Slovak line is Pán, not Swedish Pån), and
// those that do not fit no longer tie with it. Same(I, J) tells whether two
// candidates tell the same text, which is no tie.
Ranking Rank(const std::vector<Standing> &Candidates, long Margin,
             const std::function<bool(size_t, size_t)> &Same);

// The rules that forbid a repair outright, each a kind of character it may
// not bring into a text that lacks it.
enum class Forbidden {
    Unreal,           // a control, surrogate, noncharacter or private use
    StuckSymbol,      // a symbol stuck to a word: "s±", "°C" after a letter, "ZASTOSOWAĆ™"
    UnpairedOpening,  // Spanish ¿ or ¡ that the line never closes
    ForeignScript,    // a letter of a block the text does not use, in a Latin word
    CombiningMark,    // a combining mark on a letter: "ZM̭NĚN" from a soft hyphen
    IpaOrBox,         // an IPA letter or a box-drawing character
    SmallInCapitals,  // a small letter inside a word of capitals: "ZASTOSOWAƙ"
    ForeignLetter,    // a letter no known language writes: ĸ, ŉ, ƙ
};

// A name for each rule, as the tests label their cases.
const char *NameOf(Forbidden Rule);

// The first rule that forbids Repaired, a repair of Text that keeps its
// lines, or none.
std::optional<Forbidden> ForbiddenBy(std::u32string_view Text, std::u32string_view Repaired);

// Whether every letter Repaired brings into Text is one of Language's own:
// of two repairs as likely, the one that fits the words around wins.
bool FitsLanguage(std::u32string_view Text, std::u32string_view Repaired, int Language);

// Whether each line Repaired changes in Text fits the language it reads as,
// the likeliest or the one with fewest strangers: every letter brought in
// is one of its own.
bool LinesFitTheirLanguage(std::u32string_view Text, std::u32string_view Repaired);

// Whether some rule forbids Repaired: it brings in what real text lacks.
bool BringsInWhatTextLacks(std::u32string_view Text, std::u32string_view Repaired);

// What a repair that may replace a text takes with it.
struct Mending {
    long doubt = 0;        // how much cheaper it must read beyond the margin, or
                           // less where it makes words known
    long signsLeft = 0;    // signs of a mix-up it leaves in its lines
    long wordsMended = 0;  // known words in place of words no language holds
};

// Whether Repaired, a repair of Text that keeps its lines, may replace it,
// and how much cheaper it must read beyond the usual margin. No value where
// a rule forbids it, where the lines it changes show no sign of a mix-up
// and read as a known language whose letters they all are (a flawless text
// of a language is never changed on its letters alone), where only letters
// speak for it and fewer than two go, or where it leaves as many signs as
// it takes away in the language of the repair; more for each sign it brings
// into a line that real text could be, and for each letter it changes in a
// line that reads as a known language.
std::optional<Mending> Mends(std::u32string_view Text, std::u32string_view Repaired);

}  // namespace repair
