// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/CsvText.h"

#include <QStringDecoder>

namespace zenvara {
namespace {

// Turns the raw bytes of a question file into text by trying encodings in a fixed order: the
// UTF-16 marks, the UTF-8 mark, unmarked UTF-8 and last Windows-1256. Marked bytes go through
// decodeMarked and get no second guess, while unmarked ones must first pass a test for zero bytes.
// Failures go into the result's problems, a guessed encoding into its notes.
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
constexpr QByteArrayView Utf16LEMark = "\xFF\xFE";
constexpr QByteArrayView Utf16BEMark = "\xFE\xFF";

BankProblem fileProblem(const QString& arabic, const QString& english) {
    return {0, 0, arabic, english, BankProblemKind::Text};
}

// Decodes with a byte-order mark already stripped; a problem when the bytes
// break the encoding they are marked with.
CsvText decodeMarked(QByteArrayView bytes, QStringDecoder::Encoding encoding, CsvEncoding name) {
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of holding it
    // for a further call.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    CsvText result;
    result.encoding = name;
    result.text = decoder.decode(bytes);
    // Decoding runs when its result becomes a QString, so the error is asked for after the
    // assignment. The text is kept beside the problem.
    if (decoder.hasError())
        result.problems.append(fileProblem(
            QStringLiteral("بداية الملف تقول إنه بترميز %1، لكن فيه رموزا ليست بهذا الترميز؛ احفظه "
                           "من جديد بصيغة CSV UTF-8.")
                .arg(QString::fromLatin1(QStringConverter::nameForEncoding(encoding))),
            QStringLiteral("the file starts as %1 text but holds bytes that are not %1; save it again "
                           "as CSV UTF-8.")
                .arg(QString::fromLatin1(QStringConverter::nameForEncoding(encoding)))));
    return result;
}

} // namespace

CsvText decodeCsvText(QByteArrayView bytes) {
    if (bytes.startsWith(Utf16LEMark))
        return decodeMarked(bytes.sliced(2), QStringDecoder::Utf16LE, CsvEncoding::Utf16LE);
    if (bytes.startsWith(Utf16BEMark))
        return decodeMarked(bytes.sliced(2), QStringDecoder::Utf16BE, CsvEncoding::Utf16BE);
    if (bytes.startsWith(Utf8Mark))
        return decodeMarked(bytes.sliced(Utf8Mark.size()), QStringDecoder::Utf8, CsvEncoding::Utf8);

    CsvText result;
    // UTF-16 has to be dealt with above, since its ASCII letters hold zero bytes ('A' is 41 00 in
    // little endian). A zero byte is also valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0')) {
        result.problems.append(
            {0, 0,
             QStringLiteral(
                 "الملف ليس نصا (فيه بايتات صفرية)؛ ملف الأسئلة جدول محفوظ بصيغة CSV أو xlsx أو ods."),
             QStringLiteral("the file is not text (it holds zero bytes); a question file is a table saved "
                            "as CSV, .xlsx or .ods."),
             BankProblemKind::File});
        return result;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    result.text = utf8.decode(bytes);
    if (!utf8.hasError())
        return result;

    QStringDecoder arabicWindows("windows-1256", QStringDecoder::Flag::Stateless);
    // A decoder made by name is invalid where Qt has no converter for that code page; the text
    // then still holds the failed UTF-8 attempt.
    if (!arabicWindows.isValid()) {
        result.problems.append(fileProblem(QStringLiteral("الملف ليس بترميز UTF-8؛ احفظه بصيغة CSV UTF-8."),
                                           QStringLiteral("the file is not UTF-8; save it as CSV UTF-8.")));
        return result;
    }
    result.text = arabicWindows.decode(bytes);
    result.encoding = CsvEncoding::Windows1256;
    result.notes.append(fileProblem(
        QStringLiteral("الملف ليس بترميز UTF-8، فقُرئ بترميز ويندوز العربي (Windows-1256). إن بدت النصوص "
                       "غير صحيحة فاحفظه بصيغة CSV UTF-8."),
        QStringLiteral("the file is not UTF-8, so it was read as Arabic Windows text (Windows-1256). If the "
                       "texts look wrong, save it as CSV UTF-8.")));
    return result;
}

} // namespace zenvara
