/*
 * Draws a text beside its repair in two panes that scroll together, with the changed spots
 * coloured. SetReview hands over the review, and Refresh takes up its line count and renews the
 * scroll ranges. The vertical bar counts lines and the horizontal one pixels, and both Paint and
 * SpotRect work out positions from them. SpotRect repeats Paint's geometry for hit tests and for
 * scrolling to a spot, so the two must change together. Clicks and keys end in SetCurrent,
 * SpotActivated or a move of the scroll bars.
 */
#include "window/textpanes.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "review/review.h"
#include "window/benchlog.h"

namespace {

// Lines longer than this are drawn cut: a text is rarely read past it.
constexpr int ShownCharacters = 2000;
constexpr int Margin = 4;

// Each tab becomes exactly one space, so the columns the review gives for its spots still hold in
// the result.
QString LineText(const std::string &Utf8) {
    QString text = QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size()));
    // Tabs as spaces keep columns simple to measure.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

// The UTF-16 index of character Column of Text.
int IndexOf(const QString &Text, size_t Column) {
    int at = 0;
    for (; at < Text.size() && Column > 0; --Column) {
        at += Text[at].isHighSurrogate() && at + 1 < Text.size() ? 2 : 1;
    }
    return at;
}

}  // namespace

TextPanes::TextPanes(QWidget *Parent) : QAbstractScrollArea(Parent) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The bar's value is a line number, so one step is one line.
    verticalScrollBar()->setSingleStep(1);
    // The panes are drawn from the scroll values at each paint, so a move of either bar asks for
    // the whole viewport again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

QColor TextPanes::ChangedColour() {
    return {255, 214, 120};
}

QColor TextPanes::UndecidedColour() {
    return {160, 196, 255};
}

QColor TextPanes::ChosenColour() {
    return {160, 228, 160};
}

// The current spot is an index into the old review, so it is dropped, and both bars go back to the
// start. CurrentChanged is not sent for this.
void TextPanes::SetReview(std::shared_ptr<const review::Review> Shown) {
    review = std::move(Shown);
    current = -1;
    lines = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    Refresh();
}

// Reads the line count again for the same review, or 0 for none. The current spot is kept, and the
// scroll position moves only where the new range no longer holds it.
void TextPanes::Refresh() {
    lines = review ? review->LineCount() : 0;
    UpdateRanges();
    viewport()->update();
}

int TextPanes::LineHeight() const {
    return fontMetrics().height() + 2;
}

// Wide enough for the highest line number: 1234 lines need four digits plus a margin on each side.
// With no lines, room for one digit remains. The width depends on the line count, so the text
// moves right when the count gains a digit.
int TextPanes::Gutter() const {
    const int digits = int(QString::number(qulonglong(std::max<size_t>(lines, 1))).size());
    return fontMetrics().horizontalAdvance(QLatin1Char('0')) * digits + 2 * Margin;
}

int TextPanes::PaneWidth() const {
    return viewport()->width() / 2;
}

void TextPanes::UpdateRanges() {
    const int page = std::max(1, viewport()->height() / LineHeight());
    QScrollBar *vertical = verticalScrollBar();
    vertical->setPageStep(page);
    // Raising lines to at least one page first keeps the unsigned subtraction from wrapping: 100
    // lines with a page of 30 give a maximum of 70, and 10 lines give 0. The cap is there because
    // scroll bars hold an int.
    vertical->setRange(0, int(std::min<size_t>(std::max<size_t>(lines, size_t(page)) - size_t(page),
                                               size_t(INT_MAX))));
    // Capped like the drawn text, so one cannot scroll into the part that is cut off.
    const int longest = review ? int(std::min<size_t>(review->LongestLine(), ShownCharacters)) : 0;
    const int textWidth = PaneWidth() - Gutter() - Margin;
    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setPageStep(std::max(1, textWidth));
    horizontal->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 4);
    // The longest line is measured as that many zeros. With zeros 8 pixels wide, 120 characters
    // and 400 pixels of room, the maximum is 960 - 400 = 560.
    horizontal->setRange(
        0, std::max(0, longest * fontMetrics().horizontalAdvance(QLatin1Char('0')) - textWidth));
}

void TextPanes::resizeEvent(QResizeEvent *Event) {
    QAbstractScrollArea::resizeEvent(Event);
    UpdateRanges();
}

