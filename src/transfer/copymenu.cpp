/*
 * Builds a cell's menu afresh for each call and runs it on the spot. Label words the items from
 * the code and form that their handlers later turn into clipboard text, so what an item says and
 * what it copies agree. The look-up and the repair window are left to the caller's functions, and
 * nothing is returned.
 */
#include "transfer/copymenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

#include "codes/copyforms.h"
#include "codes/unicodename.h"
#include "table/toqt.h"

namespace {

struct CopyMenu {
    Q_DECLARE_TR_FUNCTIONS(CopyMenu)
};

QString Label(int Code, CopyForm Form) {
    if (Code < 0) {
        // Handled first, so that codes is never asked about -1; every form then gets the same
        // plain word.
        return CopyMenu::tr("Copy");
    }
    if (Form == CopyForm::Character) {
        // Blanks and control characters by their names.
        const QString spoken = ToQt(codes::SpokenCharacter(Code));
        // A character that is its own spoken form stands bare; one that is spoken by a name has it
        // in brackets, as the name is not what gets copied.
        return spoken == ToQt(codes::CopyText(Code, Form))
                   ? CopyMenu::tr("Copy Character %1").arg(spoken)
                   : CopyMenu::tr("Copy Character (%1)").arg(spoken);
    }
    if (Form == CopyForm::Utf8Bytes) {
        // ASCII is one byte in UTF-8, everything above it more.
        return (Code < 0x80 ? CopyMenu::tr("Copy UTF-8 Byte %1")
                            : CopyMenu::tr("Copy UTF-8 Bytes %1"))
            .arg(ToQt(codes::CopyText(Code, Form)));
    }
    return CopyMenu::tr("Copy %1").arg(ToQt(codes::CopyText(Code, Form)));
}

}  // namespace

void ShowCopyMenu(QWidget *Parent, int Code, const QPoint &Where,
                  const std::function<void()> &LookUp, const QString &Repaired,
                  const std::function<void(bool)> &OpenRepair) {
    QMenu menu(Parent);
    for (const CopyForm form : AllCopyForms) {
        // A menu takes "&" for its shortcut marker.
        QAction *action = menu.addAction(Label(Code, form).replace('&', QLatin1String("&&")));
        action->setEnabled(Code >= 0);
        QObject::connect(action, &QAction::triggered, [Code, form] {
            QGuiApplication::clipboard()->setText(ToQt(codes::CopyText(Code, form)));
        });
    }
    menu.addSeparator();
    QAction *lookUp = menu.addAction(CopyMenu::tr("Look Up Clipboard Text"));
    lookUp->setShortcut(LookUpShortcut);
    QObject::connect(lookUp, &QAction::triggered, LookUp);
    if (!Repaired.isEmpty()) {
        QObject::connect(menu.addAction(CopyMenu::tr("Copy Repaired Text")), &QAction::triggered,
                         [Repaired] { QGuiApplication::clipboard()->setText(Repaired); });
        QObject::connect(menu.addAction(CopyMenu::tr("Open in Repair Window")), &QAction::triggered,
                         [OpenRepair] { OpenRepair(true); });
    }
    menu.addSeparator();
    QObject::connect(menu.addAction(CopyMenu::tr("Repair Text…")), &QAction::triggered,
                     [OpenRepair] { OpenRepair(false); });
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(Where);
}
