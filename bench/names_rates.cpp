// The false renames of --names's decision on every word of the hunspell
// dictionaries the engine learned from that may look garbled at all, each
// as a name in a folder whose other names one mix-up garbled: the folder
// speaks for that mix-up as loud as it can, and still no word may be
// renamed. Usage: names_rates [HUNSPELL_DIR]
#include <clocale>
#include <cwctype>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "repair/charsets.h"
#include "repair/mixup.h"
#include "repair/names.h"

using namespace repair;

namespace {

// The words of a dictionary, as UTF-8.
std::vector<std::string> Words(const std::string &Dir, const std::string &Name) {
    std::ifstream aff(Dir + "/" + Name + ".aff");
    std::string line;
    bool latin2 = false;
    while (std::getline(aff, line)) {
        latin2 = latin2 || line.rfind("SET ISO8859-2", 0) == 0;
    }
    std::ifstream dic(Dir + "/" + Name + ".dic");
    std::getline(dic, line);
    std::vector<std::string> words;
    while (std::getline(dic, line)) {
        std::string word = line.substr(0, line.find_first_of("/\t \r"));
        if (latin2) {
            word = DecodeToUtf8(word, Charset::Iso8859_2);
        }
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

// Whether Word has a capital after a small letter: the Czech dictionary
// holds Polish names garbled so ("GwóĽdĽ", ź in ISO 8859-2 read as
// Windows-1250), which are rightly repaired.
bool CapitalAfterSmall(const std::string &Word) {
    const std::optional<std::u32string> text = Decode(Word, Charset::Utf8);
    for (size_t i = 1; text && i < text->size(); ++i) {
        if (std::iswlower(wint_t((*text)[i - 1])) && std::iswupper(wint_t((*text)[i]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    std::setlocale(LC_CTYPE, "C.UTF-8");  // the case of every letter
    const std::string dir = argc > 1 ? argv[1] : "/usr/share/hunspell";
    std::set<std::string> all;
    for (const char *name : {"cs_CZ", "pl_PL", "sk_SK", "hu_HU", "sl_SI", "hr_HR", "de_DE", "en_US",
                             "fr", "es_ES", "it_IT", "pt_PT", "ro_RO"}) {
        for (std::string &word : Words(dir, name)) {
            all.insert(std::move(word));
        }
    }
    // Most words are taken as they are at once; the rest are weighed.
    std::vector<std::string> doubtful;
    for (const std::string &word : all) {
        if (MayBeGarbled(word) && Decode(word, Charset::Utf8) && !CapitalAfterSmall(word)) {
            doubtful.push_back(word);
        }
    }
    // The garbled names of the folder: Czech and Polish words the mix-up
    // garbles, as many as make the folder speak for it.
    std::vector<std::string> central;
    for (const char *name : {"cs_CZ", "pl_PL"}) {
        for (const std::string &word : Words(dir, name)) {
            if (word.size() > 8 && word.find("\xC5") != std::string::npos) {
                central.push_back(word);
            }
            if (central.size() >= 400 * (name[0] == 'p' ? 2 : 1)) {
                break;
            }
        }
    }
    std::cout << "words=" << all.size() << " doubtful=" << doubtful.size() << "\n";
    long falseRenames = 0;
    for (const Reading &reading : NameReadings()) {
        NameSurvey survey;
        for (const std::string &word : doubtful) {
            survey.Add(word, 0);
        }
        std::vector<std::pair<std::string, std::string>> garbledNames;
        for (const std::string &word : central) {
            const auto garbled = Garble(*Decode(word, Charset::Utf8), reading);
            if (garbled && Utf8(*garbled) != word) {
                garbledNames.emplace_back(Utf8(*garbled), word);
                survey.Add(garbledNames.back().first, 0);
            }
        }
        survey.Decide();
        long repaired = 0;
        for (const auto &[garbled, word] : garbledNames) {
            repaired += survey.VerdictOf(garbled, 0).repaired == word;
        }
        long renamed = 0;
        for (const std::string &word : doubtful) {
            const NameVerdict verdict = survey.VerdictOf(word, 0);
            if (verdict.kind == NameVerdict::Kind::Repaired) {
                ++renamed;
                std::cout << "  renamed " << word << " -> " << verdict.repaired << "\n";
            }
        }
        std::cout << "beside " << NameOf(reading.written) << " read as " << NameOf(reading.read)
                  << (reading.times == 2 ? " twice" : "") << ": false_renames=" << renamed
                  << " (garbled names beside them repaired: " << repaired << " of "
                  << garbledNames.size() << ")\n";
        falseRenames += renamed;
    }
    std::cout << "dictionary_false_renames=" << falseRenames << "\n";
    return 0;
}
