#pragma once

#include <QString>

class QWidget;

// The program's one way of telling the user that something failed: a modal
// error box titled with the program's name. A text that ends in a character
// above "." (a letter, a digit) gets a closing full stop.
void ReportError(QWidget *Parent, const QString &Text);

// The text ReportError shows for Text.
QString ErrorText(const QString &Text);

// The program's name, as its window and its message boxes show it.
QString ProgramTitle();

// What a print reports when its destination cannot be opened.
QString PrinterNotValid();
