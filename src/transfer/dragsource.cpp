/*
 * Turns a code into a text drag that offers copying only, and blocks until it ends.
 */
#include "transfer/dragsource.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

#include "codes/copyforms.h"
#include "table/toqt.h"

void DragCharacter(QWidget *Source, int Code, const QPixmap &Look) {
    const QString text = Code < 0 ? QString() : ToQt(codes::CopyText(Code, CopyForm::Character));
    if (text.isEmpty()) {
        return;
    }
    auto *data = new QMimeData;
    data->setText(text);
    auto *drag = new QDrag(Source);
    // The drag owns data from here, and Qt deletes the drag itself once it is over.
    drag->setMimeData(data);
    drag->setPixmap(Look);
    drag->setHotSpot(QPoint(Look.width() / 2, Look.height() / 2));
    drag->exec(Qt::CopyAction);
}
