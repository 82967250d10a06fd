#pragma once

#include <QPoint>

class QWidget;

// The menu of a cell: its code copied in each of the forms of CopyForm,
// every item saying what it puts on the clipboard ("Copy 0xA1"). Shown at
// Where (global), for Parent; Code -1 shows the items disabled.
void ShowCopyMenu(QWidget *Parent, int Code, const QPoint &Where);
