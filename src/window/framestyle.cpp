/*
 * Draws group boxes itself and passes other complex controls to the base style. The frame goes
 * down first, then a filled patch breaks its top line, and the caption is written on that patch.
 */
#include "window/framestyle.h"

#include <QPainter>
#include <QStyleOption>

void FrameStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex *Option,
                                    QPainter *Painter, const QWidget *Widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(Option);
    if (Control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        return;
    }
    const QFontMetrics metrics = Painter->fontMetrics();
    const QColor face = box->palette.window().color();
    // Etched: a shadow line with a highlight line one pixel right of and below it.
    const QRect frame = box->rect.adjusted(0, metrics.height() / 2, -2, -2);
    Painter->save();
    Painter->setPen(face.darker(150));
    // A one-pixel pen covers width + 1 columns: in a box 138 wide the shadow spans 0 to 136 and
    // the highlight 1 to 137, just inside.
    Painter->drawRect(frame);
    Painter->setPen(face.lighter(150));
    Painter->drawRect(frame.translated(1, 1));
    const QRect caption(8, 0, metrics.horizontalAdvance(box->text), metrics.height());
    Painter->fillRect(caption, face);
    Painter->setPen(box->palette.windowText().color());
    Painter->drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, box->text);
    Painter->restore();
}
