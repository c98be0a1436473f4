#include "ui/access/ControlSpeech.h"

#include "ui/art/Words.h"
#include "ui/controls/PictureControl.h"

#include <QLabel>
#include <QRegularExpression>

namespace zenvara {

namespace {

// Answer 1 to 4 of a control named prefix + a to d, else 0.
int answerOf(const QString& name, QLatin1String prefix) {
    if (name.size() != prefix.size() + 1 || !name.startsWith(prefix))
        return 0;
    const int answer = name.back().unicode() - u'a' + 1;
    return answer >= 1 && answer <= 4 ? answer : 0;
}

// The index of an array control "Name(i)", or -1.
int indexOf(const QString& name, const QString& array) {
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = indexed.match(name);
    return match.hasMatch() && match.captured(1) == array ? match.captured(2).toInt() : -1;
}

ControlSpeech said(QAccessible::Role role, const QString& name = {}, const QString& description = {}) {
    ControlSpeech speech;
    speech.role = role;
    speech.name = name;
    speech.description = description;
    return speech;
}

QString textOf(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label ? label->text() : QString();
}

QString pictureOf(const QWidget& control) {
    const auto* picture = qobject_cast<const PictureControl*>(&control);
    return picture ? picture->picture() : QString();
}

ControlSpeech answerPanel(const QWidget& panel, int answer) {
    const QString letter = art::answerLetter(answer);
    const QWidget* board = panel.parentWidget();
    const QLabel* label =
        board ? board->findChild<const QLabel*>(QStringLiteral("Lbl") + QChar(u'a' + answer - 1)) : nullptr;
    ControlSpeech speech = said(QAccessible::Button, QStringLiteral("الإجابة ") + letter);
    // An answer whose text is gone (taken away by the fifty-fifty) is no
    // longer offered.
    speech.unavailable = !label || !label->isVisibleTo(board);
    if (!speech.unavailable && !label->text().isEmpty())
        speech.name += QStringLiteral(": ") + label->text();
    // The panel's variants are its own name and one letter: s lit, g and b correct.
    const QString variant = pictureOf(panel).mid(panel.objectName().size());
    speech.selected = variant == QLatin1String("s");
    if (speech.selected)
        speech.description = QStringLiteral("الإجابة المختارة");
    else if (variant == QLatin1String("g") || variant == QLatin1String("b"))
        speech.description = QStringLiteral("الإجابة الصحيحة");
    speech.key = QString::number(answer);
    return speech;
}

ControlSpeech ladderStep(const QWidget& step, int number) {
    ControlSpeech speech = said(QAccessible::ListItem,
                                QString::number(number) + QStringLiteral(": ") + art::ladderPrize(number));
    speech.selected = pictureOf(step).startsWith(QLatin1String("Imamos"));
    QStringList notes;
    if (speech.selected)
        notes.append(QStringLiteral("المبلغ الحالي"));
    if (number == 5 || number == 10)
        notes.append(QStringLiteral("مبلغ مضمون"));
    speech.description = notes.join(QStringLiteral("، "));
    return speech;
}

ControlSpeech lifeline(const QWidget& icon, const QString& name, const QString& key) {
    ControlSpeech speech = said(QAccessible::Button, name);
    speech.unavailable = pictureOf(icon) == icon.objectName() + u's';
    speech.description = speech.unavailable ? QStringLiteral("مستخدمة") : QStringLiteral("متاحة");
    speech.key = key;
    return speech;
}

ControlSpeech button(const QString& name, const QString& description, const QString& key) {
    ControlSpeech speech = said(QAccessible::Button, name, description);
    speech.key = key;
    return speech;
}

// The texts of the four answers shown beside the question, with their keys.
QString answerTexts(const QWidget& board, int answer) {
    const auto* label = board.findChild<const QLabel*>(QStringLiteral("Lbl") + QChar(u'a' + answer - 1));
    if (!label || !label->isVisibleTo(&board) || label->text().isEmpty())
        return {};
    return QString::number(answer) + u' ' + art::answerLetter(answer) + QStringLiteral(": ") + label->text();
}

// The audience's share of each answer, as the chart's labels show it.
QString pollShares(const QWidget& board, int answer) {
    const auto* label = board.findChild<const QLabel*>(QStringLiteral("Lblg(%1)").arg(answer - 1));
    if (!label || !label->isVisibleTo(&board) || label->text().isEmpty())
        return {};
    return art::answerLetter(answer) + QStringLiteral(": ") + label->text();
}

// `first` followed by what `each` says of the four answers, where it says
// anything, read from the control's board.
QString withEach(const QWidget& control, const QString& first, QString (*each)(const QWidget&, int)) {
    QStringList parts;
    if (!first.isEmpty())
        parts.append(first);
    if (const QWidget* board = control.parentWidget())
        for (int answer = 1; answer <= 4; ++answer)
            if (const QString part = each(*board, answer); !part.isEmpty())
                parts.append(part);
    return parts.join(QStringLiteral("، "));
}

} // namespace

ControlSpeech speechOf(const QWidget& control) {
    const QString name = control.objectName();
    const QString text = textOf(control);
    if (const int answer = answerOf(name, QLatin1String("Imaans")))
        return answerPanel(control, answer);
    if (const int answer = answerOf(name, QLatin1String("Lbl")))
        return said(QAccessible::StaticText, text, QStringLiteral("نص الإجابة ") + art::answerLetter(answer));
    if (const int step = indexOf(name, QStringLiteral("Imamo")); step >= 1 && step <= 15)
        return ladderStep(control, step);
    if (const int column = indexOf(name, QStringLiteral("Lblg")); column >= 0 && column <= 3)
        return said(QAccessible::StaticText, text,
                    QStringLiteral("نسبة الجمهور للإجابة ") + art::answerLetter(column + 1));
    if (name == QLatin1String("LblQuestion"))
        return said(QAccessible::StaticText, text, withEach(control, QStringLiteral("السؤال"), answerTexts));
    if (name == QLatin1String("Ima5050"))
        return lifeline(control, QStringLiteral("حذف إجابتين"), QStringLiteral("F2"));
    if (name == QLatin1String("Imapaf"))
        return lifeline(control, QStringLiteral("الاتصال بصديق"), QStringLiteral("F3"));
    if (name == QLatin1String("Imaata"))
        return lifeline(control, QStringLiteral("رأي الجمهور"), QStringLiteral("F4"));
    if (name == QLatin1String("LblQuit"))
        return button(text, QStringLiteral("الانسحاب بالمبلغ الذي وصلت إليه"), QStringLiteral("F5"));
    if (name == QLatin1String("Imafa"))
        return said(QAccessible::StaticText, art::finalAnswerQuestion());
    if (name == QLatin1String("Imayes"))
        return button(QStringLiteral("نعم"), QStringLiteral("إجابتي النهائية"), QStringLiteral("Enter"));
    if (name == QLatin1String("Imano"))
        return button(QStringLiteral("لا"), QStringLiteral("العودة إلى السؤال"), QStringLiteral("Escape"));
    if (name == QLatin1String("Imacorrect"))
        return said(QAccessible::StaticText, art::rightAnswerWords());
    if (name == QLatin1String("Imaincorrect"))
        return said(QAccessible::StaticText, art::wrongAnswerWords());
    if (name == QLatin1String("Lblpafin"))
        return said(QAccessible::StaticText, text, QStringLiteral("كلام الصديق"));
    if (name == QLatin1String("Imapafper"))
        return said(QAccessible::Graphic, QStringLiteral("صورة الصديق"));
    if (name == QLatin1String("Imagraph"))
        return said(QAccessible::Chart, QStringLiteral("رأي الجمهور"),
                    withEach(control, QString(), pollShares));
    if (name == QLatin1String("Imatype"))
        return said(QAccessible::Graphic, pictureOf(control) == QLatin1String("Imai")
                                              ? QStringLiteral("معلومة")
                                              : QStringLiteral("سؤال"));
    if (qobject_cast<const QLabel*>(&control))
        return said(QAccessible::StaticText, text);
    // The backgrounds carry the other controls; the rest is decoration.
    const bool carriesControls = !control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    return said(carriesControls ? QAccessible::Pane : QAccessible::Graphic);
}

} // namespace zenvara
