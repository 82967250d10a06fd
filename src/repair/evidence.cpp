#include "repair/evidence.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "repair/charsets.h"
#include "repair/knownwords.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/words.h"

namespace repair {
namespace {

// For each character below the end of the symbols block, which of the four
// single-byte readings of UTF-8 show a lead byte (low bits) or a
// continuation byte (high bits) as it. Garbled UTF-8 has a lead followed by
// a continuation of the same reading; fine text seldom does.
constexpr char32_t RolesEnd = 0x2200;

// The code pages a role's bit stands for, in its order.
constexpr Charset Reads[] = {Charset::Windows1250, Charset::Iso8859_1, Charset::Iso8859_2,
                             Charset::Windows1252};

const std::array<unsigned char, RolesEnd> &ByteRoles() {
    static const auto roles = [] {
        std::array<unsigned char, RolesEnd> made{};
        for (int r = 0; r < 4; ++r) {
            for (int byte = 0x80; byte < 0x100; ++byte) {
                const char32_t c = Decode(std::string(1, char(byte)), Reads[r])->front();
                if (c >= RolesEnd) {
                    continue;
                }
                if (Utf8SequenceLength(byte) > 1) {
                    made[c] |= (1 << r);
                } else if (byte < 0xC0) {
                    made[c] |= (0x10 << r);
                }
            }
        }
        return made;
    }();
    return roles;
}

// A byte Windows-1250 or Windows-1252 leaves undefined, which a reader
// shows as U+FFFD: a continuation of either ("teÄ\uFFFDem" is tečem).
constexpr char32_t Replacement = 0xFFFD;
constexpr unsigned ReplacedContinuation = 0x10 | 0x80;

unsigned RoleOf(char32_t C) {
    return C < RolesEnd ? ByteRoles()[C] : C == Replacement ? ReplacedContinuation : 0;
}

// Symbols that stand before a word: "¿Qué", "µm", "°C".
bool OpensWord(char32_t C) {
    return C == U'¿' || C == U'¡' || C == U'µ' || C == U'°';
}

// Symbols that end one: "NESTLÉ®", "m²", "nº 5", "2.ª".
bool ClosesWord(char32_t C) {
    return std::u32string_view(U"®©™²³¹°‰†‡ºª").find(C) != std::u32string_view::npos;
}

// Whether Line, without the spaces around it, starts and ends with one
// box-drawing character.
bool TableRow(std::u32string_view Line) {
    const size_t first = Line.find_first_not_of(U" \t\r");
    const size_t last = Line.find_last_not_of(U" \t\r");
    return first != std::u32string_view::npos && last > first && Line[first] == Line[last] &&
           Line[first] >= 0x2500 && Line[first] < 0x2580;
}

// Whether the character at At stands in a cell of a table laid out with
// tabs: a tab among the blanks on either side of it.
bool InTableCell(std::u32string_view Line, size_t At) {
    const auto blank = [](char32_t C) { return C == U' ' || C == U'\t'; };
    for (size_t i = At; i > 0 && blank(Line[i - 1]); --i) {
        if (Line[i - 1] == U'\t') {
            return true;
        }
    }
    for (size_t i = At + 1; i < Line.size() && blank(Line[i]); ++i) {
        if (Line[i] == U'\t') {
            return true;
        }
    }
    return false;
}

}  // namespace

bool KeepsToNextWord(char32_t Letter) {
    return std::u32string_view(U"aikosuvwzhAIKOSUVWZH").find(Letter) != std::u32string_view::npos;
}

bool StuckToWord(std::u32string_view Line, size_t At) {
    const char32_t c = Line[At];
    if (c < 0xA0) {
        return false;  // every such symbol and quote lies above
    }
    const auto rare = [](char32_t C) { return C >= 0xA0 && SymbolOf(C) == SymbolRare; };
    const bool quote = std::u32string_view(U"«»‹›„“”‚").find(c) != std::u32string_view::npos;
    if (!rare(c) && !quote) {
        return false;
    }
    // The nearest neighbours that are not such symbols.
    size_t left = At;
    while (left > 0 && rare(Line[left - 1])) {
        --left;
    }
    size_t right = At + 1;
    while (right < Line.size() && rare(Line[right])) {
        ++right;
    }
    const bool chained = left != At || right != At + 1;
    // A letter after a backslash is an escape, no word ("\s±[n]" in troff).
    const bool before =
        left > 0 && IsLatinLetter(Line[left - 1]) && !(left > 1 && Line[left - 2] == U'\\');
    const bool after = right < Line.size() && IsLatinLetter(Line[right]);
    if (c == 0xAD && !chained && before && after) {
        return false;  // a hyphenation point: "Ein\u00ADstel\u00ADlun\u00ADgen"
    }
    if (c == 0xB7 && (left > 0 && (Line[left - 1] | 0x20) == U'l') &&
        (right < Line.size() && (Line[right] | 0x20) == U'l')) {
        return false;  // Catalan's l·l
    }
    if (c == U'„' || c == U'‚') {
        // They open a quote, never close one: "duminic„" is ă in Mac; and
        // one opened before a word is closed in the line ("„Wort“",
        // "„szó”"), where "„hnliche" is IBM 852's ä.
        const std::u32string_view closing = c == U'„' ? U"“”" : U"‘’";
        return before || (left > 0 && (Line[left - 1] == U'\'' || Line[left - 1] == U'’')) ||
               (after && Line.find_first_of(closing, At) == std::u32string_view::npos);
    }
    const bool guillemet = c == U'«' || c == U'»' || c == U'‹' || c == U'›';
    if (quote && !guillemet) {
        return before && after;  // "Wohnfl„che"; an apostrophe is ’
    }
    if (quote) {
        // French quotes «so», German »so« and ‹so›: the other one anywhere
        // pairs it.
        const char32_t other = c == U'«' ? U'»' : c == U'»' ? U'«' : c == U'‹' ? U'›' : U'‹';
        const bool paired = Line.find(other) != std::u32string_view::npos;
        return (before && after) || ((before || after) && !paired);
    }
    // A row of a table drawn in lines starts and ends with the same rule
    // ("│name  │value│"): its rules stand where a column starts, no letter.
    if (c >= 0x2500 && c < 0x2580 && TableRow(Line)) {
        return false;
    }
    if (chained && (before || after)) {
        return true;
    }
    // A power ends a unit ("m²", "cm³"), not a longer word: "zapomnia³" is
    // ł in ISO 8859-1.
    if (before && (c == U'²' || c == U'³' || c == U'¹')) {
        size_t letters = 0;
        for (size_t i = left; i > 0 && IsLatinLetter(Line[i - 1]); --i) {
            ++letters;
        }
        if (letters > 3) {
            return true;
        }
    }
    return (before && after) || (after && !OpensWord(c)) || (before && !ClosesWord(c));
}

int AliensInWords(std::u32string_view Line, int LeastLetters) {
    int aliens = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        const char32_t c = Line[i];
        const bool alien = c == 0x0192 || (c >= 0x0370 && c < 0x0400) || c == 0x207F ||
                           c == 0x20A7 || (c >= 0x2190 && c < 0x2600);
        if (!alien || !InLatinWord(Line, i)) {
            continue;
        }
        // The Latin letters of its word.
        int letters = 0;
        for (size_t j = i; j > 0 && !IsWordEdge(Line[j - 1]); --j) {
            letters += IsLatinLetter(Line[j - 1]);
        }
        for (size_t j = i + 1; j < Line.size() && !IsWordEdge(Line[j]); ++j) {
            letters += IsLatinLetter(Line[j]);
        }
        aliens += letters >= LeastLetters;
    }
    return aliens;
}

