// libFuzzer target: any bytes through the repair engine, in chunks of any
// size. It must neither crash nor break its promises: fine text comes out
// byte for byte, a repair garbles back to exactly what it repaired, and a
// check points at exactly what the repair changes. Inputs whose first byte
// has its high bit set instead choose words of one language the engine
// learned, from its dictionary: a text of them is correct, and must come
// out unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "repair/mixup.h"
#include "repair/stream.h"

#include "dictionaries.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    LoadDictionaries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
    if (Size == 0) {
        return 0;
    }
    if (Data[0] & 0x80 && Size > 1 && !Dictionaries.empty()) {
        const std::string text = DictionaryText(Data + 1, Size - 1);
        if (repair::RepairText(text).repaired != text) {
            std::abort();  // a correct text changed
        }
        return 0;
    }
    // The first byte sets how much each read returns.
    const size_t chunk = size_t(Data[0] % 64) + 1;
    const std::string_view input(reinterpret_cast<const char *>(Data) + 1, Size - 1);
    size_t at = 0;
    const auto read = [&](char *Buffer, size_t Room) -> long {
        const size_t n = std::min({chunk, Room, input.size() - at});
        std::memcpy(Buffer, input.data() + at, n);
        at += n;
        return long(n);
    };
    const auto readError = [] { return std::string("read error"); };
    std::string output;
    const repair::StreamOutcome outcome = repair::RepairStream(
        read,
        [&](std::string_view Bytes) {
            output.append(Bytes);
            return true;
        },
        readError);
    if (outcome.error.empty() && outcome.finding.kind == repair::Finding::Kind::Clean &&
        output != input) {
        std::abort();  // fine text must pass unchanged
    }
    // The check's stretches, put in place, give the repair.
    std::vector<std::u32string> lines(1);
    const size_t valid = repair::ValidUtf8Prefix(input);
    const bool whole = valid == input.size();
    const std::u32string text = *repair::Decode(input.substr(0, valid), repair::Charset::Utf8);
    for (const char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    std::vector<long> shift(lines.size());
    at = 0;
    const repair::StreamOutcome checked = repair::CheckStream(
        read,
        [&](const repair::Finding &, size_t Line, const repair::Stretch &Each) {
            std::u32string &line = lines.at(Line - 1);
            const size_t column = size_t(long(Each.column) + shift[Line - 1]);
            if (line.compare(column, Each.garbled.size(), Each.garbled) != 0) {
                std::abort();  // pointing elsewhere than the garbled text
            }
            line.replace(column, Each.garbled.size(), Each.repaired);
            shift[Line - 1] += long(Each.repaired.size()) - long(Each.garbled.size());
        },
        [&](const repair::Finding &, size_t Line, const repair::UndecidedWord &Each) {
            const std::u32string &line = lines.at(Line - 1);
            const size_t column = size_t(long(Each.column) + shift[Line - 1]);
            if (line.compare(column, Each.garbled.size(), Each.garbled) != 0 ||
                Each.repairs.size() < 2) {
                std::abort();  // a word left elsewhere, or with nothing to choose from
            }
        },
        readError);
    if (checked.error != outcome.error) {
        std::abort();
    }
    const repair::Finding::Kind kind = checked.finding.kind;
    if (whole && outcome.error.empty() && kind != repair::Finding::Kind::Legacy &&
        kind != repair::Finding::Kind::Utf16) {
        std::u32string rebuilt;
        for (const std::u32string &line : lines) {
            rebuilt += (&line == &lines.front() ? U"" : U"\n") + line;
        }
        if (repair::Utf8(rebuilt) != output) {
            std::abort();  // the check and the repair disagree
        }
    }
    if (whole) {
        for (const repair::Reading &reading : repair::KnownReadings()) {
            const std::optional<std::u32string> repaired = repair::Ungarble(text, reading);
            if (repaired && repair::Garble(*repaired, reading) != text) {
                std::abort();  // a repair that does not garble back
            }
        }
    }
    return 0;
}
