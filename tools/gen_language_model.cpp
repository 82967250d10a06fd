// Learns what each language's words look like from its hunspell dictionary:
// how likely each letter is after the one before it, as costs in quarter
// bits, which letters are its own and which pairs its words hold at all,
// written as tables for the program to compile in.
// Usage: gen_language_model OUTPUT NAME=DICTIONARY.dic...
// Each dictionary's .aff beside it names its encoding (SET).
#include <iconv.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "repair/symbols.h"

namespace {

std::string EncodingOf(const std::string &Dictionary) {
    std::ifstream aff(Dictionary.substr(0, Dictionary.size() - 4) + ".aff");
    std::string line;
    while (std::getline(aff, line)) {
        if (line.rfind("SET ", 0) == 0) {
            std::string set = line.substr(4);
            while (!set.empty() && (set.back() == '\r' || set.back() == ' ')) {
                set.pop_back();
            }
            return set;
        }
    }
    return "ISO-8859-1";  // hunspell's default
}

std::u32string Decode(iconv_t Converter, const std::string &Bytes) {
    std::u32string out(Bytes.size() + 1, U'\0');
    char *in = const_cast<char *>(Bytes.data());
    size_t inLeft = Bytes.size();
    char *outPtr = reinterpret_cast<char *>(out.data());
    size_t outLeft = out.size() * sizeof(char32_t);
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(Converter, &in, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
        return {};
    }
    out.resize(out.size() - outLeft / sizeof(char32_t));
    return out;
}

using Counts = std::vector<double>;

// The share of a dictionary's words that hold a letter of the language's
// own alphabet: Slovak ĺ and Italian è are above it, Slovak ö and
// Hungarian ł, from a few names, below.
constexpr double NativeShare = 0.0005;

bool Learn(const std::string &Dictionary, Counts &Pairs, Counts &Holding, double &Words) {
    std::ifstream dic(Dictionary);
    if (!dic) {
        return false;
    }
    iconv_t converter = iconv_open("UTF-32LE", EncodingOf(Dictionary).c_str());
    if (converter == iconv_t(-1)) {
        return false;
    }
    std::string line;
    std::getline(dic, line);  // the word count
    while (std::getline(dic, line)) {
        // The word ends at its flags, its morphology or the line's end.
        const size_t end = line.find_first_of("/\t \r");
        const std::u32string word = Decode(converter, line.substr(0, end));
        int previous = repair::SymbolBoundary;
        std::vector<bool> seen(repair::SymbolCount);
        for (const char32_t c : word) {
            const int symbol = repair::SymbolOf(c);
            Pairs[size_t(previous * repair::SymbolCount + symbol)] += 1;
            previous = symbol;
            seen[size_t(symbol)] = true;
        }
        for (int symbol = 0; symbol < repair::SymbolCount; ++symbol) {
            Holding[size_t(symbol)] += seen[size_t(symbol)] ? 1 : 0;
        }
        Words += 1;
        Pairs[size_t(previous * repair::SymbolCount + repair::SymbolBoundary)] += 1;
    }
    iconv_close(converter);
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: gen_language_model OUTPUT NAME=DICTIONARY.dic...\n";
        return 2;
    }
    constexpr int n = repair::SymbolCount;
    std::ostringstream names;
    std::ostringstream tables;
    std::ostringstream alphabets;
    std::ostringstream seen;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        Counts pairs(size_t(n * n), 0.0);
        Counts holding(size_t(n), 0.0);
        double words = 0;
        if (equals == std::string::npos ||
            !Learn(argument.substr(equals + 1), pairs, holding, words)) {
            std::cerr << "gen_language_model: cannot read " << argument << "\n";
            return 1;
        }
        names << "    \"" << argument.substr(0, equals) << "\",\n";
        tables << "    {";
        // Add-a-tenth smoothing: a pair never seen costs much, never all.
        for (int a = 0; a < n; ++a) {
            double total = 0;
            for (int b = 0; b < n; ++b) {
                total += pairs[size_t(a * n + b)];
            }
            for (int b = 0; b < n; ++b) {
                const double p = (pairs[size_t(a * n + b)] + 0.1) / (total + 0.1 * n);
                const long cost = std::lround(-std::log2(p) * 4);
                tables << (cost > 255 ? 255 : cost) << ',';
            }
            tables << '\n';
        }
        tables << "    },\n";
        // A letter a few loanwords bring in is not the language's own: found
        // in text, it is a sign of something else.
        alphabets << "    {";
        for (int symbol = 0; symbol < n; ++symbol) {
            const bool letter =
                symbol >= repair::SymbolFirstLetter && symbol < repair::SymbolOtherLetter;
            const bool ascii = symbol < 27;
            alphabets << ((letter && (ascii || holding[size_t(symbol)] >= words * NativeShare)) ? 1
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
    std::ofstream out(argv[1]);
    out << "// Generated by gen_language_model from hunspell dictionaries.\n"
        << "constexpr int LanguageCount = " << argc - 2 << ";\n"
        << "constexpr const char *LanguageNames[LanguageCount] = {\n"
        << names.str() << "};\n"
        << "constexpr unsigned char PairCosts[LanguageCount][" << n * n << "] = {\n"
        << tables.str() << "};\n"
        << "constexpr bool NativeLetters[LanguageCount][" << n << "] = {\n"
        << alphabets.str() << "};\n"
        << "constexpr unsigned char SeenPairs[LanguageCount][" << (n * n + 7) / 8 << "] = {\n"
        << seen.str() << "};\n";
    return out ? 0 : 1;
}
