#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

// Presses at exactly the given point. QtTest's own mouse functions take the
// point (0, 0) to mean the widget's centre, so a press at a widget's corner
// would land in its middle. The events are spontaneous, as QtTest's are, so
// a press takes its usual part in focus handling.
namespace ExactMouse {

inline void Send(QWidget *Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint Pos,
                 Qt::KeyboardModifiers Modifiers = {}) {
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Button;
    QMouseEvent event(Type, Pos, Widget->mapToGlobal(Pos), Button, held, Modifiers);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(Widget, &event);
}

inline void Press(QWidget *Widget, Qt::MouseButton Button, QPoint Pos) {
    Send(Widget, QEvent::MouseButtonPress, Button, Pos);
}

inline void Release(QWidget *Widget, Qt::MouseButton Button, QPoint Pos) {
    Send(Widget, QEvent::MouseButtonRelease, Button, Pos);
}

inline void Click(QWidget *Widget, Qt::MouseButton Button, QPoint Pos) {
    Press(Widget, Button, Pos);
    Release(Widget, Button, Pos);
}

}  // namespace ExactMouse
