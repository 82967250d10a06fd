#include "repair/mixup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "repair/damage.h"
#include "repair/evidence.h"
#include "repair/knownwords.h"
#include "repair/languagemodel.h"
#include "repair/parts.h"
#include "repair/verdict.h"
#include "repair/words.h"

namespace repair {
namespace {

std::optional<std::u32string> ReadOnce(std::u32string_view Text, Charset Written, Charset Read) {
    const std::optional<std::string> bytes = Encode(Text, Written);
    return bytes ? Decode(*bytes, Read) : std::nullopt;
}

// Whether a line of Repaired, the text repaired as a whole, reads clearly
// worse than it did in Text. Repairs keep the lines where they were.
bool SpoilsALine(std::u32string_view Text, std::u32string_view Repaired) {
    while (!Text.empty() && !Repaired.empty()) {
        const size_t end = std::min(Text.find(U'\n'), Text.size());
        const size_t repairedEnd = std::min(Repaired.find(U'\n'), Repaired.size());
        const std::u32string_view line = Text.substr(0, end);
        const std::u32string_view repaired = Repaired.substr(0, repairedEnd);
        if (line != repaired && Cost(repaired) > Cost(line) + Weigh.repairMargin) {
            return true;
        }
        Text.remove_prefix(std::min(end + 1, Text.size()));
        Repaired.remove_prefix(std::min(repairedEnd + 1, Repaired.size()));
    }
    return false;
}

// Whether UTF-8 read as a code page, once or twice, explains Word.
bool ExplainedAsUtf8(std::u32string_view Word) {
    if (!LooksGarbled(Word)) {
        return false;
    }
    return std::any_of(PartReadings().begin(), PartReadings().end(), [&](const Reading &R) {
        const std::optional<std::u32string> repaired = Ungarble(Word, R);
        return repaired && *repaired != Word;
    });
}

// Whether some word of Text is ExplainedAsUtf8.
bool AnyWordExplainedAsUtf8(std::u32string_view Text) {
    bool explained = false;
    ForEachWord(Text, [&](size_t First, size_t Last) {
        explained = explained || ExplainedAsUtf8(Text.substr(First, Last - First));
    });
    return explained;
}

// Text with each word that How explains, that is no word of the
// dictionaries and brings in nothing real text lacks, repaired; the
// others as they are. Whether the text may be so repaired, the verdict
// decides as for any other.
std::u32string UngarbleWords(std::u32string_view Text, const Reading &How) {
    std::u32string out;
    out.reserve(Text.size());
    for (size_t at = 0; at < Text.size();) {
        const auto edge = [&](size_t I) { return IsWordBreak(Text[I]); };
        size_t end = at;
        while (end < Text.size() && edge(end) == edge(at)) {
            ++end;
        }
        const std::u32string_view word = Text.substr(at, end - at);
        // Not a word UTF-8 read as a code page explains, whose signs the
        // readings of UTF-8 take away ("zasnì¾ená" only looks so: no UTF-8
        // makes it); nor one with a digit ("®ul3z") or of two letters
        // ("bò"), which tell too little.
        const bool candidate = !edge(at) && word.size() >= 3 && !ExplainedAsUtf8(word) &&
                               std::none_of(word.begin(), word.end(),
                                            [](char32_t C) { return C >= U'0' && C <= U'9'; });
        std::optional<std::u32string> repaired;
        if (candidate) {
            repaired = Ungarble(word, How);
        }
        const bool takes = repaired && *repaired != word && repaired->size() == word.size() &&
                           std::none_of(repaired->begin(), repaired->end(), Unreal) &&
                           !KnownWord(word.substr(InnerWord(word).first,
                                                  InnerWord(word).last - InnerWord(word).first));
        out += takes ? std::u32string_view(*repaired) : word;
        at = end;
    }
    return out;
}

}  // namespace

const std::vector<Reading> &KnownReadings() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> all;
        for (const Charset read :
             {Charset::Windows1250, Charset::Iso8859_1, Charset::Iso8859_2, Charset::Windows1252}) {
            all.push_back({Charset::Utf8, read, 1});
            all.push_back({Charset::Utf8, read, 2});
        }
        all.push_back({Charset::Iso8859_2, Charset::Windows1250});
        all.push_back({Charset::Iso8859_2, Charset::Iso8859_1});
        all.push_back({Charset::Windows1250, Charset::Iso8859_2});
        all.push_back({Charset::Windows1250, Charset::Windows1252});
        all.push_back({Charset::Iso8859_1, Charset::Iso8859_2});
        return all;
    }();
    return readings;
}

