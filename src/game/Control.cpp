// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Control.h"

#include <iterator>

namespace zenvara {

namespace {

// The designed names, in the order of the enumeration.
constexpr const char* Names[] = {
    "FrmBoard2",   "Imaquest",   "LblQuestion",  "Imaansa",   "Imaansb",   "Imaansc",   "Imaansd",
    "Lbla",        "Lblb",       "Lblc",         "Lbld",      "Imamo(1)",  "Imamo(2)",  "Imamo(3)",
    "Imamo(4)",    "Imamo(5)",   "Imamo(6)",     "Imamo(7)",  "Imamo(8)",  "Imamo(9)",  "Imamo(10)",
    "Imamo(11)",   "Imamo(12)",  "Imamo(13)",    "Imamo(14)", "Imamo(15)", "Ima5050",   "Imapaf",
    "Imaata",      "Imacorrect", "Imaincorrect", "Imafa",     "Imano",     "Imayes",    "LblQuit",
    "Imapafper",   "Lblpafout",  "Lblpafin",     "Imagraph",  "Lblcola",   "Lblcolb",   "Lblcolc",
    "Lblcold",     "Lblg(0)",    "Lblg(1)",      "Lblg(2)",   "Lblg(3)",   "ImaWW",     "Label4",
    "Label1",      "Label2",     "Label3",       "Label5",    "mgame",     "mexit",     "moptions",
    "mansconfirm", "mconon",     "mconoff",      "msound",    "mson",      "msoff",     "mbso",
    "mtr1",        "mtr2",       "mhelp",        "minfo",     "Form1",     "FrmMsgbox", "Imatype",
    "Lblmsg",      "CmdYes",     "CmdOK",        "CmdNo",     "FrmHelp",   "LblInfo",   "Line1",
    "Lblno",       "CmdPre",     "CmdNext",
};
// Checks the count only: two names swapped in the table would still compile and be given to the
// wrong controls.
static_assert(std::size(Names) == ControlCount, "one name for every control");

} // namespace

// The enumerator's number is the index into the table, so Control::Imamo3, number 13, gives
// "Imamo(3)".
QString controlName(Control control) {
    return QString::fromLatin1(Names[int(control)]);
}

// Searches the table from the start and compares whole names with case: "Imamo(3)" is found at
// index 13 and becomes Control::Imamo3, while "Imamo3" and "imamo(3)" find nothing.
std::optional<Control> controlNamed(QStringView name) {
    for (int c = 0; c < ControlCount; ++c) {
        if (name == QLatin1String(Names[c]))
            return Control(c);
    }
    // An empty or unknown name ends here, so callers must test the result before using it.
    return std::nullopt;
}

} // namespace zenvara
