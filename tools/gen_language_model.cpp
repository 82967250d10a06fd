// Learns what each language's words look like from its hunspell dictionary:
// how likely each letter is after the one before it, as costs in quarter
// bits, which letters are its own and which pairs its words hold at all,
// written as tables for the program to compile in.
// Usage: gen_language_model OUTPUT [--words DIR] [--alphabets DIR] NAME=DICTIONARY...
// A hunspell dictionary (.dic) has its .aff beside it, which names its
// encoding (SET); any other file is a plain list of words in UTF-8, one a
// line (an aspell dictionary, unpacked). With --words, DIR/NAME.txt gets a
// sample of each dictionary's listed words, in UTF-8, for the tests. With
// --alphabets, DIR is CLDR's common/main: the letters its exemplars give a
// language are its own too, however few words of its dictionary hold them.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hunspell_words.h"
#include "repair/symbols.h"

namespace {

using Counts = std::vector<double>;

// Whether the forms each word's suffixes make are learned too.
constexpr bool LearnFromForms = true;

// The share of a dictionary's listed words that hold a letter of the
// language's own alphabet: Slovak ĺ and Italian è are above it, Slovak ö
// and Hungarian ł, from a few names, below. The forms are left out of the
// share: Italian's millions of verb forms would drown its è.
constexpr double NativeShare = 0.0005;

// How many pairs of letters a dictionary with its forms holds for its
// costs to be smoothed in full: the English one has about this many.
constexpr double FullDictionaryPairs = 1.6e6;

// How many listed words a sample holds.
constexpr size_t SampleSize = 600;

bool EndsWith(const std::string &Text, const std::string &End) {
    return Text.size() >= End.size() &&
           Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// Calls Take with each word of Dictionary, a hunspell one or a plain list.
bool ForEachWord(const std::string &Dictionary,
                 const std::function<void(const std::u32string &, bool Listed)> &Take) {
    if (EndsWith(Dictionary, ".dic")) {
        return hunspell::ForEachWord(Dictionary, LearnFromForms, Take);
    }
    std::ifstream in(Dictionary);
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    if (!in || converter == iconv_t(-1)) {
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        const std::u32string word = hunspell::Decode(converter, line.substr(0, line.find('/')));
        if (!word.empty()) {
            Take(word, true);
        }
    }
    iconv_close(converter);
    return true;
}

// Whether Word makes a fair sample of a language's text: two letters or
// more, no digit, no capital first, and no capital after a small letter,
// which only names and garbled words in a dictionary have.
bool Sample(const std::u32string &Word) {
    // A name travels: the Galician dictionary holds Mušič and Boguchwał.
    if (Word.size() < 2 || repair::IsUpper(Word[0])) {
        return false;
    }
    for (size_t i = 0; i < Word.size(); ++i) {
        const char32_t c = Word[i];
        if ((c >= U'0' && c <= U'9') || c == U'.' || c < 0x20) {
            return false;
        }
        if (i > 0 && repair::IsUpper(c) && !repair::IsUpper(Word[i - 1])) {
            return false;
        }
    }
    return true;
}

std::string Utf8(const std::u32string &Text) {
    std::string out;
    for (const char32_t c : Text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Learn(const std::string &Dictionary, Counts &Pairs, Counts &Holding, double &Words,
           std::vector<std::u32string> &Listed) {
    return ForEachWord(Dictionary, [&](const std::u32string &Word, bool IsListed) {
        if (IsListed && Sample(Word)) {
            Listed.push_back(Word);
        }
        int previous = repair::SymbolBoundary;
        std::array<bool, repair::SymbolCount> seen{};
        for (const char32_t c : Word) {
            const int symbol = repair::SymbolOf(c);
            Pairs[size_t(previous * repair::SymbolCount + symbol)] += 1;
            previous = symbol;
            seen[size_t(symbol)] = true;
        }
        Pairs[size_t(previous * repair::SymbolCount + repair::SymbolBoundary)] += 1;
        if (IsListed) {
            for (int symbol = 0; symbol < repair::SymbolCount; ++symbol) {
                Holding[size_t(symbol)] += seen[size_t(symbol)] ? 1 : 0;
            }
            Words += 1;
        }
    });
}

// The main exemplar letters CLDR gives the language NAME ("pt-BR"), or
// none where it has no entry for it. Norwegian's are under "no", Kurmanji's
// under "ku" and Tagalog's under "fil".
std::u32string ExemplarLetters(const std::string &Directory, std::string Name) {
    for (char &c : Name) {
        c = c == '-' ? '_' : c;
    }
    const std::string base = Name.substr(0, Name.find('_'));
    const std::string other = base == "nb" || base == "nn" ? "no"
                              : base == "kmr"              ? "ku"
                              : base == "tl"               ? "fil"
                                                           : base;
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::u32string letters;
    for (const std::string &file : {Name, base, other}) {
        std::ifstream in(Directory + "/" + file + ".xml");
        const std::string xml((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        const std::string tag = "<exemplarCharacters>[";
        const size_t start = xml.find(tag);
        if (start == std::string::npos) {
            continue;
        }
        const size_t end = xml.find(']', start);
        std::istringstream items(xml.substr(start + tag.size(), end - start - tag.size()));
        // Sequences such as {ch} are no letter of their own.
        for (std::string item; items >> item;) {
            const std::u32string letter = hunspell::Decode(converter, item);
            if (letter.size() == 1) {
                letters += letter;
            }
        }
        break;
    }
    iconv_close(converter);
    return letters;
}

}  // namespace

int main(int argc, char **argv) {
    int first = 2;
    std::string samples;
    std::string exemplars;
    while (argc > first + 1 &&
           (std::string(argv[first]) == "--words" || std::string(argv[first]) == "--alphabets")) {
        (std::string(argv[first]) == "--words" ? samples : exemplars) = argv[first + 1];
        first += 2;
    }
    if (argc <= first) {
        std::cerr << "usage: gen_language_model OUTPUT [--words DIR] [--alphabets DIR] "
                     "NAME=DICTIONARY...\n";
        return 2;
    }
    constexpr int n = repair::SymbolCount;
    std::ostringstream names;
    // Each pair's cost in every language side by side: the program adds
    // them up for all languages at once, a character at a time.
    std::vector<std::vector<long>> costs(size_t(n * n));
    std::ostringstream alphabets;
    std::ostringstream seen;
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        Counts pairs(size_t(n * n), 0.0);
        Counts holding(size_t(n), 0.0);
        double words = 0;
        std::vector<std::u32string> listed;
        if (equals == std::string::npos ||
            !Learn(argument.substr(equals + 1), pairs, holding, words, listed)) {
            std::cerr << "gen_language_model: cannot read " << argument << "\n";
            return 1;
        }
        if (!samples.empty()) {
            std::ofstream sample(samples + "/" + argument.substr(0, equals) + ".txt");
            const size_t step = std::max<size_t>(1, listed.size() / SampleSize);
            for (size_t at = 0; at < listed.size(); at += step) {
                sample << Utf8(listed[at]) << '\n';
            }
            if (!sample) {
                std::cerr << "gen_language_model: cannot write " << samples << "\n";
                return 1;
            }
        }
        names << "    \"" << argument.substr(0, equals) << "\",\n";
        double all = 0;
        for (const double count : pairs) {
            all += count;
        }
        // Add-a-tenth smoothing: a pair never seen costs much, never all.
        // A small dictionary has seen fewer pairs, not learned that more are
        // likely: the tenth shrinks with it, or garbled text would read
        // best in the language that knows least.
        const double smoothing = 0.1 * std::min(1.0, all / FullDictionaryPairs);
        for (int a = 0; a < n; ++a) {
            double total = 0;
            for (int b = 0; b < n; ++b) {
                total += pairs[size_t(a * n + b)];
            }
            for (int b = 0; b < n; ++b) {
                const double p = (pairs[size_t(a * n + b)] + smoothing) / (total + smoothing * n);
                const long cost = std::lround(-std::log2(p) * 4);
                costs[size_t(a * n + b)].push_back(cost > 255 ? 255 : cost);
            }
        }
        // A letter a few loanwords bring in is not the language's own: found
        // in text, it is a sign of something else.
        std::vector<bool> exemplar(size_t(n), false);
        if (!exemplars.empty()) {
            for (const char32_t c : ExemplarLetters(exemplars, argument.substr(0, equals))) {
                exemplar[size_t(repair::SymbolOf(c))] = true;
            }
        }
        alphabets << "    {";
        for (int symbol = 0; symbol < n; ++symbol) {
            const bool letter =
                symbol >= repair::SymbolFirstLetter && symbol < repair::SymbolOtherLetter;
            const bool ascii = symbol < 27;
            alphabets << ((letter && (ascii || exemplar[size_t(symbol)] ||
                                      holding[size_t(symbol)] >= words * NativeShare))
                              ? 1
                              : 0)
                      << ',';
        }
        alphabets << "},\n";
        seen << "    {";
        for (int byte = 0; byte < (n * n + 7) / 8; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8 && byte * 8 + bit < n * n; ++bit) {
                bits |= pairs[size_t(byte * 8 + bit)] > 0 ? 1 << bit : 0;
            }
            seen << bits << ',';
        }
        seen << "},\n";
    }
    // Rows padded to a multiple of 16 languages, which a vector adds at once.
    const int languages = argc - first;
    const int stride = (languages + 15) / 16 * 16;
    std::ostringstream tables;
    for (const std::vector<long> &pair : costs) {
        tables << "    {";
        for (const long cost : pair) {
            tables << cost << ',';
        }
        for (int pad = languages; pad < stride; ++pad) {
            tables << "0,";
        }
        tables << "},\n";
    }
    std::ofstream out(argv[1]);
    out << "// Generated by gen_language_model (tools/learn_languages.sh) from the\n"
        << "// Debian dictionaries that languages.txt names.\n"
        << "constexpr int LanguageCount = " << argc - first << ";\n"
        << "constexpr const char *LanguageNames[LanguageCount] = {\n"
        << names.str() << "};\n"
        << "constexpr int LanguageStride = " << stride << ";\n"
        << "constexpr unsigned char PairCosts[" << n * n << "][LanguageStride] = {\n"
        << tables.str() << "};\n"
        << "constexpr bool NativeLetters[LanguageCount][" << n << "] = {\n"
        << alphabets.str() << "};\n"
        << "constexpr unsigned char SeenPairs[LanguageCount][" << (n * n + 7) / 8 << "] = {\n"
        << seen.str() << "};\n";
    return out ? 0 : 1;
}
