// The main window once started: its icon bar, the version window and the factory reset.
#include "tests/gui/support/gui_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "ui/screen_frame.h"

using r5::ScreenFrame;
using r5::sim::SimConfig;
using r5::test::GuiFixture;

namespace {

// Compared exactly with the title of the reset question box.
const std::string kResetTitle = "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵの初期化";
// The reset question body. Its last line ends in a full-width space, and one of the two tails
// below is appended to it according to the number-distinction mode.
const std::string kResetQuestion =
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵ内の設定値を初期値に戻しますか？\n"
    "（ただし、短縮ダイヤル、通知番号、着信番号、ロンダ用電話番号、\n"
    "　自己サブアドレス、着信転送アドレス、受話音量、および累積通信料金は\n"
    "　初期化しません。　";
// The tail for modes 0 and 1: register the port numbers again.
const std::string kPortsAgain =
    "\n　実行時は再度、各ポートの「通知／着信番号登録」画面を開いて\n"
    "　［登録］を実行してください。）";
// The tail for modes 2 and 3: set up ronda again on the common-address screen.
const std::string kRondaAgain =
    "\n　実行時は再度、「共通アドレス登録」画面を開いて、ロンダを\n"
    "　設定してください。）";

// Clears the messages shown during startup, so each test counts only its own, and shows the menu
// explicitly.
void StartUp(GuiFixture& f) {
    QVERIFY(f.StartUp());
    f.toolkit.shown.clear();
    f.Menu().show();
}

// Finds a visible top-level window by object name. A closed screen that has not yet been deleted
// is skipped, so it reads as closed; returns nullptr when there is no match.
QWidget* OpenScreen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// Alt + a half-width kana, as a Japanese keyboard in kana mode gives it.
void KanaKey(QWidget* window, char16_t kana) {
    // Both the key code and the text carry the kana, so the shortcut matching sees the same event
    // a kana keyboard would send.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(kana), QString(QChar(kana)), Qt::AltModifier);
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void iconBar() {
        // With the adapter reporting version 2.30, all ten entries are shown, the packet entry
        // included.
        GuiFixture f([](SimConfig& c) { c.version = "2.30"; });
        StartUp(f);
        // Each caption shows the key that opens its entry.
        const char* captions[] = {"ｱﾅﾛｸﾞAﾎﾟｰﾄ登録(A)", "ｱﾅﾛｸﾞBﾎﾟｰﾄ登録(B)",
                                  "ｱﾅﾛｸﾞCﾎﾟｰﾄ登録(C)", "ｱﾅﾛｸﾞﾎﾟｰﾄ共通登録(X)",
                                  "ﾃﾞｰﾀﾎﾟｰﾄ登録(D)",   "短縮・識別番号登録(T)",
                                  "各種情報表示(G)",   "詳細設定(P)",
                                  "共通ｱﾄﾞﾚｽ登録(K)",  "ﾊﾟｹｯﾄ通信設定(E)"};
        // Indexes 0 to 9 line up with the captions above; the packet entry is index 9.
        for (int i = 0; i < 10; ++i) {
            auto* pic = f.Menu().findChild<QToolButton*>(QString("picCommand_%1").arg(i));
            auto* lbl = f.Menu().findChild<QLabel*>(QString("lblCommand_%1").arg(i));
            QVERIFY(pic && lbl);
            // The label is parsed as HTML and compared as plain text, so any markup around the
            // access key is ignored.
            QCOMPARE(QTextDocumentFragment::fromHtml(lbl->text()).toPlainText(),
                     QString(captions[i]));
            QVERIFY(pic->isVisible());
            // Every entry of the main window is part of the program.
            QVERIFY(pic->isEnabled());
            QVERIFY(lbl->isEnabled());
        }
        auto* handover = f.Menu().findChild<QLabel*>("lblAnalogPort");
        // The handover label exists but is never shown to the user.
        QVERIFY(handover && !handover->isVisible());
    }

    // The other simple-settings entries open their screens, again after they were closed; the
    // data port is handed over by name.
    void simpleEntries() {
        const struct {
            int entry;
            const char* screen;
            const char* handover;  // lblAnalogPort afterwards
        } cases[] = {
            {3, "frmKanni_Kyotu", "B"},     {4, "frmKanni_Data", "Data"},
            {5, "frmKanni_TelNum", "Data"}, {8, "frmKanni_Ronda", "Data"},
            {3, "frmKanni_Kyotu", "Data"},
        };
        GuiFixture f;
        StartUp(f);
        // Opening port B first sets the handover to "B". The common screen keeps it, the data
        // entry sets "Data", and the later entries, the common screen again included, keep "Data".
        QVERIFY(GuiFixture::Click(f.Menu(), "picCommand_1"));
        OpenScreen("frmKanni_Analogue")->close();
        for (const auto& c : cases) {
            QVERIFY(GuiFixture::Click(f.Menu(), QString("picCommand_%1").arg(c.entry)));
            QWidget* screen = OpenScreen(c.screen);
            QVERIFY2(screen, c.screen);
            QVERIFY(!f.Menu().isVisible());
            QCOMPARE(f.Menu().findChild<QLabel*>("lblAnalogPort")->text(), QString(c.handover));
            screen->close();
            QVERIFY(f.Menu().isVisible());
        }
    }

    // Each analog entry hands its port over and opens the screen, again after it was closed.
    void analogEntries() {
        GuiFixture f;
        StartUp(f);
        // A, B and C in turn, then A again to show that a closed screen opens once more.
        for (int i : {0, 1, 2, 0}) {
            QVERIFY(GuiFixture::Click(f.Menu(), QString("picCommand_%1").arg(i)));
            // 'A' + i gives the port letter, so index 2 hands over "C".
            QCOMPARE(f.Menu().findChild<QLabel*>("lblAnalogPort")->text(), QString(QChar('A' + i)));
            QWidget* screen = OpenScreen("frmKanni_Analogue");
            QVERIFY(screen);
            QVERIFY(!f.Menu().isVisible());
            screen->close();
            QVERIFY(f.Menu().isVisible());
        }
    }

    // The access key of an entry opens it; the packet entry, hidden, has none.
    void accessKeys() {
        GuiFixture f;  // version 3.00: the packet entry is hidden
        StartUp(f);
        // Key events reach the menu's shortcuts only once the window is active.
        QApplication::setActiveWindow(&f.Menu());
        QVERIFY(QTest::qWaitForWindowActive(&f.Menu()));
        // Alt+E belongs to the packet entry, which is hidden in this version, so nothing opens.
        QTest::keyClick(&f.Menu(), Qt::Key_E, Qt::AltModifier);
        QVERIFY(!OpenScreen("frmKanni_DchPacket"));
        QVERIFY(f.Menu().isVisible());
        QTest::keyClick(&f.Menu(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(f.Menu().findChild<QLabel*>("lblAnalogPort")->text(), QString("B"));
        QWidget* screen = OpenScreen("frmKanni_Analogue");
        QVERIFY(screen);
        screen->close();
        QTRY_VERIFY(f.Menu().isVisible());

        // The kana keys do the same: ｳ opens port C, and on the screen ｷ cancels it.
        QApplication::setActiveWindow(&f.Menu());
        QVERIFY(QTest::qWaitForWindowActive(&f.Menu()));
        // ｳ is the kana key matching port C's entry.
        KanaKey(&f.Menu(), u'ｳ');
        QCOMPARE(f.Menu().findChild<QLabel*>("lblAnalogPort")->text(), QString("C"));
        screen = OpenScreen("frmKanni_Analogue");
        QVERIFY(screen);
        QApplication::setActiveWindow(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        // On the analogue screen, ｷ triggers cancel and closes the screen.
        KanaKey(screen, u'ｷ');
        QTRY_VERIFY(!OpenScreen("frmKanni_Analogue"));
        QTRY_VERIFY(f.Menu().isVisible());
    }

    void versionWindow_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("lblVersion");
        QTest::addColumn<QString>("lblMaker");
        // Both labels are led by a space before the adapter's text.
        QTest::newRow("both") << "3.00"
                              << ""
                              << " 3.00"
                              << " TELVOXAR-5 PWJ";
        // The version is cut to 10 characters: "3.00 build 1234" keeps "3.00 build", and the label
        // gets its leading space.
        QTest::newRow("cut to 10") << "3.00 build 1234"
                                   << ""
                                   << " 3.00 build"
                                   << " TELVOXAR-5 PWJ";
        // A refused ATI4 leaves the maker label empty and adds one failure message; the version
        // label still fills.
        QTest::newRow("ATI4 refused") << "3.00"
                                      << "ATI4"
                                      << " 3.00"
                                      << "";
    }
    void versionWindow() {
        QFETCH(QString, version);
        QFETCH(QString, fault);
        QFETCH(QString, lblVersion);
        QFETCH(QString, lblMaker);
        GuiFixture f([&](SimConfig& c) { c.version = version.toStdString(); });
        StartUp(f);
        if (!fault.isEmpty()) {
            // The fault is set after startup, so the startup exchange is not affected by it.
            f.port.sim.Configure([&](SimConfig& c) { c.faults[fault.toStdString()].error = true; });
        }
        bool shown = false;
        // Replaces the modal run with an inline one: it opens the window, checks both labels while
        // it is up, and presses OK. Without this hook the test would block in a modal loop.
        f.Menu().Exec_Modal = [&](ScreenFrame& window) {
            window.Open();
            shown = true;
            QCOMPARE(window.findChild<QLabel*>("lblVersion")->text(), lblVersion);
            QCOMPARE(window.findChild<QLabel*>("lblMaker")->text(), lblMaker);
            QVERIFY(GuiFixture::Click(window, "cmdOK"));
        };
        f.Menu().menu_Version_Click();
        QVERIFY(shown);
        QCOMPARE(f.toolkit.CountShown(r5::kCmdFailedMsg), fault.isEmpty() ? 0 : 1);
        // Both commands are sent even when ATI4 is refused.
        QCOMPARE(f.CommandsSinceStartUp(), (std::vector<std::string>{"ATI3", "ATI4"}));
        QVERIFY(f.Menu().isVisible());
    }

    // The confirmation names what to register again, by the number-distinction mode.
    void resetQuestion_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ronda");
        for (int mode = 0; mode <= 3; ++mode) {
            // The ronda tail is expected for modes 2 and 3.
            QTest::addRow("mode %d", mode) << mode << (mode >= 2);
        }
    }
    void resetQuestion() {
        QFETCH(int, mode);
        QFETCH(bool, ronda);
        GuiFixture f;
        StartUp(f);
        // The mode is set on the model itself, so no adapter exchange is needed to change it.
        f.core.model.NumDistinct_Mode = static_cast<std::int16_t>(mode);
        // Answering No means the confirmation is the only effect: nothing is sent.
        f.toolkit.answers = {r5::IDNO};
        f.Menu().menu_Syokika_Click();
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, kResetQuestion + (ronda ? kRondaAgain : kPortsAgain));
        QCOMPARE(f.toolkit.shown[0].style, 292);
        QCOMPARE(f.toolkit.shown[0].title, kResetTitle);
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

    void factoryReset_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("readBack");
        QTest::addColumn<bool>("failureShown");
        QTest::newRow("accepted") << "" << true << false;
        // A refused ATZ1 stops there: there is no read-back, and no failure message besides the
        // question.
        QTest::newRow("ATZ1 refused") << "ATZ1" << false << false;
        // ERROR after the header of the AT*H listing fails the read-back. Its failure message
        // makes two messages with the question.
        QTest::newRow("read-back fails") << "AT*H" << true << true;
    }
    void factoryReset() {
        QFETCH(QString, fault);
        QFETCH(bool, readBack);
        QFETCH(bool, failureShown);
        GuiFixture f;
        StartUp(f);
        // A refused reset or a failed read-back leaves the table as it was.
        const r5::SettingTable before = f.core.Setting_Table;
        f.port.sim.Configure([&](SimConfig& c) {
            if (fault == "ATZ1") c.faults["ATZ1"].error = true;
            if (fault == "AT*H") c.faults["AT*H"].lines = {"ADDRESS, EXTENSION", "ERROR"};
        });
        f.toolkit.answers = {r5::IDYES};
        f.Menu().menu_Syokika_Click();

        const auto sent = f.CommandsSinceStartUp();
        QCOMPARE(sent.front(), std::string("ATZ1"));
        QCOMPARE(sent.size() > 1, readBack);
        // The read-back after an accepted reset begins with AT/S0.
        if (readBack) QCOMPARE(sent[1], std::string("AT/S0"));
        QCOMPARE(f.toolkit.CountShown(r5::kCmdFailedMsg), failureShown ? 1 : 0);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{failureShown ? 2u : 1u});
        // The reset never leaves a frmFormat screen open, whatever the outcome.
        QVERIFY(!OpenScreen("frmFormat"));
        if (!readBack || failureShown) {
            for (int row = 0; row < r5::SettingTable::kRows; ++row) {
                QCOMPARE(f.core.Setting_Table.Row(row).Value, before.Row(row).Value);
            }
        }
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
