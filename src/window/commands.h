#pragma once

#include <QImage>
#include <QString>

class QPrinter;

// Puts the character of Code (0..255) on the clipboard as text, and in the
// primary selection where the platform has one. Code 0 puts an empty text:
// a NUL is no character anyone can paste.
void CopyCharToClipboard(int Code);

// Prints Picture at the top-left of the printable area, each picture pixel a
// block of (printer ppi div ScreenDpi) printer pixels per axis, at least one
// so that a printer coarser than the screen still gets the picture. Returns
// the error text, or an empty text when the page was printed.
QString PrintPicture(QPrinter &Printer, const QImage &Picture, int ScreenDpi);
