#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The words the code facts use, in the user's language: the terminal speaks
// English, and the window lends its translations.

namespace codes {

using Translator = std::string (*)(const char *Context, const char *Text);
void SetTranslator(Translator Lent);

// Text, written in English for Context, in the user's language.
std::string translate(const char *Context, const char *Text);

// Pattern with %1, %2, ... replaced by Values in one pass, so that a value
// holding "%2" stays as it is.
std::string Arg(std::string_view Pattern, std::initializer_list<std::string_view> Values);

}  // namespace codes
