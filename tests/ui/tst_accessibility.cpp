// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the game through Qt's accessibility
// interfaces: the role, name, description and state of every control
// a pupil reads or uses, following what the board shows; and a press by the
// screen reader is a click that the game's guards judge.

#include "WindowsFixture.h"
#include "support/WindowsAccess.h"
#include "ui/controls/LabelControl.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"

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
        return face(
            board
                ? board
                : TestAccess<GameWindows>::messageDialog(f->windows).findChild<QWidget*>(controlName(name)));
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
        QCOMPARE(dialog->text(QAccessible::Name),
                 TestAccess<GameWindows>::messageDialog(f->windows).windowTitle().trimmed());
        QStringList texts;
        for (int i = 0; i < dialog->childCount(); ++i)
            texts.append(dialog->child(i)->text(QAccessible::Name));
        QVERIFY2(texts.contains(QStringLiteral("هل تبدأ من جديد ؟")), qPrintable(texts.join(u'|')));

        QWidget& help = TestAccess<GameWindows>::infoDialog(f->windows);
        QCOMPARE(face(&help)->role(), QAccessible::Dialog);
        for (const char* name : {"CmdNext", "CmdPre"}) {
            const QString said =
                face(help.findChild<QWidget*>(QString::fromLatin1(name)))->text(QAccessible::Name);
            QVERIFY(!said.isEmpty());
            QVERIFY2(!said.contains(u'\u2066') && !said.contains(u'\u2069') && !said.contains(u'&'),
                     qPrintable(said));
        }
    }

    // The question tells its answers with their keys; the poll's chart tells
    // the audience's shares.
    void questionAndPollTellTheirAnswers() {
        const QStringList answers{"الكتلة", "المادة", "الحجم", "الكثافة"};
        for (int i = 0; i < 4; ++i) {
            model().setText(answerLabel(i + 1), answers[i]);
            model().setText(percentLabel(i), QStringLiteral("%1%").arg(10 * (i + 1)));
        }
        model().setVisible(Control::Lblc, false); // taken away by the fifty-fifty
        QCOMPARE(control(Control::LblQuestion)->text(QAccessible::Description),
                 QStringLiteral("السؤال، 1 أ: الكتلة، 2 ب: المادة، 4 د: الكثافة"));
        for (int i = 0; i < 4; ++i)
            model().setVisible(percentLabel(i), true);
        QCOMPARE(control(Control::Imagraph)->text(QAccessible::Description),
                 QStringLiteral("أ: 10%، ب: 20%، ج: 30%، د: 40%"));
    }

    // What brings news takes the focus when it appears, so that a screen
    // reader speaks it; shown again, it takes the focus again.
    void newsTakesTheFocus_data() {
        QTest::addColumn<QString>("newsName");
        for (const char* news :
             {"LblQuestion", "Imafa", "Imacorrect", "Imaincorrect", "Lblpafin", "Imagraph"})
            QTest::newRow(news) << QString::fromLatin1(news);
    }
    void newsTakesTheFocus() {
        QFETCH(QString, newsName);
        const Control news = *controlNamed(newsName);
        if (newsName.startsWith(QLatin1String("Lbl"))) // an empty label has nothing to say
            model().setText(news, QStringLiteral("كل ما له كتلة و يشغل حيز من الفراغ"));
        BoardWindow& board = f->windows.board();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
        for (int shown = 0; shown < 2; ++shown) {
            model().setVisible(news, false);
            model().setVisible(news, true);
            QTRY_COMPARE(QApplication::focusWidget(), board.findChild<QWidget*>(newsName));
            board.setFocus(); // elsewhere, as when the next news came
        }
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
