#pragma once

// The code whose cell zone holds the picture point (X, Y), or -1 outside the
// grid. A zone starts a quarter cell left of and above its character, so a
// press on the upper-left edge of a glyph still picks it.
int CodeAt(int X, int Y);
