#pragma once

#include <string>
#include <string_view>

// The terminal's own name, with which its version line and every error
// line begin.
inline constexpr const char *ProgramName = "iso8859-2-table";

// An error line without its line end: "iso8859-2-table: MESSAGE".
std::string ErrorLine(std::string_view Message);

// ErrorLine(Message) and a line end on standard error.
void SayError(std::string_view Message);
