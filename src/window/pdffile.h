#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;

// Prints to the PDF file that Printer names, with its page layout and
// resolution: the page is made in memory, then written whole. A file that
// cannot be written completely is not left behind, and the failure is
// returned as its error text; an empty text when the file was written.
QString PrintToPdfFile(const QPrinter &Printer, const std::function<void(QPainter &)> &Paint);
