#pragma once

#include <QAccessibleWidget>
#include <QList>

class OutlineShape;

// The table as screen readers see it: a 16 x 16 table of 256 cells, each
// named by its character and decimal code, the selected one marked selected.
// Keyboard focus never enters the table, so a new selection is announced
// through its cell (see AnnounceSelection).
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(OutlineShape *Shape);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int Index) const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QAccessibleInterface *childAt(int X, int Y) const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int Row, int Column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    OutlineShape *Shape() const;

private:
    // Made on first use and kept, so each cell has one lasting identity.
    mutable QList<QAccessible::Id> cells;
};

// Tells screen readers that the selection went from Old to New (codes, -1
// for none) while the keyboard focus stays where it is.
void AnnounceSelection(OutlineShape *Shape, int Old, int New);
