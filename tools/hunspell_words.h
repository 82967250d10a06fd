/*
 * Turns a .dic file and the .aff next to it into a stream of UTF-32 words handed to a callback.
 * ForEachWord drives it: ReadAffixes first fills an Affixes with the encoding, the flag spelling
 * and the suffix rules by flag, then each dictionary line is decoded and passed on. The flags
 * after a word's slash are split and looked up among the rules, and a rule whose strip text and
 * condition fit the word's end yields one more form. Flags stay raw bytes in both files and are
 * compared undecoded, while words and rule texts go through iconv.
 */
#pragma once

// Reads Debian's hunspell dictionaries for the tools that learn from them
// at build time: each word, in the encoding its .aff names (SET), and the
// forms its suffixes make of it.
#include <iconv.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace hunspell {

// Returns an empty string when iconv rejects the bytes, so callers can't tell a failed conversion
// from empty input.
inline std::u32string Decode(iconv_t Converter, const std::string &Bytes) {
    // One slot per input byte, plus one, leaves room to spare, since a character takes at least
    // one byte in the dictionary encodings.
    std::u32string out(Bytes.size() + 1, U'\0');
    char *in = const_cast<char *>(Bytes.data());
    size_t inLeft = Bytes.size();
    char *outPtr = reinterpret_cast<char *>(out.data());
    size_t outLeft = out.size() * sizeof(char32_t);
    // Resets the shift state, as one converter serves many calls and a failed one may have stopped
    // midway.
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(Converter, &in, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
        return {};
    }
    // Drops the unused slots: the three bytes of "èa" in UTF-8 get four slots and fill two, so 8
    // bytes are left and the size becomes 4 - 2 = 2.
    out.resize(out.size() - outLeft / sizeof(char32_t));
    return out;
}

// One element of a suffix's condition: a letter, any letter, or a class.
struct Element {
    std::u32string letters;  // empty: any
    bool negated = false;
};

// One SFX rule: a word that ends in strip and meets condition loses strip and gains add.
struct Suffix {
    std::u32string strip;
    std::u32string add;
    std::vector<Element> condition;
};

// Gives one element per character position: "[^aeiou]y" becomes a negated class of five letters,
// then the letter y.
inline std::vector<Element> ParseCondition(const std::u32string &Condition) {
    std::vector<Element> elements;
    for (size_t i = 0; i < Condition.size(); ++i) {
        Element element;
        if (Condition[i] == U'[') {
            const size_t close = Condition.find(U']', i);
            if (close == std::u32string::npos) {
                return {};
            }
            element.negated = i + 1 < close && Condition[i + 1] == U'^';
            element.letters = Condition.substr(i + 1 + (element.negated ? 1 : 0),
                                               close - i - 1 - (element.negated ? 1 : 0));
            // Moves to the closing bracket, which the loop's own step then passes.
            i = close;
        } else if (Condition[i] != U'.') {
            element.letters = Condition.substr(i, 1);
        }
        elements.push_back(element);
    }
    return elements;
}

// Lines the condition up with the word's last letters: for "carry" and "[^aeiou]y", from is 3, so
// the class tests the second r and the last element the y. An empty condition is met by any word.
inline bool EndMeets(const std::u32string &Word, const std::vector<Element> &Condition) {
    if (Condition.size() > Word.size()) {
        return false;
    }
    const size_t from = Word.size() - Condition.size();
    for (size_t i = 0; i < Condition.size(); ++i) {
        const Element &e = Condition[i];
        if (e.letters.empty()) {
            continue;
        }
        const bool in = e.letters.find(Word[from + i]) != std::u32string::npos;
        // A plain element fails when the letter is missing from it, a negated one when the letter
        // is in it.
        if (in == e.negated) {
            return false;
        }
    }
    return true;
}

// What ForEachWord needs from the .aff. The suffixes are keyed by flag, spelled as SplitFlags cuts
// it.
struct Affixes {
    std::string encoding = "ISO-8859-1";  // hunspell's default
    std::string flagKind;                 // "", "long", "num" or "UTF-8"
    std::map<std::string, std::vector<Suffix>> suffixes;
    std::vector<std::string> aliases;  // AF: flags a word names by number
};

