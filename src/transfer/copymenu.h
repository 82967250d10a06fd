#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

// The menu of a cell: its code copied in each of the forms of CopyForm,
// every item saying what it puts on the clipboard ("Copy 0xA1"), then the
// look-up of the clipboard's text, which calls LookUp, and the copy of
// Repaired, the text the last look-up repaired, where there is one, with
// the opening of that text in a repair window, then of an empty one: both
// call OpenRepair, with true for the text. Shown at Where (global), for
// Parent; Code -1 shows the copy items disabled.
void ShowCopyMenu(QWidget *Parent, int Code, const QPoint &Where,
                  const std::function<void()> &LookUp, const QString &Repaired,
                  const std::function<void(bool)> &OpenRepair);

// The window's key for the look-up of the clipboard's text. The entry box
// keeps Ctrl+V for its own paste.
inline const QKeySequence LookUpShortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_V};
