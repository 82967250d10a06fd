/*
 * Turns the repair engine's readings and findings into phrases. Describe picks the wording by the
 * kind of finding, and builds on MixUpName for a reading and on DescribeUndecided for words left
 * alone. The mix-up names go through translate, while the text that Describe and DescribeUndecided
 * put around them is fixed English.
 */
#include "codes/mixupname.h"

#include "codes/translate.h"

namespace codes {

using repair::Finding;

std::string MixUpName(const repair::Reading &How) {
    const char *written = repair::NameOf(How.written);
    const char *read = repair::NameOf(How.read);
    return How.times == 1 ? Arg(translate("MixUp", "%1 read as %2"), {written, read})
                          : Arg(translate("MixUp", "%1 read as %2 twice"), {written, read});
}

std::string CharacterMixUpName(const repair::Reading &How) {
    const char *read = repair::NameOf(How.read);
    return How.written == repair::Charset::Utf8
               ? Arg(translate("MixUp", "its UTF-8 bytes read as %1"), {read})
               : Arg(translate("MixUp", "its byte read as %1"), {read});
}

std::string DescribeUndecided(long Count) {
    // Only a count of 1 takes the singular; 2 gives "left 2 words as they came: two mix-ups read
    // each as different words".
    return "left " + std::to_string(Count) +
           (Count == 1 ? " word as it came: two mix-ups read it"
                       : " words as they came: two mix-ups read each") +
           " as different words";
}

std::string Describe(const Finding &What) {
    switch (What.kind) {
        case Finding::Kind::Clean:
            return What.undecided > 0 ? DescribeUndecided(What.undecided) : "no mix-up found";
        case Finding::Kind::MixedUp: {
            std::string said = MixUpName(What.reading);
            const auto characters = [](int Count) {
                return std::to_string(Count) + (Count == 1 ? " character" : " characters");
            };
            // Both clauses depend on a count above zero, so a mix-up with nothing restored and
            // nothing left is reported by its name alone.
            if (What.restored > 0) {
                said +=
                    "; restored " + characters(What.restored) + " lost or unreadable on the way";
            }
            if (What.left > 0) {
                said += "; left " + characters(What.left) + " damaged on the way as it came";
            }
            return said;
        }
        case Finding::Kind::Legacy:
            return repair::NameOf(What.legacy);
        case Finding::Kind::Parts: {
            std::string said = "in parts: ";
            for (const repair::Reading &reading : What.parts) {
                // The loop variable is a reference, so its address tells the first part, which
                // gets no comma before it.
                said += (&reading == &What.parts.front() ? "" : ", ") + MixUpName(reading);
            }
            return What.undecided > 0 ? said + "; " + DescribeUndecided(What.undecided) : said;
        }
        case Finding::Kind::Utf16:
            break;
    }
    return "UTF-16";
}

}  // namespace codes
