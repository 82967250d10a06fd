#pragma once

// The words of the dictionaries the engine learned from, a sample of each
// kept beside the one list of them, for fuzz targets to make correct text
// and names of.
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "repair/charsets.h"

namespace {

// Whether Word has a capital after a small letter. Such a word is no
// ordinary word, and the Czech dictionary holds Polish names garbled so:
// "GwóĽdĽ", "WoĽniak" (ź written in ISO 8859-2, read as Windows-1250).
inline bool CapitalAfterSmall(const std::string &Word) {
    const std::optional<std::u32string> text = repair::Decode(Word, repair::Charset::Utf8);
    for (size_t i = 1; text && i < text->size(); ++i) {
        if (std::iswlower(wint_t((*text)[i - 1])) && std::iswupper(wint_t((*text)[i]))) {
            return true;
        }
    }
    return false;
}

// The words of each language the engine learned, from the sample of its
// dictionary kept beside the one list of them, as UTF-8.
inline std::vector<std::vector<std::string>> Dictionaries;

inline void LoadDictionaries() {
    const char *folder = std::getenv("REPAIR_DATA_DIR");
    const std::string dir = folder != nullptr ? folder : REPAIR_DATA_DIR;
    std::ifstream list(dir + "/languages.txt");
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::ifstream sample(dir + "/words/" + line.substr(0, line.find(' ')) + ".txt");
        std::vector<std::string> words;
        for (std::string word; std::getline(sample, word);) {
            if (word.size() > 1 && !CapitalAfterSmall(word)) {
                words.push_back(word);
            }
        }
        if (!words.empty()) {
            Dictionaries.push_back(std::move(words));
        }
    }
}

// Words chosen by Data from one dictionary, a space between them.
inline std::string DictionaryText(const uint8_t *Data, size_t Size) {
    const std::vector<std::string> &words = Dictionaries[Data[0] % Dictionaries.size()];
    std::string text;
    for (size_t at = 1; at + 3 <= Size && at < 1 + 3 * 16; at += 3) {
        const size_t pick = size_t(Data[at]) << 16 | size_t(Data[at + 1]) << 8 | Data[at + 2];
        text += (text.empty() ? "" : " ") + words[pick % words.size()];
    }
    return text + "\n";
}

}  // namespace
