// The repair engine's trade in one run: how many correct texts it changes
// (it must be none), file by file too, and how much garbled text it
// repairs, on the sentences written for the tests. Each text goes through
// the stream, as --repair takes it.
// Usage: repair_rates TEXTS_DIR
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "codes/mixupname.h"
#include "repair/languagemodel.h"
#include "repair/mixup.h"
#include "repair/stream.h"
#include "repair/symbols.h"

using namespace repair;

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path &File) {
    std::ifstream in(File);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string RepairedText(const std::string &Text) {
    return RepairText(Text).repaired;
}

std::vector<std::string> Words(const std::string &Text) {
    std::vector<std::string> words(1);
    for (const char c : Text) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

// Whether Out, a repair of Garbled that Original was garbled into, has each
// word either repaired or left as it came. A mix-up keeps the spaces.
bool EachWordRightOrLeft(const std::string &Original, const std::string &Garbled,
                         const std::string &Out) {
    const std::vector<std::string> original = Words(Original);
    const std::vector<std::string> garbled = Words(Garbled);
    const std::vector<std::string> out = Words(Out);
    if (original.size() != garbled.size() || out.size() != garbled.size()) {
        return false;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != original[i] && out[i] != garbled[i]) {
            return false;
        }
    }
    return true;
}

// The same where damage undone may join words and a damaged character may
// be left as it came: Out holds no character more often than both Original
// and Damaged do, so nothing in it was guessed wrong.
bool NothingGuessed(const std::string &Original, const std::string &Damaged,
                    const std::string &Out) {
    const std::u32string original = *Decode(Original, Charset::Utf8);
    const std::u32string damaged = *Decode(Damaged, Charset::Utf8);
    const std::u32string out = *Decode(Out, Charset::Utf8);
    for (const char32_t c : out) {
        const auto count = [&](const std::u32string &Text) {
            return std::count(Text.begin(), Text.end(), c);
        };
        if (count(out) > std::max(count(original), count(damaged))) {
            return false;
        }
    }
    return true;
}

struct Rate {
    int done = 0;
    int of = 0;
    void Add(bool Done) {
        done += Done ? 1 : 0;
        ++of;
    }
};

void Print(const std::string &Name, const Rate &R) {
    std::cout << Name << ": " << R.done << " of " << R.of << " ("
              << (R.of ? 100.0 * R.done / R.of : 100.0) << " %)\n";
}

// Each language's lines alone in a legacy code page, and all of a
// language's lines as one document: how many are told for what they are.
void PrintLegacy(const std::map<std::string, std::vector<std::string>> &Languages,
                 const std::string &Label, const char *Missed, bool Verbose) {
    // Left as it came where nothing is written: two code pages tell
    // different texts alike, or letters that happen to be UTF-8 make it
    // taken for broken UTF-8; mistaken where read in one that changes it.
    const auto uncertain = [](const TextRepair &Repair) { return !Repair.outcome.error.empty(); };
    for (const Charset charset : SingleByteCharsets) {
        Rate sentences;
        Rate documents;
        int left = 0;
        int leftDocuments = 0;
        for (const auto &[language, lines] : Languages) {
            std::string document;
            std::string original;
            for (const std::string &line : lines) {
                const std::optional<std::string> bytes =
                    Encode(*Decode(line, Charset::Utf8), charset);
                if (!bytes || *bytes == line) {
                    continue;
                }
                const TextRepair repair = RepairText(*bytes + "\n");
                const bool told = repair.repaired == line + "\n";
                sentences.Add(told);
                left += uncertain(repair) ? 1 : 0;
                if (Verbose && !told) {
                    std::cout << "  " << (uncertain(repair) ? "left" : Missed) << ": " << line
                              << " -> "
                              << (uncertain(repair) ? repair.outcome.error + "\n"
                                                    : repair.repaired);
                }
                document += *bytes + "\n";
                original += line + "\n";
            }
            if (!document.empty()) {
                const TextRepair repair = RepairText(document);
                documents.Add(repair.repaired == original);
                if (Verbose && repair.repaired != original) {
                    std::cout << "  " << (uncertain(repair) ? "left" : Missed)
                              << ", a document: " << language << "\n";
                }
                leftDocuments += uncertain(repair) ? 1 : 0;
            }
        }
        Print(Label + "legacy sentences in " + NameOf(charset), sentences);
        std::cout << "  of the rest, left as they came: " << left
                  << ", mistaken: " << sentences.of - sentences.done - left << "\n";
        Print(Label + "legacy documents in " + NameOf(charset), documents);
        std::cout << "  of the rest, left as they came: " << leftDocuments
                  << ", mistaken: " << documents.of - documents.done - leftDocuments << "\n";
    }
}

// What may happen to UTF-8 read as a code page on its way on: a no-break
// space made plain, a byte the code page leaves undefined shown as U+FFFD,
// a soft hyphen dropped.
enum class Loss { PlainSpace, Replaced, Dropped };

const char *NameOf(Loss How) {
    switch (How) {
        case Loss::PlainSpace:
            return "no-break space made plain";
        case Loss::Replaced:
            return "byte shown as U+FFFD";
        case Loss::Dropped:
            break;
    }
    return "soft hyphen dropped";
}

// Whether Read, a Windows code page, leaves Byte undefined: it shows it as
// the C1 control of the same number. The ISO code pages define all.
bool UndefinedIn(int Byte, Charset Read) {
    return (Read == Charset::Windows1250 || Read == Charset::Windows1252) && Byte >= 0x80 &&
           Byte < 0xA0 && Encode(std::u32string(1, char32_t(Byte)), Read) &&
           *Encode(std::u32string(1, char32_t(Byte)), Read) == std::string(1, char(Byte));
}

// A reader cannot tell which Windows code page left a byte undefined: the
// candidates are both pages' undefined bytes.
bool Undefined(int Byte, Charset Read) {
    return UndefinedIn(Byte, Read) ||
           ((Read == Charset::Windows1250 || Read == Charset::Windows1252) &&
            (UndefinedIn(Byte, Charset::Windows1250) || UndefinedIn(Byte, Charset::Windows1252)));
}

// Garbled after the loss, or the same text where nothing was lost.
std::u32string Lose(std::u32string_view Garbled, Loss How, Charset Read) {
    std::u32string out;
    for (const char32_t c : Garbled) {
        if (How == Loss::PlainSpace && c == 0xA0) {
            out += U' ';
        } else if (How == Loss::Replaced && c >= 0x80 && c < 0xA0 && UndefinedIn(int(c), Read)) {
            out += char32_t(0xFFFD);
        } else if (!(How == Loss::Dropped && c == 0xAD)) {
            out += c;
        }
    }
    return out;
}

// Every text the damaged one may have been before the loss: the bytes Read
// shows as it, each lost or replaced one filled in every way that makes
// UTF-8.
void Readings(const std::string &Bytes, size_t At, Loss How, Charset Read, std::string &Made,
              std::vector<std::string> &Out) {
    if (Out.size() > 64) {
        return;
    }
    if (At == Bytes.size()) {
        if (Decode(Made, Charset::Utf8)) {
            Out.push_back(Made);
        }
        return;
    }
    const auto byte = static_cast<unsigned char>(Bytes[At]);
    // Only where a continuation is due can a byte have been lost.
    const bool due = [&] {
        for (size_t back = 1; back <= 3 && back <= Made.size(); ++back) {
            const auto lead = static_cast<unsigned char>(Made[Made.size() - back]);
            if (lead >= 0xC0) {
                return size_t(Utf8SequenceLength(lead)) > back;
            }
            if (lead < 0x80) {
                return false;
            }
        }
        return false;
    }();
    const auto next = [&](const std::string &Put, size_t Skip) {
        Made += Put;
        Readings(Bytes, At + Skip, How, Read, Made, Out);
        Made.resize(Made.size() - Put.size());
    };
    if (How == Loss::Replaced && Bytes.compare(At, 3, "\xEF\xBF\xBD") == 0) {
        for (int b = 0x80; b < 0xA0; ++b) {
            if (Undefined(b, Read)) {
                next(std::string(1, char(b)), 3);
            }
        }
        return;
    }
    if (due && How == Loss::PlainSpace && byte == ' ') {
        next("\xA0", 1);
    }
    if (due && How == Loss::Dropped) {
        Made += '\xAD';
        Readings(Bytes, At, How, Read, Made, Out);
        Made.pop_back();
    }
    next(std::string(1, char(byte)), 1);
}

// Whether each character Candidate has where Damaged differs fits: a
// letter of the line's language, in the case of its word.
bool Fits(std::u32string_view Candidate, int Language) {
    for (size_t i = 0; i < Candidate.size(); ++i) {
        const char32_t c = Candidate[i];
        if (c < 0x80 || c == 0xA0 || c == 0xAD) {
            continue;
        }
        if (SymbolOf(c) == SymbolRare || SymbolOf(c) == SymbolBoundary) {
            return false;
        }
        if (!NativeLetter(c, Language)) {
            return false;
        }
        size_t first = i;
        while (first > 0 && Candidate[first - 1] != U' ') {
            --first;
        }
        size_t last = i;
        while (last < Candidate.size() && Candidate[last] != U' ' && Candidate[last] != U'\n') {
            ++last;
        }
        int small = 0;
        int capitals = 0;
        for (size_t j = first; j < last; ++j) {
            if (j != i && SymbolOf(Candidate[j]) >= SymbolFirstLetter &&
                SymbolOf(Candidate[j]) < SymbolOtherLetter) {
                (IsUpper(Candidate[j]) ? capitals : small) += 1;
            }
        }
        if (IsUpper(c) ? (small > 0 && i != first) : (capitals >= 2 && small == 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: repair_rates TEXTS_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // Each text a repair missed, too.
    const bool verbose = std::getenv("REPAIR_RATES_VERBOSE") != nullptr;
    const std::vector<std::string> seven = {"cs", "pl", "sk", "hu", "sl", "hr", "de"};
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    // Correct text: each line alone, and each file whole.
    Rate kept;
    Rate keptFiles;
    int alarms = 0;  // correct lines said to hold a word left garbled
    std::vector<std::string> changed;
    std::vector<std::string> keptByFile;  // each file's count, the clean collection by class
    std::map<std::string, std::vector<std::string>> central;
    std::map<std::string, std::vector<std::string>> others;  // every other language's lines
    for (const auto &file : files) {
        std::string whole;
        Rate keptHere;
        for (const std::string &line : LinesOf(file)) {
            const std::string text = line + "\n";
            whole += text;
            const TextRepair repair = RepairText(text);
            const bool same = repair.repaired == text;
            alarms += repair.outcome.finding.undecided > 0 ? 1 : 0;
            kept.Add(same);
            keptHere.Add(same);
            if (!same) {
                changed.push_back(file.filename().string() + ": " + line + " -> " +
                                  RepairedText(text));
            }
            const std::string stem = file.stem().string();
            if (std::find(seven.begin(), seven.end(), stem) != seven.end()) {
                central[stem].push_back(line);
            } else {
                others[file.parent_path().filename().string() + "/" + stem].push_back(line);
            }
        }
        const bool wholeKept = RepairedText(whole) == whole;
        keptFiles.Add(wholeKept);
        keptByFile.push_back(
            std::filesystem::relative(file, dir).replace_extension().generic_string() + ": " +
            std::to_string(keptHere.done) + " of " + std::to_string(keptHere.of) + " lines" +
            (wholeKept ? "" : ", not whole") + "\n");
    }
    std::cout << "false_changes=" << kept.of - kept.done << " of " << kept.of << " lines, "
              << keptFiles.of - keptFiles.done << " of " << keptFiles.of << " files\n";
    std::cout << "false_alarms=" << alarms << " of " << kept.of << " lines\n";
    for (const std::string &each : changed) {
        std::cout << "  changed " << each;
    }
    for (const std::string &each : keptByFile) {
        std::cout << "kept " << each;
    }

    // The seven languages' lines garbled by each mix-up, one at a time.
    Rate all;
    int partly = 0;  // some words repaired, the others left as they came
    std::vector<std::string> wrong;
    for (const Reading &reading : KnownReadings()) {
        Rate rate;
        for (const auto &[language, lines] : central) {
            for (const std::string &line : lines) {
                const std::optional<std::u32string> garbled =
                    Garble(*Decode(line, Charset::Utf8), reading);
                if (!garbled || Utf8(*garbled) == line) {
                    continue;
                }
                const std::string text = Utf8(*garbled) + "\n";
                const std::string out = RepairedText(text);
                rate.Add(out == line + "\n");
                // Left as it came is safe, word by word; anything else is a
                // wrong repair.
                if (out == line + "\n" || out == text) {
                    if (verbose && out != line + "\n") {
                        std::cout << "  left " << text;
                    }
                } else if (EachWordRightOrLeft(line + "\n", text, out)) {
                    ++partly;
                    if (verbose) {
                        std::cout << "  partly " << text << "  -> " << out;
                    }
                } else {
                    wrong.push_back(text + "  -> " + out);
                }
            }
        }
        Print("repaired " + codes::MixUpName(reading), rate);
        all.done += rate.done;
        all.of += rate.of;
    }
    Print("repaired in all", all);

    // The same in paragraphs of three sentences: where one sentence has a
    // single garbled letter, which may as well be a word of a neighbour
    // language, its paragraph tells.
    for (const Reading &reading : KnownReadings()) {
        if (reading.written == Charset::Utf8) {
            continue;
        }
        Rate rate;
        for (const auto &[language, lines] : central) {
            for (size_t at = 0; at + 3 <= lines.size(); at += 3) {
                const std::string text =
                    lines[at] + "\n" + lines[at + 1] + "\n" + lines[at + 2] + "\n";
                const std::optional<std::u32string> garbled =
                    Garble(*Decode(text, Charset::Utf8), reading);
                if (garbled && Utf8(*garbled) != text) {
                    rate.Add(RepairedText(Utf8(*garbled)) == text);
                }
            }
        }
        Print("repaired in paragraphs " + codes::MixUpName(reading), rate);
    }
    // One word garbled in a line that is fine around it, as a word copied
    // from a garbled page: the longest word the mix-up changes.
    for (const Reading &reading : KnownReadings()) {
        Rate rate;
        for (const auto &[language, lines] : central) {
            for (const std::string &line : lines) {
                std::vector<std::string> words = Words(line);
                size_t longest = words.size();
                std::string garbledWord;
                for (size_t i = 0; i < words.size(); ++i) {
                    const std::optional<std::u32string> garbled =
                        Garble(*Decode(words[i], Charset::Utf8), reading);
                    if (garbled && Utf8(*garbled) != words[i] &&
                        (longest == words.size() || words[i].size() > words[longest].size())) {
                        longest = i;
                        garbledWord = Utf8(*garbled);
                    }
                }
                if (longest == words.size()) {
                    continue;
                }
                words[longest] = garbledWord;
                std::string text;
                for (const std::string &word : words) {
                    text += (text.empty() ? "" : " ") + word;
                }
                text += "\n";
                const std::string out = RepairedText(text);
                rate.Add(out == line + "\n");
                if (out != line + "\n" && out != text &&
                    !EachWordRightOrLeft(line + "\n", text, out)) {
                    wrong.push_back(text + "  -> " + out);
                } else if (verbose && out != line + "\n") {
                    std::cout << "  word left " << text;
                }
            }
        }
        Print("one word repaired " + codes::MixUpName(reading), rate);
    }
    // Whole lines garbled once and damaged on the way: where only one text
    // they may have been before fits the line, it is to be won back; where
    // more do, the line is to be left as it came.
    for (const Loss how : {Loss::PlainSpace, Loss::Replaced, Loss::Dropped}) {
        Rate one;
        Rate more;
        for (const Reading &reading : KnownReadings()) {
            if (reading.written != Charset::Utf8 || reading.times != 1) {
                continue;
            }
            for (const auto &[language, lines] : central) {
                for (const std::string &line : lines) {
                    const std::u32string original = *Decode(line, Charset::Utf8);
                    const std::optional<std::u32string> garbled = Garble(original, reading);
                    if (!garbled) {
                        continue;
                    }
                    const std::u32string damaged = Lose(*garbled, how, reading.read);
                    if (damaged == *garbled) {
                        continue;
                    }
                    std::string bytes;
                    for (const char32_t c : damaged) {
                        bytes += c == 0xFFFD ? std::string("\xEF\xBF\xBD")
                                             : *Encode(std::u32string(1, c), reading.read);
                    }
                    std::vector<std::string> readings;
                    std::string made;
                    Readings(bytes, 0, how, reading.read, made, readings);
                    const int lineLanguage = BestLanguage(original);
                    const long fitting =
                        std::count_if(readings.begin(), readings.end(), [&](const std::string &R) {
                            return Fits(*Decode(R, Charset::Utf8), lineLanguage);
                        });
                    const std::string text = Utf8(damaged) + "\n";
                    const std::string out = RepairedText(text);
                    const bool exact = out == line + "\n";
                    const bool guessed = !exact && !NothingGuessed(line + "\n", text, out);
                    (fitting == 1 ? one : more).Add(fitting == 1 ? exact : !guessed);
                    if (guessed) {
                        wrong.push_back(text + "  -> " + out);
                    } else if (verbose && !exact && fitting == 1) {
                        std::cout << "  lossy left " << text;
                    } else if (verbose && !exact && out != text) {
                        std::cout << "  lossy partly " << text << "  -> " << out;
                    }
                }
            }
        }
        Print(std::string("one reading fits, ") + NameOf(how), one);
        Print(std::string("more readings fit, nothing guessed, ") + NameOf(how), more);
    }
    std::cout << "partly_repaired=" << partly << "\n";
    std::cout << "wrong_repairs=" << wrong.size() << "\n";
    for (const std::string &each : wrong) {
        std::cout << "  wrong " << each;
    }

    // Legacy code pages: single sentences, and whole documents.
    PrintLegacy(central, "", "taken for another", verbose);
    // Every other language's lines in the code pages that hold them: a
    // Danish file in ISO 8859-1 is ISO 8859-1.
    PrintLegacy(others, "other languages' ", "other taken for another", verbose);
    return 0;
}
