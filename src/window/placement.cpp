#include "window/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QPoint RightEdgePlacement(const QRect &Screen, const QRect &Available, const QSize &Frame) {
    const int top = Screen.y() + Screen.height() / 2 - Frame.height() / 2;
    return {Screen.x() + Screen.width() - Frame.width(), std::max(top, Available.y())};
}

WindowPlacement::WindowPlacement(QWidget *Window) : QObject(Window), window(Window) {
    // A Wayland compositor ends the connection of a maximised or fullscreen
    // window that keeps a size other than the one it gave; there the window
    // may take that size while the request lasts, and is taken back at once.
    wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    if (wayland) {
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    Place();
    window->installEventFilter(this);
    // A window manager takes back a maximised or fullscreen window in
    // several steps; a while after the last, the window goes back to its
    // place.
    settling.setSingleShot(true);
    settling.setInterval(250);
    connect(&settling, &QTimer::timeout, this, [this] {
        // By the client area: the frame may not be back yet.
        if (window->geometry().topLeft() != normalPosition) {
            window->setGeometry(QRect(normalPosition, window->size()));
        }
    });
}

void WindowPlacement::Place() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    window->move(RightEdgePlacement(screen->geometry(), screen->availableGeometry(),
                                    window->frameGeometry().size()));
    normalPosition = window->geometry().topLeft();
}

bool WindowPlacement::eventFilter(QObject *Watched, QEvent *Event) {
    if (Watched != window) {
        return false;
    }
    const Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
    switch (Event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (wayland && Event->type() == QEvent::Resize &&
                !(window->windowState() & stretched) && window->size() != window->minimumSize()) {
                // Dragged at an edge: the layout is fixed.
                QTimer::singleShot(0, window, [this] { window->resize(window->minimumSize()); });
            }
            if (settling.isActive()) {
                settling.start();  // still under way: wait for the last step
            }
            // The frame a window manager adds: the one time the place changes
            // by itself.
            if (!frameKnown && window->frameGeometry().size() != window->size()) {
                frameKnown = true;
                Place();
            } else if (Event->type() == QEvent::Move && !(window->windowState() & stretched) &&
                       !settling.isActive() && frameKnown &&
                       window->frameGeometry().size() != window->size()) {
                // A move of the framed window: the user's. A window manager
                // takes the frame off for fullscreen.
                normalPosition = window->geometry().topLeft();
            }
            break;
        case QEvent::WindowStateChange:
            if (window->windowState() & stretched) {
                // Back to the fixed size, once the window manager has finished
                // this change.
                QTimer::singleShot(0, window, [this, stretched] {
                    window->setWindowState(window->windowState() & ~stretched);
                });
                settling.start();
            }
            break;
        default:
            break;
    }
    return false;
}
