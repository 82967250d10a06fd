#pragma once

#include <QImage>
#include <QString>

// What the code table shows its state on: the table picture and five
// readouts. The main window is one; tests provide their own.
class CodeView {
public:
    enum Readout { Decimal, Hexadecimal, Octal, Binary, Position };

    virtual ~CodeView() = default;
    virtual QImage &Picture() = 0;
    // The picture was repainted and must be shown again.
    virtual void PictureChanged() = 0;
    virtual void SetReadout(Readout Which, const QString &Text) = 0;
};
