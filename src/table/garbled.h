#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The classic ways text gets garbled around ISO 8859-2: bytes written in one
// encoding and read in another. The first five garble ISO 8859-2 text; the
// last two are the other way round, text of another code page shown as
// ISO 8859-2. Texts are UTF-8.

enum class MixUp {
    Utf8AsWindows1250,
    Utf8AsLatin1,
    Utf8AsLatin2,
    Latin2AsWindows1250,
    Latin2AsLatin1,
    Windows1250AsLatin2,
    Latin1AsLatin2,
};
inline constexpr MixUp AllMixUps[] = {
    MixUp::Utf8AsWindows1250,   MixUp::Utf8AsLatin1,   MixUp::Utf8AsLatin2,
    MixUp::Latin2AsWindows1250, MixUp::Latin2AsLatin1, MixUp::Windows1250AsLatin2,
    MixUp::Latin1AsLatin2,
};

namespace codes {

// "UTF-8 read as Windows-1250", "ISO 8859-2 read as ISO 8859-1".
std::string MixUpName(MixUp How);

// How How garbles one ISO 8859-2 character: "its UTF-8 bytes read as
// Windows-1250", "its byte read as ISO 8859-1".
std::string CharacterMixUpName(MixUp How);

// Text as How shows it; no value where Text cannot be written in the
// encoding How writes, or its bytes mean nothing in the one it reads.
std::optional<std::string> Garble(std::string_view Text, MixUp How);

// The text that How turned into Garbled: no value where How cannot have
// made Garbled.
std::optional<std::string> Unmix(std::string_view Garbled, MixUp How);

struct Repair {
    MixUp How;
    std::string Text;
};

// Every mix-up that explains Garbled, with the text it was: one that changes
// it, gives plain text (no control characters but tab and line breaks),
// gives ISO 8859-2 text where ISO 8859-2 text was garbled, and garbles back
// to exactly Garbled.
std::vector<Repair> Repairs(std::string_view Garbled);

}  // namespace codes
