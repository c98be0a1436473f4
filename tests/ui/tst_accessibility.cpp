// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the game through Qt's accessibility
// interfaces: the role, name, description and state of every control
// a pupil reads or uses, following what the board shows; and a press by the
// screen reader is a click that the game's guards judge.

#include "WindowsFixture.h"
#include "support/WindowsAccess.h"
#include "ui/access/ControlSpeech.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/WaitMotion.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

using namespace zenvara;

struct Spoken {
    QAccessible::Role role;
    QString name;
    QString description;
};
Q_DECLARE_METATYPE(Spoken)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    BoardModel& model() { return f->board; }
    QAccessibleInterface* face(QObject* object) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
        return found;
    }
    QAccessibleInterface* control(Control name) {
        QWidget* board = f->windows.board().findChild<QWidget*>(controlName(name));
        return face(board ? board : TestAccess<GameWindows>::messageDialog(f->windows).findChild<QWidget*>(controlName(name)));
    }

private slots:
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        model().setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&f->windows.board()));
    }
    void cleanup() { f.reset(); }

    // Each row sets what the board shows (control, picture or text) and
    // reads what the named control says.
    void controlSays_data() {
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Spoken>("spoken");
        const auto button = QAccessible::Button;
        const auto text = QAccessible::StaticText;
        QTest::newRow("question") << "LblQuestion"
                                  << "ما وحدة قياس الكتلة؟"
                                  << "LblQuestion" << Spoken{text, "ما وحدة قياس الكتلة؟", "السؤال"};
        QTest::newRow("prize in the question's place, without its stars")
            << "LblQuestion"
            << " *  300 جنيه  *"
            << "LblQuestion" << Spoken{text, "300 جنيه", "السؤال"};
        QTest::newRow("message on two lines, spaced")
            << "Lblmsg"
            << "هل  تريد الخروج من البرنامج \n و تكتفي بمبلغ  \nمائة جنيه"
            << "Lblmsg" << Spoken{text, "هل تريد الخروج من البرنامج و تكتفي بمبلغ مائة جنيه", ""};
        QTest::newRow("bidi marks left out")
            << "Lbla"
            << "\u200F10 \u2066kg\u2069"
            << "Lbla" << Spoken{text, "10 kg", "نص الإجابة أ"};
        QTest::newRow("answer B with its letter and text")
            << "Lblb"
            << "الكيلوجرام"
            << "Imaansb" << Spoken{button, "الإجابة ب: الكيلوجرام", ""};
        QTest::newRow("answer C taken") << "Imaansc"
                                        << "Imaanscs"
                                        << "Imaansc" << Spoken{button, "الإجابة ج", "الإجابة المختارة"};
        QTest::newRow("answer D shown correct")
            << "Imaansd"
            << "Imaansdg"
            << "Imaansd" << Spoken{button, "الإجابة د", "الإجابة الصحيحة"};
        QTest::newRow("answer text") << "Lbla"
                                     << "المتر"
                                     << "Lbla" << Spoken{text, "المتر", "نص الإجابة أ"};
        QTest::newRow("ladder step reached")
            << "Imamo(3)"
            << "Imamos(3)"
            << "Imamo(3)" << Spoken{QAccessible::ListItem, "3: 300 جنيه", "المبلغ الحالي"};
        QTest::newRow("guaranteed ladder step")
            << "Imamo(3)"
            << "Imamo(3)"
            << "Imamo(10)" << Spoken{QAccessible::ListItem, "10: 32000 حنيه", "مبلغ مضمون"};
        QTest::newRow("fifty-fifty available") << "Ima5050"
                                               << "Ima5050"
                                               << "Ima5050" << Spoken{button, "حذف إجابتين", "متاحة"};
        QTest::newRow("friend call used") << "Imapaf"
                                          << "Imapafs"
                                          << "Imapaf" << Spoken{button, "الاتصال بصديق", "مستخدمة"};
        QTest::newRow("audience poll used") << "Imaata"
                                            << "Imaatas"
                                            << "Imaata" << Spoken{button, "رأي الجمهور", "مستخدمة"};
        QTest::newRow("walk-away") << "LblQuit"
                                   << "الانسحاب الآن"
                                   << "LblQuit"
                                   << Spoken{button, "الانسحاب الآن", "الانسحاب بالمبلغ الذي وصلت إليه"};
        QTest::newRow("final-answer banner") << "Imafa"
                                             << "Imafinanson"
                                             << "Imafa" << Spoken{text, "هل هذه إجابتك النهائية؟", ""};
        QTest::newRow("final-answer Yes") << "Imayes"
                                          << "Imayon"
                                          << "Imayes" << Spoken{button, "نعم", "إجابتي النهائية"};
        QTest::newRow("final-answer No") << "Imano"
                                         << "Imanoff"
                                         << "Imano" << Spoken{button, "لا", "العودة إلى السؤال"};
        QTest::newRow("right verdict") << "Imacorrect"
                                       << "Imacorrect"
                                       << "Imacorrect" << Spoken{text, "إجابة صحيحة", ""};
        QTest::newRow("wrong verdict") << "Imaincorrect"
                                       << "Imaincorrect"
                                       << "Imaincorrect" << Spoken{text, "إجابة خاطئة", ""};
        QTest::newRow("friend's words") << "Lblpafin"
                                        << "أظن أنها الإجابة ب"
                                        << "Lblpafin" << Spoken{text, "أظن أنها الإجابة ب", "كلام الصديق"};
        QTest::newRow("poll percentage of B") << "Lblg(1)"
                                              << "45%"
                                              << "Lblg(1)" << Spoken{text, "45%", "نسبة الجمهور للإجابة ب"};
        QTest::newRow("poll chart") << "Imagraph"
                                    << "Imagraph"
                                    << "Imagraph" << Spoken{QAccessible::Chart, "رأي الجمهور", ""};
        QTest::newRow("message text") << "Lblmsg"
                                      << "هل تبدأ من جديد ؟"
                                      << "Lblmsg" << Spoken{text, "هل تبدأ من جديد ؟", ""};
        QTest::newRow("message icon") << "Imatype"
                                      << "Imai"
                                      << "Imatype" << Spoken{QAccessible::Graphic, "معلومة", ""};
    }
    void controlSays() {
        QFETCH(QString, shows);
        QFETCH(QString, what);
        QFETCH(QString, control);
        QFETCH(Spoken, spoken);
        const std::optional<Control> changed = controlNamed(shows), asked = controlNamed(control);
        QVERIFY2(changed && asked, qPrintable(shows + u' ' + control));
        if (shows.startsWith(QLatin1String("Lbl")))
            model().setText(*changed, what);
        else
            model().setPicture(*changed, what);
        QAccessibleInterface* said = this->control(*asked);
        QVERIFY(said);
        QCOMPARE(said->role(), spoken.role);
        QCOMPARE(said->text(QAccessible::Name), spoken.name);
        QCOMPARE(said->text(QAccessible::Description), spoken.description);
    }

    // A spent lifeline is unavailable; the lit ladder step and the taken
    // answer are selected; the keys that act on a control are told.
    void stateAndKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("key");
        QTest::newRow("used lifeline") << "Ima5050"
                                       << "Ima5050s" << true << false << "F2";
        QTest::newRow("available lifeline") << "Imaata"
                                            << "Imaata" << false << false << "F4";
        QTest::newRow("taken answer") << "Imaansa"
                                      << "Imaansas" << false << true << "1";
        QTest::newRow("answer at rest") << "Imaansd"
                                        << "Imaansd" << false << false << "4";
        QTest::newRow("lit ladder step") << "Imamo(7)"
                                         << "Imamos(7)" << false << true << "";
        QTest::newRow("ladder step at rest") << "Imamo(7)"
                                             << "Imamo(7)" << false << false << "";
        QTest::newRow("prompt's Yes") << "Imayes"
                                      << "Imayoff" << false << false << "Enter";
    }
    void stateAndKeys() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        QFETCH(bool, disabled);
        QFETCH(bool, selected);
        QFETCH(QString, key);
        const std::optional<Control> asked = controlNamed(control);
        QVERIFY2(asked, qPrintable(control));
        model().setPicture(*asked, picture);
        QAccessibleInterface* said = this->control(*asked);
        QVERIFY(said);
        QCOMPARE(bool(said->state().disabled), disabled);
        QCOMPARE(bool(said->state().selected), selected);
        QCOMPARE(said->text(QAccessible::Accelerator), key);
        QAccessibleActionInterface* actions = said->actionInterface();
        QVERIFY(actions);
        const QStringList bindings = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bindings, key.isEmpty() ? QStringList() : QStringList{key});
    }

    void messageButtonsSayTheirCaptions() {
        for (const Control name : {Control::CmdYes, Control::CmdNo, Control::CmdOK}) {
            QAccessibleInterface* said = control(name);
            QVERIFY(said);
            QCOMPARE(said->role(), QAccessible::Button);
            QCOMPARE(said->text(QAccessible::Name), model()[name].text);
        }
    }

    // The speech follows the board: a new answer text is said at once.
    void speechFollowsTheBoard() {
        QAccessibleInterface* panel = control(Control::Imaansa);
        model().setText(Control::Lbla, QStringLiteral("الجرام"));
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("الإجابة أ: الجرام"));
        model().setText(Control::Lbla, QStringLiteral("اللتر"));
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("الإجابة أ: اللتر"));
    }

    // A press from the screen reader takes the pointer's way: the game
    // takes the answer when a click may act and refuses it otherwise.
    void pressIsAClickTheGameJudges_data() {
        QTest::addColumn<int>("inputOn");
        QTest::addColumn<int>("chosen");
        QTest::newRow("question open") << 1 << 3;
        QTest::newRow("a lifeline runs") << 0 << 0;
    }
    void pressIsAClickTheGameJudges() {
        QFETCH(int, inputOn);
        QFETCH(int, chosen);
        GameState& s = f->state;
        s.InputOn = qint16(inputOn);
        s.QuestionActive = 1;
        s.AnswerCOn = 1;
        s.ConfirmOn = 0;
        QAccessibleActionInterface* actions = control(Control::Imaansc)->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(s.ChosenAnswer, qint16(chosen));
    }

    // After the fifty-fifty an answer's text is hidden: its panel is no
    // longer offered and no longer says the text.
    void removedAnswerIsUnavailable() {
        model().setText(Control::Lblb, QStringLiteral("الجرام"));
        model().setVisible(Control::Lblb, false);
        QAccessibleInterface* panel = control(Control::Imaansb);
        QVERIFY(panel->state().disabled);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("الإجابة ب"));
        model().setVisible(Control::Lblb, true);
        QVERIFY(!panel->state().disabled);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("الإجابة ب: الجرام"));
    }

    // The game's dialogs are dialogs to a screen reader, named by their
    // title, with the message among their children; the information dialog's
    // buttons say their captions without the marks that keep their arrows'
    // reading order.
    void dialogsAreDialogs() {
        f->showMessage(true, QStringLiteral("هل تبدأ من جديد ؟"));
        QAccessibleInterface* dialog = face(&TestAccess<GameWindows>::messageDialog(f->windows));
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), TestAccess<GameWindows>::messageDialog(f->windows).windowTitle().trimmed());
        QStringList texts;
        for (int i = 0; i < dialog->childCount(); ++i)
            texts.append(dialog->child(i)->text(QAccessible::Name));
        QVERIFY2(texts.contains(QStringLiteral("هل تبدأ من جديد ؟")), qPrintable(texts.join(u'|')));

        QWidget& help = TestAccess<GameWindows>::infoDialog(f->windows);
        QCOMPARE(face(&help)->role(), QAccessible::Dialog);
        QCOMPARE(face(help.findChild<QWidget*>(QStringLiteral("CmdNext")))->text(QAccessible::Name),
                 QStringLiteral("التالي"));
        QCOMPARE(face(help.findChild<QWidget*>(QStringLiteral("CmdPre")))->text(QAccessible::Name),
                 QStringLiteral("السابق"));
    }

    // A screen reader reads a dialog's description as it opens: the message
    // and the buttons shown. The message's label is tied to the dialog, so
    // that it is not read a second time as a loose label of the dialog.
    void dialogSaysItsMessageAndButtons_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("said");
        QTest::newRow("new-game question") << true << " هل تبدأ من جديد ؟ "
                                           << "هل تبدأ من جديد ؟، نعم أو لا";
        QTest::newRow("amount won, two words") << false << " مائة جنيه  "
                                               << "مائة جنيه، موافق";
    }
    void dialogSaysItsMessageAndButtons() {
        QFETCH(bool, question);
        QFETCH(QString, message);
        QFETCH(QString, said);
        f->showMessage(question, message);
        QWidget& dialog = TestAccess<GameWindows>::messageDialog(f->windows);
        QCOMPARE(face(&dialog)->text(QAccessible::Description), said);
        const auto related = face(dialog.findChild<QWidget*>(QStringLiteral("Lblmsg")))->relations();
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.first().first->object(), &dialog);
        QCOMPARE(related.first().second, QAccessible::Relation(QAccessible::Label));
    }

    // No name or description of any window's object carries a mark that
    // only steers the drawing's direction: a screen reader reads them out.
    // The backdrop, which has no title, is named too.
    void noBidiMarksAnywhere() {
        f->showMessage(true, QStringLiteral("هل تبدأ من جديد ؟"));
        model().setText(Control::LblQuestion, QStringLiteral("\u200Fما الكتلة؟"));
        model().setText(Control::Lbla, QStringLiteral("10 \u2066kg\u2069"));
        model().setText(Control::Lblno, QStringLiteral("1"));
        QCOMPARE(face(&TestAccess<GameWindows>::backdrop(f->windows))->text(QAccessible::Name), QStringLiteral("مبروك، مـلـيــون جنيه"));
        int seen = 0;
        std::function<void(QAccessibleInterface*)> check = [&](QAccessibleInterface* node) {
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                const QString text = node->text(kind);
                for (const QChar c : text)
                    QVERIFY2(!(c.unicode() >= 0x202A && c.unicode() <= 0x202E) &&
                                 !(c.unicode() >= 0x2066 && c.unicode() <= 0x2069) && c != u'\u200E' &&
                                 c != u'\u200F' && c != u'\u061C',
                             qPrintable(node->object()->objectName() + u' ' + text));
            }
            ++seen;
            for (int i = 0; i < node->childCount(); ++i)
                check(node->child(i));
        };
        for (QWidget* window : QApplication::topLevelWidgets())
            check(face(window));
        QVERIFY2(seen > 80, qPrintable(QString::number(seen))); // the board's controls were walked
    }

    // A page turned by a button is told by the focused button, whose
    // description is the page; the focus stays on it. (That the button is
    // spoken again, as a new accessible object, only a screen reader on the
    // accessibility bus shows: tst_orca hears the pages.)
    void turnedPageIsToldByTheFocusedButton() {
        QWidget& help = TestAccess<GameWindows>::infoDialog(f->windows);
        model().setVisible(Control::FrmHelp, true);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        model().setText(Control::LblInfo, QStringLiteral("الصفحة الأولى"));
        auto* next = help.findChild<QAbstractButton*>(QStringLiteral("CmdNext"));
        QCOMPARE(face(next)->text(QAccessible::Description), QStringLiteral("الصفحة الأولى"));
        next->setFocus();
        QTest::mouseClick(next, Qt::LeftButton);
        const auto* page = help.findChild<QLabel*>(QStringLiteral("LblInfo"));
        QVERIFY(page->text() != QStringLiteral("الصفحة الأولى")); // the game turned it
        QTest::qWait(0);
        QCOMPARE(help.focusWidget(), next);
        QCOMPARE(face(next)->text(QAccessible::Description), spokenText(page->text()));
    }

    // The question is told again when the fifty-fifty takes answers away,
    // the chart when the audience's shares come up.
    void newsToldAgain() {
        BoardWindow& board = f->windows.board();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
        model().setText(Control::LblQuestion, QStringLiteral("ما الكتلة؟"));
        model().setVisible(Control::LblQuestion, true);
        QTRY_COMPARE(QApplication::focusWidget(), board.findChild<QWidget*>(QStringLiteral("LblQuestion")));
        board.setFocus();
        model().setVisible(Control::Lblb, false);
        QTRY_COMPARE(QApplication::focusWidget(), board.findChild<QWidget*>(QStringLiteral("LblQuestion")));

        model().setVisible(Control::Imagraph, false); // as the game starts
        model().setVisible(Control::Imagraph, true);
        QTRY_COMPARE(QApplication::focusWidget(), board.findChild<QWidget*>(QStringLiteral("Imagraph")));
        board.setFocus();
        model().setVisible(percentLabel(0), true);
        model().setText(percentLabel(0), QStringLiteral("40%"));
        QTRY_COMPARE(QApplication::focusWidget(), board.findChild<QWidget*>(QStringLiteral("Imagraph")));
    }

    // The light that plays over the stage during a wait is passed over, not
    // offered as an unnamed panel among the board's controls.
    void waitMotionIsPassedOver() {
        auto* motion = f->windows.board().findChild<WaitMotion*>();
        QVERIFY(motion);
        motion->show();
        QAccessibleInterface* said = face(motion);
        QVERIFY(said);
        QCOMPARE(said->role(), QAccessible::Animation);
        QVERIFY(said->state().invisible);
        QVERIFY(!said->state().focusable);
        QVERIFY(said->text(QAccessible::Name).isEmpty());
    }

    // A label of any later window (the information dialog's, say) is read too.
    void anyLabelControlIsRead() {
        QWidget window(nullptr, Qt::Dialog);
        auto* label = new LabelControl({}, 8.25, &window);
        label->setText(QStringLiteral("الصفحة الأولى"));
        QAccessibleInterface* said = face(label);
        QVERIFY(said);
        QCOMPARE(said->role(), QAccessible::StaticText);
        QCOMPARE(said->text(QAccessible::Name), QStringLiteral("الصفحة الأولى"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
