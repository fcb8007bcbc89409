// The Qt toolkit and the screen frame: message boxes, the pointer, waits, help, option groups,
// the busy guard, the caption and the text-box checks.
#include "tests/support/sim_fixture.h"

#include <unistd.h>

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "core/forms/form_texts.h"
#include "platform/clock.h"
#include "platform/qt/help_viewer.h"
#include "tests/gui/support/gui_fixture.h"
#include "ui/option_group.h"
#include "ui/screen_frame.h"

namespace r5 {
namespace {

// A screen with the frame's buttons and one digits-only box of three characters.
class TestScreen : public ScreenFrame {
  public:
    // Builds the frame from FrameConfig, then adds a box that Install_InputCheck limits to three
    // characters, a guarded register button, a close button and a help button. escapeBound ties
    // the Escape key to the close button.
    TestScreen(R5Core& core, QWidget* opener, bool escapeBound = false)
        : ScreenFrame(core, opener,
                      FrameConfig{.formTitle = QStringLiteral("テスト"),
                                  .areaTitle = QStringLiteral("簡易設定"),
                                  .helpContext = 2}) {
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtNumber"));
        Body()->addWidget(box);
        Install_InputCheck(box, 3, 0);
        // Connect_Guarded runs the handler only when no exchange is busy and no exit has begun, so
        // adds counts the presses that got through. stores counts only registrations whose
        // commands all succeeded.
        Connect_Guarded(Add_Button(QStringLiteral("cmdAdd"), QStringLiteral("登録(&S)")), [this] {
            ++adds;
            Register(commands, [this](const CmdOutcomes&) { ++stores; });
        });
        QPushButton* cancel =
            Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
        // Without this binding Escape does nothing, as escapeClosesWhereAsked checks.
        if (escapeBound) Bind_Escape(cancel);
        Add_HelpButton();
    }

    QLineEdit* box;
    // Each register press sends these in order. Tests assign them before clicking.
    AdapterCommands commands;
    int adds = 0;
    int stores = 0;
};

// Presses `key` on the message box that the next MsgBox call opens.
void PressOnNextBox(Qt::Key key) {
    // MsgBox blocks in its own event loop, so the key is queued with a zero delay before the call
    // and runs once the modal box is up. If no message box is active, the press is dropped.
    QTimer::singleShot(0, [key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) QTest::keyClick(box, key);
    });
}

// Process CPU time in seconds, used to tell a wait that sleeps from one that spins.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

QString HelpFile() {
    // R5_SOURCE_DIR is a string macro, so it joins the path literal by concatenation.
    return QStringLiteral(R5_SOURCE_DIR "/settings_tool/help/R5_310.HLP");
}

}  // namespace

class FrameTest : public QObject {
    Q_OBJECT