bool Unreal(char32_t C) {
    return (C < 0x20 && C != U'\t' && C != U'\n' && C != U'\r' && C != U'\f') ||
           (C >= 0x7F && C < 0xA0) || (C >= 0xD800 && C < 0xF900) || (C >= 0xFDD0 && C < 0xFDF0) ||
           (C & 0xFFFE) == 0xFFFE || C >= 0xF0000;
}

namespace {

// Whether a UTF-8 sequence read as a code page shows as the characters at
// At: a lead and its continuations, all of one reading, that stand for a
// character garbled text is made of (a letter, a quote, a dash). Their
// count, or 0.
size_t GarbledSequenceAt(std::u32string_view Line, size_t At) {
    const unsigned lead = RoleOf(Line[At]) & 0x0F;
    if (lead == 0) {
        return 0;
    }
    for (int r = 0; r < 4; ++r) {
        if (!(lead & (1u << r))) {
            continue;
        }
        const int first = ByteIn(Line[At], Reads[r]);
        const size_t length = size_t(Utf8SequenceLength(first));
        if (length < 2 || At + length > Line.size()) {
            continue;
        }
        char32_t c = char32_t(first) & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        bool whole = true;
        bool replaced = false;  // what it stood for is gone, but not that it was one
        for (size_t i = 1; i < length && whole; ++i) {
            whole = RoleOf(Line[At + i]) & (0x10u << r);
            replaced = replaced || Line[At + i] == Replacement;
            c = c << 6 | (replaced ? 0 : char32_t(ByteIn(Line[At + i], Reads[r])) & 0x3F);
        }
        const bool plausible = replaced || (c >= 0xA0 && c < 0x250) ||
                               (c >= 0x2010 && c <= 0x2044) || c == 0x20AC || c == 0x2122;
        if (whole && plausible) {
            return length;
        }
    }
    return 0;
}

}  // namespace

