// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/CsvReader.h"

namespace zenvara {
namespace {

// Reads CSV text in one forward pass, with a position and a line number that all the steps share.
// Each row is built field by field, and a field's first character decides whether it is read as
// quoted or unquoted. A quoting error records a problem, marks the table as not whole and stops
// the reading, while the rows finished before it stay in the table.
class CsvParser {
public:
    CsvParser(QStringView text, QChar separator) : text_(text), separator_(separator) {}

    CsvTable read(qsizetype rowLimit) {
        // The default limit of -1 never equals a size, so it reads everything. Blank rows are not
        // stored and so do not count towards the limit.
        while (!atEnd() && table_.rows.size() != rowLimit && readRow()) {
        }
        return std::move(table_);
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // Past the end this gives a null character, which is neither a quote nor a line end, so
    // callers can look ahead without a bounds check.
    QChar peek(qsizetype ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : QChar();
    }
    bool atLineEnd() const { return peek() == u'\n' || peek() == u'\r'; }

    // Steps over a line end (CR LF, LF or CR) when one stands here.
    bool takeLineEnd() {
        if (peek() == u'\r' && peek(1) == u'\n')
            pos_ += 2;
        else if (atLineEnd())
            ++pos_;
        else
            return false;
        ++line_;
        return true;
    }

    // Reads one row with its line end; false when reading must stop.
    bool readRow() {
        CsvRow row;
        // Taken before the fields are read, since a quoted field may move line_ on.
        row.line = line_;
        for (;;) {
            QString field;
            const int column = int(row.fields.size()) + 1;
            if (peek() == u'"') {
                if (!readQuoted(field, column))
                    return false;
            } else {
                readUnquoted(field);
            }
            row.fields.append(field);
            // A separator always promises another field, even at the end of the text: "a,b," gives
            // three fields, the last one empty.
            if (peek() == separator_) {
                ++pos_;
                continue;
            }
            // Only a quoted field can get here with text left over, because an unquoted one runs
            // up to a separator, a line end or the end of the text.
            if (!atEnd() && !takeLineEnd()) {
                problem(line_, column, QStringLiteral("يوجد نص بعد علامة التنصيص التي تغلق الخانة."),
                        QStringLiteral("there is text after the closing quote of the field."));
                table_.whole = false;
                return false;
            }
            break;
        }
        if (!isBlank(row))
            table_.rows.append(row);
        return true;
    }

    void readUnquoted(QString& field) {
        const qsizetype start = pos_;
        while (!atEnd() && peek() != separator_ && !atLineEnd())
            ++pos_;
        field = text_.mid(start, pos_ - start).toString();
    }

    bool readQuoted(QString& field, int column) {
        const int opened = line_;
        ++pos_;
        while (!atEnd()) {
            const QChar c = text_[pos_++];
            // A quote followed by another adds one quote to the field and skips the second; a lone
            // one closes the field.
            if (c == u'"') {
                if (peek() != u'"')
                    return true;
                ++pos_;
            } else if (c == u'\n' || (c == u'\r' && peek() != u'\n')) {
                ++line_;
            }
            field += c;
        }
        // Reported at the line where the quote opened, as line_ has by now run on to the end of
        // the text.
        problem(opened, column, QStringLiteral("علامة التنصيص التي تفتح الخانة لا تُغلق حتى نهاية الملف."),
                QStringLiteral("the quote that opens the field is never closed before the end of the file."));
        table_.whole = false;
        return false;
    }

    static bool isBlank(const CsvRow& row) {
        for (const QString& field : row.fields)
            if (!field.trimmed().isEmpty())
                return false;
        return true;
    }

    void problem(int line, int column, const QString& arabic, const QString& english) {
        table_.problems.append({line, column, arabic, english, BankProblemKind::Text});
    }

    QStringView text_;
    QChar separator_;
    qsizetype pos_ = 0;
    int line_ = 1;
    CsvTable table_;
};

} // namespace

CsvTable readCsv(QStringView text, QChar separator, qsizetype rowLimit) {
    return CsvParser(text, separator).read(rowLimit);
}

} // namespace zenvara
