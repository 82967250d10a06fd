#pragma once

#include <QString>
#include <string>

#include "repair/mixup.h"

namespace review {
class Review;
}

// What the repair window says, in the words of --repair and --check,
// translated.

// A report line: "UTF-8 read as Windows-1250", "ISO 8859-2, not UTF-8",
// "in parts: …", "left 1 word as it came: …", "No mix-up found: …".
QString DescribeFinding(const repair::Finding &What);

// Why a text could not be opened: the engine's words ("binary data (a NUL
// byte at byte 12)") as the window says them.
QString DescribeOpenError(const std::string &Error);

// A spot as --check points at it: "3:5: UTF-8 read as Windows-1250:
// “PĹ™Ă­liĹˇ” should be “Příliš”".
QString DescribeSpot(const review::Review &Shown, size_t Index);

// A spot as a screen reader says it: "line 3, column 5: PĹ™Ă­liĹˇ, repaired
// Příliš".
QString SpokenSpot(const review::Review &Shown, size_t Index);

// Text in the quotation marks of the window's language.
QString InQuotes(const QString &Text);

// The text a character string shows, quoted and cut as --check does.
QString Quoted(const std::u32string &Text);
