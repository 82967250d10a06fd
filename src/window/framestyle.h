#pragma once

#include <QProxyStyle>

// The platform's style, but with group boxes drawn as the window's design
// has them: an etched frame whose top line runs through the middle of the
// caption, the caption (with its blanks) cut into it at the left. Drawing
// them here also spares the Fusion style's frame PNG, whose decoding sends
// Qt scanning its image format plugins before the first frame.
class FrameStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex *Option,
                            QPainter *Painter, const QWidget *Widget) const override;
};
