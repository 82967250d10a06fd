#include "window/accessibility.h"

#include <QAccessibleWidget>

#include "window/tableaccessible.h"
#include "window/tableimage.h"

namespace {

const char HiddenProperty[] = "hiddenFromScreenReaders";

bool IsHidden(const QObject *Object) {
    return Object->property(HiddenProperty).toBool();
}

// A widget whose hidden children are left out of its accessible children.
class FilteredContainer : public QAccessibleWidget {
public:
    FilteredContainer(QWidget *Widget, QAccessible::Role Role) : QAccessibleWidget(Widget, Role) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface *child(int Index) const override {
        const QList<QWidget *> children = Children();
        return Index >= 0 && Index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[Index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *Child) const override {
        return Child == nullptr ? -1 : int(Children().indexOf(Child->object()));
    }

private:
    QList<QWidget *> Children() const {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child != nullptr && !child->isWindow() && !IsHidden(child)) {
                shown.append(child);
            }
        }
        return shown;
    }
};

// Interfaces are made once and kept, often before the children exist, so
// containers filter their children whenever asked. Only the main window and
// its own frames filter; the print dialog's frames keep Qt's interface.
QAccessibleInterface *Factory(const QString &ClassName, QObject *Object) {
    if (ClassName == QLatin1String("OutlineShape")) {
        return new TableAccessible(static_cast<OutlineShape *>(Object));
    }
    if (ClassName == QLatin1String("TForm1")) {
        return new FilteredContainer(static_cast<QWidget *>(Object), QAccessible::Client);
    }
    if (ClassName == QLatin1String("QGroupBox") && Object->parent() != nullptr &&
        Object->parent()->inherits("TForm1")) {
        return new FilteredContainer(static_cast<QWidget *>(Object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

void HideFromScreenReaders(QWidget *Widget) {
    Widget->setProperty(HiddenProperty, true);
}
