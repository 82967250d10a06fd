#include "codes/explain.h"

#include <optional>

#include "codes/charset.h"
#include "repair/charsets.h"
#include "repair/stream.h"

namespace codes {

Explanation Explain(std::string_view Text) {
    Explanation said;
    if (repair::ValidUtf8Prefix(Text) != Text.size()) {
        said.verdict = Explanation::Verdict::NotUtf8;
        return said;
    }
    said.character = LookUpText(Text);
    if (said.character.how) {
        said.verdict = Explanation::Verdict::Character;
        return said;
    }
    // A text that is one character once trimmed is still repaired: a space,
    // "Ĺ" and a no-break space are "Š" garbled, with a space before it.
    repair::TextRepair text = repair::RepairText(Text);
    // A NUL, say, is no text to repair.
    if (!text.outcome.error.empty()) {
        return said;
    }
    const repair::Finding &found = text.outcome.finding;
    said.undecided = found.undecided;
    said.left = std::move(text.left);
    switch (found.kind) {
        case repair::Finding::Kind::MixedUp: {
            said.verdict = Explanation::Verdict::MixedUp;
            said.readings = {found.reading};
            // A character's UTF-8 has four bytes at most.
            const std::optional<std::u32string> points =
                text.repaired.size() <= 4 ? repair::Decode(text.repaired, repair::Charset::Utf8)
                                          : std::nullopt;
            if (points && points->size() == 1) {
                said.repairedCode = IsoByteOf(points->front());
            }
            said.repaired = std::move(text.repaired);
            break;
        }
        case repair::Finding::Kind::Parts:
            said.verdict = Explanation::Verdict::Parts;
            said.readings = found.parts;
            said.repaired = std::move(text.repaired);
            break;
        default:
            said.verdict =
                found.undecided > 0 ? Explanation::Verdict::Undecided : Explanation::Verdict::Fine;
            break;
    }
    return said;
}

}  // namespace codes
