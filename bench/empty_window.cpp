// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors for start-up: an empty Qt Widgets window of the board's size and
// nothing else, traced like the game (see ui/StartupTrace.h). With --text the
// window shows one line of Arabic text in the system's font instead: the
// floor for a window with any text in it, which has to read the system's font
// configuration before its first frame, as every program showing text does.
// With --menus as well, a menu bar of three menus lies above the text: the
// floor for a window with menus, whose menu bar first asks the desktop's
// session bus whether the desktop shows menus itself.
// Usage: empty_window [--text [--menus]]
#include "platform/StartupTrace.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const bool withMenus = withText && argc > 2 && std::strcmp(argv[2], "--menus") == 0;
    QApplication app(argc, argv);
    zenvara::traceStartupIfAsked();
    QWidget window;
    window.setFixedSize(619, 499);
    if (withText) {
        auto* layout = new QVBoxLayout(&window);
        if (withMenus) {
            auto* menus = new QMenuBar;
            for (const char16_t* title : {u"اللعبة", u"الصوت", u"مساعدة"})
                menus->addMenu(QString::fromUtf16(title))->addAction(QStringLiteral("…"));
            layout->setMenuBar(menus);
        }
        layout->addWidget(new QLabel(QStringLiteral(u"المادة والكتلة والحجم والكثافة")));
    }
    window.show();
    return QApplication::exec();
}
