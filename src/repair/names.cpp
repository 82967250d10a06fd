#include "repair/names.h"

#include <algorithm>
#include <tuple>

#include "repair/damage.h"
#include "repair/evidence.h"
#include "repair/languagemodel.h"
#include "repair/symbols.h"
#include "repair/verdict.h"

namespace repair {
namespace {

// How much cheaper, in quarter bits, a name's repair must read than the
// name as it stands: as for text.
constexpr long RepairMargin = 8;

bool IsAscii(std::string_view Name) {
    return AsciiRunEnd(Name, 0) == Name.size();
}

// The signs of a mix-up a name read in an encoding shows, in the language
// it reads best as: SignsOfMixUp(Text, OwnLanguage(Text)).
long SignsIn(std::u32string_view Text) {
    return SignsOfMixUp(Text) + FewestForeignLetters(Text);
}

// How often a capital follows a small letter in Text: garbled names are
// full of them ("PĹ™ĂliĹˇ"), and a repair that brings one in ("où" read
// back as "oŚ", a known word but for its case) is no repair.
int CaseBreaks(std::u32string_view Text) {
    int breaks = 0;
    for (size_t i = 1; i < Text.size(); ++i) {
        const int before = SymbolOf(Text[i - 1]);
        const int here = SymbolOf(Text[i]);
        const bool lower =
            before >= SymbolFirstLetter && before < SymbolOtherLetter && !IsUpper(Text[i - 1]);
        breaks +=
            lower && here >= SymbolFirstLetter && here < SymbolOtherLetter && IsUpper(Text[i]);
    }
    return breaks;
}

}  // namespace

const std::vector<Reading> &NameReadings() {
    static const std::vector<Reading> readings = [] {
        std::vector<Reading> all = KnownReadings();
        all.push_back({Charset::Ibm852, Charset::Ibm437});
        return all;
    }();
    return readings;
}

const std::vector<Charset> &NameEncodings() {
    static const std::vector<Charset> encodings = {
        Charset::Iso8859_2,     Charset::Windows1250, Charset::Ibm852,
        Charset::Ibm852ByUnzip, Charset::Iso8859_1,   Charset::Windows1252,
    };
    return encodings;
}

bool MayBeGarbled(std::string_view Name) {
    if (IsAscii(Name)) {
        return false;  // no mix-up here touches ASCII
    }
    const std::optional<std::u32string> text = Decode(Name, Charset::Utf8);
    return !text || SignsOfMixUp(*text) > 0 || AliensInWords(*text) > 0 || !NativeToSome(*text);
}

void NameSurvey::Add(std::string_view Name, size_t Folder) {
    if (IsAscii(Name)) {
        return;
    }
    Entry &entry = names[std::string(Name)];
    ++entry.count;
    added.emplace_back(&entry, Folder);
}

void NameSurvey::Count(Tally &Into, const Entry &What, long Times) const {
    Into.explained.resize(NameReadings().size());
    Into.readAs.resize(NameEncodings().size());
    bool explained = false;
    for (const Candidate &candidate : What.candidates) {
        if (What.utf8) {
            Into.explained[candidate.choice] += candidate.strong ? Times : 0;
            explained = explained || candidate.strong;
        } else {
            Into.readAs[candidate.choice].first += candidate.signs * Times;
            Into.readAs[candidate.choice].second += candidate.cost * Times;
        }
    }
    Into.garbled += explained ? Times : 0;
    Into.legacy += What.utf8 ? 0 : Times;
}

void NameSurvey::Conclude(Tally &What) {
    What.explained.resize(NameReadings().size());
    What.readAs.resize(NameEncodings().size());
    What.encoding =
        size_t(std::min_element(What.readAs.begin(), What.readAs.end()) - What.readAs.begin());
    What.reading = size_t(std::max_element(What.explained.begin(), What.explained.end()) -
                          What.explained.begin());
}

void NameSurvey::Decide() {
    // Each name's possible repairs on its own.
    for (auto &[name, entry] : names) {
        const std::optional<std::u32string> text = Decode(name, Charset::Utf8);
        entry.utf8 = text.has_value();
        // A name with no sign of a mix-up at all is one of a language, or
        // of a script that none of them touches: taken as it is.
        if (entry.utf8 && !MayBeGarbled(name)) {
            continue;
        }
        if (entry.utf8) {
            const long own = Cost(*text);
            const long asItStands = own - RepairMargin;
            for (size_t r = 0; r < NameReadings().size(); ++r) {
                const Reading &reading = NameReadings()[r];
                std::optional<std::u32string> repaired = Ungarble(*text, reading);
                int restored = 0;
                if (!repaired && reading.written == Charset::Utf8 && reading.times == 1 &&
                    LooksGarbled(*text)) {
                    // Perhaps damaged on the way, as text is: restored where
                    // one reading fits, else left as it came.
                    std::optional<DamagedRepair> damaged = UngarbleDamaged(*text, reading.read);
                    if (damaged && damaged->left > 0) {
                        entry.lost.push_back(r);
                        continue;
                    }
                    if (damaged && damaged->restored > 0) {
                        repaired = std::move(damaged->text);
                        restored = damaged->restored;
                    }
                }
                if (!repaired || *repaired == *text || CaseBreaks(*repaired) > CaseBreaks(*text)) {
                    continue;
                }
                const long cost = Cost(*repaired);
                const std::optional<Mending> mending = Mends(*text, *repaired);
                if (mending && cost + mending->doubt < asItStands) {
                    entry.candidates.push_back({r, std::move(*repaired), mending->signsLeft,
                                                mending->wordsMended, cost, true, restored});
                    continue;
                }
                // Weaker repairs, taken only where the tree shows the same
                // mix-up in names of their own: one that takes signs away
                // but reads only a little better ("izºivetost"), or letters
                // alone speak for, twice at least as for text ("Å" may be
                // a name of its own, "Skåne" a Swedish one); or one that
                // takes away signs only text of other scripts lacks
                // ("Kníƒová"), which the language model takes for letters,
                // so that the name may read as well as its repair, or
                // better where its repair makes a word known. A Greek
                // letter beside a letter or two may be a unit ("10 kΩ"),
                // not inside a longer word; ƒ and box drawing are no
                // name's.
                const long signs = SignsIn(*repaired);
                const bool slim = mending && SignsOfMixUp(*text) > 0 && cost < own;
                const bool lettersAlone = signs == 0 && SignsIn(*text) >= 2 && cost < own;
                const int aliens = AliensInWords(*text);
                const bool boxOrHook = std::any_of(text->begin(), text->end(), [](char32_t C) {
                    return C == 0x0192 || (C >= 0x2500 && C < 0x2600);
                });
                const bool alien =
                    (aliens >= 2 || boxOrHook || AliensInWords(*text, 3) > 0) && aliens > 0 &&
                    AliensInWords(*repaired) == 0 && signs == 0 &&
                    (cost < own + 2 * Weigh.tieMargin || (mending && mending->wordsMended > 0));
                if ((slim || lettersAlone || alien) && !BringsInWhatTextLacks(*text, *repaired)) {
                    entry.candidates.push_back(
                        {r, std::move(*repaired), signs, 0, cost, false, restored});
                }
            }
        } else {
            for (size_t e = 0; e < NameEncodings().size(); ++e) {
                std::u32string decoded = *Decode(name, NameEncodings()[e]);
                // The code pages share most letters: a reading made already
                // is not weighed again.
                const auto same =
                    std::find_if(entry.candidates.begin(), entry.candidates.end(),
                                 [&](const Candidate &Other) { return Other.text == decoded; });
                const long signs = same != entry.candidates.end() ? same->signs : SignsIn(decoded);
                const long cost = same != entry.candidates.end() ? same->cost : Cost(decoded);
                entry.candidates.push_back({e, std::move(decoded), signs, 0, cost});
            }
        }
    }
    // What happened to each folder's names and to the tree's: the mix-up
    // that explains most of the garbled names, and the encoding whose
    // reading of those that are not UTF-8 shows the fewest signs of a
    // mix-up, then reads likeliest.
    for (const auto &[entry, folder] : added) {
        Count(folders[folder], *entry, 1);
        Count(tree, *entry, 1);
    }
    Conclude(tree);
    for (auto &[folder, tally] : folders) {
        Conclude(tally);
    }
}

NameVerdict NameSurvey::VerdictOf(std::string_view Name, size_t Folder) const {
    NameVerdict verdict;
    const auto found = names.find(std::string(Name));
    if (found == names.end()) {
        return verdict;
    }
    const Entry &entry = found->second;
    // A folder of a few names tells too little: then the tree decides.
    constexpr long Enough = 3;
    const auto folder = folders.find(Folder);
    const bool own = folder != folders.end();
    const Tally &byLegacy = own && folder->second.legacy >= Enough ? folder->second : tree;
    const Tally &byReading = own && folder->second.garbled >= Enough ? folder->second : tree;
    std::vector<const Candidate *> candidates;
    for (const Candidate &candidate : entry.candidates) {
        if (!entry.utf8 || candidate.strong ||
            (candidate.choice == byReading.reading &&
             byReading.explained[candidate.choice] >= Enough)) {
            candidates.push_back(&candidate);
        }
    }
    if (candidates.empty()) {
        if (!entry.lost.empty()) {
            verdict.kind = NameVerdict::Kind::Lost;
            verdict.reading = NameReadings()[entry.lost.front()];
        }
        return verdict;
    }
    if (!entry.utf8) {
        // It must become UTF-8: in the encoding of its folder or tree,
        // unless that reads it as what no name holds (a byte it leaves
        // undefined, a control) where another does not, or shows clearly
        // more signs of a mix-up. A letter or two of a neighbour's name
        // ("Paździora" among Czech names) is no such sign.
        const auto unreal = [](const Candidate *C) {
            return std::count_if(C->text.begin(), C->text.end(), Unreal);
        };
        const Candidate *best = *std::min_element(
            candidates.begin(), candidates.end(), [&](const Candidate *A, const Candidate *B) {
                return std::make_tuple(unreal(A), A->signs, A->cost) <
                       std::make_tuple(unreal(B), B->signs, B->cost);
            });
        const Candidate *usual = &entry.candidates[byLegacy.encoding];
        constexpr long ClearlyMore = 3;
        const bool worse =
            unreal(usual) > unreal(best) || usual->signs >= best->signs + ClearlyMore;
        const Candidate &chosen = worse ? *best : *usual;
        verdict.kind = NameVerdict::Kind::Repaired;
        verdict.repaired = Utf8(chosen.text);
        verdict.utf8 = false;
        verdict.encoding = NameEncodings()[chosen.choice];
        return verdict;
    }
    // The mix-ups that explain most of its folder or tree and it; of those,
    // the one whose repair leaves fewest signs, makes most words known,
    // reads likeliest.
    long most = 0;
    for (const Candidate *candidate : candidates) {
        most = std::max(most, byReading.explained[candidate->choice]);
    }
    std::vector<const Candidate *> likeliest;
    for (const Candidate *candidate : candidates) {
        if (byReading.explained[candidate->choice] == most) {
            likeliest.push_back(candidate);
        }
    }
    std::sort(likeliest.begin(), likeliest.end(), [&](const Candidate *A, const Candidate *B) {
        return std::make_tuple(A->signs, -A->words, A->cost, A->choice) <
               std::make_tuple(B->signs, -B->words, B->cost, B->choice);
    });
    const Candidate &chosen = *likeliest.front();
    // Another as good but for its letters, that tells a different name: no
    // one reading is taken.
    std::vector<const Candidate *> rivals;
    for (const Candidate *other : likeliest) {
        if (other->text != chosen.text && other->signs == chosen.signs &&
            other->words == chosen.words && other->cost < chosen.cost + Weigh.tieMargin &&
            std::none_of(rivals.begin(), rivals.end(),
                         [&](const Candidate *R) { return R->text == other->text; })) {
            rivals.push_back(other);
        }
    }
    if (!rivals.empty()) {
        verdict.kind = NameVerdict::Kind::Undecided;
        rivals.insert(rivals.begin(), &chosen);
        for (const Candidate *rival : rivals) {
            verdict.readings.emplace_back(Utf8(rival->text), NameReadings()[rival->choice]);
        }
        return verdict;
    }
    verdict.kind = NameVerdict::Kind::Repaired;
    verdict.repaired = Utf8(chosen.text);
    verdict.reading = NameReadings()[chosen.choice];
    verdict.restored = chosen.restored;
    return verdict;
}

}  // namespace repair
