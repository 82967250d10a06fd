// Printing through a CUPS server of the test's own: a page that reaches the
// queue, and every way the print system can lose it, which the user must
// be told of.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include "cupsserver.h"
#include "modal.h"
#include "pdfpage.h"
#include "window/mainwindow.h"

class TestCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void theQueueIsTheDefault();
    void printsThroughTheQueue();
    void lostJobsAreReported_data();
    void lostJobsAreReported();
    void aPausedQueueHoldsTheJob();

private:
    void PrintTo(const QString &Queue);
    bool WaitForDocuments(int Count);

    // One server for all: libcups keeps the server it first reached.
    CupsServer *server = nullptr;
    TForm1 *w = nullptr;
};

void TestCups::initTestCase() {
    server = new CupsServer;
}

void TestCups::init() {
    // A fresh default queue, on a running server, with nothing printed yet.
    if (!server->Running()) {
        const QString started = server->Start();
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }
    server->Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("PDF")});
    for (const QString &document : server->Documents()) {
        QFile::remove(document);
    }
    const QString added = server->AddQueue(QStringLiteral("PDF"));
    QVERIFY2(added.isEmpty(), qPrintable(added));
    QCOMPARE(server->Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("PDF")}),
             QString());
    w = new TForm1;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestCups::cleanup() {
    delete w;
    w = nullptr;
}

void TestCups::cleanupTestCase() {
    delete server;
    server = nullptr;
}

void TestCups::PrintTo(const QString &Queue) {
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(Queue);
    w->PrintTable();
}

bool TestCups::WaitForDocuments(int Count) {
    return QTest::qWaitFor([&] { return server->Documents().size() >= Count; }, 20000);
}

void TestCups::theQueueIsTheDefault() {
    // What the print dialog offers first: the server's default queue.
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"));
    QCOMPARE(w->Printer().printerName(), QStringLiteral("PDF"));
    QCOMPARE(w->Printer().outputFormat(), QPrinter::NativeFormat);
}

void TestCups::printsThroughTheQueue() {
    w->Table.Select(161);
    ModalAnswerer answer;
    PrintTo(QStringLiteral("PDF"));
    QCOMPARE(answer.shown, QStringList());
    QVERIFY2(WaitForDocuments(1), "no document from the queue");
    QCOMPARE(server->Documents().size(), 1);
    const QString mismatch = PageMismatch(server->Documents().first(), 161);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(w->Table.SelectedCode(), 161);
}

void TestCups::lostJobsAreReported_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("queue rejecting jobs") << "reject"
                                          << "Destination \"PDF\" is not accepting jobs.";
    // libcups names neither a vanished queue nor a missing server: both
    // come out as the system's word for a socket or queue that is not there.
    QTest::newRow("queue removed") << "remove"
                                   << "No such file or directory.";
    QTest::newRow("server stopped") << "stop"
                                    << "No such file or directory.";
}

void TestCups::lostJobsAreReported() {
    QFETCH(QString, fault);
    QFETCH(QString, text);
    w->Table.Select(66);
    QPrinter &printer = w->Printer();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QStringLiteral("PDF"));
    if (fault == QLatin1String("reject")) {
        QCOMPARE(server->Run(QStringLiteral("cupsreject"), {QStringLiteral("PDF")}), QString());
    } else if (fault == QLatin1String("remove")) {
        QCOMPARE(
            server->Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("PDF")}),
            QString());
    } else {
        server->Stop();
    }
    ModalAnswerer answer;
    w->PrintTable();
    QCOMPARE(
        answer.shown,
        QStringList{
            QStringLiteral("ISO 8859-2 table|%1|%2").arg(text).arg(int(QMessageBox::Critical))});
    QVERIFY(server->Documents().isEmpty());
    // The window goes on working.
    QCOMPARE(w->Table.SelectedCode(), 66);
    QTest::keyClicks(w->Edit1, QStringLiteral("7"));
    QCOMPARE(w->Label1->text(), QStringLiteral("7"));
}

void TestCups::aPausedQueueHoldsTheJob() {
    QCOMPARE(server->Run(QStringLiteral("cupsdisable"), {QStringLiteral("PDF")}), QString());
    w->Table.Select(255);
    ModalAnswerer answer;
    PrintTo(QStringLiteral("PDF"));
    // The print system tells the user of a paused queue, not the program.
    QCOMPARE(answer.shown, QStringList());
    QCOMPARE(server->Jobs(QStringLiteral("PDF"), QStringLiteral("not-completed")).size(), 1);
    QVERIFY(server->Documents().isEmpty());
    // Held, not lost: it prints once the queue goes on.
    QCOMPARE(server->Run(QStringLiteral("cupsenable"), {QStringLiteral("PDF")}), QString());
    QVERIFY2(WaitForDocuments(1), "the held job never printed");
    const QString mismatch = PageMismatch(server->Documents().first(), 255);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
