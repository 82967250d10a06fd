/*
 * Opens a text file, or a text pasted or dropped, lets it be repaired on a thread of its own and
 * shows it as it came and repaired, with a list of the changed spots. Each load goes through
 * Start, which ends the loader before it and hands one new review to the panes, the list and the
 * thread. A timer calls Poll to draw what has come so far, and once the review is done Finish
 * joins the thread and sets the result. From then on the user's choices go into the review and the
 * undo and redo stacks. An unsaved repair is marked dirty, and MayReplace asks about it before
 * another text or closing takes its place.
 */
#include "window/repairwindow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "files/replacement.h"
#include "review/review.h"
#include "transfer/repairlookup.h"
#include "window/benchlog.h"
#include "window/repairwords.h"
#include "window/textpanes.h"

// The spots as --check lists them, read from the review as they are shown.
class SpotList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The row count starts at zero even for a review that has spots already; the next Grow adds
    // them.
    void SetReview(std::shared_ptr<const review::Review> Shown) {
        beginResetModel();
        review = std::move(Shown);
        rows = 0;
        converted.clear();
        endResetModel();
    }

    // Takes in the spots found since; a converted text is one change.
    void Grow() {
        if (!review) {
            return;
        }
        // The loader may find spots at any moment, so the count is read once and only rows
        // announced to the view are counted. With 3 rows shown and 5 spots found, rows 3 to 4 are
        // inserted.
        const size_t now = review->SpotCount();
        if (now > rows) {
            beginInsertRows({}, int(rows), int(now) - 1);
            rows = now;
            endInsertRows();
        }
    }
    // While this line is not empty it stands in place of all the spots; SetReview clears it again.
    void SetConverted(const QString &Line) {
        beginResetModel();
        converted = Line;
        endResetModel();
    }
    // A choice alters the words of a row, not the number of rows, so the view keeps its position
    // and selection.
    void Changed(long Row) { emit dataChanged(index(int(Row)), index(int(Row))); }

    // A flat list: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex &Parent) const override {
        return Parent.isValid() ? 0 : !converted.isEmpty() ? 1 : int(rows);
    }
    QVariant data(const QModelIndex &Index, int Role) const override {
        if (!review || (Role != Qt::DisplayRole && Role != Qt::AccessibleTextRole)) {
            return {};
        }
        if (!converted.isEmpty()) {
            return converted;
        }
        return Role == Qt::DisplayRole ? DescribeSpot(*review, size_t(Index.row()))
                                       : SpokenSpot(*review, size_t(Index.row()));
    }

private:
    std::shared_ptr<const review::Review> review;
    // The rows the view has been told of, which can lag behind the review's SpotCount while a text
    // loads.
    size_t rows = 0;
    QString converted;
};

namespace {

// How often the window looks at a text being repaired.
constexpr int PollMs = 40;

QString Named(const QString &Name) {
    return InQuotes(Name);
}

}  // namespace

