// Another program for the drag and drop tests: a text field that takes
// drops and prints its text on each change, and a label that drags the text
// it was given (a file, for file:///PATH), on a magenta window. Usage:
// dndpeer TEXT
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace {

class DragLabel : public QLabel {
public:
    DragLabel(const QString &Text, QWidget *Parent) : QLabel(Text, Parent), text(Text) {}

protected:
    void mousePressEvent(QMouseEvent *Event) override { pressedAt = Event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *Event) override {
        if ((Event->position().toPoint() - pressedAt).manhattanLength() <
            QApplication::startDragDistance()) {
            return;
        }
        auto *data = new QMimeData;
        // A file's address is dragged as a file manager drags a file.
        if (text.startsWith(QLatin1String("file:///"))) {
            data->setUrls({QUrl(text)});
        } else {
            data->setText(text);
        }
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString text;
    QPoint pressedAt;
};

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Peer"));
    window.setGeometry(20, 20, 300, 120);
    // Magenta, so that a test finds it on a screen where it cannot place it.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    window.setPalette(palette);
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 10, 280, 30);
    auto *label = new DragLabel(QString::fromUtf8(argc > 1 ? argv[1] : ""), &window);
    label->setGeometry(10, 60, 280, 40);
    QObject::connect(field, &QLineEdit::textChanged, [](const QString &Text) {
        std::printf("%s\n", Text.toUtf8().constData());
        std::fflush(stdout);
    });
    window.show();
    return app.exec();
}
