#pragma once

// The alphabet the language model counts in: letters without their case,
// and a few classes for everything else. Shared by the program and the tool
// that learns the model at build time.

namespace repair {

enum : int {
    SymbolBoundary = 0,  // white space, digits, common punctuation, text edges
    SymbolFirstLetter = 1,
    SymbolOtherLetter = 124,  // letters outside Latin-1 and Latin Extended-A
    SymbolRare = 125,         // C1 controls and symbols text seldom holds
    SymbolCount = 126,
};

// The letter without its case, for Latin-1 and Latin Extended-A letters.
constexpr char32_t Folded(char32_t C) {
    if (C >= U'A' && C <= U'Z') {
        return C + 0x20;
    }
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) {
        return C + 0x20;
    }
    if (C >= 0x100 && C <= 0x17F) {
        // Extended-A pairs upper and lower case at even and odd code points,
        // except in two runs where the pairs start one later.
        const bool shifted = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        return (C % 2 == 0) != shifted ? C + 1 : C;
    }
    if (C >= 0x218 && C <= 0x21B) {
        return C | 1;  // Ș ș Ț ț
    }
    return C;
}

constexpr bool IsUpper(char32_t C) {
    return Folded(C) != C;
}

constexpr int SymbolOf(char32_t C) {
    const char32_t f = Folded(C);
    if (f >= U'a' && f <= U'z') {
        return SymbolFirstLetter + int(f - U'a');
    }
    if (f >= 0xDF && f <= 0xFF && f != 0xF7) {
        return 27 + int(f - 0xDF);  // 27..59
    }
    if (f >= 0x100 && f <= 0x17F) {
        return 60 + int(f - 0x100) / 2;  // 60..123
    }
    // Romanian's ș and ț are the ş and ţ that ISO 8859-2 and Windows-1250
    // write for them, with a comma.
    if (f == 0x219) {
        return 60 + (0x15F - 0x100) / 2;
    }
    if (f == 0x21B) {
        return 60 + (0x163 - 0x100) / 2;
    }
    if (C < 0x80) {
        return SymbolBoundary;
    }
    if (C < 0xC0) {
        // No-break space and the quotes are common in text; the rest of
        // Latin-1's symbols, its soft hyphen and the C1 controls are not.
        return C == 0xA0 || C == 0xAB || C == 0xBB ? SymbolBoundary : SymbolRare;
    }
    switch (C) {
        case 0x2013:  // – — ‘ ’ ‚ “ ” „ … and the thin spaces
        case 0x2014:
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x2026:
        case 0x2009:
        case 0x202F:
            return SymbolBoundary;
        default:
            break;
    }
    if ((C >= 0x2000 && C < 0x2070) || C == 0x2122 || (C >= 0x02C0 && C < 0x0300) || C == 0x00D7 ||
        C == 0x00F7) {
        return SymbolRare;  // ™ ˇ ˘ ˝ † ‡ ‰ • and their kind
    }
    if ((C >= 0x2500 && C < 0x2600) || (C >= 0x2200 && C < 0x2300)) {
        return SymbolRare;  // box drawing, shapes and ∑ √ ≠, which code pages make of letters
    }
    return SymbolOtherLetter;
}

}  // namespace repair