int SignsOfMixUp(std::u32string_view Line) {
    int signs = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        if (const size_t garbled = GarbledSequenceAt(Line, i)) {
            ++signs;
            i += garbled - 1;
        } else if (Unreal(Line[i]) || StuckToWord(Line, i)) {
            ++signs;
        }
    }
    return signs;
}

int StrayCharacters(std::u32string_view Line) {
    int stray = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        stray += Unreal(Line[i]) || StuckToWord(Line, i) ? 1 : 0;
    }
    return stray;
}

int SignsOfMixUp(std::u32string_view Line, int Language) {
    return SignsOfMixUp(Line) + ForeignLetters(Line, Language);
}

int CharactersBesideOtherNames(std::u32string_view Line) {
    int others = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        if (Line[i] < 0x80) {
            continue;
        }
        size_t at = i + 1;
        while (at < Line.size() && (Line[at] == U' ' || Line[at] == U'\t')) {
            ++at;
        }
        std::string name;
        for (size_t end = at; end < Line.size(); ++end) {
            const char32_t c = Line[end];
            if (!((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ' || c == U'-')) {
                break;
            }
            name += char(c);
        }
        while (!name.empty() && name.back() == ' ') {
            name.pop_back();
        }
        if (at == i + 1 || name.empty()) {
            continue;
        }
        const std::optional<char32_t> named = CharacterNamed(name);
        others += named && *named != Line[i] ? 2 : 0;
    }
    return others;
}

int LettersReadAsMarks(std::u32string_view Line) {
    const auto small = [&](size_t I) {
        return I < Line.size() && IsLatinLetter(Line[I]) && !IsUpper(Line[I]);
    };
    const auto space = [&](size_t I) { return I == 0 || IsWordBreak(Line[I - 1]); };
    int marks = 0;
    for (size_t i = 0; i < Line.size(); ++i) {
        const char32_t c = Line[i];
        if (c == U'–' || c == U'—' || c == U'…') {
            // A dash joins words ("Praha–Brno", "results—though") and an
            // ellipsis ends one ("a pak…"); neither starts a word of small
            // letters, after a space or a mark ("Saint-…tienne") other than
            // one that closes ("5%—again"), nor stands between two.
            const bool starts = space(i) || (IsWordEdge(Line[i - 1]) &&
                                             std::u32string_view(U")]}%").find(Line[i - 1]) ==
                                                 std::u32string_view::npos);
            // Nor does a dash end a word before a space, unless spaced on
            // both sides ("funci— d'un" is ó).
            const bool ends = c != U'…' && i >= 2 && small(i - 1) && small(i - 2) &&
                              i + 2 < Line.size() && Line[i + 1] == U' ' && small(i + 2);
            marks +=
                (small(i + 1) && (starts || small(i - 1)) && !JoinsWords(Line, i)) || ends ? 1 : 0;
        } else if ((c == U'»' || c == U'”') && space(i) && i + 1 < Line.size() &&
                   Line[i + 1] == U' ' &&
                   Line.find_first_of(c == U'»' ? U"«" : U"“„") == std::u32string_view::npos) {
            // A closing mark no opening one pairs stands alone in no line:
            // "» possibile" and "” Ana" are È and Ó, capitals that are words.
            ++marks;
        } else if ((c == U'ů' || c == U'Ů') && i > 0 && Line[i - 1] < 0x80 &&
                   std::u32string_view(U"aeiouy").find(Line[i - 1] | 0x20) !=
                       std::u32string_view::npos) {
            // Czech writes ů after consonants; after a vowel it is the ù of
            // Italian ("piů") but in a few borrowed words ("géniů").
            ++marks;
        } else if (std::u32string_view(U"┌┐└┘╔╗╚╝").find(c) != std::u32string_view::npos &&
                   space(i) && i + 1 < Line.size() && Line[i + 1] == U' ') {
            ++marks;  // a corner joins rules, and stands alone in no frame: "╚ stato" is È
        } else if (c == U'’' && i > 0 && IsLatinLetter(Line[i - 1]) && i + 1 < Line.size() &&
                   IsLatinLetter(Line[i + 1]) && !ReadsAsApostrophe(Line, i)) {
            ++marks;  // no apostrophe between consonants: "pel’cula", "s’mbolos" are í
        } else if (c >= 0x80 && IsLatinLetter(c) && !IsUpper(c) && SmallAmongCapitals(Line, i)) {
            ++marks;  // "MAIŕSCULO" is Ú
        } else if ((c == U'¡' || c == U'¿') &&
                   Line.find(c == U'¡' ? U'!' : U'?', i) == std::u32string_view::npos) {
            ++marks;  // Spanish closes what it opens: "180 ¡C" is °
        } else if (std::u32string_view(U"ˇ˘˝˛˙¸¨´").find(c) != std::u32string_view::npos &&
                   space(i) && (i + 1 == Line.size() || Line[i + 1] == U' ')) {
            ++marks;  // an accent alone marks no letter: "Málaga ˇ Córdoba" is ·
        } else if (c == U'ƒ' && InLatinWord(Line, i)) {
            ++marks;  // the florin sign stands in no word: "NESTLƒ¨" is É
        } else if (c == 0xA0) {
            // A word of one letter keeps to the next one ("v lese"), and
            // none follows a plain space into a word ("de  udio" is á);
            // nor does a letter that is no such word ("r pido").
            // Nor does one stand between a word and a plain space
            // ("Est  chovendo" is á).
            const bool beforeSpace = i + 1 == Line.size() || Line[i + 1] == U' ';
            marks +=
                i >= 2 && ((small(i + 1) &&
                            ((small(i - 1) && (small(i - 2) || !KeepsToNextWord(Line[i - 1]))) ||
                             (Line[i - 1] == U' ' && small(i - 2)))) ||
                           (beforeSpace && small(i - 1) && IsLatinLetter(Line[i - 2])))
                    ? 1
                    : 0;
        } else if ((c == U'‚' || c == U'„') && space(i) &&
                   (i + 1 == Line.size() || IsWordBreak(Line[i + 1]))) {
            ++marks;  // a low quote opens a word, and stands alone in none: "y ‚ infinito" is é
        } else if (c >= 0x100 && c < 0x180 && !IsUpper(c) && c != U'ő' && c != U'į') {
            // Of the small letters beyond Latin-1 only Hungarian ő and
            // Lithuanian į are words alone; one with a stop abbreviates
            // ("č. 5"), and one in a table's cell, between tabs, is what
            // the table lists. "Il caffč č pronto" is è in ISO 8859-1, and
            // so is "dov’č", alone after an elision.
            const bool after =
                i + 1 == Line.size() ||
                (IsWordEdge(Line[i + 1]) && Line[i + 1] != U'.' && Line[i + 1] != U'\'');
            marks += (space(i) || IsWordEdge(Line[i - 1]) || Line[i - 1] == U'’') && after &&
                             !InTableCell(Line, i)
                         ? 1
                         : 0;
        } else if (c >= 0x80 && IsUpper(c) && IsLatinLetter(c)) {
            // An abbreviation's capitals go on in capitals ("ÚOHS").
            marks += i > 0 && IsLatinLetter(Line[i - 1]) && small(i + 1) ? 1 : 0;
            // Of the capitals ISO 8859-2 puts where ISO 8859-1 has its
            // symbols, none is a word (È, Å and Ő are); an initial has its
            // stop ("J. Š. Novák").
            // Nor is one beyond Latin-1 but Ő and Į, outside a table's
            // cells: "Č possibile" is È.
            const int byte = ByteIn(c, Charset::Iso8859_2);
            const bool alone = (space(i) || IsWordEdge(Line[i - 1])) &&
                               (i + 1 == Line.size() || IsWordBreak(Line[i + 1]));
            marks +=
                alone && ((byte >= 0xA0 && byte < 0xC0) || (c >= 0x100 && c < 0x180 && c != U'Ő' &&
                                                            c != U'Į' && !InTableCell(Line, i)))
                    ? 1
                    : 0;
        }
    }
    return marks;
}

namespace {

// Whether the character at At is an IPA letter after two Latin capitals:
// a capital and a symbol of a code page that happen to be UTF-8
// ("NESTLɮ" is É®). Transcriptions and the alphabets that borrow IPA
// letters write them small beside small letters ("Kɔfi").
bool IpaAmongCapitals(std::u32string_view Text, size_t At) {
    const auto capital = [&](size_t I) { return IsLatinLetter(Text[I]) && IsUpper(Text[I]); };
    return Text[At] >= 0x250 && Text[At] < 0x2B0 && At >= 2 && capital(At - 1) && capital(At - 2);
}

}  // namespace

bool Utf8ByChanceThroughout(std::u32string_view Text) {
    // Cyrillic stands beside Latin letters and digits in real text
    // ("файл1", ".relИМЯ", "Pаypal"); Armenian, Hebrew, Arabic, Syriac,
    // Thaana and N'Ko never stand inside a word of Latin letters.
    bool any = false;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] < 0x80 || IpaAmongCapitals(Text, i)) {
            any = any || Text[i] >= 0x80;
            continue;
        }
        if (Text[i] < 0x500 || Text[i] >= 0x800 || i == 0 || i + 1 == Text.size() ||
            !IsLatinLetter(Text[i - 1]) || !IsLatinLetter(Text[i + 1])) {
            return false;
        }
        any = true;
    }
    return any;
}

