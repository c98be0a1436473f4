#include "ui/windows/BoardMenus.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/BoardKeys.h"
#include "ui/ModelBinding.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace zenvara {

namespace {

enum class Kind { Menu, Item, Separator };

// The menu tree in display order; a parent comes before its entries, and a
// menu without a parent stands in the menu bar.
const struct {
    const char* name;
    const char* parent;
    Kind kind;
} Entries[] = {
    {"mgame", nullptr, Kind::Menu},        {"mexit", "mgame", Kind::Item},
    {"moptions", nullptr, Kind::Menu},     {"mansconfirm", "moptions", Kind::Menu},
    {"mconon", "mansconfirm", Kind::Item}, {"mconoff", "mansconfirm", Kind::Item},
    {"md2", "moptions", Kind::Separator},  {"msound", "moptions", Kind::Menu},
    {"mson", "msound", Kind::Item},        {"md3", "msound", Kind::Separator},
    {"msoff", "msound", Kind::Item},       {"md4", "moptions", Kind::Separator},
    {"mbso", "moptions", Kind::Menu},      {"mtr1", "mbso", Kind::Item},
    {"md5", "mbso", Kind::Separator},      {"mtr2", "mbso", Kind::Item},
    {"mhelp", nullptr, Kind::Menu},        {"minfo", "mhelp", Kind::Item},
};

void bindAction(QAction& action, const QString& name, ModelBinding& binding) {
    action.setObjectName(name);
    binding.bind(name, [&action](const ControlView& view) {
        action.setText(view.text);
        action.setEnabled(view.enabled);
    });
}

} // namespace

void buildBoardMenus(QMenuBar& bar, ModelBinding& binding, Game& game) {
    QHash<QString, QMenu*> menus;
    for (const auto& entry : Entries) {
        const QString name = QString::fromLatin1(entry.name);
        QMenu* parent = entry.parent ? menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        switch (entry.kind) {
        case Kind::Menu: {
            QMenu* menu = parent ? parent->addMenu(QString()) : bar.addMenu(QString());
            menu->setObjectName(name);
            bindAction(*menu->menuAction(), name, binding);
            menus.insert(name, menu);
            break;
        }
        case Kind::Item: {
            QAction* item = parent->addAction(QString());
            bindAction(*item, name, binding);
            item->setShortcut(menuItemShortcut(name));
            QObject::connect(item, &QAction::triggered, parent, [&game, name] { game.click(name); });
            break;
        }
        case Kind::Separator:
            parent->addSeparator()->setObjectName(name);
            break;
        }
    }
}

} // namespace zenvara
