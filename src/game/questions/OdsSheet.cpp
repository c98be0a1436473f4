// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first table of an OpenDocument spreadsheet's content. Rows and cells
// may stand for many ("number-rows-repeated", "number-columns-repeated"):
// empty repeats only move the place on, so a sheet that declares a million
// empty rows costs nothing.
#include "game/questions/SheetParts.h"

namespace zenvara::sheet {
namespace {

const QString TableNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString OfficeNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString TextNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

qint64 repeats(const QXmlStreamReader& xml, QLatin1String attribute) {
    bool ok = false;
    const qint64 count = xml.attributes().value(TableNamespace, attribute).toLongLong(&ok);
    return ok && count > 1 ? qMin<qint64>(count, SheetRows::MaxRow) : 1;
}

// The text inside an element of a paragraph: characters, spans, runs of
// spaces (<text:s text:c="3"/>), tabs and line breaks; notes left out.
void appendText(QXmlStreamReader& xml, QString& text) {
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.namespaceUri() == TextNamespace && xml.name() == u"s") {
                bool ok = false;
                const int count = xml.attributes().value(TextNamespace, QLatin1String("c")).toInt(&ok);
                text += QString(ok ? qBound(1, count, 1000) : 1, u' ');
                xml.skipCurrentElement();
            } else if (xml.namespaceUri() == TextNamespace && xml.name() == u"tab") {
                text += u'\t';
                xml.skipCurrentElement();
            } else if (xml.namespaceUri() == TextNamespace && xml.name() == u"line-break") {
                text += u'\n';
                xml.skipCurrentElement();
            } else if (xml.name() == u"note" || xml.name() == u"annotation") {
                xml.skipCurrentElement();
            } else {
                appendText(xml, text);
            }
        }
    }
}

// A cell's value: the number of a number cell as stored (not as formatted),
// otherwise its paragraphs joined by line breaks. The reader stands on the
// cell's start and ends on its end.
QString cellText(QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(OfficeNamespace, QLatin1String("value-type"));
    QString number;
    if (type == u"float" || type == u"percentage" || type == u"currency")
        number = attributes.value(OfficeNamespace, QLatin1String("value")).toString();
    QStringList paragraphs;
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == TextNamespace && (xml.name() == u"p" || xml.name() == u"h")) {
            QString paragraph;
            appendText(xml, paragraph);
            paragraphs.append(paragraph);
        } else {
            xml.skipCurrentElement();
        }
    }
    return number.isEmpty() ? paragraphs.join(u'\n') : number;
}

void readRow(QXmlStreamReader& xml, SheetRows& rows, qint64 row, qint64 count) {
    qint64 column = 1;
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() != TableNamespace ||
            (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell")) {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 span = repeats(xml, QLatin1String("number-columns-repeated"));
        const QString text = cellText(xml);
        if (!text.trimmed().isEmpty())
            for (qint64 r = row; r < row + count; ++r)
                for (qint64 c = column; c < column + span && c <= SheetRows::MaxColumns; ++c)
                    if (!rows.setCell(r, c, text))
                        return;
        column += span;
    }
}

} // namespace

void readOds(SheetFile& file) {
    const QString part = QStringLiteral("content.xml");
    QByteArray bytes;
    if (!file.unpack(part, true, bytes))
        return;
    QXmlStreamReader xml(bytes);
    bool inTable = false;
    bool tableSeen = false;
    qint64 row = 1;
    while (!xml.atEnd() && !file.rows.stopped()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const bool tableElement = xml.namespaceUri() == TableNamespace;
        if (token == QXmlStreamReader::EndElement && tableElement && xml.name() == u"table" && inTable)
            break;
        if (token != QXmlStreamReader::StartElement || !tableElement)
            continue;
        if (xml.name() == u"table") {
            inTable = tableSeen = true;
        } else if (inTable && xml.name() == u"table-row") {
            const qint64 count = repeats(xml, QLatin1String("number-rows-repeated"));
            readRow(xml, file.rows, row, count);
            row += count;
        }
    }
    if (xml.hasError() && !file.rows.stopped())
        file.xmlProblem(xml, part);
    else if (!tableSeen)
        file.rows.problem(QStringLiteral("لا توجد في الجدول أي ورقة."),
                          QStringLiteral("the spreadsheet has no sheet."));
}

} // namespace zenvara::sheet
