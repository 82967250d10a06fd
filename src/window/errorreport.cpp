#include "window/errorreport.h"

#include <QMessageBox>

QString ErrorText(const QString &Text) {
    if (!Text.isEmpty() && Text.back() > QLatin1Char('.')) {
        return Text + QLatin1Char('.');
    }
    return Text;
}

void ReportError(QWidget *Parent, const QString &Text) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ProgramTitle), ErrorText(Text),
                    QMessageBox::Ok, Parent);
    box.exec();
}
