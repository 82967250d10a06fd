#include "window/mainwindow.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QtMath>

#include "codes/mixups.h"
#include "codes/numbertext.h"
#include "codes/unicodename.h"
#include "table/fontfamily.h"
#include "table/hittest.h"
#include "table/layout.h"
#include "table/tablepainter.h"
#include "table/toqt.h"
#include "transfer/copymenu.h"
#include "window/accessibility.h"
#include "window/commands.h"
#include "window/errorreport.h"
#include "window/placement.h"
#include "window/repairwindows.h"
#include "window/tableimage.h"

TForm1 *Form1 = nullptr;

QFont WindowFont(bool Bold) {
    // Liberation Sans stands in where Tahoma is missing: close in width, so
    // the captions still fit the fixed layout.
    static const QString family =
        FontFamily(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(Bold);
    return font;
}

namespace {

// Labels size themselves to their text.
void SetCaption(QLabel *Label, const QString &Text) {
    Label->setText(Text);
    Label->resize(Label->sizeHint().width(), 13);
}

QLabel *MakeLabel(QWidget *Parent, int X, int Y, const QString &Text) {
    auto *label = new QLabel(Parent);
    label->move(X, Y);
    SetCaption(label, Text);
    return label;
}

QGroupBox *MakeFrame(QWidget *Parent, const QRect &Bounds, const QString &Caption) {
    auto *frame = new QGroupBox(Parent);
    frame->setGeometry(Bounds);
    // The caption is measured once, in its own font.
    frame->setFont(WindowFont(true));
    frame->setTitle(Caption);
    return frame;
}

QPushButton *MakeButton(QWidget *Parent, const QRect &Bounds, const QString &Caption) {
    auto *button = new QPushButton(Caption, Parent);
    button->setGeometry(Bounds);
    button->setAutoDefault(false);
    return button;
}

// A readout's name for screen readers: its caption and its text, or only the
// caption while it is empty.
QString ReadoutName(CodeView::Readout Which, const QString &Text) {
    // Spoken in full where the captions on screen may be short.
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("TForm1", "Decimal"), QT_TRANSLATE_NOOP("TForm1", "Hexadecimal"),
        QT_TRANSLATE_NOOP("TForm1", "Octal"), QT_TRANSLATE_NOOP("TForm1", "Binary"),
        QT_TRANSLATE_NOOP("TForm1", "Position")};
    const QString caption = TForm1::tr(captions[Which]);
    return Text.isEmpty() ? caption : TForm1::tr("%1: %2", "readout name").arg(caption, Text);
}

bool IsArrow(int Key) {
    return Key == Qt::Key_Left || Key == Qt::Key_Up || Key == Qt::Key_Right || Key == Qt::Key_Down;
}

bool IsEnter(int Key) {
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

void OpenRepair(QWidget *Table, const QString &Path, const QString &Text) {
    QString error;
    if (OpenRepairWindow(Path, Text, TForm1::tr("Looked-up text"), &error) == nullptr) {
        ReportError(Table, TForm1::tr("Cannot open the repair window: %1").arg(error));
    }
}

}  // namespace

TForm1::TForm1(QWidget *Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    Form1 = this;
    // The table picture is painted on a thread of its own meanwhile: loading
    // its glyphs takes longer than setting up the rest of the window.
    pictureAhead = std::async(std::launch::async, BlankPicture, devicePixelRatioF());
    InstallAccessibility();
    setWindowTitle(ProgramTitle());
    setFixedSize(467, 610);
    setFont(WindowFont(false));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Stacking order, bottom to top.
    Image1 = new TableImage([this]() -> const QImage & { return Picture(); }, this);
    Image1->setGeometry(8, 8, PictureSize, PictureSize);
    Shape1 = new OutlineShape(this);
    Shape1->setGeometry(8, 8, PictureSize, PictureSize);

    GroupBox3 = MakeFrame(this, {191, 549, 138, 53}, tr(" Current position "));
    Label5 = MakeLabel(GroupBox3, 24, 24, PositionText(0, 0));
    Label5->setFont(WindowFont(false));

    GroupBox2 = MakeFrame(this, {9, 479, 176, 123}, tr(" Number in ISO 8859-2 table "));
    Label1t = MakeLabel(GroupBox2, 24, 24, tr("Decimal:"));
    Label2t = MakeLabel(GroupBox2, 24, 43, tr("Hexadecimal:"));
    Label3t = MakeLabel(GroupBox2, 24, 62, tr("Octal:"));
    Label4t = MakeLabel(GroupBox2, 24, 81, tr("Binary:"));
    Label1 = MakeLabel(GroupBox2, 70, 24, QString());  // bold, as its frame
    Label2 = MakeLabel(GroupBox2, 94, 43, QString());
    Label3 = MakeLabel(GroupBox2, 59, 62, QString());
    Label4 = MakeLabel(GroupBox2, 64, 81, QString());
    for (QLabel *label : {Label1t, Label2t, Label3t, Label4t, Label2, Label3, Label4}) {
        label->setFont(WindowFont(false));
    }

    GroupBox1 = MakeFrame(this, {191, 480, 138, 63}, tr(" Number of character "));

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(233, 506, 49, 21);
    Edit1->setMaxLength(3);

    Button1 = MakeButton(this, {335, 577, 122, 25}, tr("Close"));
    Button2 = MakeButton(this, {335, 546, 122, 25}, tr("Print table"));
    Button3 = MakeButton(this, {335, 508, 122, 32}, tr("Copy char to Clipboard"));

    // Each control keeps its design name, by which tests find it.
    const std::pair<QWidget *, const char *> names[] = {
        {Image1, "Image1"},       {Shape1, "Shape1"},       {GroupBox1, "GroupBox1"},
        {GroupBox2, "GroupBox2"}, {GroupBox3, "GroupBox3"}, {Label1t, "Label1t"},
        {Label2t, "Label2t"},     {Label3t, "Label3t"},     {Label4t, "Label4t"},
        {Label1, "Label1"},       {Label2, "Label2"},       {Label3, "Label3"},
        {Label4, "Label4"},       {Label5, "Label5"},       {Edit1, "Edit1"},
        {Button1, "Button1"},     {Button2, "Button2"},     {Button3, "Button3"}};
    for (const auto &[control, name] : names) {
        control->setObjectName(QLatin1String(name));
    }
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    Edit1->setFocus();

    connect(Shape1, &OutlineShape::Pressed, this, &TForm1::Shape1MouseDown);
    Transfer = new TableTransfer(Shape1, *this);
    // A right press has picked its cell by the time its menu opens.
    Shape1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Shape1, &QWidget::customContextMenuRequested, Transfer, &TableTransfer::ShowMenu);
    connect(Shape1, &OutlineShape::DragStarted, Transfer, &TableTransfer::DragSelected);
    connect(Shape1, &OutlineShape::Dropped, Transfer, &TableTransfer::LookUp);
    connect(Shape1, &OutlineShape::FileDropped, this,
            [this](const QString &Path) { OpenRepair(this, Path, QString()); });
    connect(new QShortcut(LookUpShortcut, this), &QShortcut::activated, Transfer,
            &TableTransfer::LookUpClipboard);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    Edit1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    const std::pair<QWidget *, QString> accessibleNames[] = {
        {Shape1, tr("ISO 8859-2 character table")}, {Image1, tr("Table picture")},
        {GroupBox1, tr("Number of character")},     {GroupBox2, tr("Number in ISO 8859-2 table")},
        {GroupBox3, tr("Current position")},        {Edit1, tr("Number of character")}};
    for (const auto &[control, name] : accessibleNames) {
        control->setAccessibleName(name);
    }
    Edit1->setAccessibleDescription(tr("Decimal code from 0 to 255"));
    Shape1->setAccessibleDescription(SelectionDescription());
    for (const Readout which : {Decimal, Hexadecimal, Octal, Binary, Position}) {
        ReadoutLabel(which)->setAccessibleName(ReadoutName(which, ReadoutLabel(which)->text()));
    }
    // The readouts' names carry their captions; the picture and the entry
    // box's frame tell a listener nothing the table and the box do not.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{Image1, GroupBox1, Label1t, Label2t, Label3t, Label4t}) {
        HideFromScreenReaders(widget);
    }

    screenDpi = logicalDpiY();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate() {
    new WindowPlacement(this);
    Table.PosX = -1;
    Table.PosY = -1;
    // The table is drawn without a square when the picture is first needed.
}

