// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ReportHtml.h"

#include <algorithm>

namespace zenvara {

namespace {

// Turns the figures of a report into one HTML page, built in memory as a growing string.
// reportHtml() writes the head and the totals, then appends the pupils' table, the chart of end
// levels, the chart of right answers and the questions' table. Each section builds its own piece
// from the same read-only figures. The last two are tied together: both number a question by its
// place in the figures' list, so they must walk that list in the same order.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString number(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals);
}

// Rounds to a whole percent: a share of 2/3 is 66.67 and gives "67%".
QString percent(double share) {
    return QString::number(qRound(share * 100)) + u'%';
}

// How games ended, in GameEnd's order and then the games cut off.
const struct {
    // The names are UTF-8 and the colours plain ASCII, and endLevelsChart() decodes each
    // accordingly. A row's place is also the second index into the figures' endLevels, so moving a
    // row would give its games another colour and legend text.
    const char* name;
    const char* colour;
} EndKinds[] = {
    {"إجابة خاطئة", "#c0392b"},    {"انسحاب", "#e67e22"}, {"فوز", "#27ae60"},
    {"إغلاق البرنامج", "#7f8c8d"}, {"انقطاع", "#bdc3c7"},
};

// Must stay ASCII, as reportHtml() decodes it as Latin-1. Drawings are set back to left-to-right
// inside the right-to-left page, so that text-anchor "end" still means the right edge of a text,
// which shareRightChart() counts on.
const char* const Style = R"(
body { font-family: "Amiri", "Noto Naskh Arabic", "DejaVu Sans", serif; margin: 2em; color: #1a1a2e; }
h1 { color: #2c1a6b; border-bottom: 3px solid #d4a017; padding-bottom: .3em; }
h2 { color: #2c1a6b; margin-top: 1.6em; }
table { border-collapse: collapse; width: 100%; margin: .5em 0; }
th, td { border: 1px solid #b8b8d0; padding: .3em .6em; text-align: right; vertical-align: middle; }
th { background: #2c1a6b; color: #fff; }
tr:nth-child(even) td { background: #f3f1fa; }
td.num { text-align: center; }
.note { color: #555; font-size: .9em; }
.skipped { border: 2px solid #c0392b; padding: .5em 1em; background: #fdf0ee; }
.legend span { display: inline-block; margin-inline-end: 1.2em; }
.legend i { display: inline-block; width: .9em; height: .9em; margin-inline-end: .3em; vertical-align: middle; }
figure { margin: 1em 0; page-break-inside: avoid; }
svg { direction: ltr; }
svg text { font-family: inherit; }
@media print { body { margin: 0; } h2 { page-break-after: avoid; } tr { page-break-inside: avoid; } }
)";

// A section's heading and the start of its table, up to the first row.
QString tableStart(const QString& heading, const QStringList& columns) {
    // The separator closes one cell and opens the next, so the outer pair of th tags completes the
    // row for any number of columns. The caller appends the rows and closes tbody and table.
    return QStringLiteral("<h2>%1</h2><table><thead><tr><th>").arg(heading) +
           columns.join(QStringLiteral("</th><th>")) + QStringLiteral("</th></tr></thead><tbody>");
}

// The start of a chart; `name` is its id or class attribute.
QString svgStart(const QString& name, int width, int height) {
    // Each arg() fills every place with its number, so the width and height serve both the size
    // and the viewBox, and one unit of the drawing is one pixel.
    return QStringLiteral("<svg %1 width=\"%2\" height=\"%3\" viewBox=\"0 0 %2 %3\" role=\"img\">")
        .arg(name)
        .arg(width)
        .arg(height);
}

// The level reached in each game, oldest on the right, as right-to-left
// readers read a line of time.
QString progressLine(const QList<int>& progress) {
    constexpr int Width = 180, Height = 40, Pad = 4;
    QString svg = svgStart(QStringLiteral("class=\"progress\""), Width, Height);
    svg +=
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#f8f7fc\" stroke=\"#ddd\"/>")
            .arg(Width)
            .arg(Height);
    QString points;
    const int n = int(progress.size());
    for (int i = 0; i < n; ++i) {
        // The first game sits at the right edge and the last at the left: five games fall at 176,
        // 133, 90, 47 and 4. A single game is centred at 90, as n - 1 would make the division 0 by
        // 0.
        const double x = n == 1 ? Width / 2.0 : Width - Pad - double(i) * (Width - 2 * Pad) / (n - 1);
        // SVG counts y downwards, so a higher level gets a smaller y: level 0 is at 36, level 6 at
        // 23.2 and level 15 at 4.
        const double y = Height - Pad - double(progress[i]) * (Height - 2 * Pad) / 15.0;
        points += QStringLiteral("%1,%2 ").arg(number(x)).arg(number(y));
    }
    svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"#5b2fc9\" stroke-width=\"2\"/>")
               .arg(points.trimmed());
    return svg + QStringLiteral("</svg>");
}

QString pupilsSection(const ReportFigures& f) {
    QString html =
        tableStart(QStringLiteral("التلاميذ"),
                   {QStringLiteral("التلميذ"), QStringLiteral("الألعاب"), QStringLiteral("أعلى مستوى"),
                    QStringLiteral("متوسط المستوى"), QStringLiteral("وسائل المساعدة المستخدمة"),
                    QStringLiteral("التقدم عبر الألعاب (الأقدم يمينًا)")});
    for (const PupilFigures& p : f.pupils) {
        // The drawing from progressLine() goes in as it is, because escaping it would show its
        // tags as text.
        html +=
            QStringLiteral("<tr class=\"pupil\"><td>%1</td><td class=\"num\">%2</td><td class=\"num\">%3</td>"
                           "<td class=\"num\">%4</td><td class=\"num\">%5</td><td>%6</td></tr>")
                .arg(esc(p.account))
                .arg(p.games)
                .arg(p.bestLevel)
                .arg(number(p.meanLevel))
                .arg(p.lifelinesUsed)
                .arg(progressLine(p.progress));
    }
    return html + QStringLiteral("</tbody></table>");
}

// Draws one stacked bar per level, with a piece for each way of ending, and scales all bars to the
// tallest one.
QString endLevelsChart(const ReportFigures& f) {
    constexpr int Width = 640, Height = 240, Bottom = 24, Top = 16, Slot = Width / 15;
    // Starts at 1 so that a report without ended games does not divide by zero below.
    int most = 1;
    // The pieces of a level are stacked, so the scale comes from their sum and not from the
    // largest single count.
    for (const auto& level : f.endLevels) {
        int sum = 0;
        for (int count : level)
            sum += count;
        most = std::max(most, sum);
    }
    QString svg = QStringLiteral("<figure>") + svgStart(QStringLiteral("id=\"end-levels\""), Width, Height);
    // A slot is 640 / 15 = 42 wide and its bar 34, with a gap of 4 on each side. Level 1 starts at
    // x = 602 and level 15 at x = 14.
    for (int level = 1; level <= 15; ++level) {
        // Level 1 on the right.
        const int x = Width - level * Slot + 4;
        // The base line is at 216, and each piece moves y up by its own height before it is drawn,
        // so the next one rests on it.
        double y = Height - Bottom;
        int total = 0;
        for (size_t kind = 0; kind < std::size(EndKinds); ++kind) {
            const int count = f.endLevels[size_t(level)][kind];
            if (count == 0)
                continue;
            total += count;
            // The bars have 240 - 24 - 16 = 200 units to use. With a tallest sum of 10, a count of
            // 3 is 60 high and, as the first piece, starts at y = 156.
            const double h = double(count) * (Height - Bottom - Top) / most;
            y -= h;
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                       .arg(x)
                       .arg(number(y))
                       .arg(Slot - 8)
                       .arg(number(h))
                       .arg(QLatin1String(EndKinds[kind].colour));
        }
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"12\">%3</text>")
                   .arg(x + (Slot - 8) / 2)
                   .arg(Height - 6)
                   .arg(level);
        // By now y is the top of the stack. The tallest bar ends at 16, which leaves the top
        // margin for its total at 13; a level without games gets no total.
        if (total > 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" font-size=\"11\">%3</text>")
                       .arg(x + (Slot - 8) / 2)
                       .arg(number(y - 3))
                       .arg(total);
    }
    // The legend stands outside the drawing, so it follows the page's right-to-left direction and
    // the legend rules in Style.
    svg += QStringLiteral("</svg><figcaption class=\"legend\">");
    for (const auto& kind : EndKinds)
        svg += QStringLiteral("<span><i style=\"background:%1\"></i>%2</span>")
                   .arg(QLatin1String(kind.colour), QString::fromUtf8(kind.name));
    return svg + QStringLiteral("</figcaption></figure>");
}

QString shareRightChart(const ReportFigures& f) {
    constexpr int Width = 640, Row = 18, Label = 48;
    // The drawing grows with the list: ten questions make it 10 * 18 + 8 = 188 high.
    const int height = int(f.questions.size()) * Row + 8;
    QString svg = QStringLiteral("<figure>") + svgStart(QStringLiteral("id=\"share-right\""), Width, height);
    // A full bar is 640 - 48 - 56 = 536 wide. The 48 on the right hold the question's number, and
    // the 56 on the left keep room for the percentage beside a full bar.
    const int full = Width - Label - 56;
    for (int i = 0; i < int(f.questions.size()); ++i) {
        const QuestionFigures& q = f.questions[i];
        const int y = 4 + i * Row;
        const double w = q.shareRight() * full;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\" font-size=\"12\">%3</text>")
                   .arg(Width - 4)
                   .arg(y + 13)
                   .arg(i + 1);
        // The pale track shows the full width and must come first, since SVG paints later shapes
        // over earlier ones.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#ece9f6\"/>")
                   .arg(Width - Label - full)
                   .arg(y)
                   .arg(full)
                   .arg(Row - 4);
        // Bars grow leftwards from x = 592: a share of 0.25 is 134 wide and starts at 458. Exactly
        // one half counts as green.
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                   .arg(number(Width - Label - w))
                   .arg(y)
                   .arg(number(w))
                   .arg(Row - 4)
                   .arg(q.shareRight() < 0.5 ? QStringLiteral("#c0392b") : QStringLiteral("#27ae60"));
        // The text ends 4 units left of the bar, so it moves along with the bar's length.
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\" font-size=\"11\">%3</text>")
                   .arg(number(Width - Label - w - 4))
                   .arg(y + 12)
                   .arg(percent(q.shareRight()));
    }
    return svg + QStringLiteral("</svg></figure>");
}

QString questionsSection(const ReportFigures& f) {
    QString html =
        tableStart(QStringLiteral("الأسئلة، الأصعب أولًا"),
                   {QStringLiteral("#"), QStringLiteral("السؤال"), QStringLiteral("المستوى"),
                    QStringLiteral("مرات الطرح"), QStringLiteral("نسبة الإجابة الصحيحة"),
                    QStringLiteral("الإجابة الخاطئة الأكثر اختيارًا"), QStringLiteral("متوسط الوقت (ثانية)")});
    for (int i = 0; i < int(f.questions.size()); ++i) {
        const QuestionFigures& q = f.questions[i];
        // The text is escaped before the count is added; a question without a wrong choice shows a
        // dash.
        const QString wrong =
            q.mostChosenWrong.isEmpty()
                ? QStringLiteral("—")
                : QStringLiteral("%1 (%2)").arg(esc(q.mostChosenWrong)).arg(q.mostChosenWrongCount);
        html += QStringLiteral(
                    "<tr class=\"question\"><td class=\"num\">%1</td><td>%2</td><td class=\"num\">%3</td>"
                    "<td class=\"num\">%4</td><td class=\"num\">%5</td><td>%6</td>"
                    "<td class=\"num\">%7</td></tr>")
                    .arg(i + 1)
                    .arg(esc(q.question))
                    .arg(q.level)
                    .arg(q.asked)
                    .arg(q.answered == 0 ? QStringLiteral("—") : percent(q.shareRight()))
                    .arg(wrong)
                    .arg(number(q.meanSeconds));
    }
    return html + QStringLiteral("</tbody></table>");
}

} // namespace

QByteArray reportHtml(const ReportFigures& f, const QStringList& skipped) {
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html dir=\"rtl\" lang=\"ar\"><head><meta charset=\"utf-8\">"
                       "<title>تقرير المعلم</title><style>") +
        QLatin1String(Style) + QStringLiteral("</style></head><body>");
    html += QStringLiteral("<h1>تقرير المعلم</h1><p>عدد الألعاب: <b id=\"games\">%1</b>، عدد التلاميذ: "
                           "<b id=\"pupils\">%2</b>، عدد الأسئلة المختلفة: <b id=\"questions\">%3</b></p>")
                .arg(f.games)
                .arg(f.pupils.size())
                .arg(f.questions.size());
    html +=
        QStringLiteral("<p class=\"note\">المستوى الذي بلغه التلميذ في لعبة هو عدد الأسئلة التي أجاب عنها "
                       "إجابة صحيحة فيها (من 0 إلى 15).</p>");
    // The box is left out when all files were read. Its entries run left to right, as they hold
    // paths and English reasons.
    if (!skipped.isEmpty()) {
        html += QStringLiteral("<div class=\"skipped\"><b>ملفات لم تُقرأ:</b><ul>");
        for (const QString& file : skipped)
            html += QStringLiteral("<li dir=\"ltr\">%1</li>").arg(esc(file));
        html += QStringLiteral("</ul></div>");
    }
    html += pupilsSection(f);
    html += QStringLiteral("<h2>المستويات التي انتهت عندها الألعاب</h2>") + endLevelsChart(f);
    // This chart must come right before the questions' table, because its note sends the reader to
    // the next table for the numbers.
    html += QStringLiteral("<h2>نسبة الإجابة الصحيحة لكل سؤال</h2><p class=\"note\">الأرقام أرقام الأسئلة في "
                           "الجدول التالي.</p>") +
            shareRightChart(f);
    html += questionsSection(f);
    // The encoding must match the charset named in the head.
    return (html + QStringLiteral("</body></html>\n")).toUtf8();
}

} // namespace zenvara
