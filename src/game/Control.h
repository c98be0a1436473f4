// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <optional>

namespace zenvara {

// Every control of the game's windows, by its designed name, in the order the
// windows are designed. An array's elements are enumerators of their own:
// Imamo1 is the control named "Imamo(1)", Lblg0 the one named "Lblg(0)".
enum class Control : quint8 {
    // The board.
    FrmBoard2,
    Imaquest,
    LblQuestion,
    Imaansa,
    Imaansb,
    Imaansc,
    Imaansd,
    Lbla,
    Lblb,
    Lblc,
    Lbld,
    Imamo1,
    Imamo2,
    Imamo3,
    Imamo4,
    Imamo5,
    Imamo6,
    Imamo7,
    Imamo8,
    Imamo9,
    Imamo10,
    Imamo11,
    Imamo12,
    Imamo13,
    Imamo14,
    Imamo15,
    Ima5050,
    Imapaf,
    Imaata,
    Imacorrect,
    Imaincorrect,
    Imafa,
    Imano,
    Imayes,
    LblQuit,
    Imapafper,
    Lblpafout,
    Lblpafin,
    Imagraph,
    Lblcola,
    Lblcolb,
    Lblcolc,
    Lblcold,
    Lblg0,
    Lblg1,
    Lblg2,
    Lblg3,
    ImaWW,
    Label4,
    Label1,
    Label2,
    Label3,
    Label5,
    // The board's menus.
    mgame,
    mexit,
    moptions,
    mansconfirm,
    mconon,
    mconoff,
    msound,
    mson,
    msoff,
    mbso,
    mtr1,
    mtr2,
    mhelp,
    minfo,
    // The backdrop.
    Form1,
    // The message dialog.
    FrmMsgbox,
    Imatype,
    Lblmsg,
    CmdYes,
    CmdOK,
    CmdNo,
    // The information dialog.
    FrmHelp,
    LblInfo,
    Line1,
    Lblno,
    CmdPre,
    CmdNext,
};

inline constexpr int ControlCount = int(Control::CmdNext) + 1;

// The control's designed name, as windows name their widgets: "Imamo(3)".
QString controlName(Control control);
// The control a designed name names; none for a name that is no control.
std::optional<Control> controlNamed(QStringView name);

// The elements of the board's arrays and rows of controls. Each takes an
// index in the range its comment gives.
constexpr Control ladderStep(int step) { // Imamo(1) to Imamo(15)
    return Control(int(Control::Imamo1) + step - 1);
}
constexpr Control percentLabel(int column) { // Lblg(0) to Lblg(3)
    return Control(int(Control::Lblg0) + column);
}
constexpr Control pollColumn(int column) { // Lblcola to Lblcold: 0 to 3
    return Control(int(Control::Lblcola) + column);
}
constexpr Control answerPanel(int answer) { // Imaansa to Imaansd: 1 = A to 4 = D
    return Control(int(Control::Imaansa) + answer - 1);
}
constexpr Control answerLabel(int answer) { // Lbla to Lbld: 1 = A to 4 = D
    return Control(int(Control::Lbla) + answer - 1);
}

// The answer, 1 = A to 4 = D, whose panel or label `control` is; 0 for any
// other control.
constexpr int answerOf(Control control) {
    const int c = int(control);
    if (c >= int(Control::Imaansa) && c <= int(Control::Imaansd))
        return c - int(Control::Imaansa) + 1;
    if (c >= int(Control::Lbla) && c <= int(Control::Lbld))
        return c - int(Control::Lbla) + 1;
    return 0;
}
constexpr bool isAnswerLabel(Control control) {
    return control >= Control::Lbla && control <= Control::Lbld;
}
// The step, 1 to 15, of a control of the ladder; 0 for any other control.
constexpr int stepOf(Control control) {
    return control >= Control::Imamo1 && control <= Control::Imamo15 ? int(control) - int(Control::Imamo1) + 1
                                                                     : 0;
}

inline size_t qHash(Control control, size_t seed = 0) noexcept {
    return ::qHash(int(control), seed);
}

} // namespace zenvara

Q_DECLARE_METATYPE(zenvara::Control)
