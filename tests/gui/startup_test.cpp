// The settings tool's start-up against the simulated adapter: the commands, what is read and
// shown, the notices per program version, and every way the start-up can end the program.
#include "tests/gui/support/gui_fixture.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/text_codec.h"
#include "tests/support/temp_dir.h"
#include "ui/screen_frame.h"

using r5::frmKanni_menu;
using r5::ScreenFrame;
using r5::sim::SimConfig;
using r5::test::GuiFixture;
using r5::test::PortLink;

namespace {

// The section whose keys the tests read for the line in use (baud rate, data bits, COM port);
// savedPort also writes it as the INI section header.
const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
// The notices are compared whole against the box text, so they must match exactly, line break
// included.
const std::string kPacketNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "同期アクセスポイントにはインターネット接続できません。";
const std::string kDataPortNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "データポートはＤチャネルパケット通信のみご利用できます。";
const std::string kPortUnusable =
    "指定されたＣＯＭポートは使用できません。\n他のポートを選択してください。";
// Not a whole message: the tests check it as a prefix after the port name, as in "COM1" +
// kNotConnected.
const std::string kNotConnected =
    "ポートにはＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが正しく接続されていません。";

// The sixteen commands that fullStartUp expects, in order, after the identification commands;
// versionNotices counts "AT$M0" among the commands sent.
const std::vector<std::string> kListings = {"AT/S0", "AT*H",  "AT*P?", "AT$A0", "AT#HA", "AT$B0",
                                            "AT#HB", "AT$C0", "AT#HC", "AT$D0", "AT$H",  "AT$N0",
                                            "AT#H",  "AT&H",  "AT$M0", "AT\\S0"};

// The COM port dialog answered by clicking `option` (empty: none) and then `button` (empty: the
// window manager closes the dialog).
std::function<void(ScreenFrame&)> AnswerPortDialog(QString option, QString button,
                                                   int* opened = nullptr) {
    // Captures by value because the function runs later, inside Form_Load. A failing QVERIFY here
    // returns only from this lambda, but QtTest still records the failure against the running
    // test.
    return [=](ScreenFrame& dialog) {
        // Counts the calls, so a test can check that the dialog came up exactly once or never.
        if (opened) ++*opened;
        dialog.Open();
        if (!option.isEmpty()) QVERIFY(GuiFixture::Click(dialog, option));
        // An empty button stands for the close box; close() must return true, meaning the dialog
        // accepted being closed.
        if (button.isEmpty()) {
            QVERIFY(dialog.close());
        } else {
            QVERIFY(GuiFixture::Click(dialog, button));
        }
    };
}

bool StartsWith(const std::string& text, const std::string& head) {
    return text.starts_with(head);
}

// Counts repeats of one command, which is how the tests tell how many start-up passes ran.
int Count(const std::vector<std::string>& commands, const std::string& cmd) {
    return static_cast<int>(std::count(commands.begin(), commands.end(), cmd));
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void fullStartUp() {
        GuiFixture f;
        QVERIFY(f.StartUp());

        // With the default simulator, "ATQ0" is not among the commands: it appears only for an
        // adapter in quiet mode.
        std::vector<std::string> expected = {"AT@CMD0", "ATI10", "ATI3"};
        expected.insert(expected.end(), kListings.begin(), kListings.end());
        QCOMPARE(f.port.sim.Commands(), expected);
        QCOMPARE(f.Menu().findChild<QLabel*>("lblPortNo")->text(), QString("ＣＯＭ１ポート使用中"));
        // "Y" here and "N" in quietModeSwitchedOn show whether the adapter was already giving
        // result codes.
        QCOMPARE(f.core.m_ResultCode, std::string("Y"));
        QCOMPARE(f.core.Startup_Flag, 0);
        // The default simulator's version splits at the dot into major "3" and minor "00".
        QCOMPARE(f.core.FW_Major, std::string("3"));
        QCOMPARE(f.core.FW_Minor, std::string("00"));
        // An adapter at version 3.00 brings up no message box at all, matching the "3.00" row of
        // versionNotices.
        QVERIFY(f.toolkit.shown.empty());
        QCOMPARE(f.core.serial.Get_PortName(), std::string("COM1"));

        // The line in use in both value columns; the adapter's settings in the table.
        const auto& table = f.core.Setting_Table;
        QCOMPARE(table.Get_Setting(kPortSection, "ﾎﾞｰﾚｰﾄ"), std::string("9600"));
        QCOMPARE(table.Get_Setting(kPortSection, "ﾃﾞｰﾀ"), std::string("8"));
        QCOMPARE(table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ"), std::string("COM1"));
        QCOMPARE(table.Get_SettingOrig(kPortSection, "COMﾎﾟｰﾄ"), std::string("COM1"));
        // A table over a file the test never writes serves as the baseline for counting the rows
        // the start-up changed.
        r5::SettingTable defaults(f.port.winDir / "none.ini");
        int changed = 0;
        for (int row = 0; row < r5::SettingTable::kRows; ++row) {
            changed += table.Row(row).Value != defaults.Row(row).Value ? 1 : 0;
        }
        // A lower bound, not an exact count; on failure the message gives how many rows differed.
        QVERIFY2(changed >= 20, qPrintable(QString("%1 rows changed").arg(changed)));
        QVERIFY(!f.core.model.Subaddr_Separator.empty());
    }

    // Program version and command mode decide the notice and the packet entry.
    void versionNotices_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("cmdMode");
        QTest::addColumn<int>("taMode");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("packetEntry");
        QTest::addColumn<bool>("bodQuery");
        const QString packet = QString::fromStdString(kPacketNotice);
        const QString data = QString::fromStdString(kDataPortNotice);
        // Version 3.00: TA_Mode is -1, no notice appears, the packet entry stays hidden, and only
        // this row queries "AT$M0".
        QTest::newRow("3.00") << "3.00"
                              << "OK" << -1 << "" << false << true;
        QTest::newRow("2.10") << "2.10"
                              << "OK" << 0 << packet << false << false;
        // "2.3" reads as minor 3, not 30, so it behaves like 2.10: mode 0, packet notice, no
        // packet entry.
        QTest::newRow("2.3 is minor 3") << "2.3"
                                        << "OK" << 0 << packet << false << false;
        // For 2.30, the command-mode answer picks the mode: OK gives 1 with the packet notice, VAL
        // gives 2 and ACKNOWLEDGED gives 3, both with the data-port notice. The packet entry shows
        // in all three.
        QTest::newRow("2.30 OK") << "2.30"
                                 << "OK" << 1 << packet << true << false;
        QTest::newRow("2.30 VAL") << "2.30"
                                  << "VAL" << 2 << data << true << false;
        QTest::newRow("2.30 ACK") << "2.30"
                                  << "ACKNOWLEDGED" << 3 << data << true << false;
        // With a minor of "2a", the mode is still taken from the command mode, so OK gives 1 as it
        // does for 2.30.
        QTest::newRow("2.2a keeps mode") << "2.2a"
                                         << "OK" << 1 << packet << true << false;
    }
    void versionNotices() {
        QFETCH(QString, version);
        QFETCH(QString, cmdMode);
        QFETCH(int, taMode);
        QFETCH(QString, notice);
        QFETCH(bool, packetEntry);
        QFETCH(bool, bodQuery);
        // The lambda captures the fetched values by reference; it runs while the fixture is being
        // built, so the adapter starts already configured.
        GuiFixture f([&](SimConfig& c) {
            c.version = version.toStdString();
            c.cmdMode = cmdMode.toStdString();
        });
        QVERIFY(f.StartUp());
        QCOMPARE(f.core.TA_Mode(), taMode);
        if (notice.isEmpty()) {
            QVERIFY(f.toolkit.shown.empty());
        } else {
            QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(f.toolkit.shown[0].text), notice);
            // The box's style and title are checked as well as its text.
            QCOMPARE(f.toolkit.shown[0].style, 64);
            QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kProductTitle));
        }
        // isHidden reads the widget's own hidden flag, so the check works whether or not the menu
        // itself is on screen; the picture and its label must agree.
        for (const char* name : {"picCommand_9", "lblCommand_9"}) {
            QCOMPARE(!f.Menu().findChild<QWidget*>(name)->isHidden(), packetEntry);
        }
        QCOMPARE(Count(f.port.sim.Commands(), "AT$M0"), bodQuery ? 1 : 0);
    }

    // An adapter in quiet mode is switched to result codes at start-up.
    void quietModeSwitchedOn() {
        GuiFixture f([](SimConfig& c) { c.quiet = true; });
        QVERIFY(f.StartUp());
        const auto commands = f.port.sim.Commands();
        // Only the first four commands are compared: "ATQ0" sits between "ATI10" and "ATI3", and
        // the listing follows.
        QCOMPARE(std::vector<std::string>(commands.begin(), commands.begin() + 4),
                 (std::vector<std::string>{"AT@CMD0", "ATI10", "ATQ0", "ATI3"}));
        QCOMPARE(f.core.m_ResultCode, std::string("N"));
        QVERIFY(f.toolkit.shown.empty());
    }

    // The saved port is tried first; anything but COM1 to COM5 starts on COM1.
    void savedPort_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("tried");
        // A saved name is used only when it matches COM1 to COM5 exactly: "COM9", lower-case
        // "com3" and an empty value all fall back to COM1.
        QTest::newRow("COM3") << "COM3"
                              << "COM3";
        QTest::newRow("COM9") << "COM9"
                              << "COM1";
        QTest::newRow("lower case") << "com3"
                                    << "COM1";
        QTest::newRow("empty") << ""
                               << "COM1";
    }
    void savedPort() {
        QFETCH(QString, saved);
        QFETCH(QString, tried);
        GuiFixture f;
        // COM3 leads to the simulator and COM1 to a path that does not exist, so only a start on
        // COM3 can succeed.
        PortLink com3("COM3", f.port.sim.SlavePath());
        PortLink com1("COM1", "/nonexistent/r5-tty");
        // R5.INI is written in CP932 with CRLF line ends and holds only the port key.
        r5::test::WriteBytes(
            f.port.winDir / "R5.INI",
            r5::Utf8ToCp932("[簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ]\r\nCOMﾎﾟｰﾄ=" + saved.toStdString() + "\r\n"));
        // A start on COM1 fails, shows kPortUnusable and opens the dialog; answering No ends the
        // start-up, so started is false.
        f.Menu().Exec_Modal = AnswerPortDialog("", "cmdNO");
        const bool started = f.StartUp();
        QCOMPARE(started, tried == "COM3");
        QCOMPARE(f.toolkit.CountShown(kPortUnusable), tried == "COM1" ? 1 : 0);
    }

    // COM1 cannot be opened: the driver's message, then the COM port dialog.
    void failingPortOffersAnother_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("started");
        // optCommPort_2 selects COM3, as the label check in the started row confirms.
        QTest::newRow("COM3 and yes") << "optCommPort_2"
                                      << "cmdYES" << true;
        QTest::newRow("COM3 and no") << "optCommPort_2"
                                     << "cmdNO" << false;
        QTest::newRow("COM3 and closed") << "optCommPort_2"
                                         << "" << false;
    }
    void failingPortOffersAnother() {
        QFETCH(QString, option);
        QFETCH(QString, button);
        QFETCH(bool, started);
        GuiFixture f;
        PortLink com3("COM3", f.port.sim.SlavePath());
        PortLink com1("COM1", "/nonexistent/r5-tty");
        int dialogs = 0;
        f.Menu().Exec_Modal = AnswerPortDialog(option, button, &dialogs);
        QCOMPARE(f.StartUp(), started);
        // Every row reaches the dialog exactly once, after a single unusable-port message.
        QCOMPARE(dialogs, 1);
        QCOMPARE(f.toolkit.CountShown(kPortUnusable), 1);
        if (started) {
            QCOMPARE(f.Menu().findChild<QLabel*>("lblPortNo")->text(),
                     QString("ＣＯＭ３ポート使用中"));
            QCOMPARE(f.core.Setting_Table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ"),
                     std::string("COM3"));
        } else {
            // Ending from the dialog unloads the main window and leaves no port open. No command
            // reaches the adapter, because COM3 was never opened.
            QCOMPARE(f.core.Continue_Flag, 0);
            QVERIFY(f.unloaded);
            QVERIFY(f.core.serial.Get_PortName().empty());
            QVERIFY(f.port.sim.Commands().empty());
        }
    }

    // Another model answers: the connection question. No ends at once; Yes opens the dialog.
    void noAdapterQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("dialogs");
        // IDNO ends without the dialog; IDYES opens it, and its No answer still ends the start-up.
        QTest::newRow("no") << int(r5::IDNO) << 0;
        QTest::newRow("yes, then no in the dialog") << int(r5::IDYES) << 1;
    }
    void noAdapterQuestion() {
        QFETCH(int, answer);
        QFETCH(int, dialogs);
        // A model other than the expected one brings up the connection question instead of the
        // settings.
        GuiFixture f([](SimConfig& c) { c.model = "R-9"; });
        int opened = 0;
        f.Menu().Exec_Modal = AnswerPortDialog("", "cmdNO", &opened);
        f.toolkit.answers = {answer};
        QVERIFY(!f.StartUp());
        QCOMPARE(opened, dialogs);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        const auto& question = f.toolkit.shown[0];
        // The question is the port name, then kNotConnected and a line break, and it ends by
        // asking the user to choose "No".
        QVERIFY(StartsWith(question.text, "COM1" + kNotConnected + "\n"));
        QVERIFY(question.text.ends_with("「いいえ」を\n選択してください。"));
        QCOMPARE(question.style, 292);
        QCOMPARE(question.title, std::string(r5::kProductTitle));
        // Ending from the start-up asks nothing about saving and closes the port.
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        QCOMPARE(f.core.Startup_Flag, 0);
        // R5.INI is never written, so nothing is saved on this way out.
        QVERIFY(!QFile::exists(QString::fromStdString((f.port.winDir / "R5.INI").string())));
    }

    // A pass that connects but then fails once shows its failure and is repeated on the same
    // port, which then starts.
    void transientFailureIsRepeated_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("ATI3 refused once") << "ATI3";
        QTest::newRow("listing unanswered once") << "AT*H";
    }
    void transientFailureIsRepeated() {
        QFETCH(QString, fault);
        GuiFixture f([&](SimConfig& c) {
            // operator[] creates the fault entry for the fetched command.
            r5::sim::CommandFault& once = c.faults[fault.toStdString()];
            once.error = fault == "ATI3";
            once.silent = fault == "AT*H";
            // A silent listing fails the exchange only when its second attempt goes unanswered too.
            once.times = once.silent ? 2 : 1;
        });
        int dialogs = 0;
        f.Menu().Exec_Modal = AnswerPortDialog("", "cmdNO", &dialogs);
        QVERIFY(f.StartUp());
        // The failed pass shows exactly one failure message, and the connection question never
        // comes up.
        QCOMPARE(f.toolkit.CountShown(r5::kCmdFailedMsg), 1);
        for (const auto& shown : f.toolkit.shown)
            QVERIFY(!StartsWith(shown.text, "COM1" + kNotConnected));
        QCOMPARE(dialogs, 0);
        // Two "AT@CMD0" commands: one for the failed pass and one for the repeat on COM1.
        QCOMPARE(Count(f.port.sim.Commands(), "AT@CMD0"), 2);
        QVERIFY(!f.unloaded);
    }

    // A pass that keeps failing is tried three times on the port; then the user is asked.
    void persistentFailureAsks_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("ATI3 refused") << "ATI3";
        QTest::newRow("version without dot") << "version 300";
        QTest::newRow("version starting with dot") << "version .30";
        QTest::newRow("ATQ0 refused in quiet mode") << "ATQ0";
        QTest::newRow("broken listing") << "AT*H";
    }
    void persistentFailureAsks() {
        QFETCH(QString, fault);
        auto configure = [&](SimConfig& c) {
            // mid(8) drops "version " (8 characters), so "version .30" makes the simulator report
            // ".30".
            if (fault.startsWith("version ")) c.version = fault.mid(8).toStdString();
            if (fault == "ATI3") c.faults["ATI3"].error = true;
            if (fault == "ATQ0") {
                c.quiet = true;
                c.faults["ATQ0"].error = true;
            }
            // The listing starts with a header line and then answers "ERROR".
            if (fault == "AT*H") c.faults["AT*H"].lines = {"ADDRESS, EXTENSION", "ERROR"};
        };
        // Each run uses a fresh fixture: one answers the final question No, the other Yes.
        for (const bool retry : {false, true}) {
            GuiFixture f(configure);
            // Three IDOK answers for the three failure messages, then the answer to the connection
            // question.
            f.toolkit.answers = {r5::IDOK, r5::IDOK, r5::IDOK, retry ? r5::IDYES : r5::IDNO};
            int dialogs = 0;
            // The dialog is reached only after a Yes answer; it resets the simulator to a working
            // default before clicking Yes.
            f.Menu().Exec_Modal = [&](ScreenFrame& dialog) {
                ++dialogs;
                // The adapter is repaired before the same port is tried again.
                f.port.sim.Configure([](SimConfig& c) {
                    c = SimConfig();
                    c.quiet = false;
                });
                AnswerPortDialog("", "cmdYES")(dialog);
            };
            QCOMPARE(f.StartUp(), retry);
            QVERIFY(f.toolkit.shown.size() >= 4);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(f.toolkit.shown[i].text, std::string(r5::kCmdFailedMsg));
                // The three failure boxes all have style 48, unlike the question that follows
                // them.
                QCOMPARE(f.toolkit.shown[i].style, 48);
            }
            QVERIFY(StartsWith(f.toolkit.shown[3].text, "COM1" + kNotConnected));
            if (!retry) QCOMPARE(f.toolkit.shown.size(), std::size_t{4});
            QCOMPARE(dialogs, retry ? 1 : 0);
            // Three failed passes send "AT@CMD0" three times; the repaired retry sends it a fourth
            // time.
            QCOMPARE(Count(f.port.sim.Commands(), "AT@CMD0"), retry ? 4 : 3);
            QCOMPARE(f.unloaded, !retry);
        }
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
