/*
 * Passes texts through a lent translator, or leaves them as written when none is set, and fills in
 * their numbered placeholders.
 */
#include "codes/translate.h"

#include <vector>

namespace codes {
namespace {

Translator Lender = nullptr;

}  // namespace

void SetTranslator(Translator Lent) {
    Lender = Lent;
}

std::string translate(const char *Context, const char *Text) {
    return Lender != nullptr ? Lender(Context, Text) : std::string(Text);
}

std::string Arg(std::string_view Pattern, std::initializer_list<std::string_view> Values) {
    const std::vector<std::string_view> values(Values);
    std::string text;
    text.reserve(Pattern.size());
    for (size_t i = 0; i < Pattern.size(); ++i) {
        const size_t number = i + 1 < Pattern.size() && Pattern[i] == '%'
                                  ? size_t(Pattern[i + 1] - '1')
                                  : values.size();
        // The subtraction is unsigned, so "%0" wraps to a huge index and is copied as it stands,
        // like "%3" with two values.
        if (number < values.size()) {
            text += values[number];
            ++i;
        } else {
            text += Pattern[i];
        }
    }
    return text;
}

}  // namespace codes