bool Utf8ByChance(std::u32string_view Text) {
    // Two bytes of a code page's letters that happen to be UTF-8 make
    // Latin, Greek, or Cyrillic to N'Ko: only the last no word of Latin
    // letters or digits holds ("5×£35" in ISO 8859-1 reads "5ף35"). Greek
    // does, in units ("10 μm", "kΩ"); and three bytes make scripts written
    // without spaces, whose words hold Latin ones ("USBメモリ").
    const auto otherScript = [](char32_t C) { return C >= 0x400 && C < 0x800; };
    bool any = false;
    // Word by word, so that a long word is gone through once.
    for (size_t at = 0; at < Text.size();) {
        size_t end = at;
        bool hasLatin = false;
        bool beyondAscii = false;
        while (end < Text.size() && !IsWordEdge(Text[end])) {
            hasLatin =
                hasLatin || IsLatinLetter(Text[end]) || (Text[end] >= U'0' && Text[end] <= U'9');
            beyondAscii = beyondAscii || Text[end] >= 0x80;
            ++end;
        }
        for (size_t i = at; i < end && beyondAscii; ++i) {
            if (Text[i] >= 0x80 && (!otherScript(Text[i]) || !hasLatin) &&
                !IpaAmongCapitals(Text, i)) {
                return false;
            }
            any = any || Text[i] >= 0x80;
        }
        at = std::max(end, at + 1);
    }
    return any;
}