  private slots:
    // Escape picks the cancelling answer of each style, or OK where OK is the only button. Return
    // picks the default button, which MB_DEFBUTTON2 moves to the second one, so YESNO with
    // MB_DEFBUTTON2 returns IDNO.
    void messageBoxResultsFollowTheStyle() {
        const struct {
            int style;
            Qt::Key key;
            int result;
        } cases[] = {
            {MB_OK | MB_ICONEXCLAMATION, Qt::Key_Escape, IDOK},
            {MB_OK, Qt::Key_Return, IDOK},
            {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
            {MB_OKCANCEL, Qt::Key_Return, IDOK},
            {MB_YESNO | MB_ICONQUESTION, Qt::Key_Escape, IDNO},
            {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, IDYES},
            {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
            {MB_YESNOCANCEL | MB_ICONQUESTION, Qt::Key_Escape, IDCANCEL},
            {MB_YESNOCANCEL | MB_ICONQUESTION, Qt::Key_Return, IDYES},
            {MB_YESNOCANCEL | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
            {MB_RETRYCANCEL, Qt::Key_Escape, IDCANCEL},
            {MB_RETRYCANCEL, Qt::Key_Return, IDRETRY},
            {MB_OK | MB_ICONINFORMATION, Qt::Key_Escape, IDOK},
        };
        // A real QtToolkit is used, so the boxes are real QMessageBox dialogs that PressOnNextBox
        // can reach.
        QtToolkit toolkit;
        for (const auto& c : cases) {
            PressOnNextBox(c.key);
            QCOMPARE(toolkit.MsgBox("text", c.style, kProductTitle), c.result);
        }
    }

    // The texts ask for 「はい」 or 「いいえ」: the buttons say so, in the style's order.
    void messageBoxButtonsSpeakJapanese() {
        const struct {
            int style;
            QStringList captions;
        } cases[] = {
            {MB_OK, {"OK"}},
            {MB_OKCANCEL, {"OK", "キャンセル"}},
            {MB_YESNO | MB_ICONQUESTION, {"はい(&Y)", "いいえ(&N)"}},
            {MB_YESNOCANCEL | MB_ICONQUESTION, {"はい(&Y)", "いいえ(&N)", "キャンセル"}},
            {MB_RETRYCANCEL, {"再試行(&R)", "キャンセル"}},
        };
        QtToolkit toolkit;
        for (const auto& c : cases) {
            QStringList seen;
            // Records the captions of the open box, then presses Escape so MsgBox returns and the
            // loop can go on.
            QTimer::singleShot(0, [&seen] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                for (QAbstractButton* button : box->buttons()) {
                    seen << button->text();
                }
                QTest::keyClick(box, Qt::Key_Escape);
            });
            toolkit.MsgBox("text", c.style, kProductTitle);
            // Both lists are sorted before comparing, so the check is on which captions appear.
            seen.sort();
            QStringList expected = c.captions;
            expected.sort();
            QCOMPARE(seen, expected);
        }
    }

    void waitPointerIsBalanced() {
        QtToolkit toolkit;
        // Setting the hourglass twice leaves a single override cursor. One default call removes
        // it, and a second default call changes nothing.
        toolkit.SetMousePointer(POINTER_HOURGLASS);
        toolkit.SetMousePointer(POINTER_HOURGLASS);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QCOMPARE(toolkit.MousePointer(), int(POINTER_HOURGLASS));
        toolkit.SetMousePointer(POINTER_DEFAULT);
        QVERIFY(!QGuiApplication::overrideCursor());
        toolkit.SetMousePointer(POINTER_DEFAULT);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void waitEventsReturnsWhenDataArrives() {
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        // The write lands 50 ms into the wait, long before the 10 s deadline, so a return under 5
        // s shows that WaitEvents woke on readable data.
        QTimer::singleShot(50, [fd = fds[1]] { QVERIFY(::write(fd, "x", 1) == 1); });
        QtToolkit toolkit;
        QElapsedTimer elapsed;
        elapsed.start();
        toolkit.WaitEvents(fds[0], System_Clock().Now_Ms() + 10000);
        QVERIFY(elapsed.elapsed() < 5000);
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void waitEventsSleepsUntilTheDeadline() {
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        QtToolkit toolkit;
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        QElapsedTimer elapsed;
        elapsed.start();
        // Nothing is written to this pipe, so only the deadline ends the first wait.
        const double cpu = CpuSeconds();
        toolkit.WaitEvents(fds[0], System_Clock().Now_Ms() + 300);
        QVERIFY(elapsed.elapsed() >= 290);
        QVERIFY(ran);                        // events ran during the wait
        QVERIFY(CpuSeconds() - cpu < 0.15);  // and it did not spin
        // A descriptor of -1 waits on the deadline alone. 290 ms plus 50 ms gives the 340 ms
        // bound.
        toolkit.WaitEvents(-1, System_Clock().Now_Ms() + 50);
        QVERIFY(elapsed.elapsed() >= 340);
        elapsed.restart();
        // A deadline already in the past makes the wait return at once.
        toolkit.WaitEvents(fds[0], System_Clock().Now_Ms() - 10);  // already past
        QVERIFY(elapsed.elapsed() < 1000);
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void helpOpensAtTheContextAndQuits() {
        QtToolkit toolkit;
        const std::string path = HelpFile().toStdString();
        // HELP_INDEX opens a HelpViewer at the top, HELP_CONTEXT 13 scrolls it down to that
        // context, and HELP_QUIT closes it. The QPointer turns null once the viewer is deleted.
        toolkit.WinHelp(path, HELP_INDEX, 0);
        HelpViewer* viewer = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* v = qobject_cast<HelpViewer*>(w)) viewer = v;
        }
        QVERIFY(viewer);
        QPointer<HelpViewer> guard(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("目次")));
        QCOMPARE(viewer->verticalScrollBar()->value(), 0);
        toolkit.WinHelp(path, HELP_CONTEXT, 13);
        QVERIFY(viewer->verticalScrollBar()->value() > 0);
        toolkit.WinHelp(path, HELP_QUIT, 0);
        QTRY_VERIFY(guard.isNull());
    }

    void helpFileHasEveryContext() {
        QFile file(HelpFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Each of contexts 2 to 13 needs a named anchor. TestScreen uses 2, and the help test
        // jumps to 13.
        for (int context = 2; context <= 13; ++context) {
            QVERIFY2(html.contains(QStringLiteral("name=\"context-%1\"").arg(context)),
                     qPrintable(QString::number(context)));
        }
    }

    void optionSetFromCodeRunsItsHandler() {
        // Each choice has three strings, and the buttons are named optTest_ followed by their
        // index.
        static constexpr OptionChoice kChoices[] = {
            {"甲", "0", "A"}, {"乙", "1", "B"}, {"丙", "2", "C"}};
        QGroupBox frame;
        OptionGroup group(QStringLiteral("optTest"), kChoices, &frame);
        std::vector<int> clicks;
        group.OnClick([&clicks](int index) { clicks.push_back(index); });
        // Nothing is selected before the first Select.
        QCOMPARE(group.Selected(), -1);

        group.Select(1);
        frame.findChild<QRadioButton*>(QStringLiteral("optTest_2"))->click();  // the user
        group.Select(0);
        // Select from code runs the click handler just as a user click does: 1 from Select, 2 from
        // the click, then 0 from Select.
        QCOMPARE(clicks, (std::vector<int>{1, 2, 0}));
        QCOMPARE(group.Selected(), 0);
    }

    // Every screen shows the main window's icon, also a screen opened by another screen.
    void screensShowTheMainWindowsIcon() {
        test::GuiFixture f;
        // Solid tiles of different colours give icons with different cache keys, so comparing
        // cacheKey tells which icon a screen shows.
        auto tile = [](Qt::GlobalColor colour) {
            QPixmap pixmap(16, 16);
            pixmap.fill(colour);
            return QIcon(pixmap);
        };
        QWidget main;
        main.setWindowIcon(tile(Qt::red));
        main.show();
        QPointer<TestScreen> first = new TestScreen(f.core, &main);
        first->Open();
        QCOMPARE(first->windowIcon().cacheKey(), main.windowIcon().cacheKey());
        first->setWindowIcon(tile(Qt::blue));
        // The second screen is opened by the first, whose icon was changed to blue, yet it shows
        // the main window's red icon.
        QPointer<TestScreen> second = new TestScreen(f.core, first);
        second->Open();
        QCOMPARE(second->windowIcon().cacheKey(), main.windowIcon().cacheKey());
        second->close();
        first->close();
    }

    void busyGuardRefusesRegisterAndClose() {
        test::GuiFixture f;
        QWidget opener;
        opener.show();
        QPointer<TestScreen> screen = new TestScreen(f.core, &opener);
        screen->commands = {{"AT$A1=0"}};
        screen->Open();
        // Opening a screen hides its opener.
        QVERIFY(!opener.isVisible());

        // A busy exchange refuses both the register button and the cancel button, and close()
        // returns false.
        f.core.exchange.Busy_Flag = -1;
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdAdd")));
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdCancel")));
        QVERIFY(!screen->close());
        QCOMPARE(screen->adds, 0);
        QVERIFY(screen->isVisible());

        f.core.exchange.Busy_Flag = 0;
        // An exit in progress refuses registering even when no exchange is busy.
        f.core.Exit_Begun = true;
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdAdd")));
        QCOMPARE(screen->adds, 0);

        f.core.Exit_Begun = false;
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdCancel")));
        // QTRY_VERIFY waits until the screen object is deleted, after which its opener is shown
        // again.
        QTRY_VERIFY(screen.isNull());
        QVERIFY(opener.isVisible());
    }

    // Escape presses the button a screen binds it to, and is refused with it while an exchange
    // runs.
    void escapeClosesWhereAsked() {
        const struct {
            bool escapeBound;
            int busy;
            bool closes;
        } cases[] = {{false, 0, false}, {true, -1, false}, {true, 0, true}};
        for (const auto& c : cases) {
            test::GuiFixture f;
            QWidget opener;
            QPointer<TestScreen> screen = new TestScreen(f.core, &opener, c.escapeBound);
            screen->Open();
            f.core.exchange.Busy_Flag = c.busy;
            QTest::keyClick(screen, Qt::Key_Escape);
            // Busy_Flag is reset right after the key, so only the key press meets the busy
            // exchange.
            f.core.exchange.Busy_Flag = 0;
            QTRY_COMPARE(screen.isNull(), c.closes);
            QCOMPARE(opener.isVisible(), c.closes);
            // Closes any screen the case expected to stay open before the next fixture is built.
            if (screen) screen->close();
        }
    }

    void registerStopsAtTheFirstRefusal() {
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT$A2=1"].error = true; });
        bool retry = false;
        // The port is opened on the simulated adapter and named as a connection leaves it, so
        // Register sends through it.
        QVERIFY(f.core.serial.Open_Port("COM1", retry));
        f.core.serial.Port_Name = "COM1";  // as a connection leaves it
        QWidget opener;
        QPointer<TestScreen> screen = new TestScreen(f.core, &opener);
        screen->commands = {{"AT$A1=0"}, {"AT$A2=1"}, {"AT$A9=1"}};
        screen->Open();
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdAdd")));
        // The third command is never sent once AT$A2=1 is refused.
        QCOMPARE(f.port.sim.Commands(), (std::vector<std::string>{"AT$A1=0", "AT$A2=1"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QCOMPARE(f.toolkit.shown.back().style, MB_OK | MB_ICONEXCLAMATION);
        QCOMPARE(f.toolkit.shown.back().title, std::string(kProductTitle));
        // The store callback does not run, and the screen stays open after the refusal.
        QCOMPARE(screen->stores, 0);
        QVERIFY(screen->isVisible());

        // Without the failing command the registration completes and the screen closes itself.
        screen->commands = {{"AT$A1=0"}, {"AT$A9=1"}};
        QVERIFY(test::GuiFixture::Click(*screen, QStringLiteral("cmdAdd")));
        QTRY_VERIFY(screen.isNull());
        // Closes the port opened above.
        f.core.serial.Close_IfOpen();
    }

    void captionFollowsTheWindowState() {
        test::GuiFixture f;
        QWidget opener;
        QPointer<TestScreen> screen = new TestScreen(f.core, &opener);
        screen->Open();
        // The full caption joins the product title with the area title. When the window is
        // minimized, only the short product title is shown.
        const QString full = QStringLiteral("ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ　簡易設定");
        QCOMPARE(screen->windowTitle(), full);
        screen->setWindowState(Qt::WindowMinimized);
        QCOMPARE(screen->windowTitle(), QStringLiteral("TELVOXAR-5 ｶﾙﾉｾｯﾄｿﾌﾄ"));
        screen->setWindowState(Qt::WindowNoState);
        QCOMPARE(screen->windowTitle(), full);
        screen->close();
    }

    // Each case sets the starting text, makes one edit, then checks the resulting text and the
    // message list. A refused edit leaves the text unchanged and shows exactly one message with
    // the input error title.
    void textBoxChecksEveryChange() {
        test::GuiFixture f;
        QWidget opener;
        QPointer<TestScreen> screen = new TestScreen(f.core, &opener);
        screen->Open();
        QLineEdit* box = screen->box;
        box->setFocus();
        const char* const notDigit = "数字を入力して下さい。";
        const char* const tooLong = "入力した文字が長すぎます。";

        const struct {
            const char* name;
            QString before;
            std::function<void(QLineEdit*)> edit;
            QString after;
            const char* message;  // nullptr: none
        } cases[] = {
            {"typed digit", "1", [](QLineEdit* b) { QTest::keyClicks(b, "2"); }, "12", nullptr},
            {"typed letter", "1", [](QLineEdit* b) { QTest::keyClicks(b, "a"); }, "1", notDigit},
            {"typed at limit", "123", [](QLineEdit* b) { QTest::keyClicks(b, "4"); }, "123",
             tooLong},
            {"backspace at limit", "123",
             [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backspace); }, "12", nullptr},
            {"pasted letters", "1",
             [](QLineEdit* b) {
                 // Pasted text is checked as a whole, so one letter refuses the entire paste.
                 QGuiApplication::clipboard()->setText("2a");
                 b->paste();
             },
             "1", notDigit},
            {"pasted too much", "1",
             [](QLineEdit* b) {
                 // Adding three characters to "1" would make four, which is over the
                 // three-character limit.
                 QGuiApplication::clipboard()->setText("234");
                 b->paste();
             },
             "1", tooLong},
            {"pasted fits", "1",
             [](QLineEdit* b) {
                 QGuiApplication::clipboard()->setText("23");
                 b->paste();
             },
             "123", nullptr},
            {"input method", "1",
             [](QLineEdit* b) {
                 // A full-width digit committed by an input method is refused as not a digit.
                 QInputMethodEvent commit;
                 commit.setCommitString(QStringLiteral("２"));
                 QApplication::sendEvent(b, &commit);
             },
             "1", notDigit},
        };
        for (const auto& c : cases) {
            box->setText(c.before);
            // Puts the cursor at the end without selecting, so typing and pasting append to the
            // text.
            box->end(false);
            // Clears the recorded messages so each case counts only its own.
            f.toolkit.shown.clear();
            c.edit(box);
            QVERIFY2(box->text() == c.after, c.name);
            if (c.message) {
                QVERIFY2(f.toolkit.shown.size() == 1 && f.toolkit.shown[0].text == c.message,
                         c.name);
                QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
                QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
            } else {
                QVERIFY2(f.toolkit.shown.empty(), c.name);
            }
        }
        screen->close();
    }
};

}  // namespace r5

// QTEST_MAIN builds the application object and runs every private slot.
QTEST_MAIN(r5::FrameTest)
#include "frame_test.moc"
