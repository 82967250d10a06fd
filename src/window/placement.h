#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

// Top-left of a window's frame that puts its right edge on the screen's right
// edge and its middle at half the screen's height (halves rounded down), but
// never its top above the top of Available, the screen less its panels: on a
// screen too small for the window the title bar stays reachable.
QPoint RightEdgePlacement(const QRect &Screen, const QRect &Available, const QSize &Frame);

// Places a fixed-size window at the right edge of the primary screen once,
// then leaves it to the user. Where the window manager's frame is only known
// after mapping, the place is corrected once, when the frame first shows.
// Maximise and fullscreen requests leave the window as it was, where it was.
class WindowPlacement : public QObject {
public:
    explicit WindowPlacement(QWidget *Window);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Place();

    QWidget *window;
    bool wayland = false;
    bool frameKnown = false;
    QPoint normalPosition;  // of the client area, outside maximise and fullscreen
    QTimer settling;
};