// Where a spot is drawn, in viewport coordinates, in the left pane or, with Repaired, in the right
// one. The rectangle is empty for an index out of range and for a line scrolled out of view, so
// callers must bring the line into view first.
QRect TextPanes::SpotRect(long Index, bool Repaired) const {
    if (!review || Index < 0 || size_t(Index) >= review->SpotCount()) {
        return {};
    }
    const review::Spot spot = review->SpotAt(size_t(Index));
    const long row = long(spot.line) - verticalScrollBar()->value();
    if (row < 0 || row * LineHeight() > viewport()->height()) {
        return {};
    }
    const QString text = LineText(Repaired ? review->After(spot.line) : review->Before(spot.line))
                             .left(ShownCharacters);
    size_t column = spot.column;
    size_t length = spot.garbledLength;
    // In the repaired line the spot may stand elsewhere and be of another length, because repairs
    // before it and its own change the character count.
    if (Repaired) {
        std::tie(column, length) = review->AfterPlace(size_t(Index));
    }
    const int from = IndexOf(text, column);
    const int to = IndexOf(text, column + length);
    const QFontMetrics metrics = fontMetrics();
    const int origin = (Repaired ? PaneWidth() : 0) + Gutter() - horizontalScrollBar()->value();
    const int x = origin + metrics.horizontalAdvance(text.left(from));
    // At least 3 pixels, so that a spot with no characters on this side can still be seen and
    // clicked.
    const int width = std::max(metrics.horizontalAdvance(text.mid(from, to - from)), 3);
    return {x, int(row) * LineHeight(), width, LineHeight()};
}

void TextPanes::paintEvent(QPaintEvent *) {
    QElapsedTimer took;
    took.start();
    // The painter lives inside Paint, so it has finished by the time the clock is read.
    Paint();
    if (BenchLogging() && lines > 0) {
        if (!firstLinesLogged) {
            firstLinesLogged = true;
            BenchLogTime("first-lines");
        }
        // Nanoseconds divided by 1000: the frame time is logged in microseconds.
        BenchLogValue("frame", took.nsecsElapsed() / 1000);
    }
}