bool LooksGarbled(std::u32string_view Text) {
    unsigned previous = 0;
    for (const char32_t c : Text) {
        const unsigned role = RoleOf(c);
        if ((previous & 0x0F) & (role >> 4)) {
            return true;
        }
        previous = role;
    }
    return false;
}

bool LeadStandsAlone(std::u32string_view Text) {
    for (size_t i = 0; i + 2 < Text.size(); ++i) {
        if ((RoleOf(Text[i]) & 0x0F) && IsUpper(Text[i]) && IsLatinLetter(Text[i]) &&
            (i == 0 || IsWordBreak(Text[i - 1])) && Text[i + 1] == U' ' &&
            IsLatinLetter(Text[i + 2]) && !IsUpper(Text[i + 2])) {
            return true;
        }
    }
    return false;
}

bool LooksGarbledUtf8(std::string_view Text) {
    return GarbledUtf8At(Text, 0) != std::string_view::npos;
}

size_t GarbledUtf8At(std::string_view Text, size_t From) {
    const auto &roles = ByteRoles();
    unsigned previous = 0;
    for (size_t at = From; at < Text.size(); ++at) {
        if (static_cast<unsigned char>(Text[at]) < 0x80) {
            previous = 0;
            at = AsciiRunEnd(Text, at) - 1;
            continue;
        }
        const size_t start = at;
        const auto lead = static_cast<unsigned char>(Text[at]);
        // Every role lies below U+2200: two- and three-byte forms.
        char32_t c = 0;
        if (lead < 0xE0 && at + 1 < Text.size()) {
            c = char32_t(lead & 0x1F) << 6 | (Text[at + 1] & 0x3F);
            at += 1;
        } else if (lead < 0xF0 && at + 2 < Text.size()) {
            c = char32_t(lead & 0x0F) << 12 | char32_t(Text[at + 1] & 0x3F) << 6 |
                (Text[at + 2] & 0x3F);
            at += 2;
        } else {
            previous = 0;
            at += 3;
            continue;
        }
        const unsigned role = c < RolesEnd ? roles[c] : c == Replacement ? ReplacedContinuation : 0;
        if ((previous & 0x0F) & (role >> 4)) {
            return start;
        }
        previous = role;
    }
    return std::string_view::npos;
}

}  // namespace repair
