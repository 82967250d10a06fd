/*
 * Presents the character table to screen readers as a grid of cells, one for each code. The table
 * makes a cell's interface when it is first asked for, registers it with QAccessible and keeps its
 * id, so later requests give the same object. Cells hold no state but their code: position,
 * selection and visibility are worked out from it and from the OutlineShape at each query.
 * AnnounceSelection uses those same cells to report a change of selection as events.
 */
#include "window/tableaccessible.h"

#include "codes/unicodename.h"
#include "table/hittest.h"
#include "table/layout.h"
#include "table/toqt.h"
#include "window/tableimage.h"

namespace {

// The grid has as many rows as columns, so GridColumns serves for both here and in the row checks
// below.
constexpr int CellCount = GridColumns * GridColumns;

// One cell of the table. It has no QObject of its own, so its window and validity are those of the
// table, whose pointer it keeps; it must not outlive the table.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(TableAccessible *Table, int Code) : owner(Table), code(Code) {}

    bool isValid() const override { return owner->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return owner->window(); }
    QAccessibleInterface *parent() const override { return owner; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text Type) const override {
        switch (Type) {
            case QAccessible::Name:
                return ToQt(codes::CellName(code));
            case QAccessible::Description:
                return ToQt(codes::SpokenDetails(code));
            default:
                return {};
        }
    }

    // CellZone is in the shape's own coordinates, while screen readers expect screen coordinates;
    // only the corner needs mapping, the size stays.
    QRect rect() const override {
        const QRect zone = CellZone(code);
        return {owner->Shape()->mapToGlobal(zone.topLeft()), zone.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        state.invisible = owner->state().invisible;
        return state;
    }

    // The result travels as a void pointer, so the cast to the exact interface has to be made
    // here: with two base classes, the second may lie at another address than this.
    void *interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return owner->Shape()->Selected() == code; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // Codes run along the rows: with 16 columns, code 65 is in column 1 (65 % 16) of row 4 (65 /
    // 16), counted from 0. cellAt does the reverse.
    int columnIndex() const override { return code % GridColumns; }
    int rowIndex() const override { return code / GridColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return owner; }

    int Code() const { return code; }

private:
    TableAccessible *owner;
    int code;
};

}  // namespace

TableAccessible::TableAccessible(OutlineShape *Shape)
    : QAccessibleWidget(Shape, QAccessible::Table) {}

// The registered cells belong to QAccessible and point back to this table, so they are removed
// here along with it.
TableAccessible::~TableAccessible() {
    for (QAccessible::Id id : std::as_const(cells)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// The constructor takes nothing but an OutlineShape, which is what makes the static_cast right.
OutlineShape *TableAccessible::Shape() const {
    return static_cast<OutlineShape *>(widget());
}

int TableAccessible::childCount() const {
    return CellCount;
}

// Id 0 stands for a cell not made yet. The list is sized at the first valid request, and each cell
// is registered at its own first request, so a table no screen reader visits makes none.
QAccessibleInterface *TableAccessible::child(int Index) const {
    if (Index < 0 || Index >= CellCount) {
        return nullptr;
    }
    if (cells.isEmpty()) {
        cells.resize(CellCount, 0);
    }
    if (cells[Index] == 0) {
        auto *self = const_cast<TableAccessible *>(this);
        cells[Index] = QAccessible::registerAccessibleInterface(new CellAccessible(self, Index));
    }
    return QAccessible::accessibleInterface(cells[Index]);
}

// An interface that is no cell, or a cell of another table, gives -1.
int TableAccessible::indexOfChild(const QAccessibleInterface *Child) const {
    const auto *cell = dynamic_cast<const CellAccessible *>(Child);
    return cell != nullptr && cell->parent() == this ? cell->Code() : -1;
}

QAccessibleInterface *TableAccessible::childAt(int X, int Y) const {
    const QPoint at = Shape()->mapFromGlobal(QPoint(X, Y));
    // Where the point lies on no cell CodeAt gives a negative code, which child turns into null.
    return child(CodeAt(at.x(), at.y()));
}

void *TableAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(Type);
}

// Row and Column are checked separately because an excess column would otherwise land in the next
// row: row 0, column 16 would come out as code 16, the first cell of row 1.
QAccessibleInterface *TableAccessible::cellAt(int Row, int Column) const {
    if (Row < 0 || Row >= GridColumns || Column < 0 || Column >= GridColumns) {
        return nullptr;
    }
    return child(Row * GridColumns + Column);
}

int TableAccessible::selectedCellCount() const {
    return Shape()->Selected() < 0 ? 0 : 1;
}

QList<QAccessibleInterface *> TableAccessible::selectedCells() const {
    const int code = Shape()->Selected();
    // At most one code is selected, so the list holds one cell or none.
    return code < 0 ? QList<QAccessibleInterface *>{} : QList{child(code)};
}

// The number strips above and beside the grid count from 1.
QString TableAccessible::columnDescription(int Column) const {
    return QString::number(Column + 1);
}

QString TableAccessible::rowDescription(int Row) const {
    return QString::number(Row + 1);
}

int TableAccessible::columnCount() const {
    return GridColumns;
}

int TableAccessible::rowCount() const {
    return GridColumns;
}

void AnnounceSelection(OutlineShape *Shape, int Old, int New) {
    // Without a screen reader at work, nothing is built or sent.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(Shape);
    // The old cell is reported before the new one. Going from 65 to -1 sends the removal for 65,
    // no addition, and then the focus event for the table itself.
    if (Old >= 0) {
        QAccessibleEvent removed(table->child(Old), QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&removed);
    }
    if (New >= 0) {
        QAccessibleEvent added(table->child(New), QAccessible::SelectionAdd);
        QAccessible::updateAccessibility(&added);
    }
    // Screen readers speak what gets the focus; a selection change they
    // ignore while the entry box has the keyboard focus. Without a selection
    // the table speaks for itself: its description says so.
    QAccessibleEvent focus(New >= 0 ? table->child(New) : table, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
