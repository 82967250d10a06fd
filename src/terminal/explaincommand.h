#pragma once

#include <string>
#include <string_view>

#include "codes/explain.h"

// What --explain TEXT prints of Said, codes::Explain(TEXT): a line (after
// a repair in parts, one more on the words left), or an error line's
// message; and the exit status, 1 when nothing was explained.
struct ExplainAnswer {
    std::string out;
    std::string error;
    int status = 0;
};
ExplainAnswer AnswerExplain(std::string_view Text, const codes::Explanation &Said);
