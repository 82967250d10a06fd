/*
 * Words the failure messages, looked up under one translation context, and shows them in a box
 * that holds the caller until it is closed.
 */
#include "window/errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

struct ErrorReport {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

}  // namespace

QString ProgramTitle() {
    return ErrorReport::tr("ISO 8859-2 table");
}

QString PrinterNotValid() {
    return ErrorReport::tr("Printer selected is not valid");
}

QString ErrorText(const QString &Text) {
    // A text ending in "t" gains a stop; one ending in "." or ")" does not.
    if (!Text.isEmpty() && Text.back() > QLatin1Char('.')) {
        return Text + QLatin1Char('.');
    }
    return Text;
}

void ReportError(QWidget *Parent, const QString &Text) {
    QMessageBox box(QMessageBox::Critical, ProgramTitle(), ErrorText(Text), QMessageBox::Ok,
                    Parent);
    box.exec();
}
