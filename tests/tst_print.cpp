#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "pdfpage.h"
#include "pixels.h"
#include "table/tablepainter.h"
#include "window/mainwindow.h"

namespace {

const QColor Green(142, 232, 68);

// Answers the next modal dialog with Answer once it is up, and records the
// message box's text.
void AnswerNextModal(QString *text, bool accept) {
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text, accept] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && text) {
            *text =
                box->windowTitle() + "|" + box->text() + "|" + QString::number(int(box->icon()));
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        accept ? dialog->accept() : dialog->reject();
        timer->deleteLater();
    });
    timer->start(20);
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void printsThePictureScaled_data();
    void printsThePictureScaled();
    void unwritableDestinationReportsAnError();
    void cancellingTheDialogPrintsNothing();

private:
    TForm1 *w = nullptr;
    QTemporaryDir dir;
};

void TestPrint::init() {
    w = new TForm1;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestPrint::cleanup() {
    delete w;
    w = nullptr;
}

void TestPrint::printsThePictureScaled_data() {
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("code");
    QTest::newRow("192 ppi, twice the screen") << 192 << 2 << 0;
    QTest::newRow("300 ppi rounds down to 3") << 300 << 3 << 161;
    QTest::newRow("72 ppi still prints, at 1") << 72 << 1 << 255;
}

void TestPrint::printsThePictureScaled() {
    QFETCH(int, resolution);
    QFETCH(int, scale);
    QFETCH(int, code);
    w->Table.Select(code);
    const QString pdf = dir.filePath(QStringLiteral("table-%1.pdf").arg(resolution));
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(resolution);
    w->PrintTable();

    // The reader smooths images it enlarges less than four times; render so
    // that each picture pixel is at least four rendered ones, then compare.
    const int zoom = (4 + scale - 1) / scale;
    const int blocks = scale * zoom;
    const int dpi = resolution * zoom;
    QImage expected;
    DrawTable(expected, code);
    expected = expected.scaled(449 * blocks, 449 * blocks);  // blocks, no smoothing
    const QPoint origin = printer.pageLayout().paintRectPixels(dpi).topLeft();
    const QImage page =
        RenderPage(pdf, dpi, QRect(0, 0, origin.x() + 500 * blocks, origin.y() + 500 * blocks));
    QVERIFY2(!page.isNull(), "pdftoppm could not render the page");
    int differing = 0;
    const QImage printed = FindPicture(page, expected, origin, &differing);
    // The same picture, but for a few rendering differences at glyph edges...
    QVERIFY2(differing < expected.width() * expected.height() / 1000,
             qPrintable(QString::number(differing)));
    // ...and the green square exactly where the scaled picture has it.
    QCOMPARE(ColourBounds(printed, Green), ColourBounds(expected, Green));
    // Nothing is printed outside the picture.
    const QRect beside(origin.x() + expected.width(), 0, 40 * blocks, page.height());
    QCOMPARE(CountColour(page, beside, Qt::white), beside.width() * beside.height());
    // Printing changes nothing in the window.
    QCOMPARE(w->Table.SelectedCode(), code);
}

void TestPrint::unwritableDestinationReportsAnError() {
    w->Table.Select(66);
    const QImage before = w->Picture();
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/folder/table.pdf")));
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    QString shown;
    AnswerNextModal(&shown, true);
    w->PrintTable();
    QCOMPARE(shown, QStringLiteral("ISO 8859-2 table|Printer selected is not valid.|%1")
                        .arg(int(QMessageBox::Critical)));
    QCOMPARE(w->Table.SelectedCode(), 66);
    QCOMPARE(w->Picture(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
}

void TestPrint::cancellingTheDialogPrintsNothing() {
    w->Table.Select(66);
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    AnswerNextModal(nullptr, false);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(w->Table.SelectedCode(), 66);
    QCOMPARE(&w->Printer(), &printer);
    QCOMPARE(w->Printer().outputFileName(), pdf);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
