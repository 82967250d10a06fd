#pragma once

#include <QMainWindow>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "files/filestamp.h"

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;
class SpotList;
class TextPanes;

namespace review {
class Review;
}

// The repair window: a garbled text or file opened, pasted or dropped,
// shown as it came beside its repair with every spot the repair changed,
// the words it left undecided offered to be chosen, and saved whole.
class RepairWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit RepairWindow(QWidget *Parent = nullptr);
    ~RepairWindow() override;

    // Opens Path, or shows Text (named Name), in place of what is shown.
    void OpenFile(const QString &Path);
    void ShowText(const QString &Text, const QString &Name);

    // The status line, as a user reads it.
    QString Status() const;

    // Opens a repair window of its own for Path (an empty one for none).
    static RepairWindow *OpenWindow(const QString &Path = QString());

protected:
    void closeEvent(QCloseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    void Start(std::function<void(review::Review &, const std::atomic<bool> &)> Load,
               const QString &Name, qint64 Size);
    void Poll();
    void Finish();
    void Cancel();
    void StopLoading();
    // Whether what is shown may go: saved, or the user lets it.
    bool MayReplace();
    void SetStatus(const QString &Text, bool Error = false);
    void Announce(const QString &Text);
    void UpdateTitle();
    void UpdateActions();

    void Open();
    void Paste();
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString &Path, bool Replace);
    void CopyRepaired();
    void GoBy(int Step);
    void ChooseReading(long Spot, bool ByMouse);
    void Choose(long Spot, int Choice);
    void Undo();
    void Redo();
    void SpotChanged(long Spot);

    std::shared_ptr<review::Review> review;
    std::thread loader;
    std::atomic<bool> cancelled{false};
    QTimer *poll;
    QString path;  // the file shown; empty for a pasted or dropped text
    QString name;
    FileStamp stamp;
    qint64 size = 0;
    int polls = 0;
    bool dirty = false;
    bool failed = false;
    struct Choice {
        long spot;
        int from;
        int to;
    };
    std::vector<Choice> undo;
    std::vector<Choice> redo;

    QLabel *status;
    QProgressBar *progress;
    QPushButton *cancel;
    TextPanes *panes;
    SpotList *spots;
    QListView *list;
    QAction *saveAction;
    QAction *saveAsAction;
    QAction *copyAction;
    QAction *undoAction;
    QAction *redoAction;
    QAction *nextAction;
    QAction *previousAction;
};
