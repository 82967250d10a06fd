/*
 * Short texts are looked up at once; long ones go to a worker thread whose result is queued back
 * to this object's thread. Both end in Show, which stores the repair for the menu, selects a found
 * character and passes the message to Say. A counter marks the latest look-up, so a late result
 * cannot replace a newer one.
 */
#include "transfer/tabletransfer.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

#include "table/hittest.h"
#include "table/layout.h"
#include "table/toqt.h"
#include "transfer/copymenu.h"
#include "transfer/dragsource.h"
#include "transfer/repairlookup.h"

namespace {

// The green square with the selected character, as a drag shows it.
QPixmap SquareLook(const QImage &Picture, int Code) {
    if (Code < 0) {
        return {};
    }
    const qreal ratio = Picture.devicePixelRatio();
    const QRect square(CellOrigin(Code) - QPoint(CellWidth / 2, CellHeight / 2),
                       QSize(CellWidth / 2 + CellWidth, CellHeight / 2 + CellHeight));
    // QImage::copy counts device pixels, so the square is scaled first: at ratio 1.5, point 10 is
    // pixel 15. Fractions round outwards so no edge is cut.
    QPixmap look = QPixmap::fromImage(Picture.copy(
        QRectF(QPointF(square.topLeft()) * ratio, QSizeF(square.size()) * ratio).toAlignedRect()));
    look.setDevicePixelRatio(ratio);
    return look;
}

}  // namespace

TableTransfer::TableTransfer(QWidget *Table, TransferSite &Site)
    : QObject(Table), table(Table), site(Site) {}

TableTransfer::~TableTransfer() {
    // Their results are posted to this object: none may come after it.
    for (std::future<void> &each : repairs) {
        each.wait();
    }
}

bool TableTransfer::OpensMenu(const QEvent *Event) {
    if (Event->type() == QEvent::ContextMenu) {
        // A context menu asked for by mouse gives false here.
        return static_cast<const QContextMenuEvent *>(Event)->reason() ==
               QContextMenuEvent::Keyboard;
    }
    if (Event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto *key = static_cast<const QKeyEvent *>(Event);
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

void TableTransfer::ShowMenu(const QPoint &At) {
    ShowCopyMenu(
        table, site.SelectedCode(), table->mapToGlobal(At), [this] { LookUpClipboard(); }, repaired,
        [this](bool WithText) { site.OpenRepairWindow(WithText ? lookedUp : QString()); });
}

void TableTransfer::ShowMenuAtSelection() {
    const int code = site.SelectedCode();
    // With nothing selected, the menu opens at the table's top left corner.
    ShowMenu(code < 0 ? QPoint(0, 0) : CellZone(code).center());
}

void TableTransfer::DragSelected() {
    const int code = site.SelectedCode();
    DragCharacter(table, code, SquareLook(site.PaintedTable(), code));
}

void TableTransfer::LookUpClipboard() {
    const int code = site.SelectedCode();
    LookUp(QGuiApplication::clipboard()->text(),
           code < 0 ? QPoint(PictureSize / 2, PictureSize / 2) : CellZone(code).center());
}

void TableTransfer::LookUp(const QString &Text, const QPoint &At) {
    const quint64 lookUp = ++lookUps;
    // Cleared at once, so the menu offers no earlier repair while a long text is still being
    // worked on.
    repaired.clear();
    lookedUp = Text;
    if (Text.size() < LongText) {
        Show(LookUpRepair(Text), At);
    } else {
        // Megabytes take a moment: the window goes on meanwhile.
        repairs.remove_if([](const std::future<void> &Each) {
            return Each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // Captured by value, because the caller's Text may be gone before the thread reads it.
        repairs.push_back(std::async(std::launch::async, [=] {
            RepairLookup result = LookUpRepair(Text);
            QMetaObject::invokeMethod(
                this,
                [=] {
                    // Runs on this object's thread, so the worker never touches lookUps. If
                    // look-up 2 starts while 1 is running, 1 finds the counter at 2 and is
                    // dropped.
                    if (lookUp == lookUps) {
                        Show(result, At);
                    }
                },
                Qt::QueuedConnection);
        }));
    }
}

void TableTransfer::Show(const RepairLookup &Found, const QPoint &At) {
    repaired = Found.repaired;
    if (Found.code >= 0) {
        // Selecting comes before Say, since a new selection can rewrite the table's description,
        // which is where the message goes.
        site.SelectCode(Found.code);
        Say(Found.message, CellZone(Found.code).center());
    } else {
        Say(Found.message, At);
    }
}

void TableTransfer::Say(const QString &Message, const QPoint &At) {
    if (Message.isEmpty()) {
        return;
    }
    // Said at the point, and to screen readers, for a garbled text as for
    // one that names nothing.
    QToolTip::showText(table->mapToGlobal(At), Message, table);
    site.Tell(Message);
}
