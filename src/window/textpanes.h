#pragma once

#include <QAbstractScrollArea>
#include <memory>

namespace review {
class Review;
}

// A text as it came and repaired, line beside line in two panes that
// scroll together, each spot of the repair highlighted in both: a changed
// stretch in one colour, a word left undecided in another, one chosen in a
// third, the current spot framed. Only the lines in view are drawn.
class TextPanes : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextPanes(QWidget *Parent);

    void SetReview(std::shared_ptr<const review::Review> Shown);
    // The review has grown, or a choice changed a line.
    void Refresh();

    // Makes spot Index the current one and scrolls both panes to it; -1
    // for none.
    void SetCurrent(long Index);
    long Current() const { return current; }

    // The highlight colours, for tests and the legend.
    static QColor ChangedColour();
    static QColor UndecidedColour();
    static QColor ChosenColour();

    // Where spot Index shows, in viewport coordinates, in the pane as it
    // came (Repaired false) or repaired; empty when out of view.
    QRect SpotRect(long Index, bool Repaired) const;

signals:
    // A spot was clicked, or Enter was pressed on the current one.
    void SpotActivated(long Index, bool ByMouse);
    void CurrentChanged(long Index);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    void Paint();
    int LineHeight() const;
    int PaneWidth() const;
    int Gutter() const;
    void UpdateRanges();
    // The spot under viewport point At; -1 for none.
    long SpotAt(const QPoint &At) const;

    std::shared_ptr<const review::Review> review;
    long current = -1;
    size_t lines = 0;
    bool firstLinesLogged = false;
};