RepairWindow::RepairWindow(QWidget *Parent) : QMainWindow(Parent) {
    // The window deletes itself once a close is accepted; nobody else has to own it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RepairWindow"));
    setAcceptDrops(true);

    auto *centre = new QWidget(this);
    auto *grid = new QGridLayout(centre);
    status = new QLabel(centre);
    status->setObjectName(QStringLiteral("Status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress = new QProgressBar(centre);
    // Thousandths of the file, as Poll reckons them. Start sets this range again, since Poll
    // changes it for a text of unknown size.
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    cancel = new QPushButton(tr("Cancel"), centre);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    progress->hide();
    cancel->hide();
    auto *before = new QLabel(tr("As it came"), centre);
    auto *after = new QLabel(tr("Repaired"), centre);
    before->setObjectName(QStringLiteral("AsItCame"));
    after->setObjectName(QStringLiteral("Repaired"));
    QFont bold = before->font();
    bold.setBold(true);
    before->setFont(bold);
    after->setFont(bold);
    auto *splitter = new QSplitter(Qt::Vertical, centre);
    panes = new TextPanes(splitter);
    panes->setObjectName(QStringLiteral("Panes"));
    panes->setAccessibleName(tr("Text as it came and repaired"));
    auto *spotsBox = new QWidget(splitter);
    auto *spotsLayout = new QVBoxLayout(spotsBox);
    spotsLayout->setContentsMargins(0, 0, 0, 0);
    auto *spotsCaption = new QLabel(tr("Spots"), spotsBox);
    spotsCaption->setFont(bold);
    list = new QListView(spotsBox);
    list->setObjectName(QStringLiteral("Spots"));
    list->setUniformItemSizes(true);
    list->setAccessibleName(tr("Spots"));
    spotsCaption->setBuddy(list);
    spots = new SpotList(list);
    list->setModel(spots);
    spotsLayout->addWidget(spotsCaption);
    spotsLayout->addWidget(list);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    grid->addWidget(status, 0, 0, 1, 2);
    grid->addWidget(progress, 1, 0);
    grid->addWidget(cancel, 1, 1);
    auto *captions = new QHBoxLayout;
    captions->addWidget(before, 1);
    captions->addWidget(after, 1);
    grid->addLayout(captions, 2, 0, 1, 2);
    grid->addWidget(splitter, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    setCentralWidget(centre);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *open = file->addAction(tr("&Open…"), this, &RepairWindow::Open);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction = file->addAction(tr("&Save"), this, &RepairWindow::Save);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = file->addAction(tr("Save Repaired &As…"), this, &RepairWindow::SaveAs);
    saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    QAction *close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    undoAction = edit->addAction(tr("&Undo Choice"), this, &RepairWindow::Undo);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction = edit->addAction(tr("&Redo Choice"), this, &RepairWindow::Redo);
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    copyAction = edit->addAction(tr("&Copy Repaired Text"), this, &RepairWindow::CopyRepaired);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction *paste = edit->addAction(tr("&Paste Text"), this, &RepairWindow::Paste);
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    QMenu *go = menuBar()->addMenu(tr("&Go"));
    nextAction = go->addAction(tr("&Next Spot"), this, [this] { GoBy(1); });
    nextAction->setShortcut(QKeySequence(Qt::Key_F8));
    previousAction = go->addAction(tr("&Previous Spot"), this, [this] { GoBy(-1); });
    previousAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));

    poll = new QTimer(this);
    poll->setInterval(PollMs);
    connect(poll, &QTimer::timeout, this, &RepairWindow::Poll);
    connect(cancel, &QPushButton::clicked, this, &RepairWindow::Cancel);
    connect(panes, &TextPanes::SpotActivated, this, &RepairWindow::ChooseReading);
    connect(panes, &TextPanes::CurrentChanged, this, &RepairWindow::SpotChanged);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &Now) {
                // The panes and the list follow each other's current spot. Comparing with the
                // panes' spot first ends the round: a row set by SpotChanged is already theirs.
                // The single row of a converted text stands for no spot, so it moves nothing.
                if (Now.isValid() && Now.row() != panes->Current() && !review->Converted()) {
                    panes->SetCurrent(Now.row());
                }
            });
    // Passed on as not by mouse, so that ChooseReading opens its menu at the row when the list has
    // the focus.
    connect(list, &QListView::activated, this, [this](const QModelIndex &Which) {
        if (Which.isValid() && !review->Converted()) {
            ChooseReading(Which.row(), false);
        }
    });

    // An empty review stands in until the first text comes, so the handlers and actions always
    // have one to ask.
    review = std::make_shared<review::Review>();
    panes->SetReview(review);
    spots->SetReview(review);
    SetStatus(tr("Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here."));
    UpdateTitle();
    UpdateActions();
    // Roomy, but within a small screen too.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    // On a screen with 800 by 600 free, nine tenths are 720 by 540, both below 1000 and 640, so
    // the window gets 720 by 540.
    resize(std::min(1000, room.width()), std::min(640, room.height()));
    panes->setFocus();
}

// The loader uses members of this window and must have ended before they go; destroying a
// std::thread that is still joinable would also end the program. After closeEvent there is nothing
// left to join.
RepairWindow::~RepairWindow() {
    StopLoading();
}

// Shown before the file is opened, so that an error has a status line to appear in. The pointer is
// good only until the window is closed.
RepairWindow *RepairWindow::OpenWindow(const QString &Path) {
    auto *window = new RepairWindow;
    window->show();
    if (!Path.isEmpty()) {
        window->OpenFile(Path);
    }
    return window;
}

QString RepairWindow::Status() const {
    return status->text();
}

void RepairWindow::StopLoading() {
    if (loader.joinable()) {
        // Raise the flag, wait for the loader, and only then lower it: lowered any earlier, the
        // loader could miss it and read on. The caller is blocked until the loader has returned.
        cancelled = true;
        loader.join();
    }
    cancelled = false;
    poll->stop();
}

