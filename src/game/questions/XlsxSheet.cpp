// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first sheet of an Office Open XML workbook: the workbook names its
// sheets in order, its relationships give each sheet's part, and cells hold
// numbers, inline strings, or indexes into the shared strings.
#include "game/questions/SheetParts.h"

#include <optional>

namespace zenvara::sheet {
namespace {

// A sheet's r:id; the transitional and the strict form of the format name
// the relationships' namespace differently.
QString relationshipId(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"relationships"))
            return attribute.value().toString();
    return {};
}

// Excel writes characters XML cannot hold (a CR among them) as "_x000D_".
QString unescaped(const QString& text) {
    if (!text.contains(u"_x"))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item (<si> or <is>): the characters of its <t>
// elements, leaving out phonetic readings (<rPh>). The reader stands on the
// item's start and ends on its end.
QString stringItem(QXmlStreamReader& xml) {
    QString text;
    int depth = 1;
    int inText = 0;
    int inPhonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) {
            const int step = token == QXmlStreamReader::StartElement ? 1 : -1;
            depth += step;
            if (xml.name() == u"t")
                inText += step;
            else if (xml.name() == u"rPh")
                inPhonetic += step;
        } else if (token == QXmlStreamReader::Characters && inText > 0 && inPhonetic == 0) {
            text += xml.text();
        }
    }
    return unescaped(text);
}

// The column of a cell reference: "C7" is column 3.
std::optional<qint64> referenceColumn(QStringView reference) {
    qint64 column = 0;
    for (qsizetype i = 0; i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z'; ++i) {
        column = column * 26 + (reference[i].unicode() - u'A' + 1);
        if (column > SheetRows::MaxRow)
            return std::nullopt;
    }
    return column > 0 ? std::optional(column) : std::nullopt;
}

// The part the workbook's first sheet is in, from the workbook and its
// relationships; empty (with the problem told) when there is none.
QString firstSheetPart(SheetFile& file) {
    const QString workbookPart = QStringLiteral("xl/workbook.xml");
    QByteArray bytes;
    if (!file.unpack(workbookPart, true, bytes))
        return {};
    QString id;
    QXmlStreamReader workbook(bytes);
    while (id.isEmpty() && !workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == u"sheet")
            id = relationshipId(workbook.attributes());
    if (id.isEmpty()) {
        if (workbook.hasError())
            file.xmlProblem(workbook, workbookPart);
        else
            file.rows.problem(QStringLiteral("لا توجد في الجدول أي ورقة."),
                              QStringLiteral("the spreadsheet has no sheet."));
        return {};
    }
    const QString relationsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!file.unpack(relationsPart, true, bytes))
        return {};
    QXmlStreamReader relations(bytes);
    while (!relations.atEnd()) {
        if (relations.readNext() == QXmlStreamReader::StartElement && relations.name() == u"Relationship" &&
            relations.attributes().value(QLatin1String("Id")) == id) {
            const QString target = relations.attributes().value(QLatin1String("Target")).toString();
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    file.rows.problem(QStringLiteral("الورقة الأولى من الجدول غير موجودة فيه."),
                      QStringLiteral("the spreadsheet's first sheet is missing from it."));
    return {};
}

QStringList sharedStrings(SheetFile& file, bool& readable) {
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    QStringList strings;
    QByteArray bytes;
    readable = true;
    if (!file.zip.contains(part))
        return strings;
    if (!file.unpack(part, true, bytes)) {
        readable = false;
        return strings;
    }
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.append(stringItem(xml));
    }
    if (xml.hasError()) {
        file.xmlProblem(xml, part);
        readable = false;
    }
    return strings;
}

void readCells(SheetFile& file, const QString& part, const QStringList& shared) {
    QByteArray bytes;
    if (!file.unpack(part, true, bytes))
        return;
    QXmlStreamReader xml(bytes);
    qint64 row = 0;
    qint64 column = 0;
    while (!xml.atEnd() && !file.rows.stopped()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const qint64 number = xml.attributes().value(QLatin1String("r")).toLongLong(&ok);
            row = ok && number > row ? number : row + 1;
            column = 0;
        } else if (xml.name() == u"c") {
            // The row element places the row; a cell's reference gives its column.
            const std::optional<qint64> referenced =
                referenceColumn(xml.attributes().value(QLatin1String("r")));
            column = referenced ? *referenced : column + 1;
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            QString value;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"v")
                    value = xml.readElementText();
                else if (xml.name() == u"is")
                    value = stringItem(xml);
                else
                    xml.skipCurrentElement();
            }
            if (type == u"s" && !value.isEmpty()) {
                bool ok = false;
                const qsizetype index = value.toLongLong(&ok);
                if (!ok || index < 0 || index >= shared.size()) {
                    file.rows.problem(
                        QStringLiteral("الخلية تشير إلى نص غير موجود في الجدول."),
                        QStringLiteral("the cell refers to a text the spreadsheet does not hold."),
                        BankProblemKind::Text, int(qMin(row, SheetRows::MaxRow)),
                        int(qMin(column, SheetRows::MaxColumns)));
                    continue;
                }
                value = shared[index];
            } else if (type == u"str") {
                value = unescaped(value);
            }
            file.rows.setCell(row, column, value);
        }
    }
    if (xml.hasError() && !file.rows.stopped())
        file.xmlProblem(xml, part);
}

} // namespace

void readXlsx(SheetFile& file) {
    const QString part = firstSheetPart(file);
    if (part.isEmpty())
        return;
    bool readable = true;
    const QStringList shared = sharedStrings(file, readable);
    if (readable)
        readCells(file, part, shared);
}

} // namespace zenvara::sheet
