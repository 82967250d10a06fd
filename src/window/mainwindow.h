#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>

#include "table/codetable.h"
#include "table/codeview.h"
#include "transfer/tabletransfer.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QPrinter;
class TableImage;
class OutlineShape;

// The program's one window: the table picture, the readouts, the entry box
// and the three commands.
class TForm1 : public QWidget, public CodeView, public TransferSite {
    Q_OBJECT
public:
    explicit TForm1(QWidget *Parent = nullptr);
    ~TForm1() override;

    // The picture, once painted.
    QImage &Picture() override;
    void PictureChanged() override;
    void SetReadout(Readout Which, const QString &Text) override;

    int SelectedCode() const override;
    void SelectCode(int Code) override;
    const QImage &PaintedTable() override;
    void Tell(const QString &Message) override;
    void OpenRepairWindow(const QString &Text) override;

    // The printer of the last print, with the settings chosen for it; made on
    // the first print so that start-up does not wait for the print system.
    QPrinter &Printer();

    CodeTable Table{*this};

    TableImage *Image1;
    OutlineShape *Shape1;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QLabel *Label1t;
    QLabel *Label2t;
    QLabel *Label3t;
    QLabel *Label4t;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;

    void FormCreate();
    void OnKeyDown(int Key);
    void Edit1KeyDown(int Key);
    void Edit1Change();
    void Shape1MouseDown(int X, int Y);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // What a screen reader says of the table: the selected character and its
    // readouts, or that nothing is selected.
    QString SelectionDescription() const;

    // The copy menu, the drag and the look-ups of dropped or pasted text.
    TableTransfer *Transfer;

    // Prints the current picture on Printer() without asking; reports a failure.
    void PrintTable();

    // Shows the print dialog and returns its result; tests answer it here.
    std::function<int(QDialog &)> ExecDialog = [](QDialog &Dialog) { return Dialog.exec(); };

protected:
    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QLabel *ReadoutLabel(Readout Which) const;

    // Paints the picture anew when the screen's pixel density is not the
    // one it was painted for.
    void AdoptPixelRatio();

    QImage picture;
    // The picture without a square, painted on a thread of its own while
    // the window is set up, until Picture() takes it.
    std::future<QImage> pictureAhead;
    int screenDpi;
    std::unique_ptr<QPrinter> printer;
};

extern TForm1 *Form1;

// The font of the window and its controls, 11 pixels high.
QFont WindowFont(bool Bold);
