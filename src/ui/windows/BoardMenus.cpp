// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BoardMenus.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/BoardKeys.h"
#include "ui/ModelBinding.h"
#include "ui/Fonts.h"
#include "ui/art/ArtKit.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

namespace zenvara {

namespace {

// Builds the board's menus from one table and ties them to the model and the game. buildBoardMenus
// goes through the table once, making each menu, item or separator under a parent made earlier.
// Texts and enabled states come in through the ModelBinding, and a triggered item goes out as
// Game::click with its control. Menus and items are created with empty texts, which the binding's
// callbacks fill.
enum class Kind { Menu, Item, Separator };

// The menu tree in display order; a parent comes before its entries, and a
// menu without a parent stands in the menu bar. Separators are no controls of
// the model: they carry only their names.
const struct {
    // Rows for menus and items must have one: buildBoardMenus reads it there without a check.
    std::optional<Control> control; // none for a separator
    const char* separator;
    // Must name a menu from an earlier row. Only a menu may go without, as items and separators
    // are added to their parent unchecked.
    std::optional<Control> parent;
    Kind kind;
} Entries[] = {
    {Control::mgame, nullptr, {}, Kind::Menu},
    {Control::mexit, nullptr, Control::mgame, Kind::Item},
    {Control::moptions, nullptr, {}, Kind::Menu},
    {Control::mansconfirm, nullptr, Control::moptions, Kind::Menu},
    {Control::mconon, nullptr, Control::mansconfirm, Kind::Item},
    {Control::mconoff, nullptr, Control::mansconfirm, Kind::Item},
    {{}, "md2", Control::moptions, Kind::Separator},
    {Control::msound, nullptr, Control::moptions, Kind::Menu},
    {Control::mson, nullptr, Control::msound, Kind::Item},
    {{}, "md3", Control::msound, Kind::Separator},
    {Control::msoff, nullptr, Control::msound, Kind::Item},
    {{}, "md4", Control::moptions, Kind::Separator},
    {Control::mbso, nullptr, Control::moptions, Kind::Menu},
    {Control::mtr1, nullptr, Control::mbso, Kind::Item},
    {{}, "md5", Control::mbso, Kind::Separator},
    {Control::mtr2, nullptr, Control::mbso, Kind::Item},
    {Control::mhelp, nullptr, {}, Kind::Menu},
    {Control::minfo, nullptr, Control::mhelp, Kind::Item},
};

// The board's colours: white on the stage's navy, the lit item in gold.
QPalette boardMenuPalette() {
    using namespace art;
    // Starting from the application's palette leaves every role not set below as the desktop has
    // it.
    QPalette colours = QApplication::palette();
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(ground, colour::navy);
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(text, Qt::white);
        // This must follow the line above, which sets the colour for all groups, the disabled one
        // included.
        colours.setColor(QPalette::Disabled, text, colour::steel);
    }
    colours.setColor(QPalette::Highlight, colour::gold);
    colours.setColor(QPalette::HighlightedText, colour::night);
    // Light, Midlight and Mid go down in steps, for styles that shade raised and sunken edges with
    // them.
    colours.setColor(QPalette::Light, QColor(40, 62, 160));
    colours.setColor(QPalette::Midlight, QColor(30, 48, 136));
    colours.setColor(QPalette::Mid, QColor(22, 34, 110));
    colours.setColor(QPalette::Dark, colour::night);
    colours.setColor(QPalette::Shadow, Qt::black);
    return colours;
}

// The callback holds the action by reference, so the action must live as long as the binding may
// call it. Only text and enabled state are taken from the view; its visibility is not applied.
void bindAction(QAction& action, Control control, ModelBinding& binding) {
    action.setObjectName(controlName(control));
    binding.bind(control, [&action](const ControlView& view) {
        action.setText(view.text);
        action.setEnabled(view.enabled);
    });
}

} // namespace

QFont boardMenuFont(double zoom) {
    QFont font = QApplication::font("QMenu");
    font.setFamilies(boardFontFamilies());
    font.setBold(true);
    // Scales the application's own menu size, so 10 points at a zoom of 1.5 become 15.
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

void buildBoardMenus(QMenuBar& bar, ModelBinding& binding, Game& game) {
    bar.setPalette(boardMenuPalette());
    bar.setFont(boardMenuFont(1));
    QHash<Control, QMenu*> menus;
    for (const auto& entry : Entries) {
        // Looks up the menu made by an earlier row: mconon finds mansconfirm, which was itself put
        // under moptions. A parent listed too late would give null here.
        QMenu* parent = entry.parent ? menus.value(*entry.parent) : nullptr;
        switch (entry.kind) {
        case Kind::Menu: {
            const Control control = *entry.control;
            QMenu* menu = parent ? parent->addMenu(QString()) : bar.addMenu(QString());
            menu->setObjectName(controlName(control));
            // A popup menu is a window of its own, and Qt does not by default pass a parent's
            // palette and font on to windows, so each menu gets them itself.
            menu->setPalette(boardMenuPalette());
            menu->setFont(boardMenuFont(1));
            // A menu's title and enabled state belong to its menuAction, so menus are bound in the
            // same way as items.
            bindAction(*menu->menuAction(), control, binding);
            menus.insert(control, menu);
            break;
        }
        case Kind::Item: {
            const Control control = *entry.control;
            QAction* item = parent->addAction(QString());
            bindAction(*item, control, binding);
            item->setShortcut(menuItemShortcut(control));
            // The control is captured by value, as it ends with this pass of the loop, but the
            // game by reference, so it must outlive the menus. With the parent menu as context,
            // the connection ends when that menu is destroyed.
            QObject::connect(item, &QAction::triggered, parent, [&game, control] { game.click(control); });
            break;
        }
        case Kind::Separator:
            parent->addSeparator()->setObjectName(QString::fromLatin1(entry.separator));
            break;
        }
    }
}

} // namespace zenvara
