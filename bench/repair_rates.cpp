// The repair engine's trade in one run: how many correct texts it changes
// (it must be none) and how much garbled text it repairs, on the sentences
// written for the tests. Each text goes through the stream, as --repair
// takes it.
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
#include "repair/mixup.h"
#include "repair/stream.h"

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
    for (const Charset charset : SingleByteCharsets) {
        Rate sentences;
        Rate documents;
        for (const auto &[language, lines] : Languages) {
            std::string document;
            std::string original;
            for (const std::string &line : lines) {
                const std::optional<std::string> bytes =
                    Encode(*Decode(line, Charset::Utf8), charset);
                if (!bytes || *bytes == line) {
                    continue;
                }
                const bool told = RepairedText(*bytes + "\n") == line + "\n";
                sentences.Add(told);
                if (Verbose && !told) {
                    std::cout << "  " << Missed << ": " << line << " -> "
                              << RepairedText(*bytes + "\n");
                }
                document += *bytes + "\n";
                original += line + "\n";
            }
            if (!document.empty()) {
                documents.Add(RepairedText(document) == original);
            }
        }
        Print(Label + "legacy sentences in " + NameOf(charset), sentences);
        Print(Label + "legacy documents in " + NameOf(charset), documents);
    }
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
    std::map<std::string, std::vector<std::string>> central;
    std::map<std::string, std::vector<std::string>> others;  // every other language's lines
    for (const auto &file : files) {
        std::string whole;
        for (const std::string &line : LinesOf(file)) {
            const std::string text = line + "\n";
            whole += text;
            const TextRepair repair = RepairText(text);
            const bool same = repair.repaired == text;
            alarms += repair.outcome.finding.undecided > 0 ? 1 : 0;
            kept.Add(same);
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
        keptFiles.Add(RepairedText(whole) == whole);
    }
    std::cout << "false_changes=" << kept.of - kept.done << " of " << kept.of << " lines, "
              << keptFiles.of - keptFiles.done << " of " << keptFiles.of << " files\n";
    std::cout << "false_alarms=" << alarms << " of " << kept.of << " lines\n";
    for (const std::string &each : changed) {
        std::cout << "  changed " << each;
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
