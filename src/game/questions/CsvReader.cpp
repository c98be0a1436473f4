#include "game/questions/CsvReader.h"

#include <QStringDecoder>

namespace zenvara {
namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
public:
    explicit CsvParser(QByteArrayView bytes) : bytes_(bytes) {
        if (bytes_.startsWith(ByteOrderMark))
            pos_ = ByteOrderMark.size();
    }

    CsvTable read() {
        while (pos_ < bytes_.size() && readRow()) {
        }
        return std::move(table_);
    }

private:
    bool atEnd() const { return pos_ >= bytes_.size(); }
    char peek(qsizetype ahead = 0) const {
        return pos_ + ahead < bytes_.size() ? bytes_[pos_ + ahead] : '\0';
    }

    // Steps over a line end (CR LF or LF) when one stands here.
    bool takeLineEnd() {
        if (peek() == '\n') {
            ++pos_;
        } else if (peek() == '\r' && peek(1) == '\n') {
            pos_ += 2;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    // Reads one row with its line end; false when reading must stop.
    bool readRow() {
        CsvRow row;
        row.line = line_;
        for (;;) {
            QByteArray field;
            const int column = int(row.fields.size()) + 1;
            if (peek() == '"') {
                if (!readQuoted(field, column))
                    return false;
            } else {
                readUnquoted(field);
            }
            row.fields.append(decode(field, row.line, column));
            if (peek() == ',') {
                ++pos_;
                continue;
            }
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

    void readUnquoted(QByteArray& field) {
        while (!atEnd() && peek() != ',' && peek() != '\n' && !(peek() == '\r' && peek(1) == '\n'))
            field += bytes_[pos_++];
    }

    bool readQuoted(QByteArray& field, int column) {
        const int opened = line_;
        ++pos_;
        while (!atEnd()) {
            const char c = bytes_[pos_++];
            if (c == '"') {
                if (peek() != '"')
                    return true;
                ++pos_;
            } else if (c == '\n') {
                ++line_;
            }
            field += c;
        }
        problem(opened, column, QStringLiteral("علامة التنصيص التي تفتح الخانة لا تُغلق حتى نهاية الملف."),
                QStringLiteral("the quote that opens the field is never closed before the end of the file."));
        table_.whole = false;
        return false;
    }

    QString decode(const QByteArray& field, int line, int column) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(field);
        if (utf8.hasError())
            problem(line, column,
                    QStringLiteral("الخانة فيها رموز ليست بترميز UTF-8؛ احفظ الملف بصيغة CSV UTF-8."),
                    QStringLiteral("the field holds bytes that are not UTF-8; save the file as CSV UTF-8."));
        return text;
    }

    static bool isBlank(const CsvRow& row) {
        for (const QString& field : row.fields)
            if (!field.trimmed().isEmpty())
                return false;
        return true;
    }

    void problem(int line, int column, const QString& arabic, const QString& english) {
        table_.problems.append({line, column, arabic, english});
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    int line_ = 1;
    CsvTable table_;
};

} // namespace

CsvTable readCsv(QByteArrayView bytes) {
    return CsvParser(bytes).read();
}

} // namespace zenvara
