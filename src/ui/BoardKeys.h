#pragma once

#include <QKeySequence>
#include <QString>

class QKeyEvent;

namespace zenvara {

// A key of the board stands for the pointer on one control: a click on it,
// after a move over it where `pointFirst` says so (the answers, so that the
// answer taken shows lit during the final-answer prompt as it does under the
// pointer). The game's own handlers and guards decide what the click does.
struct KeyClick {
    QString control; // empty: the key is not one of the board's
    bool pointFirst = false;
};

// The board control a key clicks. The answers take the digits 1 to 4 of any
// script, on the main keys or the keypad; the final-answer prompt takes
// Enter (Yes) and Escape (No); the lifelines F2 to F4 in the order they
// stand on the board; the walk-away F5. None uses Alt, so none meets a menu.
KeyClick boardKeyClick(const QKeyEvent& event);

// The shortcut of a menu item, by item name; empty for an item without one.
QKeySequence menuItemShortcut(const QString& item);

} // namespace zenvara
