// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDesign.h"

#include "game/BoardModel.h"
#include "game/Pictures.h"

namespace zenvara {

namespace {

// Fills the board model with the starting look of the game's controls, so later code only has to
// change what differs. Small builders make a ControlView with its place, colours or caption, and
// the design functions hand these views to BoardModel::add under their Control value. designForms
// is the one entry point and runs the design functions in turn. Places and sizes are in twips, and
// fields that a builder leaves alone keep the defaults of ControlView, such as enabled and the
// default font size of 0.
ControlView picture(int left, int top, int width, int height, const QString& picture, bool visible = true) {
    ControlView v;
    v.left = left;
    v.top = top;
    v.width = width;
    v.height = height;
    v.picture = picture;
    v.visible = visible;
    return v;
}

// Builds on picture() with an empty picture name. The back colour is only stored: opaque stays
// false unless the caller sets it, as the page number of the information dialog does.
ControlView label(int left, int top, int width, int height, quint32 fore, quint32 back, bool visible = true) {
    ControlView v = picture(left, top, width, height, QString(), visible);
    v.foreColor = fore;
    v.backColor = back;
    return v;
}

// Menu entries carry a caption and nothing else; their place and size stay 0.
ControlView item(const QString& caption) {
    ControlView v;
    v.text = caption;
    return v;
}

// The window itself is registered hidden, while many of its controls start visible, so showing the
// window later brings those up with it. Controls that belong to a passing moment, such as the
// verdict banners, the final-answer prompt and the quit label, start hidden one by one.
void designBoard(BoardModel& m) {
    ControlView board = label(0, 0, 9285, 7485, Colour::Blue, Colour::White, false);
    board.text = QStringLiteral("Zenvara (الصف الأول الإعدادي) (منهج العلوم الجديد2011)");
    board.picture = pictureOf(Control::FrmBoard2);
    m.add(Control::FrmBoard2, board);

    m.add(Control::Imaquest, picture(600, 4320, 8055, 735, pictureOf(Control::Imaquest)));
    m.add(Control::LblQuestion, label(1450, 4560, 6350, 495, Colour::Blue, Colour::White));
    m.add(Control::Imaansa, picture(625, 5160, 4020, 510, pictureOf(Control::Imaansa)));
    m.add(Control::Imaansb, picture(4640, 5160, 4020, 510, pictureOf(Control::Imaansb)));
    m.add(Control::Imaansc, picture(625, 5760, 4005, 510, pictureOf(Control::Imaansc)));
    m.add(Control::Imaansd, picture(4640, 5760, 4020, 510, pictureOf(Control::Imaansd)));
    m.add(Control::Lbla, label(1640, 5285, 2750, 255, Colour::White, Colour::Black));
    m.add(Control::Lblb, label(5400, 5285, 2750, 255, Colour::White, Colour::Black));
    m.add(Control::Lblc, label(1640, 5900, 2750, 255, Colour::White, Colour::Black));
    m.add(Control::Lbld, label(5400, 5900, 2750, 255, Colour::White, Colour::Black));
    for (int i = 1; i <= 15; ++i) {
        // The ladder grows upwards: step 1 has its top at 3960 and step 15 at 3960 - 190 * 14 =
        // 1300. A step is 195 high but the spacing is 190, so neighbours overlap by 5 twips and
        // leave no gap.
        m.add(ladderStep(i), picture(6760, 3960 - 190 * (i - 1), 1845, 195, pictureOf(ladderStep(i))));
    }
    m.add(Control::Ima5050, picture(840, 1980, 1215, 750, pictureOf(Control::Ima5050)));
    m.add(Control::Imapaf, picture(840, 2760, 1215, 750, pictureOf(Control::Imapaf)));
    m.add(Control::Imaata, picture(840, 3540, 1215, 750, pictureOf(Control::Imaata)));
    m.add(Control::Imacorrect, picture(0, 0, 3120, 1020, pictureOf(Control::Imacorrect), false));
    m.add(Control::Imaincorrect, picture(0, 0, 3150, 1035, pictureOf(Control::Imaincorrect), false));
    m.add(Control::Imafa, picture(2640, 3400, 4020, 450, pictureOf(Control::Imafa), false));
    m.add(Control::Imano, picture(3620, 3780, 615, 615, pictureOf(Control::Imano), false));
    m.add(Control::Imayes, picture(4800, 3780, 630, 615, pictureOf(Control::Imayes), false));

    ControlView quit = label(3720, 6860, 1935, 270, Colour::White, Colour::DarkBlue, false);
    quit.text = QStringLiteral("الانسحاب الآن");
    quit.fontSize = 9.75;
    m.add(Control::LblQuit, quit);

    // Starts visible but with an empty picture name, unlike the two labels after it, which start
    // hidden.
    m.add(Control::Imapafper, picture(2600, 1410, 1335, 1095, QString()));
    m.add(Control::Lblpafout, label(2100, 1260, 2175, 2970, Colour::Cyan, Colour::DarkBlue, false));
    ControlView words = label(2220, 2640, 1935, 1455, Colour::Cyan, Colour::DarkBlue, false);
    words.fontSize = 9.75;
    m.add(Control::Lblpafin, words);

    m.add(Control::Imagraph, picture(4425, 1240, 2130, 2970, QString()));
    // The poll chart's columns: each a stack of 100 slices whose bottom slice
    // has top 3865 and whose top slice has top 1588; `count` slices show.
    const int columnLefts[] = {4580, 5060, 5550, 6030};
    // The slices lie (3865 - 1588) / 99 = 23 twips apart. The column reaches 24 twips below the
    // top of its bottom slice, which makes it 2301 high. Its top stays at 1588 whatever the count,
    // so a lower count shortens the stack from above without moving the control.
    for (int c = 0; c < 4; ++c) {
        ControlView column = label(columnLefts[c], 1588, 360, 3865 + 24 - 1588, 0, 0);
        column.count = 100;
        m.add(pollColumn(c), column);
    }
    // A percent label starts 30 twips left of its column and is 40 wider, so it sticks out 30 on
    // the left and 10 on the right. Change both lists together.
    const int percentLefts[] = {4550, 5030, 5520, 6000};
    for (int i = 0; i < 4; ++i)
        m.add(percentLabel(i), label(percentLefts[i], 1300, 400, 230, Colour::White, Colour::Black));

    m.add(Control::ImaWW, picture(7990, 6550, 750, 435, QString()));
    // Label4 begins 70 twips left of and above ImaWW. Its back colour is the system colour marker,
    // not a 0x00BBGGRR value, so whatever paints it must look the colour up first.
    m.add(Control::Label4, label(7920, 6480, 855, 495, 0, Colour::WindowFrame));

    // Credit labels: sized to their text, so only their places are fixed.
    const struct {
        Control control;
        int left, top;
        const char16_t* text;
    } credits[] = {
        {Control::Label1, 240, 120, u"Zenvara"},
        {Control::Label2, 600, 480, u"مسابقة العلوم"},
        {Control::Label3, 600, 720, u"المادة وخواصها"},
        {Control::Label5, 600, 960, u"الكتلة والحجم والكثافة"},
    };
    // A width and height of 0 stand for a label sized to its text here, not for an invisible one.
    for (const auto& credit : credits) {
        ControlView v = label(credit.left, credit.top, 0, 0, Colour::Yellow, 0);
        v.text = QString::fromUtf16(credit.text);
        v.fontSize = 14.25;
        m.add(credit.control, v);
    }
}

// The table pairs a control with its caption, so its order has no effect on the model; the
// captions for yes and no appear twice under different controls.
void designMenus(BoardModel& m) {
    const struct {
        Control control;
        const char16_t* caption;
    } items[] = {
        {Control::mgame, u"اللعبة"},    {Control::mexit, u"خروج"},
        {Control::moptions, u"خيارات"}, {Control::mansconfirm, u"تأكيد الإجابة"},
        {Control::mconon, u"نعم"},      {Control::mconoff, u"لا"},
        {Control::msound, u"الصوت"},    {Control::mson, u"نعم"},
        {Control::msoff, u"لا"},        {Control::mbso, u"خلفية صوتية"},
        {Control::mtr1, u"نغمة1"},      {Control::mtr2, u"نغمة2"},
        {Control::mhelp, u"المساعدة"},  {Control::minfo, u"معلومات"},
    };
    for (const auto& i : items)
        m.add(i.control, item(QString::fromUtf16(i.caption)));
}

void designBackdrop(BoardModel& m) {
    m.add(Control::Form1, picture(0, 0, 15240, 11400, pictureOf(Control::Form1), false));
}

// The text, the icon picture and the title are placeholders here: the label has no text, Imatype
// has no picture name and the title is a single space.
void designMessageDialog(BoardModel& m) {
    ControlView dialog = picture(0, 0, 3510, 1440, Picture::MessageDialog, false);
    dialog.text = QStringLiteral(" ");
    m.add(Control::FrmMsgbox, dialog);
    m.add(Control::Imatype, picture(120, 120, 540, 540, QString()));
    m.add(Control::Lblmsg, label(720, 120, 2415, 615, Colour::Black, 0));
    const struct {
        Control control;
        int left;
        const char16_t* caption;
        quint32 colour;
    } buttons[] = {
        {Control::CmdYes, 2160, u"نعم", 0x80FF80},
        {Control::CmdOK, 1320, u"موافق", 0xC0FFFF},
        {Control::CmdNo, 480, u"لا", 0x8080FF},
    };
    // The buttons stand 840 twips apart and are 855 wide, so they overlap by 15. The colours are
    // in blue, green, red order: 0x8080FF is therefore a light red for no, and 0x80FF80 a light
    // green for yes.
    for (const auto& b : buttons) {
        ControlView v = label(b.left, 960, 855, 340, Colour::Black, b.colour);
        v.text = QString::fromUtf16(b.caption);
        m.add(b.control, v);
    }
}

void designInfoDialog(BoardModel& m) {
    ControlView dialog = label(0, 0, 4380, 5025, Colour::Black, 0, false);
    dialog.text = QStringLiteral(" معلومات عن البرنامج");
    m.add(Control::FrmHelp, dialog);
    m.add(Control::LblInfo, label(120, 120, 4095, 4215, Colour::Black, 0));
    // A height of 0 makes this a horizontal rule between the text and the row of buttons.
    m.add(Control::Line1, label(0, 4440, 4560, 0, Colour::Black, 0));
    ControlView page = label(120, 4580, 375, 350, Colour::Black, Colour::Grey);
    page.opaque = true;
    page.fontSize = 12;
    m.add(Control::Lblno, page);
    ControlView previous = label(960, 4560, 975, 375, Colour::Black, Colour::Yellow);
    previous.text = QStringLiteral("<  &السابق");
    m.add(Control::CmdPre, previous);
    ControlView next = label(2280, 4560, 975, 375, Colour::Black, Colour::Yellow);
    next.text = QStringLiteral("&التالي  >");
    m.add(Control::CmdNext, next);
}

} // namespace

// The parts register different controls, so their order is free. A control added to the
// enumeration but to none of them would keep the defaults: visible, empty and of no size.
void designForms(BoardModel& model) {
    designBoard(model);
    designMenus(model);
    designBackdrop(model);
    designMessageDialog(model);
    designInfoDialog(model);
}

} // namespace zenvara
