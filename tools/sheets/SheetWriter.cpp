// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetWriter.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#define ZLIB_CONST
#include <zlib.h>

namespace zenvara::sheets {
namespace {

// Decides which texts become number cells when the style asks for numbers. One to nine ASCII
// digits pass, so the largest value is 999999999, which fits a 32-bit integer. Empty text, signs,
// decimal points, digits of other scripts and ten-digit numbers fail and are handled as text.
bool isWholeNumber(const QString& text) {
    // Static, so the pattern is built on the first call and reused for each later cell.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch();
}

// Turns a zero-based column index into spreadsheet letters. There is no letter for zero, so this
// is not plain base 26: each round takes one off before dividing. Index 0 gives A, 25 gives Z, 26
// gives AA and 701 gives ZZ.
QString columnName(int column) {
    QString letters;
    // Letters come out last first, hence the prepend. For column 27, c starts at 28: 27 % 26 = 1
    // gives B, then c = 27 / 26 = 1 gives A, and c = 0 ends the loop with AB.
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

// Builds an XML part with a writer that the caller fills.
template <typename Fill> QByteArray xmlPart(Fill fill) {
    QByteArray bytes;
    // The writer appends UTF-8 straight into bytes. Automatic formatting stays off, so no
    // indentation slips in between elements.
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    // Runs before this function returns, so callers can capture their locals by reference.
    fill(xml);
    xml.writeEndDocument();
    return bytes;
}

constexpr auto SheetMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr auto OfficeRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr auto PackageRelations = "http://schemas.openxmlformats.org/package/2006/relationships";

// A string item (<si> or <is>) holding the text with its spaces.
void writeStringItem(QXmlStreamWriter& xml, const QString& tag, const QString& text) {
    xml.writeStartElement(tag);
    xml.writeStartElement(QStringLiteral("t"));
    // Without this attribute a spreadsheet reader may drop spaces at the start or end of the text.
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

// Writes one worksheet part. With shared strings on, the texts go to the end of shared and the
// cells hold only their indexes, so the same list has to be passed for each sheet of a workbook
// and written out after the last one.
QByteArray xlsxSheet(const Sheet& sheet, SheetStyle style, QStringList& shared) {
    return xmlPart([&](QXmlStreamWriter& xml) {
        // Declared before the root element is opened, the namespace is held back by the writer and
        // lands on that next start tag. The other parts rely on this too.
        xml.writeDefaultNamespace(QString::fromLatin1(SheetMain));
        xml.writeStartElement(QStringLiteral("worksheet"));
        xml.writeStartElement(QStringLiteral("sheetData"));
        for (int r = 0; r < sheet.rows.size(); ++r) {
            xml.writeStartElement(QStringLiteral("row"));
            // Row numbers in the format start at 1, while r starts at 0. A row without cells still
            // gets its element.
            xml.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
            for (int c = 0; c < sheet.rows[r].size(); ++c) {
                const QString& text = sheet.rows[r][c];
                // Skipping is harmless because each written cell carries its own reference: the
                // row "a", "", "7" gives A1 and C1, and nothing moves left.
                if (text.isEmpty())
                    continue;
                xml.writeStartElement(QStringLiteral("c"));
                xml.writeAttribute(QStringLiteral("r"), columnName(c) + QString::number(r + 1));
                // Numbers are tested first, so with both options on a whole number is written in
                // place and takes no slot in the shared table.
                if (style.numbers && isWholeNumber(text)) {
                    xml.writeTextElement(QStringLiteral("v"), text);
                } else if (style.sharedStrings) {
                    xml.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
                    // The index is the list's size before the append below, which is the slot the
                    // text is about to take. Swapping the two lines would point each cell one
                    // entry too far. Equal texts are not merged: each cell gets an entry of its
                    // own.
                    xml.writeTextElement(QStringLiteral("v"), QString::number(shared.size()));
                    shared.append(text);
                } else {
                    xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                    writeStringItem(xml, QStringLiteral("is"), text);
                }
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

void writeRelationship(QXmlStreamWriter& xml, const QString& id, const QString& type, const QString& target) {
    // The writer keeps an empty element open for attributes until something else is written, so
    // the attributes have to follow directly.
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), id);
    // The type is a short word joined to the stem, such as "worksheet" after the slash.
    // PackageRelations is not used here; it only names the elements of the .rels part.
    xml.writeAttribute(QStringLiteral("Type"), QString::fromLatin1(OfficeRelations) + u'/' + type);
    xml.writeAttribute(QStringLiteral("Target"), target);
}

// An OpenDocument paragraph: runs of spaces as <text:s>, line breaks as
// separate paragraphs, as office suites write them.
void writeOdsText(QXmlStreamWriter& xml, const QString& text) {
    // Empty pieces are kept, so a blank line becomes an empty paragraph and a text ending in a
    // line break gets one at its end.
    for (const QString& line : text.split(u'\n')) {
        xml.writeStartElement(QStringLiteral("text:p"));
        QString run;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A space needs its own element where a reader would collapse it: at either end of the
            // line or before another space. A single space between two words fails all three tests
            // and stays in the run.
            const bool spaceRun = line[i] == u' ' && (i == 0 || i + 1 == line.size() || line[i + 1] == u' ');
            if (!spaceRun) {
                run += line[i];
                continue;
            }
            // The text collected so far goes out before the space element, or the two would change
            // places. For "a  b" the output is "a", a space element with count 2, then "b".
            xml.writeCharacters(run);
            run.clear();
            int count = 0;
            while (i < line.size() && line[i] == u' ')
                ++count, ++i;
            // The inner loop stops on the first character after the spaces and the outer loop
            // steps on once more, so one step back keeps that character from being lost.
            --i;
            xml.writeEmptyElement(QStringLiteral("text:s"));
            // The count defaults to 1 in the format, so it is written only for longer runs.
            if (count > 1)
                xml.writeAttribute(QStringLiteral("text:c"), QString::number(count));
        }
        // Writes what followed the last space element, or the whole line if there was none.
        xml.writeCharacters(run);
        xml.writeEndElement();
    }
}

// The OpenDocument content: one table a sheet, one cell a text.
QByteArray odsContent(const QList<Sheet>& sheets, SheetStyle style) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    // All three prefixes are declared before the root element opens and so land on it. The
    // qualified names below are written as plain strings and depend on these exact prefixes.
    xml.writeNamespace(office, QStringLiteral("office"));
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0"),
                       QStringLiteral("table"));
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
                       QStringLiteral("text"));
    xml.writeStartElement(QStringLiteral("office:document-content"));
    xml.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:spreadsheet"));
    for (const Sheet& sheet : sheets) {
        xml.writeStartElement(QStringLiteral("table:table"));
        xml.writeAttribute(QStringLiteral("table:name"), sheet.name);
        for (const QStringList& row : sheet.rows) {
            xml.writeStartElement(QStringLiteral("table:table-row"));
            for (const QString& text : row) {
                // A cell has no reference here and its place follows from its order in the row, so
                // empty texts must still produce an empty cell. This differs from the xlsx sheets,
                // which skip them.
                xml.writeStartElement(QStringLiteral("table:table-cell"));
                // Only the numbers option matters for this format; sharedStrings is not consulted.
                if (style.numbers && isWholeNumber(text)) {
                    xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
                    xml.writeAttribute(QStringLiteral("office:value"), text);
                } else if (!text.isEmpty()) {
                    xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
                }
                // The paragraph comes after the attributes, since the writer cannot add attributes
                // once the cell has content. Number cells get it as well: the attribute holds the
                // value and the paragraph the text to show.
                if (!text.isEmpty())
                    writeOdsText(xml, text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// Appends little-endian fields to the archive being written.
class ZipFields {
public:
    // Keeps a reference, so the array must outlive this object. Fields always go to the array's
    // current end and can be mixed with direct appends to it.
    explicit ZipFields(QByteArray& bytes) : bytes_(bytes) {}
    ZipFields& u16(quint32 value) { return append(value, 2); }
    ZipFields& u32(quint32 value) { return append(value, 4); }

private:
    // Low byte first: 0x04034b50 becomes the bytes 50 4b 03 04. Bits of the value above the
    // field's size are dropped.
    ZipFields& append(quint32 value, int size) {
        for (int b = 0; b < size; ++b)
            bytes_.append(char(value >> (8 * b)));
        return *this;
    }
    QByteArray& bytes_;
};

// The raw deflate stream of the contents, at the fastest level.
QByteArray deflated(const QByteArray& contents) {
    // Zeroing leaves the allocator fields null, which tells zlib to use its own allocation
    // functions. It has to happen before the init call.
    z_stream stream{};
    // The negative window size asks for deflate data without zlib's header and checksum, which is
    // what zip method 8 holds; the archive carries its own CRC.
    deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound covers the worst case for these settings, so a single deflate call with Z_FINISH
    // can take in everything. It depends on the initialised stream and therefore comes after the
    // init.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(contents.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const Bytef*>(contents.constData());
    stream.avail_in = uInt(contents.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the worst-case size to the bytes really produced.
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// A fixed time, 2024-01-01 00:00 in MS-DOS form, so the same sheets make the same bytes.
constexpr quint16 FixedDate = (2024 - 1980) << 9 | 1 << 5 | 1;
constexpr quint16 FixedTime = 0;
// Bit 11 of the zip flags marks member names as UTF-8, matching the toUtf8 call in zipArchive.
// Both headers of a member carry it.
constexpr quint16 Utf8NamesFlag = 0x0800;
constexpr quint16 VersionNeeded = 20; // deflate

} // namespace

// Plain zip, as office suites write it: each member's local header with its
// sizes and CRC, the central directory, the end record.
QByteArray zipArchive(const QList<ZipMember>& members) {
    QByteArray bytes;
    QByteArray directory;
    // Two growing buffers: local headers and data go to bytes, directory entries to directory,
    // which is joined on after the last member. Sizes and offsets are 32-bit and the member count
    // 16-bit, with no ZIP64 records, so an archive has to stay within those limits.
    ZipFields local(bytes);
    ZipFields central(directory);
    for (const ZipMember& member : members) {
        const QByteArray name = member.name.toUtf8();
        const QByteArray packed = member.stored ? member.contents : deflated(member.contents);
        // The checksum covers the contents before compression, as zip requires, even when the
        // packed form is what gets written.
        const quint32 crc = quint32(crc32_z(0, reinterpret_cast<const Bytef*>(member.contents.constData()),
                                            size_t(member.contents.size())));
        const quint16 method = member.stored ? 0 : 8;
        const quint32 packedSize = quint32(packed.size());
        const quint32 size = quint32(member.contents.size());
        const quint32 nameLength = quint32(name.size());
        // The directory entry is made before anything of this member is added to bytes, because
        // bytes.size() is then the offset of its local header. After a first member with an 8-byte
        // name and 46 stored bytes, the next offset is 30 + 8 + 46 = 84.
        central.u32(0x02014b50).u16(VersionNeeded).u16(VersionNeeded).u16(Utf8NamesFlag).u16(method);
        // Time comes before date in both headers. The date packs years since 1980, month and day:
        // 44 << 9 | 1 << 5 | 1 = 22561.
        central.u16(FixedTime).u16(FixedDate).u32(crc).u32(packedSize).u32(size).u16(nameLength);
        // No extra field, comment or attributes; disk 0; where the local header starts.
        central.u16(0).u16(0).u16(0).u16(0).u32(0).u32(quint32(bytes.size()));
        directory.append(name);
        local.u32(0x04034b50).u16(VersionNeeded).u16(Utf8NamesFlag).u16(method).u16(FixedTime).u16(FixedDate);
        local.u32(crc).u32(packedSize).u32(size).u16(nameLength).u16(0);
        bytes.append(name);
        bytes.append(packed);
    }
    // Taken before the directory is appended, so it is where the directory starts. An empty member
    // list leaves just the 22-byte end record.
    const quint32 directoryAt = quint32(bytes.size());
    bytes.append(directory);
    // The end record: one disk, the entries' count twice, the directory, no comment.
    ZipFields(bytes).u32(0x06054b50).u16(0).u16(0).u16(quint32(members.size())).u16(quint32(members.size()));
    ZipFields(bytes).u32(quint32(directory.size())).u32(directoryAt).u16(0);
    return bytes;
}

// Builds the parts of an xlsx workbook. Part names, relationship ids and content types refer to
// each other by sheet number, counted from 1, so a change to one numbering has to be made in all
// of them.
QList<ZipMember> xlsxMembers(const QList<Sheet>& sheets, SheetStyle style) {
    // Filled by xlsxSheet across all the sheets, so indexes run on from one sheet to the next.
    QStringList shared;
    QList<ZipMember> members;
    members.append(
        {QStringLiteral("[Content_Types].xml"), xmlPart([&](QXmlStreamWriter& xml) {
             xml.writeDefaultNamespace(
                 QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
             xml.writeStartElement(QStringLiteral("Types"));
             const auto fileType = [&xml](const QString& tag, const QString& key, const QString& keyValue,
                                          const QString& type) {
                 xml.writeEmptyElement(tag);
                 xml.writeAttribute(key, keyValue);
                 xml.writeAttribute(QStringLiteral("ContentType"), type);
             };
             const QString ml =
                 QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
             // Defaults go by file extension and overrides by full part name, which starts with a
             // slash here though the member names in the archive do not.
             fileType(QStringLiteral("Default"), QStringLiteral("Extension"), QStringLiteral("rels"),
                      QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
             fileType(QStringLiteral("Default"), QStringLiteral("Extension"), QStringLiteral("xml"),
                      QStringLiteral("application/xml"));
             fileType(QStringLiteral("Override"), QStringLiteral("PartName"),
                      QStringLiteral("/xl/workbook.xml"), ml + QStringLiteral("sheet.main+xml"));
             for (int s = 0; s < sheets.size(); ++s)
                 fileType(QStringLiteral("Override"), QStringLiteral("PartName"),
                          QStringLiteral("/xl/worksheets/sheet%1.xml").arg(s + 1),
                          ml + QStringLiteral("worksheet+xml"));
             if (style.sharedStrings)
                 fileType(QStringLiteral("Override"), QStringLiteral("PartName"),
                          QStringLiteral("/xl/sharedStrings.xml"), ml + QStringLiteral("sharedStrings+xml"));
             xml.writeEndElement();
         })});
    members.append({QStringLiteral("_rels/.rels"), xmlPart([](QXmlStreamWriter& xml) {
                        xml.writeDefaultNamespace(QString::fromLatin1(PackageRelations));
                        xml.writeStartElement(QStringLiteral("Relationships"));
                        writeRelationship(xml, QStringLiteral("rId1"), QStringLiteral("officeDocument"),
                                          QStringLiteral("xl/workbook.xml"));
                        xml.writeEndElement();
                    })});
    members.append({QStringLiteral("xl/workbook.xml"), xmlPart([&](QXmlStreamWriter& xml) {
                        xml.writeDefaultNamespace(QString::fromLatin1(SheetMain));
                        xml.writeNamespace(QString::fromLatin1(OfficeRelations), QStringLiteral("r"));
                        xml.writeStartElement(QStringLiteral("workbook"));
                        xml.writeStartElement(QStringLiteral("sheets"));
                        for (int s = 0; s < sheets.size(); ++s) {
                            xml.writeEmptyElement(QStringLiteral("sheet"));
                            xml.writeAttribute(QStringLiteral("name"), sheets[s].name);
                            xml.writeAttribute(QStringLiteral("sheetId"), QString::number(s + 1));
                            // Written with its namespace, the attribute takes the r prefix
                            // declared above. The id has to match the one given to this sheet in
                            // workbook.xml.rels.
                            xml.writeAttribute(QString::fromLatin1(OfficeRelations), QStringLiteral("id"),
                                               QStringLiteral("rId%1").arg(s + 1));
                        }
                        xml.writeEndElement();
                        xml.writeEndElement();
                    })});
    // This loop fills shared and must run before the string table is written below.
    for (int s = 0; s < sheets.size(); ++s)
        members.append(
            {QStringLiteral("xl/worksheets/sheet%1.xml").arg(s + 1), xlsxSheet(sheets[s], style, shared)});
    members.append(
        {QStringLiteral("xl/_rels/workbook.xml.rels"), xmlPart([&](QXmlStreamWriter& xml) {
             xml.writeDefaultNamespace(QString::fromLatin1(PackageRelations));
             xml.writeStartElement(QStringLiteral("Relationships"));
             // Targets are relative to the workbook's folder, hence no xl/ in front. Two sheets
             // take rId1 and rId2, and the string table then gets rId3, clear of the sheet ids.
             for (int s = 0; s < sheets.size(); ++s)
                 writeRelationship(xml, QStringLiteral("rId%1").arg(s + 1), QStringLiteral("worksheet"),
                                   QStringLiteral("worksheets/sheet%1.xml").arg(s + 1));
             if (style.sharedStrings)
                 writeRelationship(xml, QStringLiteral("rId%1").arg(sheets.size() + 1),
                                   QStringLiteral("sharedStrings"), QStringLiteral("sharedStrings.xml"));
             xml.writeEndElement();
         })});
    if (style.sharedStrings)
        members.append({QStringLiteral("xl/sharedStrings.xml"), xmlPart([&](QXmlStreamWriter& xml) {
                            xml.writeDefaultNamespace(QString::fromLatin1(SheetMain));
                            xml.writeStartElement(QStringLiteral("sst"));
                            xml.writeAttribute(QStringLiteral("count"), QString::number(shared.size()));
                            // Both counts are equal because each text cell adds its own entry,
                            // repeated texts included.
                            xml.writeAttribute(QStringLiteral("uniqueCount"), QString::number(shared.size()));
                            // Order matters: cells refer to these items by position, counted from
                            // 0.
                            for (const QString& text : shared) {
                                writeStringItem(xml, QStringLiteral("si"), text);
                            }
                            xml.writeEndElement();
                        })});
    return members;
}

QList<ZipMember> odsMembers(const QList<Sheet>& sheets, SheetStyle style) {
    const QString mimeType = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");
    QList<ZipMember> members;
    // OpenDocument wants this member first and uncompressed, so that the file type can be read at
    // a fixed place. With a 30-byte header, an 8-byte name and no extra field, the type starts at
    // byte 38.
    members.append({QStringLiteral("mimetype"), mimeType.toLatin1(), true});
    members.append({QStringLiteral("META-INF/manifest.xml"), xmlPart([&](QXmlStreamWriter& xml) {
                        const QString manifest =
                            QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
                        // Declares the prefix that the namespace-aware calls below look up;
                        // without it the writer would make up a prefix of its own.
                        xml.writeNamespace(manifest, QStringLiteral("manifest"));
                        xml.writeStartElement(manifest, QStringLiteral("manifest"));
                        xml.writeAttribute(manifest, QStringLiteral("version"), QStringLiteral("1.2"));
                        const auto entry = [&](const QString& path, const QString& type) {
                            xml.writeEmptyElement(manifest, QStringLiteral("file-entry"));
                            xml.writeAttribute(manifest, QStringLiteral("full-path"), path);
                            xml.writeAttribute(manifest, QStringLiteral("media-type"), type);
                        };
                        // The root entry stands for the whole document and repeats the type held
                        // in the mimetype member.
                        entry(QStringLiteral("/"), mimeType);
                        entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
                        xml.writeEndElement();
                    })});
    members.append({QStringLiteral("content.xml"), odsContent(sheets, style)});
    return members;
}

} // namespace zenvara::sheets
