/*
 * Turns text into a printable UTF-8 form for messages: one pass over the code points copies
 * visible runs whole and spells out each character that the range test picks.
 */
#include "repair/shown.h"

#include <cstdio>

#include "repair/charsets.h"

namespace repair {

bool Invisible(char32_t C) {
    // Most text is printable ASCII and Latin letters.
    if (C >= 0x20 && C < 0x7F) {
        return false;
    }
    // Starts above U+00A0 so that the no-break space still reaches the full list below.
    if (C > 0xA0 && C < 0x600) {
        return C == 0xAD;
    }
    return C < 0x20 || (C >= 0x7F && C <= 0xA0) || C == 0xAD || (C >= 0x600 && C <= 0x605) ||
           C == 0x61C || C == 0x6DD || C == 0x70F || C == 0x890 || C == 0x891 || C == 0x8E2 ||
           C == 0x1680 || C == 0x180E || (C >= 0x2000 && C <= 0x200F) ||
           (C >= 0x2028 && C <= 0x202F) || (C >= 0x205F && C <= 0x2064) ||
           (C >= 0x2066 && C <= 0x206F) || C == 0x3000 || (C >= 0xD800 && C <= 0xDFFF) ||
           C == 0xFEFF || (C >= 0xFFF9 && C <= 0xFFFB) || C == 0x110BD || C == 0x110CD ||
           (C >= 0x13430 && C <= 0x1343F) || (C >= 0x1BCA0 && C <= 0x1BCA3) ||
           (C >= 0x1D173 && C <= 0x1D17A) || C == 0xE0001 || (C >= 0xE0020 && C <= 0xE007F);
}

std::string Shown(std::u32string_view Text, size_t Longest) {
    std::string shown;
    // The characters that show as they are go as runs.
    size_t run = 0;
    size_t i = 0;
    for (; i < Text.size() && i < Longest; ++i) {
        if (Invisible(Text[i])) {
            // For "ab", U+00AD, "c" this adds "ab", and the next run starts at 3; between two
            // adjacent invisible characters the run is empty.
            shown += Utf8(Text.substr(run, i - run));
            char point[16];
            std::snprintf(point, sizeof point, "<U+%04X>", unsigned(Text[i]));
            shown += point;
            run = i + 1;
        }
    }
    shown += Utf8(Text.substr(run, i - run));
    // Longest counts characters of Text, not of the longer output, and a text of exactly that
    // length gets no ellipsis.
    if (Text.size() > Longest) {
        shown += "\u2026";
    }
    return shown;
}

}  // namespace repair
