/*
 * Turns a finished explanation into the text and exit status of --explain, judging nothing about
 * the encodings itself. The verdict alone picks the answer: a text for standard output, which
 * brings its own line end, or an error message, which has none because the caller adds it.
 */
#include "terminal/explaincommand.h"

#include "codes/charset.h"
#include "codes/mixupname.h"
#include "terminal/codeargument.h"

ExplainAnswer AnswerExplain(std::string_view Text, const codes::Explanation &Said) {
    using Verdict = codes::Explanation::Verdict;
    switch (Said.verdict) {
        case Verdict::NotUtf8:
            return {{}, Shown(Text) + " is not valid UTF-8", 1};
        case Verdict::Character:
            return {codes::MixUpName(*Said.character.how) + ": " +
                        codes::IsoText(Said.character.code) + " (" +
                        std::to_string(Said.character.code) + ")\n",
                    {},
                    0};
        case Verdict::MixedUp: {
            std::string line = codes::MixUpName(Said.readings.front()) + ": " + Said.repaired;
            // A negative repairedCode adds no number, while 0 is printed like any other code.
            if (Said.repairedCode >= 0) {
                line += " (" + std::to_string(Said.repairedCode) + ")";
            }
            return {line + '\n', {}, 0};
        }
        case Verdict::Parts: {
            std::string line;
            for (const repair::Reading &reading : Said.readings) {
                line += codes::MixUpName(reading) + ", ";
            }
            line += "in parts: " + Said.repaired + '\n';
            if (Said.undecided > 0) {
                std::string left = codes::DescribeUndecided(Said.undecided);
                // Lets the phrase open a sentence of its own; front() needs it to be non-empty.
                left.front() = 'L';
                line += left + ".\n";
            }
            return {line, {}, 0};
        }
        case Verdict::Undecided:
            return {"No one mix-up explains " + Shown(Text) +
                        ": two read it as different texts, so it is left as it came.\n",
                    {},
                    1};
        // Leaves the switch for the return after it, which also gives status 1.
        case Verdict::Fine:
            break;
    }
    return {
        "No mix-up explains " + Shown(Text) + ": it reads as it stands better than any repair.\n",
        {},
        1};
}
