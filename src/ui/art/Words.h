// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words the artwork draws, kept in one place because the screen reader
// descriptions of the same pictures say them too.

#include <QString>
#include <QStringList>

namespace zenvara::art {

// The letter of answer 1 to 4 (A to D) as the panels and the poll chart show it.
inline QString answerLetter(int answer) {
    static const QStringList letters{"أ", "ب", "ج", "د"};
    return letters.at(answer - 1);
}

// The prize of ladder step 1 to 15 as the ladder shows it.
inline QString ladderPrize(int step) {
    static const QStringList prizes{"مائة جنيه",   "200 جنيه",    "300 جنيه",      "500 جنيه",
                                    "الف جنيه",    "2000 جنيه",   "4000 جنيه",     "8000 جنيه",
                                    "16000 جنيه",  "32000 حنيه",  "64000 جنيه",    "125000 جنيه",
                                    "250000 جنيه", "500000 جنيه", "مـلـيــون جنيه"};
    return prizes.at(step - 1);
}

inline QString finalAnswerQuestion() {
    return QStringLiteral("هل هذه إجابتك النهائية؟");
}

inline QString rightAnswerWords() {
    return QStringLiteral("إجابة صحيحة");
}

inline QString wrongAnswerWords() {
    return QStringLiteral("إجابة خاطئة");
}

} // namespace zenvara::art
