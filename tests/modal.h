#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

// While it lives, answers every modal dialog that comes up (accepting or
// rejecting it) and records what each message box showed, as
// "title|text|icon".
class ModalAnswerer {
public:
    explicit ModalAnswerer(bool Accept = true) {
        QObject::connect(&timer, &QTimer::timeout, [this, Accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown << box->windowTitle() + "|" + box->text() + "|" +
                             QString::number(int(box->icon()));
            }
            Accept ? dialog->accept() : dialog->reject();
        });
        timer.start(20);
    }

    QStringList shown;

private:
    QTimer timer;
};