void TextPanes::Paint() {
    QPainter painter(viewport());
    const QPalette colours = palette();
    const int height = LineHeight();
    const int pane = PaneWidth();
    const int gutter = Gutter();
    const int shift = horizontalScrollBar()->value();
    const QFontMetrics metrics = fontMetrics();
    const int first = verticalScrollBar()->value();
    // One row more than fits whole, for the line cut off at the bottom: 305 pixels at 18 a line
    // give 16 + 1 = 17 rows.
    const int rows = viewport()->height() / height + 1;
    // The gutters with the line numbers, and the line between the panes.
    for (const int left : {0, pane}) {
        painter.fillRect(left, 0, gutter - Margin / 2, viewport()->height(),
                         colours.color(QPalette::AlternateBase));
    }
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(pane - 1, 0, pane - 1, viewport()->height());
    if (!review) {
        return;
    }
    for (int row = 0; row < rows && size_t(first + row) < lines; ++row) {
        const size_t line = size_t(first + row);
        const int y = row * height;
        // A half-open range of spot indexes, first to second, that serves both panes.
        const std::pair<size_t, size_t> spots = review->SpotsOf(line);
        for (const bool repaired : {false, true}) {
            const int left = repaired ? pane : 0;
            painter.setClipRect(left, 0, gutter - Margin, viewport()->height());
            painter.setPen(colours.color(QPalette::PlaceholderText));
            painter.drawText(QRect(left, y, gutter - Margin, height),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
            // Keeps text that is scrolled sideways or too long off the line numbers, the dividing
            // line and the other pane. The width ends just before the dividing line at pane - 1.
            painter.setClipRect(left + gutter, 0, pane - gutter - 1, viewport()->height());
            const QString text = LineText(repaired ? review->After(line) : review->Before(line))
                                     .left(ShownCharacters);
            const int origin = left + gutter - shift;
            for (size_t index = spots.first; index < spots.second; ++index) {
                const review::Spot spot = review->SpotAt(index);
                size_t column = spot.column;
                size_t length = spot.garbledLength;
                if (repaired) {
                    std::tie(column, length) = review->AfterPlace(index);
                }
                const int from = IndexOf(text, column);
                const int to = IndexOf(text, column + length);
                const int x = origin + metrics.horizontalAdvance(text.left(from));
                const int width = std::max(metrics.horizontalAdvance(text.mid(from, to - from)), 3);
                QColor colour = ChangedColour();
                // A spot repaired outright keeps the changed colour; one with several readings
                // shows whether the user has chosen among them yet.
                if (spot.undecided >= 0) {
                    colour =
                        review->UndecidedOf(spot).chosen >= 0 ? ChosenColour() : UndecidedColour();
                }
                const QRect box(x, y, width, height);
                painter.fillRect(box, colour);
                if (long(index) == current) {
                    // The pen is 2 pixels wide, so the outline is drawn one pixel inside the box
                    // to stay within it.
                    painter.setPen(QPen(colours.color(QPalette::Text), 2));
                    painter.drawRect(box.adjusted(1, 1, -1, -1));
                }
            }
            // The text comes after the boxes, which would otherwise cover it, and needs its pen
            // set again after the line number and any outline.
            painter.setPen(colours.color(QPalette::Text));
            painter.drawText(QRect(origin, y, 1 << 20, height), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
        }
        painter.setClipping(false);
    }
}

// Tests only the spots of the line under At, each in both panes, and gives the first that contains
// the point, or -1.
long TextPanes::SpotAt(const QPoint &At) const {
    if (!review) {
        return -1;
    }
    const size_t line = size_t(verticalScrollBar()->value() + At.y() / LineHeight());
    const std::pair<size_t, size_t> spots = review->SpotsOf(line);
    for (size_t index = spots.first; index < spots.second; ++index) {
        for (const bool repaired : {false, true}) {
            if (SpotRect(long(index), repaired).contains(At)) {
                return long(index);
            }
        }
    }
    return -1;
}

void TextPanes::SetCurrent(long Index) {
    current = Index;
    if (review && Index >= 0 && size_t(Index) < review->SpotCount()) {
        const review::Spot spot = review->SpotAt(size_t(Index));
        QScrollBar *vertical = verticalScrollBar();
        const int page = vertical->pageStep();
        if (long(spot.line) < vertical->value() || long(spot.line) >= vertical->value() + page) {
            vertical->setValue(int(spot.line) - page / 3);
        }
        // Sideways too, so that the spot shows in both panes.
        QRect box =
            SpotRect(Index, false).united(SpotRect(Index, true).translated(-PaneWidth(), 0));
        const int textLeft = Gutter();
        QScrollBar *horizontal = horizontalScrollBar();
        if (box.left() < textLeft || box.right() > PaneWidth() - Margin) {
            // Puts the left edge of the joined box a quarter of a pane to the right of the gutter,
            // as far as the bar's range allows.
            horizontal->setValue(horizontal->value() + box.left() - textLeft - PaneWidth() / 4);
        }
    }
    viewport()->update();
    // Sent on each call, also for -1 or an unchanged index, so a directly connected receiver that
    // always calls SetCurrent back would recurse without end.
    emit CurrentChanged(Index);
}

void TextPanes::mousePressEvent(QMouseEvent *Event) {
    const long spot = SpotAt(Event->position().toPoint());
    if (spot >= 0) {
        // The spot is made current and scrolled into view before it is activated, so a receiver
        // that asks for its place gets the final one. The flag tells a mouse press (true) from the
        // keyboard (false).
        SetCurrent(spot);
        emit SpotActivated(spot, true);
    }
    QAbstractScrollArea::mousePressEvent(Event);
}

void TextPanes::keyPressEvent(QKeyEvent *Event) {
    QScrollBar *vertical = verticalScrollBar();
    switch (Event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0) {
                emit SpotActivated(current, false);
            }
            // Enter is used up here even when no spot is current; the base class does not see it.
            return;
        case Qt::Key_Home:
            // Only with Ctrl do Home and End jump to the first and last lines; without it they go
            // on to the base class.
            if (Event->modifiers() & Qt::ControlModifier) {
                vertical->setValue(0);
                return;
            }
            break;
        case Qt::Key_End:
            if (Event->modifiers() & Qt::ControlModifier) {
                vertical->setValue(vertical->maximum());
                return;
            }
            break;
        default:
            break;
    }
    QAbstractScrollArea::keyPressEvent(Event);
}