QImage &TForm1::Picture() {
    if (pictureAhead.valid()) {
        picture = pictureAhead.get();
        AdoptBlankPicture(picture);
        DrawTable(picture, Table.SelectedCode());
    }
    return picture;
}

void TForm1::AdoptPixelRatio() {
    // Painted with the screen's pixel density, so text stays sharp on a
    // high-density screen; the table keeps its own 449 x 449 layout.
    const qreal ratio = devicePixelRatioF();
    if (Picture().devicePixelRatio() == ratio) {
        return;
    }
    const int side = qCeil(PictureSize * ratio);
    picture = QImage(side, side, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    DrawTable(picture, Table.SelectedCode());
    Image1->update();
}

bool TForm1::event(QEvent *Event) {
    // Moved to a screen of another pixel density.
    if (Event->type() == QEvent::ScreenChangeInternal) {
        AdoptPixelRatio();
    }
    return QWidget::event(Event);
}

void TForm1::PictureChanged() {
    Image1->update();
}

QLabel *TForm1::ReadoutLabel(Readout Which) const {
    QLabel *const labels[] = {Label1, Label2, Label3, Label4, Label5};
    return labels[Which];
}

void TForm1::SetReadout(Readout Which, const QString &Text) {
    // Every key rewrites the position; screen readers hear only changes.
    QLabel *label = ReadoutLabel(Which);
    if (label->text() != Text) {
        SetCaption(label, Text);
        label->setAccessibleName(ReadoutName(Which, Text));
    }
    // The position comes last on every selecting path.
    if (Which == Position && Shape1->Selected() != Table.SelectedCode()) {
        Shape1->setAccessibleDescription(SelectionDescription());
        Shape1->SetSelected(Table.SelectedCode());
    }
}

QString TForm1::SelectionDescription() const {
    const int code = Table.SelectedCode();
    if (code < 0) {
        return tr("No character selected");
    }
    return tr("%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8")
        .arg(ToQt(codes::SpokenCharacter(code)), QString::number(code),
             ToQt(codes::DecToHex(code, 1)), ToQt(codes::DecToOct(code, 1)),
             ToQt(codes::DecToBin(code, 8)), QString::number(code % 16 + 1),
             QString::number(code / 16 + 1),
             ToQt(codes::MixUpLines(code)).join(QStringLiteral(", ")));
}

void TForm1::contextMenuEvent(QContextMenuEvent *Event) {
    if (Event->reason() == QContextMenuEvent::Keyboard) {
        Transfer->ShowMenuAtSelection();
    }
}

int TForm1::SelectedCode() const {
    return Table.SelectedCode();
}

void TForm1::SelectCode(int Code) {
    Table.Select(Code);
    Table.ShowPosition();
}

const QImage &TForm1::PaintedTable() {
    return Picture();
}

void TForm1::Tell(const QString &Message) {
    Shape1->Tell(Message);
}

void TForm1::OpenRepairWindow(const QString &Text) {
    OpenRepair(this, QString(), Text);
}

void TForm1::keyPressEvent(QKeyEvent *Event) {
    if (TableTransfer::OpensMenu(Event)) {
        Transfer->ShowMenuAtSelection();
        return;
    }
    QWidget *focus = focusWidget();
    auto *button = qobject_cast<QPushButton *>(focus);
    if (focus == nullptr || focus == this) {
        OnKeyDown(Event->key());
    } else if (button != nullptr && IsArrow(Event->key())) {
        // Arrows walk the controls while a button has the focus.
        focusNextPrevChild(Event->key() == Qt::Key_Right || Event->key() == Qt::Key_Down);
        return;
    } else if (button != nullptr && IsEnter(Event->key())) {
        // Enter presses the focused button, as Space does; no button is a
        // default button that Enter would press from elsewhere.
        button->click();
        return;
    }
    QWidget::keyPressEvent(Event);
}

bool TForm1::eventFilter(QObject *Watched, QEvent *Event) {
    // The Menu key and Shift+F10 open the selected cell's menu, in the box too.
    if (Watched == Edit1 && TableTransfer::OpensMenu(Event)) {
        Transfer->ShowMenuAtSelection();
        return true;
    }
    if (Watched == Edit1 && Event->type() == QEvent::KeyPress) {
        // The key still goes on to the box, so the caret moves as usual.
        Edit1KeyDown(static_cast<QKeyEvent *>(Event)->key());
    }
    return QWidget::eventFilter(Watched, Event);
}

void TForm1::OnKeyDown(int Key) {
    Table.MovePosition(Key);
}

void TForm1::Edit1KeyDown(int Key) {
    Table.MovePosition(Key);
}

void TForm1::Edit1Change() {
    // Writing the box raises this handler again for the written text; writing
    // only when the text changes keeps the box's undo history otherwise.
    const QString digits = ToQt(codes::DigitsOnly(FromQt(Edit1->text())));
    if (digits != Edit1->text()) {
        Edit1->setText(digits);
    }
    Edit1->setCursorPosition(Edit1->text().size());

    const QString text = Edit1->text();
    if (text.isEmpty()) {
        Table.ClearCode();
    } else {
        int code = text.toInt();
        if (code > 255) {
            code = 255;
            Edit1->setText(QStringLiteral("255"));
            Edit1->setCursorPosition(3);
        }
        Table.ShowCode(code, Edit1->text());
        Table.PosX = code % 16;
        Table.PosY = code / 16;
    }
    Table.ShowPosition();
}

void TForm1::Shape1MouseDown(int X, int Y) {
    Table.PickAt(X, Y);
}

void TForm1::Button1Click() {
    close();
}

QPrinter &TForm1::Printer() {
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer;
}

void TForm1::Button2Click() {
    QPrintDialog dialog(&Printer(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    PrintTable();
}

void TForm1::PrintTable() {
    const QString error = PrintPicture(Printer(), Picture(), screenDpi);
    if (!error.isEmpty()) {
        ReportError(this, error);
    }
}

void TForm1::Button3Click() {
    if (Table.HasSelection()) {
        CopyCharToClipboard(Table.SelectedCode());
    }
}
