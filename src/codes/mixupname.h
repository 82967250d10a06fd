#pragma once

#include <string>

#include "repair/mixup.h"

// The words for what happened to a text, in the user's language: the
// terminal speaks English, and the window lends its translations.

namespace codes {

// "UTF-8 read as Windows-1250", "UTF-8 read as Windows-1250 twice".
std::string MixUpName(const repair::Reading &How);

// How How garbles one character: "its UTF-8 bytes read as Windows-1250",
// "its byte read as ISO 8859-1".
std::string CharacterMixUpName(const repair::Reading &How);

// What a report line says of a finding: "no mix-up found",
// "UTF-8 read as Windows-1250", "ISO 8859-2",
// "in parts: UTF-8 read as Windows-1250", each with the words left
// undecided.
std::string Describe(const repair::Finding &What);

// What it says of Count words left undecided: "left 1 word as it came: two
// mix-ups read it as different words".
std::string DescribeUndecided(long Count);

}  // namespace codes
