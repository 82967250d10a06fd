#include "window/tableimage.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "codes/mixups.h"
#include "codes/unicodename.h"
#include "table/hittest.h"
#include "table/toqt.h"
#include "window/tableaccessible.h"

TableImage::TableImage(std::function<const QImage &()> Picture, QWidget *Parent)
    : QWidget(Parent), picture(std::move(Picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TableImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

OutlineShape::OutlineShape(QWidget *Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
}

// Announced once the key or press that made it is handled, so a caret move
// in the entry box does not cut the screen reader off; changes within one
// handling are told as one.
void OutlineShape::SetSelected(int Code) {
    selected = Code;
    if (!announcing && selected != announced) {
        announcing = true;
        QTimer::singleShot(0, this, &OutlineShape::Announce);
    }
}

void OutlineShape::Tell(const QString &Message) {
    setAccessibleDescription(Message);
    // Queued behind the announcement of the selection; screen readers speak
    // what gets the focus, here the table with its description.
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void OutlineShape::Announce() {
    announcing = false;
    if (selected != announced) {
        AnnounceSelection(this, announced, selected);
        announced = selected;
    }
}

bool OutlineShape::event(QEvent *Event) {
    if (Event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(Event);
        const int code = CodeAt(help->pos().x(), help->pos().y());
        if (code < 0) {
            QToolTip::hideText();
            Event->ignore();
        } else {
            const QStringList lines =
                QStringList{ToQt(codes::CodeDetails(code))} + ToQt(codes::MixUpLines(code));
            QToolTip::showText(help->globalPos(), lines.join(QLatin1Char('\n')), this);
        }
        return true;
    }
    return QWidget::event(Event);
}

void OutlineShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 128));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

// A double click's second press arrives here too (QWidget's default).
void OutlineShape::mousePressEvent(QMouseEvent *Event) {
    const QPoint at = Event->position().toPoint();
    leftPressedAt = Event->button() == Qt::LeftButton ? at : QPoint(-1, -1);
    emit Pressed(at.x(), at.y());
}

void OutlineShape::mouseMoveEvent(QMouseEvent *Event) {
    if (leftPressedAt.x() < 0 || !(Event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint moved = Event->position().toPoint() - leftPressedAt;
    if (moved.manhattanLength() >= QApplication::startDragDistance()) {
        leftPressedAt = QPoint(-1, -1);  // one drag a press
        emit DragStarted();
    }
}

namespace {

// The first local file a drop names, as a file manager drops one.
QString DroppedFile(const QMimeData *Data) {
    for (const QUrl &url : Data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

bool Takes(const QMimeData *Data) {
    return Data->hasText() || !DroppedFile(Data).isEmpty();
}

}  // namespace

void OutlineShape::dragEnterEvent(QDragEnterEvent *Event) {
    if (Takes(Event->mimeData())) {
        Event->acceptProposedAction();
    }
}

void OutlineShape::dragMoveEvent(QDragMoveEvent *Event) {
    if (Takes(Event->mimeData())) {
        Event->acceptProposedAction();
    }
}

void OutlineShape::dropEvent(QDropEvent *Event) {
    if (!Takes(Event->mimeData())) {
        return;
    }
    Event->acceptProposedAction();
    // A file is a text to repair, not its name to look up.
    const QString file = DroppedFile(Event->mimeData());
    if (!file.isEmpty()) {
        emit FileDropped(file);
        return;
    }
    emit Dropped(Event->mimeData()->text(), Event->position().toPoint());
}