void RepairWindow::SetStatus(const QString &Text, bool Error) {
    status->setText(Text);
    QPalette colours = status->palette();
    // The colour is set for plain messages too, or the red of an earlier error would stay.
    colours.setColor(QPalette::WindowText,
                     Error ? QColor(170, 0, 0) : palette().color(QPalette::WindowText));
    status->setPalette(colours);
    status->setAccessibleName(Text);
}

void RepairWindow::Announce(const QString &Text) {
    // Said as the description of what has the focus: screen readers speak
    // it when the focus is told again.
    QWidget *focus = QApplication::focusWidget();
    // With the focus in another window or nowhere, the panes carry the message.
    if (focus == nullptr || focus->window() != this) {
        focus = panes;
    }
    focus->setAccessibleDescription(Text);
    // The widget is the timer's context, so the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, focus, [focus] {
        if (QAccessible::isActive()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void RepairWindow::UpdateTitle() {
    // Qt shows the [*] in a title as an asterisk while the window is marked modified, and as
    // nothing otherwise.
    setWindowTitle(name.isEmpty() ? tr("Repair text")
                                  : tr("%1 – Repair text").arg(name) + QStringLiteral("[*]"));
    setWindowModified(dirty);
}

void RepairWindow::UpdateActions() {
    // While a text loads, and after a failed or cancelled load, nothing can be saved, copied or
    // stepped through. Undo and redo need no such test, as Start empties both stacks.
    const bool ready = review && review->Done() && !failed;
    const bool changed = ready && review->Changed();
    // Pasted or dropped text has no path, which leaves it only Save As.
    saveAction->setEnabled(changed && !path.isEmpty());
    saveAsAction->setEnabled(changed);
    copyAction->setEnabled(ready && review->LineCount() > 0);
    undoAction->setEnabled(!undo.empty());
    redoAction->setEnabled(!redo.empty());
    const bool any = ready && review->SpotCount() > 0 && !review->Converted();
    nextAction->setEnabled(any);
    previousAction->setEnabled(any);
}

// True when the caller may drop the present text: it has no unsaved repair, it has just been
// saved, or the user gives it up.
bool RepairWindow::MayReplace() {
    if (!dirty) {
        return true;
    }
    QMessageBox ask(QMessageBox::Question, tr("Repair text"),
                    tr("The repair of %1 is not saved.").arg(Named(name)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setInformativeText(tr("Save it first?"));
    ask.setDefaultButton(QMessageBox::Save);
    switch (ask.exec()) {
        case QMessageBox::Save:
            // A save that fails or a file dialog that is cancelled returns false, so the caller
            // stops and the repair is kept.
            return path.isEmpty() ? SaveAs() : Save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void RepairWindow::Start(std::function<void(review::Review &, const std::atomic<bool> &)> Load,
                         const QString &Name, qint64 Size) {
    // First of all, as the old loader still reads the cancel flag that the new one is about to
    // use.
    StopLoading();
    review = std::make_shared<review::Review>();
    panes->SetReview(review);
    spots->SetReview(review);
    undo.clear();
    redo.clear();
    panes->setAccessibleName(tr("Text as it came and repaired"));
    name = Name;
    size = Size;
    dirty = false;
    failed = false;
    UpdateTitle();
    UpdateActions();
    SetStatus(tr("Repairing %1…").arg(Named(Name)));
    progress->setRange(0, 1000);
    progress->setValue(0);
    progress->show();
    cancel->show();
    // The thread holds its own share of the review, but reaches the cancel flag and Poll through
    // the window. That is why it is joined before the window goes.
    loader = std::thread([shown = review, Load = std::move(Load), this] {
        Load(*shown, cancelled);
        // Done is shown at once, not at the next look.
        QMetaObject::invokeMethod(this, &RepairWindow::Poll, Qt::QueuedConnection);
    });
    // The loader's queued Poll can run only when control is back in the event loop. By then this
    // timer is active, so even a text finished at once is not turned away by Poll's first test.
    poll->start();
}

void RepairWindow::OpenFile(const QString &Path) {
    const QString shownName = QFileInfo(Path).fileName();
    // A pipe with nobody writing it yet must not keep the window waiting.
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        // Only the opening must not wait. Blocking is restored so that reads from a pipe wait for
        // its data.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    struct stat info {};
    int error = fd < 0 ? errno : 0;
    // A directory can be opened for reading without an error, so it is turned away here.
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = EISDIR;
    }
    // On failure only the status changes; the text shown, its path and its choices stay.
    if (error != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        SetStatus(tr("Cannot open %1: %2")
                      .arg(Named(shownName), QString::fromLocal8Bit(std::strerror(error))),
                  true);
        Announce(status->text());
        return;
    }
    path = QFileInfo(Path).absoluteFilePath();
    // Taken from the open descriptor, so it belongs to the very file being read, even if another
    // takes its name meanwhile. SaveTo compares it before replacing the file.
    stamp = StampOf(info);
    Start(
        [fd, bytes = size_t(info.st_size)](review::Review &Into,
                                           const std::atomic<bool> &Cancelled) {
            // The loader owns the descriptor from here and closes it when Load returns, cancelled
            // or not.
            Into.Load(fd, bytes, Cancelled);
            ::close(fd);
        },
        shownName, qint64(info.st_size));
}

void RepairWindow::ShowText(const QString &Text, const QString &Name) {
    // Without a path, Save turns into Save As and cannot overwrite the file opened before.
    path.clear();
    const QByteArray bytes = Text.toUtf8();
    Start(
        [bytes](review::Review &Into, const std::atomic<bool> &) {
            // The closure holds the bytes, so they outlast ShowText, which returns while the
            // thread is still at work.
            Into.LoadText({bytes.constData(), size_t(bytes.size())});
        },
        Name, bytes.size());
}

// Called by the timer and once more by the loader when it ends. Whichever first sees the review
// done calls Finish, which stops the timer, and a later call then returns at once.
void RepairWindow::Poll() {
    if (!poll->isActive()) {
        return;  // finished already
    }
    panes->Refresh();
    // Each growth lays the list out anew: seldom while a big text comes.
    if (++polls % 10 == 0) {
        // At 40 ms a look this is about every 400 ms; Finish adds the spots still missing.
        spots->Grow();
    }
    if (size > 0) {
        // 256 KiB read of 1 MiB gives 250 of 1000.
        progress->setValue(int(1000.0 * double(review->BytesRead()) / double(size)));
    } else {
        progress->setRange(0, 0);  // a pipe: how much is to come is not known
    }
    if (review->Done()) {
        Finish();
    }
}

void RepairWindow::Finish() {
    poll->stop();
    if (loader.joinable()) {
        // The review is done, so this waits only for the loader's last steps. After it, only the
        // window's thread works on the review.
        loader.join();
    }
    progress->hide();
    cancel->hide();
    panes->Refresh();
    spots->Grow();
    const std::string error = review->Error();
    if (error == "cancelled") {
        // A cancelled load is no error and is not shown in red. The part already read is dropped
        // for an empty review, and this flag keeps the actions off.
        failed = true;
        SetStatus(tr("Opening %1 was cancelled: nothing is shown.").arg(Named(name)));
        review = std::make_shared<review::Review>();
        panes->SetReview(review);
        spots->SetReview(review);
    } else if (!error.empty()) {
        failed = true;
        SetStatus(tr("Cannot open %1: %2").arg(Named(name), DescribeOpenError(error)), true);
        review = std::make_shared<review::Review>();
        panes->SetReview(review);
        spots->SetReview(review);
    } else {
        const repair::Finding finding = review->Finding();
        QString said = DescribeFinding(finding);
        if (review->Converted()) {
            // Here the whole text is one change, so a single line takes the place of the spots.
            spots->SetConverted(QStringLiteral("%1: %2").arg(name, said));
        } else if (!review->Changed() && review->SpotCount() == 0) {
            said += QStringLiteral(". ") + tr("The text is correct: nothing is highlighted.");
        }
        SetStatus(said);
        // A repair made by loading alone already counts as unsaved, before the user has chosen
        // anything.
        dirty = review->Changed();
    }
    UpdateTitle();
    UpdateActions();
    Announce(status->text());
    BenchLogTime("repaired");
}

void RepairWindow::Cancel() {
    // Only asks: the loader has to notice the flag and end, and then Poll and Finish tidy up. The
    // flag stays raised until StopLoading lowers it for the next text.
    cancelled = true;
}

void RepairWindow::Open() {
    if (!MayReplace()) {
        return;
    }
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Text"), QString(), QString(),
                                                        nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty()) {
        OpenFile(chosen);
    }
}

void RepairWindow::Paste() {
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard is dismissed first, so the user is not asked about saving for nothing.
    if (text.isEmpty() || !MayReplace()) {
        return;
    }
    ShowText(text, tr("Pasted text"));
}

bool RepairWindow::Save() {
    if (path.isEmpty()) {
        return SaveAs();
    }
    return SaveTo(path, true);
}

bool RepairWindow::SaveAs() {
    QFileDialog dialog(this, tr("Save Repaired Text"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!path.isEmpty()) {
        dialog.setDirectory(QFileInfo(path).absolutePath());
        dialog.selectFile(QFileInfo(path).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    // Without Replace the stamp is not compared: the target was picked just now, and the file
    // dialog itself asks before an existing file is chosen.
    return SaveTo(dialog.selectedFiles().front(), false);
}

bool RepairWindow::SaveTo(const QString &Target, bool Replace) {
    const std::string target = QFile::encodeName(Target).toStdString();
    const QString shownName = QFileInfo(Target).fileName();
    if (!review->Changed()) {
        SetStatus(tr("The text is correct: there is nothing to save."));
        // Nothing to write counts as success, so MayReplace lets its caller go on.
        return true;
    }
    // The file is whole or as it was; one written meanwhile is not lost.
    if (Replace && StampOf(target) != stamp) {
        SetStatus(tr("Not saved: %1 has changed on disk since it was opened. Open it again.")
                      .arg(Named(shownName)),
                  true);
        Announce(status->text());
        return false;
    }
    // Replaced or written over, a file keeps its mode; a new one gets the usual.
    const mode_t mode = ModeFor(target);
    Replacement file(target);
    // Each step runs only if the one before succeeded, and Commit comes last, so an incomplete
    // text is not committed.
    bool saved = file.IsOpen() && review->WriteRepaired(file.Fd()) && file.Commit(mode);
    if (!saved) {
        // Read at once, before the calls below can overwrite it.
        const int error = errno;
        SetStatus(tr("Cannot save %1: %2; nothing was written.")
                      .arg(Named(shownName), QString::fromLocal8Bit(std::strerror(error))),
                  true);
        Announce(status->text());
        return false;
    }
    // Save As from a.txt to b.txt leaves path, name and stamp with a.txt, so a later Save still
    // goes to a.txt. Text that had no path takes on the file it was saved to.
    if (Replace || path.isEmpty() || QFileInfo(Target).absoluteFilePath() == path) {
        path = QFileInfo(Target).absoluteFilePath();
        name = shownName;
        // The stamp of the file just written; with the old one, the next Save would take this
        // write for somebody else's.
        stamp = StampOf(target);
    }
    dirty = false;
    UpdateTitle();
    UpdateActions();
    SetStatus(tr("Saved the repaired text as %1.").arg(Named(shownName)));
    Announce(status->text());
    return true;
}

void RepairWindow::CopyRepaired() {
    const std::string text = review->Repaired();
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void RepairWindow::GoBy(int Step) {
    const long count = long(review->SpotCount());
    if (count == 0 || review->Converted()) {
        return;
    }
    long now = panes->Current();
    // Wraps at both ends: with 5 spots, a step on from 4 gives 10 % 5 = 0, and a step back from 0
    // gives 4 % 5 = 4. Adding count keeps the sum from going negative, which % would pass on. With
    // no current spot, going forward starts at the first and going back at the last.
    now = now < 0 ? (Step > 0 ? 0 : count - 1) : (now + Step + count) % count;
    panes->SetCurrent(now);
}

void RepairWindow::SpotChanged(long Spot) {
    // Skipped when the list is there already, as when the change came from the list itself.
    if (Spot >= 0 && Spot != list->currentIndex().row()) {
        list->setCurrentIndex(spots->index(int(Spot)));
    }
    // The list tells screen readers of its own current row; the panes name
    // the spot they show, and screen readers speak a new name of what has
    // the focus.
    if (Spot >= 0 && !list->hasFocus()) {
        panes->setAccessibleName(SpokenSpot(*review, size_t(Spot)));
    }
}

void RepairWindow::ChooseReading(long Spot, bool ByMouse) {
    const review::Spot spot = review->SpotAt(size_t(Spot));
    // A spot without an undecided word offers no choice, and UndecidedOf must not be asked about
    // it.
    if (spot.undecided < 0) {
        return;
    }
    const review::Undecided word = review->UndecidedOf(spot);
    QMenu menu(this);
    for (size_t i = 0; i < word.repairs.size(); ++i) {
        const auto &[reading, repaired] = word.repairs[i];
        // A single & in a menu text marks a shortcut letter and is not shown; doubled, it appears
        // as itself, so R&D stays R&D.
        QAction *item = menu.addAction(tr("%1, if %2")
                                           .arg(Quoted(repaired), MixUpName(reading))
                                           .replace('&', QLatin1String("&&")));
        item->setCheckable(true);
        item->setChecked(word.chosen == int(i));
        connect(item, &QAction::triggered, this, [this, Spot, i] { Choose(Spot, int(i)); });
    }
    menu.addSeparator();
    QAction *keep = menu.addAction(
        tr("%1, as It Came").arg(Quoted(word.garbled)).replace('&', QLatin1String("&&")));
    keep->setCheckable(true);
    // A choice below zero means the word is left as it came; the others are indexes into its
    // repairs.
    keep->setChecked(word.chosen < 0);
    connect(keep, &QAction::triggered, this, [this, Spot] { Choose(Spot, -1); });
    QRect at = panes->SpotRect(Spot, true);
    // The menu opens at the row in the list if the panes give no place for the spot, or if it was
    // asked for by keyboard from the list.
    if (at.isEmpty() || (!ByMouse && list->hasFocus())) {
        at = list->visualRect(spots->index(int(Spot)));
        menu.exec(list->viewport()->mapToGlobal(at.bottomLeft()));
    } else {
        menu.exec(panes->viewport()->mapToGlobal(at.bottomLeft()));
    }
}

void RepairWindow::Choose(long Spot, int Choice) {
    const int had = review->Choose(size_t(Spot), Choice);
    // The reading in force was picked again: no undo step is made and the redo steps survive.
    if (had == Choice) {
        return;
    }
    // Both ends are kept: going from -1 to 1 stores from -1 and to 1, so Undo and Redo each set
    // their own without looking at other steps.
    undo.push_back({Spot, had, Choice});
    // The undone steps started from a state this choice has left.
    redo.clear();
    dirty = true;
    panes->Refresh();
    spots->Changed(Spot);
    UpdateTitle();
    UpdateActions();
    Announce(SpokenSpot(*review, size_t(Spot)));
}

void RepairWindow::Undo() {
    if (undo.empty()) {
        return;
    }
    const Choice last = undo.back();
    undo.pop_back();
    // Straight to the review: this window's own Choose would record a new step and empty the redo
    // stack.
    review->Choose(size_t(last.spot), last.from);
    redo.push_back(last);
    // Going back is a change too, as the text may have been saved since the choice was made.
    dirty = true;
    panes->Refresh();
    spots->Changed(last.spot);
    // Brings the changed spot into view, which may be far from the current one; the list follows
    // through SpotChanged.
    panes->SetCurrent(last.spot);
    UpdateTitle();
    UpdateActions();
}

void RepairWindow::Redo() {
    if (redo.empty()) {
        return;
    }
    const Choice next = redo.back();
    redo.pop_back();
    // The mirror of Undo: it sets the later reading and puts the step back, leaving any further
    // redo steps in place.
    review->Choose(size_t(next.spot), next.to);
    undo.push_back(next);
    dirty = true;
    panes->Refresh();
    spots->Changed(next.spot);
    panes->SetCurrent(next.spot);
    UpdateTitle();
    UpdateActions();
}

void RepairWindow::closeEvent(QCloseEvent *Event) {
    if (!MayReplace()) {
        Event->ignore();
        return;
    }
    // Accepting the close leads to the window's deletion, so the loader is ended first.
    StopLoading();
    Event->accept();
}

void RepairWindow::dragEnterEvent(QDragEnterEvent *Event) {
    if (Event->mimeData()->hasUrls() || Event->mimeData()->hasText()) {
        Event->acceptProposedAction();
    }
}

void RepairWindow::dropEvent(QDropEvent *Event) {
    const QMimeData *data = Event->mimeData();
    QString file;
    // The first local file wins and any others are left out. Links to elsewhere are passed over,
    // and the dropped text is used if there is one.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()) {
            file = url.toLocalFile();
            break;
        }
    }
    if (file.isEmpty() && !data->hasText()) {
        return;
    }
    Event->acceptProposedAction();
    // Asked after the drop is done, so the peer is not kept waiting.
    QTimer::singleShot(0, this, [this, file, text = data->text()] {
        // The event and its data are gone by now; file and text are copies taken during the drop.
        if (!MayReplace()) {
            return;
        }
        if (!file.isEmpty()) {
            OpenFile(file);
        } else {
            ShowText(text, tr("Dropped text"));
        }
    });
}
