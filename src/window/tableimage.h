#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// Shows the table picture as it is, pixel for pixel; Picture gives it when
// it is to be shown.
class TableImage : public QWidget {
public:
    TableImage(std::function<const QImage &()> Picture, QWidget *Parent);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    const std::function<const QImage &()> picture;
};

// The navy outline over the picture's border pixels. It lies above the
// picture, so every press on the table reaches it; it never takes the focus,
// so the entry box keeps it across presses. Hovering a cell tells its
// Unicode character and what the byte becomes in the encodings it is
// mistaken for, in a tooltip. Text can be dropped on it, and a press with
// the left button held and moved starts a drag.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit OutlineShape(QWidget *Parent);

    // The selected code, -1 for none; a change is announced to screen readers.
    int Selected() const { return selected; }
    void SetSelected(int Code);

    // Tells screen readers Message as the table's description, once any
    // change of the selection has been announced.
    void Tell(const QString &Message);

signals:
    void Pressed(int X, int Y);
    // The left button was held and moved past the drag distance.
    void DragStarted();
    // Text was dropped at picture point At.
    void Dropped(const QString &Text, const QPoint &At);
    // A file was dropped.
    void FileDropped(const QString &Path);

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    void Announce();

    QPoint leftPressedAt{-1, -1};  // where a drag may start; (-1, -1) for none

    int selected = -1;
    int announced = -1;
    bool announcing = false;
};
