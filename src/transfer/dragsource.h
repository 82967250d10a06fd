#pragma once

#include <QPixmap>

class QWidget;

// Drags the character of Code out of Source as text (UTF-8 on X's XDND and
// Wayland's data device alike), shown as Look under the pointer. Returns
// once it was dropped or given up. Code 0, whose text is empty, and -1 drag
// nothing.
void DragCharacter(QWidget *Source, int Code, const QPixmap &Look);
