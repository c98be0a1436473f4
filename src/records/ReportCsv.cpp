// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ReportCsv.h"

#include "records/ResultsSchema.h"

#include <QStringList>

namespace zenvara {

namespace {

// One field, quoted where it must be. A text that a spreadsheet would take
// for a formula gets a leading apostrophe, so a question's text never runs.
QString field(QString text) {
    // Only the first character counts. The apostrophe goes in before the quoting below, so it ends
    // up inside the quotes: =A1,B1 becomes "'=A1,B1".
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(u'\'');
    // Quotes inside the text are doubled, so say "hi" becomes "say ""hi""". A line break stays
    // within its quoted field and does not end the row.
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

// 1 to 4 become A to D; any other number, such as the 0 of an unanswered question, leaves the
// field empty.
QString letter(int answer) {
    return answer >= 1 && answer <= 4 ? QString(QChar(u'A' + answer - 1)) : QString();
}

// The names must stay in the order of the values in resultsCsv's `row`, since nothing else ties
// the two together.
const char* const Header = "account,machine,game,game_started,bank,bank_fingerprint,level,question,answer_a,"
                           "answer_b,answer_c,answer_d,correct,chosen,right,seconds,fifty_fifty,friend_call,"
                           "audience_poll,game_end,game_amount";

} // namespace

// Rows follow the order of `games`, and each repeats its game's columns. A game without questions
// adds no row; an empty list still gives the header.
QByteArray resultsCsv(const QList<PlayedGame>& games) {
    QString csv = QStringLiteral("\uFEFF") + QLatin1String(Header) + QStringLiteral("\r\n");
    for (const PlayedGame& game : games) {
        const QString end = game.end ? ResultsSchema::endName(int(*game.end)) : QStringLiteral("cut-off");
        for (const AskedQuestion& q : game.questions) {
            // Without a choice both `chosen` and `right` stay empty, so an unanswered question is
            // not read as a wrong one. Its time is still written: 12340 ms gives 12.3.
            const QStringList row = {
                field(game.account),
                field(game.machine),
                QString::number(game.id),
                game.started.toString(Qt::ISODate),
                field(game.bankName),
                field(game.bankFingerprint),
                QString::number(q.level),
                field(q.question),
                field(q.answers[0]),
                field(q.answers[1]),
                field(q.answers[2]),
                field(q.answers[3]),
                letter(q.correct),
                letter(q.chosen),
                q.chosen == 0 ? QString() : QString::number(int(q.chosen == q.correct)),
                QString::number(double(q.milliseconds) / 1000.0, 'f', 1),
                QString::number(int(q.fiftyFifty)),
                QString::number(int(q.friendCall)),
                QString::number(int(q.audiencePoll)),
                end,
                field(game.amount),
            };
            csv += row.join(u',') + QStringLiteral("\r\n");
        }
    }
    return csv.toUtf8();
}

} // namespace zenvara
