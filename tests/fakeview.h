#pragma once

#include <QStringList>

#include "table/codeview.h"

// Records what the code table shows, as the main window would show it.
class FakeView : public CodeView {
public:
    QImage &Picture() override { return picture; }
    void PictureChanged() override { ++repaints; }
    void SetReadout(Readout Which, const QString &Text) override { readouts[Which] = Text; }

    QStringList NumberReadouts() const {
        return {readouts[Decimal], readouts[Hexadecimal], readouts[Octal], readouts[Binary]};
    }

    QImage picture;
    int repaints = 0;
    QString readouts[5] = {{}, {}, {}, {}, QStringLiteral("x: 0  y: 0")};
};