inline std::vector<std::string> Fields(const std::string &Line) {
    std::istringstream in(Line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// The flags of a word, as its .aff spells them.
inline std::vector<std::string> SplitFlags(const std::string &Flags, const std::string &Kind) {
    // These pieces must equal the keys ReadAffixes took from the SFX lines, or a word finds no
    // rules. With "num", "12,7" gives "12" and "7"; with "long", "AaBb" gives "Aa" and "Bb".
    std::vector<std::string> split;
    if (Kind == "long") {
        for (size_t i = 0; i + 1 < Flags.size(); i += 2) {
            split.push_back(Flags.substr(i, 2));
        }
    } else if (Kind == "num") {
        std::istringstream in(Flags);
        for (std::string flag; std::getline(in, flag, ',');) {
            split.push_back(flag);
        }
    } else if (Kind == "UTF-8") {
        for (size_t i = 0; i < Flags.size();) {
            size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so they stay with its first
            // byte.
            while (i + length < Flags.size() && (Flags[i + length] & 0xC0) == 0x80) {
                ++length;
            }
            split.push_back(Flags.substr(i, length));
            i += length;
        }
    } else {
        for (const char flag : Flags) {
            split.push_back(std::string(1, flag));
        }
    }
    return split;
}

// Dictionary must end in a four-character extension such as ".dic", which is cut off to find the
// .aff.
inline bool ReadAffixes(const std::string &Dictionary, Affixes &Out) {
    std::ifstream aff(Dictionary.substr(0, Dictionary.size() - 4) + ".aff");
    if (!aff) {
        return false;
    }
    // The lines are kept for a second pass, because no rule can be decoded before the encoding is
    // known.
    std::vector<std::string> lines;
    for (std::string line; std::getline(aff, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (lines.empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);  // pt_BR's byte order mark
        }
        lines.push_back(line);
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() >= 2 && fields[0] == "SET") {
            Out.encoding = fields[1];
        } else if (fields.size() >= 2 && fields[0] == "FLAG") {
            Out.flagKind = fields[1];
        } else if (fields.size() >= 2 && fields[0] == "AF") {
            Out.aliases.push_back(fields[1]);  // the first is their count
        }
    }
    iconv_t converter = iconv_open("UTF-32LE", Out.encoding.c_str());
    if (converter == iconv_t(-1)) {
        return false;
    }
    for (const std::string &line : lines) {
        const std::vector<std::string> fields = Fields(line);
        // A rule, not the header "SFX flag Y count".
        if (fields.size() < 5 || fields[0] != "SFX") {
            continue;
        }
        Suffix suffix;
        // A lone "0" stands for an empty text, here and in the added part. For "SFX D y ied
        // [^aeiou]y" the fields from 2 on are strip, add and condition.
        suffix.strip = fields[2] == "0" ? U"" : Decode(converter, fields[2]);
        // What follows a slash here are flags for the new form itself, which are not followed.
        const std::string add = fields[3].substr(0, fields[3].find('/'));
        suffix.add = add == "0" ? U"" : Decode(converter, add);
        suffix.condition = ParseCondition(Decode(converter, fields[4]));
        Out.suffixes[fields[1]].push_back(suffix);
    }
    iconv_close(converter);
    return true;
}

// Calls Take with each word of a hunspell dictionary (its .aff beside it),
// Listed true, and with each form its suffixes make of it where
// WithSuffixes, Listed false. Prefixes and suffixes of suffixes are left
// out. False where either file cannot be read.
inline bool ForEachWord(const std::string &Dictionary, bool WithSuffixes,
                        const std::function<void(const std::u32string &, bool Listed)> &Take) {
    Affixes affixes;
    std::ifstream dic(Dictionary);
    if (!dic || !ReadAffixes(Dictionary, affixes)) {
        return false;
    }
    iconv_t converter = iconv_open("UTF-32LE", affixes.encoding.c_str());
    if (converter == iconv_t(-1)) {
        return false;
    }
    std::string line;
    std::getline(dic, line);  // the word count
    while (std::getline(dic, line)) {
        // Without any of these characters end is npos, and substr takes the whole line.
        const size_t end = line.find_first_of("/\t \r");
        const std::u32string word = Decode(converter, line.substr(0, end));
        if (word.empty()) {
            continue;
        }
        Take(word, true);
        if (!WithSuffixes || end == std::string::npos || line[end] != '/') {
            continue;
        }
        const size_t flagsEnd = line.find_first_of("\t \r", end);
        std::string flags = line.substr(
            end + 1, flagsEnd == std::string::npos ? std::string::npos : flagsEnd - end - 1);
        // With aliases, the text after the slash is a number: 1 picks aliases[1], as aliases[0]
        // holds the count. Zero, a text that is no number or one past the list leaves no flags, so
        // the word gets no forms.
        if (!affixes.aliases.empty()) {
            const size_t alias = size_t(std::strtoul(flags.c_str(), nullptr, 10));
            flags = alias > 0 && alias < affixes.aliases.size() ? affixes.aliases[alias] : "";
        }
        for (const std::string &flag : SplitFlags(flags, affixes.flagKind)) {
            const auto found = affixes.suffixes.find(flag);
            if (found == affixes.suffixes.end()) {
                continue;
            }
            for (const Suffix &suffix : found->second) {
                // The length is tested first, since the subtraction in compare would wrap around
                // for a word shorter than strip.
                if (suffix.strip.size() > word.size() ||
                    word.compare(word.size() - suffix.strip.size(), suffix.strip.size(),
                                 suffix.strip) != 0 ||
                    !EndMeets(word, suffix.condition)) {
                    continue;
                }
                // The condition was tested on the whole word, before stripping: "carry" without
                // "y" and with "ied" gives "carried". Forms are not checked for duplicates, so
                // Take may get the same one more than once.
                Take(word.substr(0, word.size() - suffix.strip.size()) + suffix.add, false);
            }
        }
    }
    iconv_close(converter);
    return true;
}

}  // namespace hunspell
