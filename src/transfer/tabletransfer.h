#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <future>
#include <list>

class QEvent;
class QImage;
class QWidget;
struct RepairLookup;

// What the table's transfers need of the window that shows the table.
class TransferSite {
public:
    // The selected code, -1 for none.
    virtual int SelectedCode() const = 0;
    // Selects Code as picking its cell would.
    virtual void SelectCode(int Code) = 0;
    // The table picture as painted, for a drag's look.
    virtual const QImage &PaintedTable() = 0;
    // Tells screen readers Message, as the table's description.
    virtual void Tell(const QString &Message) = 0;
    // Opens a repair window with Text; an empty one for none.
    virtual void OpenRepairWindow(const QString &Text) = 0;

protected:
    ~TransferSite() = default;
};

// The table's copy menu, the drag of its selected character, and the
// look-up of text dropped on it or pasted: a character selected, or a
// garbled text explained and offered repaired in the menu.
class TableTransfer : public QObject {
    Q_OBJECT
public:
    // Table is the widget over the table picture, whose points are picture
    // points.
    TableTransfer(QWidget *Table, TransferSite &Site);
    ~TableTransfer() override;

    // The Menu key, Shift+F10, or the context menu the platform makes of them.
    static bool OpensMenu(const QEvent *Event);

    // The copy menu, at table point At, or at the selected cell.
    void ShowMenu(const QPoint &At);
    void ShowMenuAtSelection();

    // Looks Text up, dropped at table point At; the clipboard's text, at the
    // selected cell.
    void LookUp(const QString &Text, const QPoint &At);
    void LookUpClipboard();

    // Drags the selected character out of the table.
    void DragSelected();

    // The repaired text the menu offers; empty when the last look-up was
    // of no garbled text.
    QString Repaired() const { return repaired; }

private:
    void Say(const QString &Message, const QPoint &At);
    void Show(const RepairLookup &Found, const QPoint &At);

    QWidget *table;
    TransferSite &site;
    QString repaired;
    QString lookedUp;  // the text whose repair the menu offers
    // Which look-up is the latest: a slow repair of an earlier one is dropped.
    quint64 lookUps = 0;
    std::list<std::future<void>> repairs;
};