std::optional<std::u32string> Garble(std::u32string_view Text, const Reading &How) {
    std::optional<std::u32string> text(Text);
    for (int i = 0; i < How.times && text; ++i) {
        text = ReadOnce(*text, How.written, How.read);
    }
    return text;
}

std::optional<std::u32string> Ungarble(std::u32string_view Garbled, const Reading &How) {
    std::optional<std::u32string> text(Garbled);
    for (int i = 0; i < How.times && text; ++i) {
        text = ReadOnce(*text, How.read, How.written);
    }
    return text;
}

std::optional<std::string> UngarbleUtf8(std::string_view Garbled, const Reading &How) {
    std::optional<std::string> text(Garbled);
    for (int i = 0; i < How.times && text; ++i) {
        std::optional<std::string> bytes = EncodeUtf8(*text, How.read);
        if (!bytes || How.written != Charset::Utf8) {
            text = bytes ? std::optional(DecodeToUtf8(*bytes, How.written)) : std::nullopt;
        } else if (ValidUtf8Prefix(*bytes) == bytes->size()) {
            text = std::move(bytes);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

Finding DiagnoseText(std::u32string_view Text, std::u32string *Repaired,
                     std::vector<UndecidedWord> *Undecided) {
    // Of the repairs that read clearly better than the text as it stands,
    // the one that leaves fewest signs of a mix-up, then the one that makes
    // most words known, then the likeliest; two as good but for their
    // letters tie.
    const long asItStands = Cost(Text) - Weigh.repairMargin;
    struct Contender {
        Finding how;
        std::u32string text;
        int leftShown;  // damaged characters left that show as signs
    };
    std::vector<Contender> contenders;
    std::vector<Standing> standings;
    const auto consider = [&](std::u32string &&Candidate, const Finding &How, int LeftShown = 0) {
        const long cost = Cost(Candidate);
        // Only a repair that keeps each character's place, or restores what
        // was lost, can make words known and so be let off some of the
        // margin ("Ĺ ibenik" is Šibenik, a name that reads badly).
        if (cost >= asItStands && Candidate.size() != Text.size() && How.restored == 0) {
            return;
        }
        // A code page read for another changes letters alone: each it
        // brings in must be one of the language its line reads as
        // ("izvje¹æe" in a Croatian line is no "izvjeąće").
        const Reading &reading = How.kind == Finding::Kind::Parts ? How.parts.front() : How.reading;
        if (reading.written != Charset::Utf8 && !LinesFitTheirLanguage(Text, Candidate)) {
            return;
        }
        const std::optional<Mending> mending = Mends(Text, Candidate);
        if (!mending || cost + mending->doubt >= asItStands) {
            return;
        }
        // What damage undone leaves as it came is a sign in any language,
        // whatever the letters around make of it ("Ĺ" is Slovak): damaged
        // repairs are ranked by the signs any text shows and those, each
        // counted once.
        const long signs = How.restored + How.left > 0
                               ? SignsOfMixUp(Candidate) + How.left - LeftShown
                               : mending->signsLeft;
        standings.push_back({signs, mending->wordsMended, cost});
        contenders.push_back({How, std::move(Candidate), LeftShown});
    };
    const auto rank = [&] {
        return Rank(standings, Weigh.tieMargin,
                    [&](size_t A, size_t B) { return contenders[A].text == contenders[B].text; });
    };
    // What was lost on the way is restored only where the text shows the
    // mix-up itself, a lead and a continuation as a code page shows them,
    // or a lead alone before a space, which the verdict then weighs as
    // letters: "Å vernal" is as likely a word "Å" as "Švernal" with its
    // no-break space made plain, and only the words say which.
    const bool showsMixUp = LooksGarbled(Text);
    const bool mayBeDamaged = showsMixUp || LeadStandsAlone(Text);
    for (const Reading &reading : KnownReadings()) {
        std::optional<std::u32string> repaired = Ungarble(Text, reading);
        if (repaired && *repaired != Text) {
            consider(std::move(*repaired),
                     {Finding::Kind::MixedUp, reading, Charset::Utf8, {}, 0, 0});
        } else if (!repaired && mayBeDamaged && reading.written == Charset::Utf8 &&
                   reading.times == 1) {
            // Perhaps UTF-8 read once, then damaged on the way.
            std::optional<DamagedRepair> damaged = UngarbleDamaged(Text, reading.read);
            if (damaged && damaged->restored + damaged->left > 0) {
                consider(std::move(damaged->text),
                         {Finding::Kind::MixedUp,
                          reading,
                          Charset::Utf8,
                          {},
                          damaged->restored,
                          damaged->left},
                         damaged->leftShown);
            }
        }
    }
    // A word or two of a code page read for another, in a text that no
    // reading explains as a whole, or only leaving signs behind in words
    // it need not touch ("\u009Atyri rožky" is no "štyri roľky"), and in
    // which UTF-8 read as a code page explains no word: those words alone.
    const Ranking whole = rank();
    const bool wordsAlone = (!whole.best || standings[*whole.best].signsLeft > 0) &&
                            (!showsMixUp || !AnyWordExplainedAsUtf8(Text));
    for (const Reading &reading : KnownReadings()) {
        if (wordsAlone && reading.written != Charset::Utf8) {
            std::u32string words = UngarbleWords(Text, reading);
            if (words != Text) {
                consider(std::move(words),
                         {Finding::Kind::Parts, {}, Charset::Utf8, {reading}, 0, 0});
            }
        }
    }
    // Two readings as good but for their letters, which tell different
    // texts: no one reading is taken for the whole.
    const Ranking ranking = rank();
    Finding best;
    std::u32string bestText;
    long bestSigns = 0;
    long bestShown = 0;
    if (ranking.best) {
        best = contenders[*ranking.best].how;
        bestText = std::move(contenders[*ranking.best].text);
        bestSigns = standings[*ranking.best].signsLeft;
        bestShown = contenders[*ranking.best].leftShown;
    }
    const bool tied = !ranking.tied.empty();
    contenders.clear();
    if (best.kind == Finding::Kind::Parts && tied) {
        best = Finding();  // words of a code page that two readings tell apart
    }
    // A reading that keeps every character's place and turns a word of the
    // dictionaries into none repairs the words it mends alone: a garbled
    // word in a good line ("pouľi» na hľadanie") is repaired, its
    // neighbours kept, or the text stays as it came.
    if (best.kind == Finding::Kind::MixedUp && !tied) {
        std::u32string alone = KeepKnownWords(Text, bestText);
        if (alone != bestText) {
            const bool mends = alone != Text && Mends(Text, alone).has_value();
            best = {mends ? Finding::Kind::Parts : Finding::Kind::Clean,
                    {},
                    Charset::Utf8,
                    mends ? std::vector<Reading>{best.reading} : std::vector<Reading>{},
                    0,
                    0,
                    0};
            bestText = std::move(alone);
        }
    }
    // Nor where a reading of the whole that explains garbled lines pasted
    // into a fine text spoils the fine lines. Each garbled word is then
    // repaired on its own, where its readings agree.
    // So too where a reading leaves signs of a mix-up behind that UTF-8
    // read as a code page, once or twice, may explain word by word: a code
    // page read for another ("uĹľivateli"), or a word garbled twice among
    // fine ones ("KÄ‚Â¤sekuchen"), which the whole text as damaged UTF-8
    // would undo once, into signs or letters foreign to the line
    // ("biljeıĵnicu").
    const bool leavesSigns =
        best.kind == Finding::Kind::MixedUp &&
        ((bestSigns > 0 && SignsOfMixUp(bestText) > bestShown) ||
         (best.restored + best.left > 0 && !LinesFitTheirLanguage(Text, bestText)));
    // And where damage undone leaves signs in the language of the repair,
    // the word-by-word repair wins if it leaves fewer: "ÄšÂ\u00A0etali"
    // is Šetali garbled twice, not Ě\u00A0etali once with a letter lost.
    const bool damagedWithSigns =
        best.kind == Finding::Kind::MixedUp && best.restored + best.left > 0 && bestSigns > 0;
    if (best.kind == Finding::Kind::MixedUp &&
        (tied || leavesSigns || damagedWithSigns || SpoilsALine(Text, bestText))) {
        std::vector<Reading> used;
        std::vector<UndecidedWord> undecided;
        const std::string inParts = RepairParts(Utf8(Text), used, undecided);
        const auto fewerSigns = [&] {
            const std::optional<Mending> mending = Mends(Text, *Decode(inParts, Charset::Utf8));
            return mending && mending->signsLeft < bestSigns;
        };
        if ((!used.empty() || tied) &&
            (tied || leavesSigns || SpoilsALine(Text, bestText) || fewerSigns())) {
            best = {used.empty() ? Finding::Kind::Clean : Finding::Kind::Parts,
                    {},
                    Charset::Utf8,
                    used,
                    0,
                    0,
                    long(undecided.size())};
            bestText = *Decode(inParts, Charset::Utf8);
            if (Undecided != nullptr) {
                *Undecided = std::move(undecided);
            }
        }
    }
    if (Repaired != nullptr && best.kind != Finding::Kind::Clean) {
        *Repaired = std::move(bestText);
    }
    return best;
}

Charset DiagnoseLegacy(std::string_view Bytes, Charset *Rival) {
    // The code pages differ in a handful of letters: the one whose reading
    // shows the fewest signs of a mix-up in them, its letters in the
    // language they fit best whatever its words, and words of the
    // dictionaries' languages they do not know; then the likeliest text,
    // each word they know making it likelier ("Ząb", where IBM 852 reads
    // "Złb"); then, where the whole reads as likely in its best language,
    // the lines each in their own: an Italian document's English commands
    // make č read as well as è.
    constexpr size_t pages = std::size(SingleByteCharsets);
    // Where one code page reads a byte as a letter and another as a common
    // mark after one, the mark costs what a letter does.
    static const auto letterSomewhere = [] {
        std::array<bool, 256> made{};
        for (size_t byte = 0x80; byte < 0x100; ++byte) {
            for (size_t page = 0; page < pages; ++page) {
                made[byte] =
                    made[byte] || IsLatinLetter(CharIn(int(byte), SingleByteCharsets[page]));
            }
        }
        return made;
    }();
    // The languages some code page can write, all their letters but two at
    // most: a legacy text is in one of them. Vietnamese, which none can, is
    // no reading's language ("Kè" is Vietnamese, "Kč" Czech).
    static const std::vector<int> legacyLanguages = [] {
        std::vector<int> made;
        for (int language = 0; language < KnownLanguages(); ++language) {
            for (const Charset page : SingleByteCharsets) {
                int lacking = 0;
                for (char32_t c = 0xC0; c < 0x250; ++c) {
                    lacking += IsLatinLetter(c) && !IsUpper(c) && NativeLetter(c, language) &&
                                       ByteIn(c, page) < 0
                                   ? 1
                                   : 0;
                }
                if (lacking <= 2) {
                    made.push_back(language);
                    break;
                }
            }
        }
        return made;
    }();
    std::array<std::tuple<long, long, long>, pages> scores;
    size_t best = 0;
    for (size_t page = 0; page < pages; ++page) {
        // Every single-byte code page reads every byte, a character each.
        const std::u32string text = *Decode(Bytes, SingleByteCharsets[page]);
        long cut = 0;
        for (size_t i = 1; i < text.size(); ++i) {
            if (letterSomewhere[uint8_t(Bytes[i])] &&
                (text[i] != U'’' || !ReadsAsApostrophe(text, i)) &&
                !(text[i] == 0xA0 && KeepsToNextWord(text[i - 1]) &&
                  (i < 2 || !IsLatinLetter(text[i - 2]))) &&
                SymbolOf(text[i]) == SymbolBoundary && IsLatinLetter(text[i - 1])) {
                ++cut;
            }
        }
        long signs = 0;
        long known = 0;
        long cost = 0;
        for (std::u32string_view rest = text; !rest.empty();) {
            const size_t end = std::min(rest.find(U'\n'), rest.size());
            const std::u32string_view line = rest.substr(0, end);
            signs += SignsOfMixUp(line) + FewestForeignLetters(line) + LettersReadAsMarks(line) +
                     CharactersBesideOtherNames(line);
            cost += Cost(line);
            // "«aľko poveda»" reads as a quote, but "Ťažko povedať" as words.
            const TellingWords words = TellingWordsOf(line);
            if (words.known + words.unknown > 0 &&
                KnowsEveryWordOf(LanguageCode(OwnLanguage(line)))) {
                signs += words.unknown;
                known += words.known;
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        scores[page] = {
            signs, Cost(text) + cut * Weigh.markForLetterCost - known * Weigh.wordCredit, cost};
        if (scores[page] < scores[best]) {
            best = page;
        }
    }
    // Readings with no sign more, as likely as a whole and line by line:
    // the words beyond ASCII weigh once more, each in the language of a
    // legacy text it reads best in, where the rest of the line sways them
    // alike ("pomoć" is Croatian, "pomoæ" nothing, beside English names).
    // Where they are as likely so too, and tell different texts, the
    // letters cannot choose ("Il caffè è pronto", "caffč č").
    const auto near = [](long A, long B) { return std::abs(A - B) < Weigh.tieMargin; };
    const auto alike = [&](size_t A, size_t B) {
        return std::all_of(Bytes.begin(), Bytes.end(), [&](char Byte) {
            return CharIn(uint8_t(Byte), SingleByteCharsets[A]) ==
                   CharIn(uint8_t(Byte), SingleByteCharsets[B]);
        });
    };
    std::vector<std::pair<long, size_t>> close;  // the cost with their words once more
    for (size_t page = 0; page < pages; ++page) {
        if (std::get<0>(scores[page]) == std::get<0>(scores[best]) &&
            near(std::get<1>(scores[page]), std::get<1>(scores[best])) &&
            near(std::get<2>(scores[page]), std::get<2>(scores[best])) &&
            (page == best || !alike(page, best))) {
            close.push_back({std::get<1>(scores[page]), page});
        }
    }
    if (close.size() > 1) {
        for (auto &[cost, page] : close) {
            const std::u32string text = *Decode(Bytes, SingleByteCharsets[page]);
            ForEachWord(text, [&, &cost = cost](size_t At, size_t End) {
                const std::u32string_view word = std::u32string_view(text).substr(At, End - At);
                if (std::any_of(word.begin(), word.end(), [](char32_t C) { return C >= 0x80; })) {
                    long cheapest = CostIn(word, legacyLanguages.front());
                    for (const int language : legacyLanguages) {
                        cheapest = std::min(cheapest, CostIn(word, language));
                    }
                    cost += cheapest;
                    // A line starts a sentence: "Đon mi se", no "đon".
                    const bool opensLine = At == 0 || text[At - 1] == U'\n';
                    cost +=
                        opensLine && word[0] >= 0x80 && IsLatinLetter(word[0]) && !IsUpper(word[0])
                            ? Weigh.caseBreakCost
                            : 0;
                }
            });
        }
        std::stable_sort(close.begin(), close.end(),
                         [](const auto &A, const auto &B) { return A.first < B.first; });
        best = close[0].second;
    }
    if (Rival != nullptr) {
        *Rival = Charset::Utf8;
        for (size_t other = 1; other < close.size(); ++other) {
            if (near(close[other].first, close[0].first) && !alike(close[other].second, best)) {
                *Rival = SingleByteCharsets[close[other].second];
                break;
            }
        }
    }
    return SingleByteCharsets[best];
}

}  // namespace repair
