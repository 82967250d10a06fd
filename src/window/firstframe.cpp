#include "window/firstframe.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <vector>

namespace {

// One per window, so that the tasks run in the order they were given.
class FirstFrameWatcher : public QObject {
public:
    static constexpr const char *Name = "FirstFrameWatcher";

    explicit FirstFrameWatcher(QWidget *Window) : QObject(Window) {
        setObjectName(QLatin1String(Name));
        Window->installEventFilter(this);
    }

    void Add(std::function<void()> Then) { tasks.push_back(std::move(Then)); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        if (Event->type() == QEvent::Paint) {
            Watched->removeEventFilter(this);
            // The frame reaches the display once this paint has been flushed,
            // which happens before the next turn of the event loop.
            QTimer::singleShot(0, this, [this] {
                for (const auto &task : tasks) {
                    task();
                }
                deleteLater();
            });
        }
        return false;
    }

private:
    std::vector<std::function<void()>> tasks;
};

}  // namespace

void AfterFirstFrame(QWidget *Window, std::function<void()> Then) {
    // No Q_OBJECT here, so it is found by its name rather than its type.
    auto *watcher = static_cast<FirstFrameWatcher *>(Window->findChild<QObject *>(
        QLatin1String(FirstFrameWatcher::Name), Qt::FindDirectChildrenOnly));
    if (watcher == nullptr) {
        watcher = new FirstFrameWatcher(Window);
    }
    watcher->Add(std::move(Then));
}

void LogFirstFrame(QWidget *Window) {
    const QString path = qEnvironmentVariable("ISO8859_2_TABLE_FIRST_FRAME_LOG");
    if (path.isEmpty()) {
        return;
    }
    AfterFirstFrame(Window, [path] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QByteArray::number(
                qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
        }
    });
}
