// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/ControlSpeech.h"

#include "game/Pictures.h"
#include "ui/art/Words.h"
#include "ui/controls/PictureControl.h"

#include <QAbstractButton>
#include <QLabel>

namespace zenvara {

namespace {

// Turns what a widget shows at this moment into the role, name, description, state and key a
// screen reader gets. speechOf looks up the object name and hands the widget to controlSpeech,
// which tries answers, then ladder steps, then single controls; where that has nothing to say, the
// kind of widget decides. Nothing is kept between calls, so a changed picture, text or visibility
// is seen at the next one. Texts shown beside a control are looked for under its parent widget,
// the board.
ControlSpeech said(QAccessible::Role role, const QString& name = {}, const QString& description = {}) {
    ControlSpeech speech;
    speech.role = role;
    speech.name = name;
    speech.description = description;
    return speech;
}

// A widget that is no QLabel gives an empty text, so controlSpeech can ask before it knows what
// the control is.
QString textOf(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label ? spokenText(label->text()) : QString();
}

// The prize shown in the question's place stands between stars.
QString withoutStars(const QString& text) {
    QString bare = text;
    // Each turn takes at most one star from each end, then trims so that a star behind a space is
    // reached: "* * 500 * *" becomes "* 500 *", then "500". The end is tested after the start was
    // cut, so a lone "*" is removed once and leaves an empty text.
    while (bare.startsWith(u'*') || bare.endsWith(u'*')) {
        if (bare.startsWith(u'*'))
            bare.remove(0, 1);
        if (bare.endsWith(u'*'))
            bare.chop(1);
        bare = bare.trimmed();
    }
    return bare;
}

QString shownPicture(const QWidget& control) {
    const auto* picture = qobject_cast<const PictureControl*>(&control);
    return picture ? picture->picture() : QString();
}

// The panel gives only the look; the answer's words are in a separate label, found through the
// panel's parent. Without a parent or a label the answer counts as unavailable.
ControlSpeech answerPanelSpeech(const QWidget& panel, int answer) {
    const QString letter = art::answerLetter(answer);
    const QWidget* board = panel.parentWidget();
    const QLabel* label = board ? board->findChild<const QLabel*>(controlName(answerLabel(answer))) : nullptr;
    ControlSpeech speech = said(QAccessible::Button, QStringLiteral("الإجابة ") + letter);
    // An answer whose text is gone (taken away by the fifty-fifty) is no
    // longer offered.
    speech.unavailable = !label || !label->isVisibleTo(board);
    // A missing label was counted as unavailable above, so the pointer can be used here.
    if (!speech.unavailable && !label->text().isEmpty())
        speech.name += QStringLiteral(": ") + label->text();
    const QString shown = shownPicture(panel);
    speech.selected = shown == pictureOf(answerPanel(answer), Look::Lit);
    // Only the Lit picture means selected; Right and Dark both announce the right answer and leave
    // selected false.
    if (speech.selected)
        speech.description = QStringLiteral("الإجابة المختارة");
    else if (shown == pictureOf(answerPanel(answer), Look::Right) ||
             shown == pictureOf(answerPanel(answer), Look::Dark))
        speech.description = QStringLiteral("الإجابة الصحيحة");
    speech.key = QString::number(answer);
    return speech;
}

ControlSpeech ladderStepSpeech(const QWidget& step, int number) {
    ControlSpeech speech = said(QAccessible::ListItem,
                                QString::number(number) + QStringLiteral(": ") + art::ladderPrize(number));
    speech.selected = shownPicture(step) == pictureOf(ladderStep(number), Look::Lit);
    QStringList notes;
    if (speech.selected)
        notes.append(QStringLiteral("المبلغ الحالي"));
    // These two steps carry the note whether lit or not: step 5 while lit gets both notes, step 5
    // unlit only this one, and step 7 unlit an empty description.
    if (number == 5 || number == 10)
        notes.append(QStringLiteral("مبلغ مضمون"));
    speech.description = notes.join(QStringLiteral("، "));
    return speech;
}

ControlSpeech lifeline(const QWidget& icon, Control control, const QString& name, const QString& key) {
    ControlSpeech speech = said(QAccessible::Button, name);
    // The picture is the only record read here: any picture but the Spent one counts as available.
    // The key is filled in either way.
    speech.unavailable = shownPicture(icon) == pictureOf(control, Look::Spent);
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
    const auto* label = board.findChild<const QLabel*>(controlName(answerLabel(answer)));
    // A hidden or empty answer gives an empty string, which withEach skips, so after the
    // fifty-fifty the question names only the answers left.
    if (!label || !label->isVisibleTo(&board) || label->text().isEmpty())
        return {};
    return QString::number(answer) + u' ' + art::answerLetter(answer) + QStringLiteral(": ") +
           spokenText(label->text());
}

// The audience's share of each answer, as the chart's labels show it.
QString pollShares(const QWidget& board, int answer) {
    // Percent labels count from 0 and answers from 1: answer 3 reads percentLabel(2).
    const auto* label = board.findChild<const QLabel*>(controlName(percentLabel(answer - 1)));
    if (!label || !label->isVisibleTo(&board) || label->text().isEmpty())
        return {};
    return art::answerLetter(answer) + QStringLiteral(": ") + spokenText(label->text());
}

// `first` followed by what `each` says of the four answers, where it says
// anything, read from the control's board.
QString withEach(const QWidget& control, const QString& first, QString (*each)(const QWidget&, int)) {
    QStringList parts;
    if (!first.isEmpty())
        parts.append(first);
    // A control without a parent has no board to read, and gets `first` alone.
    if (const QWidget* board = control.parentWidget())
        for (int answer = 1; answer <= 4; ++answer)
            if (const QString part = each(*board, answer); !part.isEmpty())
                parts.append(part);
    return parts.join(QStringLiteral("، "));
}

// The spoken description of each control the player meets; a widget that is
// no control of the game (a background, the poll chart) is described by kind.
std::optional<ControlSpeech> controlSpeech(const QWidget& widget, Control control) {
    const QString text = textOf(widget);
    // answerOf and stepOf give 0 for controls outside their group, which lets the next test have
    // its turn.
    if (const int answer = answerOf(control)) {
        // The panel and the text label of an answer share its number; the panel is spoken as a
        // button, the label as plain text.
        if (!isAnswerLabel(control))
            return answerPanelSpeech(widget, answer);
        return said(QAccessible::StaticText, text, QStringLiteral("نص الإجابة ") + art::answerLetter(answer));
    }
    if (const int step = stepOf(control))
        return ladderStepSpeech(widget, step);
    switch (control) {
    case Control::Lblg0:
    case Control::Lblg1:
    case Control::Lblg2:
    case Control::Lblg3:
        // Lblg2 gives 2 + 1 = 3, the third answer; this needs the four Lblg values to stay
        // consecutive in Control.
        return said(QAccessible::StaticText, text,
                    QStringLiteral("نسبة الجمهور للإجابة ") +
                        art::answerLetter(int(control) - int(Control::Lblg0) + 1));
    // A screen reader says a focused label's name alone, never its
    // description: the answers with their keys are in the question's name.
    case Control::LblQuestion:
        return said(QAccessible::StaticText, withEach(widget, withoutStars(text), answerTexts),
                    QStringLiteral("السؤال"));
    case Control::Ima5050:
        return lifeline(widget, control, QStringLiteral("حذف إجابتين"), QStringLiteral("F2"));
    case Control::Imapaf:
        return lifeline(widget, control, QStringLiteral("الاتصال بصديق"), QStringLiteral("F3"));
    case Control::Imaata:
        return lifeline(widget, control, QStringLiteral("رأي الجمهور"), QStringLiteral("F4"));
    case Control::LblQuit:
        return button(text, QStringLiteral("الانسحاب بالمبلغ الذي وصلت إليه"), QStringLiteral("F5"));
    case Control::Imafa:
        return said(QAccessible::StaticText, art::finalAnswerQuestion());
    case Control::Imayes:
        return button(QStringLiteral("نعم"), QStringLiteral("إجابتي النهائية"), QStringLiteral("Enter"));
    case Control::Imano:
        return button(QStringLiteral("لا"), QStringLiteral("العودة إلى السؤال"), QStringLiteral("Escape"));
    case Control::Imacorrect:
        return said(QAccessible::StaticText, art::rightAnswerWords());
    case Control::Imaincorrect:
        return said(QAccessible::StaticText, art::wrongAnswerWords());
    case Control::Lblpafin:
        return said(QAccessible::StaticText, text, QStringLiteral("كلام الصديق"));
    case Control::Imapafper:
        return said(QAccessible::Graphic, QStringLiteral("صورة الصديق"));
    case Control::Imagraph:
        // Until the share labels have text and are shown, the name is the heading alone.
        return said(QAccessible::Chart, withEach(widget, QStringLiteral("رأي الجمهور"), pollShares));
    case Control::Imatype:
        return said(QAccessible::Graphic, shownPicture(widget) == Picture::NoticeIcon
                                              ? QStringLiteral("معلومة")
                                              : QStringLiteral("سؤال"));
    default:
        // An empty result sends speechOf on to describe the widget by its kind.
        return std::nullopt;
    }
}

bool isBidiControl(QChar c) {
    const char16_t code = c.unicode();
    // Arabic letter mark, the left-to-right and right-to-left marks, embeddings and overrides,
    // then isolates. The joiners U+200C and U+200D are left in, as they affect how letters join.
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString spokenText(const QString& shown) {
    QString text = shown;
    // The marks go first: one standing between two spaces would otherwise keep them apart and
    // leave a double space after simplified().
    text.removeIf(isBidiControl);
    return text.simplified();
}

QString spokenCaption(const QString& caption) {
    QString bare = caption;
    // Every '&', '<' and '>' goes, wherever it stands: "&Next >>" becomes "Next", its last space
    // trimmed by spokenText.
    bare.remove(u'&').remove(u'<').remove(u'>');
    return spokenText(bare);
}

bool isDialogText(const QWidget& widget) {
    // An object name that is no control gives an empty optional, which equals neither value.
    const std::optional<Control> named = controlNamed(widget.objectName());
    return named == Control::Lblmsg || named == Control::LblInfo;
}

QString dialogDescription(const QWidget& dialog) {
    if (controlNamed(dialog.objectName()) != Control::FrmMsgbox)
        return {};
    const auto* message = dialog.findChild<const QLabel*>(controlName(Control::Lblmsg));
    QStringList parts;
    if (message && !spokenText(message->text()).isEmpty())
        parts.append(spokenText(message->text()));
    QStringList captions;
    // This list sets the spoken order, whatever order the buttons were made in.
    for (const Control name : {Control::CmdYes, Control::CmdNo, Control::CmdOK}) {
        const auto* button = dialog.findChild<const QAbstractButton*>(controlName(name));
        // Asked relative to the dialog, so the captions are found even before the dialog itself is
        // on screen.
        if (button && button->isVisibleTo(&dialog))
            captions.append(spokenCaption(button->text()));
    }
    if (!captions.isEmpty())
        parts.append(captions.join(QStringLiteral(" أو ")));
    return parts.join(QStringLiteral("، "));
}

ControlSpeech speechOf(const QWidget& control) {
    // Both an unknown object name and a control without its own words fall through to the tests by
    // kind below.
    if (const std::optional<Control> named = controlNamed(control.objectName()))
        if (std::optional<ControlSpeech> speech = controlSpeech(control, *named))
            return *speech;
    const QString text = textOf(control);
    if (qobject_cast<const QLabel*>(&control))
        return said(QAccessible::StaticText, text);
    // The backgrounds carry the other controls; the rest is decoration.
    const bool carriesControls = !control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    return said(carriesControls ? QAccessible::Pane : QAccessible::Graphic);
}

} // namespace zenvara
