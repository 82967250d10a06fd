// libFuzzer target: any bytes through the repair engine, in chunks of any
// size. It must neither crash nor break its promises: fine text comes out
// byte for byte, and a repair garbles back to exactly what it repaired.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "repair/mixup.h"
#include "repair/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
    if (Size == 0) {
        return 0;
    }
    // The first byte sets how much each read returns.
    const size_t chunk = size_t(Data[0] % 64) + 1;
    const std::string_view input(reinterpret_cast<const char *>(Data) + 1, Size - 1);
    size_t at = 0;
    std::string output;
    const repair::StreamOutcome outcome = repair::RepairStream(
        [&](char *Buffer, size_t Room) -> long {
            const size_t n = std::min({chunk, Room, input.size() - at});
            std::memcpy(Buffer, input.data() + at, n);
            at += n;
            return long(n);
        },
        [&](std::string_view Bytes) {
            output.append(Bytes);
            return true;
        },
        [] { return std::string("read error"); });
    if (outcome.error.empty() && outcome.finding.kind == repair::Finding::Kind::Clean &&
        output != input) {
        std::abort();  // fine text must pass unchanged
    }
    const std::optional<std::u32string> text = repair::Decode(input, repair::Charset::Utf8);
    if (text) {
        for (const repair::Reading &reading : repair::KnownReadings()) {
            const std::optional<std::u32string> repaired = repair::Ungarble(*text, reading);
            if (repaired && repair::Garble(*repaired, reading) != text) {
                std::abort();  // a repair that does not garble back
            }
        }
    }
    return 0;
}
