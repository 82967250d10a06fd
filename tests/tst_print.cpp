/*
 * Prints the table from a real window and judges the outcome by the rendered PDF page, the message
 * boxes, the files left behind and the selection. Each test sets format and file name on the
 * printer the window returns, then calls PrintTable directly or, for the dialog, clicks Button2. A
 * ModalAnswerer must exist before a call that opens a modal box, because that call returns only
 * once the box is closed.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <csignal>

#include "modal.h"
#include "pdfpage.h"
#include "pixels.h"
#include "table/tablepainter.h"
#include "window/mainwindow.h"

namespace {

const QColor Green(142, 232, 68);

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
    void aFullDeviceIsReported();
    void aFileCutShortIsReportedAndRemoved();

private:
    TForm1 *w = nullptr;
    // Shared by all tests, so earlier files are still there: names must differ, and checks compare
    // listings instead of expecting an empty directory.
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
    // Rendered pixels per table pixel, with zoom being 4 / scale rounded up. Scale 3 gives zoom 6
    // / 3 = 2, so 6 blocks at 600 dpi; scale 1 gives zoom 4, so 4 blocks at 288 dpi.
    const int blocks = scale * zoom;
    const int dpi = resolution * zoom;
    QImage expected;
    DrawTable(expected, code);
    expected = expected.scaled(449 * blocks, 449 * blocks);  // blocks, no smoothing
    const QPoint origin = printer.pageLayout().paintRectPixels(dpi).topLeft();
    // 500 blocks past the origin take in the picture's 449 and the 40-block strip beside it that
    // must be white.
    const QImage page =
        RenderPage(pdf, dpi, QRect(0, 0, origin.x() + 500 * blocks, origin.y() + 500 * blocks));
    QVERIFY2(!page.isNull(), "pdftoppm could not render the page");
    // At 192 ppi the picture is 1796 x 1796 rendered pixels, so fewer than 3225 may differ.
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
    // Hidden entries are listed too, so that a leftover temporary file would show.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    ModalAnswerer answer;
    w->PrintTable();
    QCOMPARE(answer.shown, QStringList{QStringLiteral("ISO 8859-2 table|Printer selected is not "
                                                      "valid.|%1")
                                           .arg(int(QMessageBox::Critical))});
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
    ModalAnswerer cancel(false);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(w->Table.SelectedCode(), 66);
    // The cancelled dialog must neither swap the printer object nor lose its file name.
    QCOMPARE(&w->Printer(), &printer);
    QCOMPARE(w->Printer().outputFileName(), pdf);
}

void TestPrint::aFullDeviceIsReported() {
    w->Table.Select(66);
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // This device can be opened, but each write fails with ENOSPC. Its name has no .pdf suffix, so
    // the format must be set explicitly.
    printer.setOutputFileName(QStringLiteral("/dev/full"));
    ModalAnswerer answer;
    w->PrintTable();
    QCOMPARE(answer.shown,
             QStringList{QStringLiteral("ISO 8859-2 table|No space left on device.|%1")
                             .arg(int(QMessageBox::Critical))});
    // Written in place, not replaced by a file of the same name.
    struct stat info {};
    QCOMPARE(stat("/dev/full", &info), 0);
    QVERIFY(S_ISCHR(info.st_mode));
    QCOMPARE(w->Table.SelectedCode(), 66);
}

void TestPrint::aFileCutShortIsReportedAndRemoved() {
    w->Table.Select(161);
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("cut-short.pdf")));
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
    // A disk that fills up after the first KiB of the page: the file size
    // limit fails later writes the same way.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit small{1024, limit.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which by default ends the process; when ignored, the
    // write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalAnswerer answer;
    w->PrintTable();
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the whole process limited. The limit goes first, so no write meets it with the old handler
    // back.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(
        answer.shown,
        QStringList{
            QStringLiteral("ISO 8859-2 table|File too large.|%1").arg(int(QMessageBox::Critical))});
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
