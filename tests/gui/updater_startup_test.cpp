// The updater's start-up against the simulated adapter: the search and what is read before the
// update, the port in use, every way the start-up ends the updater (none writes "R5.INI"), and
// the start window's "いいえ", closing and version window.
#include "tests/gui/support/updater_fixture.h"

#include <QLabel>
#include <QtTest>

#include "core/forms/form_texts.h"
#include "core/updater/updater_texts.h"
#include "platform/text_codec.h"
#include "ui/screen_frame.h"

using r5::ScreenFrame;
using r5::sim::SimConfig;
using r5::test::GuiSim;
using r5::test::ScopedEnv;
using r5::test::UpdaterFixture;
using Commands = std::vector<std::string>;

namespace {

const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
const std::string kNotConnected =
    "ポートにはＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵが接続されていないか、\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵの電源がオフしています。\n"
    "ＣＯＭポートを変更する場合は「はい」を、\n"
    "バージョンアップを終了する場合は「いいえ」を\n"
    "選択してください。";
const std::string kCommandMode =
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵのコマンドモードが\n"
    "Ｖ．２５ｂｉｓモード、またはＸ．２８ＰＡＤモードに\n"
    "なっていますので、バージョンアップを中止します。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵのディップスイッチを\n"
    "ＡＴコマンドモードに設定して電源を入れ直し、再度\n"
    "バージョンアップを実行してください。";
const std::string kPortUnusable =
    "指定されたＣＯＭポートは使用できません。\n他のポートを選択してください。";
const std::string kUpdaterCaption = std::string(r5::kUpdaterTitle) + "　";

// The COM port dialog answered by clicking `option` (empty: none) and then `button`; it counts
// how often it was opened and keeps the lines it showed.
struct PortDialog {
    // `meanwhile` runs before the answer, such as the adapter being switched on meanwhile.
    PortDialog(QString option, QString button, std::function<void()> meanwhile = {})
        : option(std::move(option)), button(std::move(button)), meanwhile(std::move(meanwhile)) {}

    QString option;
    QString button;
    std::function<void()> meanwhile;
    int opened = 0;
    QStringList lines;

    std::function<void(ScreenFrame&)> Answer() {
        return [this](ScreenFrame& dialog) {
            ++opened;
            dialog.Open();
            lines = {dialog.windowTitle(), dialog.findChild<QLabel*>("Label1_1")->text(),
                     dialog.findChild<QLabel*>("Label1_0")->text()};
            if (meanwhile) meanwhile();
            if (!option.isEmpty()) QVERIFY(GuiSim::Click(dialog, option));
            QVERIFY(GuiSim::Click(dialog, button));
        };
    }
};

// The identification at 9600 bit/s, then at the fastest speed.
const Commands kSearch = {"AT@CMD0", "AT", "ATI4", "AT", "ATI4"};

Commands PacketReads() {
    Commands reads = {"AT@PR0", "AT@PR", "AT@PAR"};
    for (int profile = 0; profile < 10; ++profile) {
        reads.insert(reads.end(), {"AT@PR" + std::to_string(profile), "AT@PR", "AT@PAR"});
    }
    return reads;
}

bool HasSection(const std::string& ini, const std::string& section) {
    return ini.find("[" + section + "]") != std::string::npos;
}

// The updater ended during its start-up: port closed, nothing written.
void CheckEndedUnwritten(UpdaterFixture& f) {
    QVERIFY(f.unloaded);
    QVERIFY(f.core.serial.Get_PortName().empty());
    QCOMPARE(f.core.Startup_Flag, 0);
    QVERIFY(f.Ini().empty());
    QVERIFY(!f.start.isVisible());
}

}  // namespace

class UpdaterStartupTest : public QObject {
    Q_OBJECT

  private slots:
    // Found at the fastest speed; the version decides whether the packet parameters are read.
    void startUpAtTheSpeedFound_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("packetReads");
        QTest::newRow("1.05") << "1.05" << 0 << false;
        QTest::newRow("2.20") << "2.20" << 1 << false;
        QTest::newRow("2.21") << "2.21" << 2 << true;
        QTest::newRow("3.00") << "3.00" << 0 << false;
    }
    void startUpAtTheSpeedFound() {
        QFETCH(QString, version);
        QFETCH(int, modelType);
        QFETCH(bool, packetReads);
        UpdaterFixture f([&](SimConfig& c) { c.version = version.toStdString(); });
        QVERIFY(f.StartUp());

        Commands expected = kSearch;
        expected.push_back("ATI3");
        if (packetReads) {
            const Commands reads = PacketReads();
            expected.insert(expected.end(), reads.begin(), reads.end());
        }
        expected.push_back("AT*P?");
        QCOMPARE(f.port.sim.Commands(), expected);
        QCOMPARE(f.core.connection.Port_Baud, std::string("128000"));
        QCOMPARE(f.core.Model_TypeOld, modelType);
        QCOMPARE(f.core.Model_TypeNew, -1);
        QCOMPARE(f.start.findChild<QLabel*>("lblPortNo")->text(), QString("ＣＯＭ１ポート使用中"));
        QVERIFY(f.start.findChild<QLabel*>("lblSelFileName")->text().isEmpty());
        QVERIFY(f.start.findChild<QLabel*>("Label1_1")->text().isEmpty());
        QCOMPARE(f.start.windowTitle().toStdString(), kUpdaterCaption);
        QVERIFY(f.start.isVisible());
        QVERIFY(!UpdaterFixture::Shown("frmKido"));
        QCOMPARE(f.core.Startup_Flag, 0);
        QVERIFY(f.toolkit.shown.empty());
        // The port in use goes into "R5.INI" with the next save, not now.
        QCOMPARE(f.core.Setting_Table.Get_SettingOrig(kPortSection, "COMﾎﾟｰﾄ"),
                 std::string("COM1"));
        QVERIFY(f.Ini().empty());
    }

    // The saved port is tried first; anything but COM1 to COM5 starts on COM1.
    void savedPort_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("label");
        QTest::newRow("COM3") << "COM3"
                              << "ＣＯＭ３ポート使用中";
        QTest::newRow("COM9") << "COM9"
                              << "ＣＯＭ１ポート使用中";
        QTest::newRow("none") << ""
                              << "ＣＯＭ１ポート使用中";
    }
    void savedPort() {
        QFETCH(QString, saved);
        QFETCH(QString, label);
        UpdaterFixture f;
        ScopedEnv com3("R5_COM3", f.port.sim.SlavePath());
        r5::test::WriteBytes(
            f.port.winDir / "R5.INI",
            r5::Utf8ToCp932("[簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ]\r\nCOMﾎﾟｰﾄ=" + saved.toStdString() + "\r\n"));
        QVERIFY(f.StartUp());
        QCOMPARE(f.start.findChild<QLabel*>("lblPortNo")->text(), label);
    }

    // No adapter answers: the question; "はい" opens the COM port dialog in the updater's words.
    void noAdapter_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("いいえ") << int(r5::IDNO) << 0;
        QTest::newRow("はい, then いいえ in the dialog") << int(r5::IDYES) << 1;
    }
    void noAdapter() {
        QFETCH(int, answer);
        QFETCH(int, dialogs);
        UpdaterFixture f([](SimConfig& c) { c.answerSpeeds = {300}; });
        PortDialog dialog{"", "cmdNO"};
        f.start.Exec_Modal = dialog.Answer();
        f.toolkit.answers = {answer};
        QVERIFY(!f.StartUp());
        QCOMPARE(dialog.opened, dialogs);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, "COM1" + kNotConnected);
        QCOMPARE(f.toolkit.shown[0].style, 292);
        QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kUpdaterTitle));
        if (dialogs == 1) {
            QCOMPARE(
                dialog.lines,
                QStringList({"ＣＯＭポートの選択",
                             "ＣＯＭポートを変更したら「はい」を選択してください。",
                             "バージョンアップを終了する場合は「いいえ」を選択してください。"}));
        }
        CheckEndedUnwritten(f);
    }

    // "COM2" and "はい" in the dialog search again there, where the adapter now answers.
    void anotherPortIsSearched() {
        UpdaterFixture f([](SimConfig& c) { c.answerSpeeds = {300}; });
        ScopedEnv com2("R5_COM2", f.port.sim.SlavePath());
        PortDialog dialog{"optCommPort_1", "cmdYES", [&] {
                              f.port.sim.Configure([](SimConfig& c) { c.answerSpeeds.clear(); });
                          }};
        f.start.Exec_Modal = dialog.Answer();
        f.toolkit.answers = {r5::IDYES};
        QVERIFY(f.StartUp());
        QCOMPARE(dialog.opened, 1);
        QCOMPARE(f.core.Com_Port, std::string("COM2"));
        QCOMPARE(f.start.findChild<QLabel*>("lblPortNo")->text(), QString("ＣＯＭ２ポート使用中"));
        QCOMPARE(f.core.Setting_Table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ"), std::string("COM2"));
    }

    // A port that does not open: the driver's message, then the dialog; "いいえ" ends.
    void portThatDoesNotOpen() {
        UpdaterFixture f;
        ScopedEnv com1("R5_COM1", "/nonexistent/r5-tty");
        PortDialog dialog{"", "cmdNO"};
        f.start.Exec_Modal = dialog.Answer();
        QVERIFY(!f.StartUp());
        QCOMPARE(dialog.opened, 1);
        QCOMPARE(f.toolkit.CountShown(kPortUnusable), 1);
        QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kUpdaterTitle));
        QVERIFY(f.port.sim.Commands().empty());
        CheckEndedUnwritten(f);
    }

    // An adapter in V.25bis or X.28 PAD command mode: the DIP switch message, then the end.
    void wrongCommandMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("V.25bis") << "VAL";
        QTest::newRow("X.28 PAD") << "ACKNOWLEDGED";
    }
    void wrongCommandMode() {
        QFETCH(QString, mode);
        UpdaterFixture f([&](SimConfig& c) { c.cmdMode = mode.toStdString(); });
        PortDialog dialog{"", "cmdNO"};
        f.start.Exec_Modal = dialog.Answer();
        QVERIFY(!f.StartUp());
        QCOMPARE(dialog.opened, 0);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, kCommandMode);
        QCOMPARE(f.toolkit.shown[0].style, 48);
        CheckEndedUnwritten(f);
    }

    // A reading that fails after the adapter was found: the failure message, then the end.
    void readingFails_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("command");
        QTest::newRow("version refused") << "2.21"
                                         << "ATI3";
        QTest::newRow("Ronda count unanswered") << "3.00"
                                                << "AT*P?";
        QTest::newRow("common packet parameters refused") << "2.21"
                                                          << "AT@PR0";
        QTest::newRow("last profile refused") << "2.21"
                                              << "AT@PR9";
    }
    void readingFails() {
        QFETCH(QString, version);
        QFETCH(QString, command);
        UpdaterFixture f([&](SimConfig& c) {
            c.version = version.toStdString();
            r5::sim::CommandFault& fault = c.faults[command.toStdString()];
            fault.error = command != "AT*P?";
            fault.silent = command == "AT*P?";
        });
        QVERIFY(!f.StartUp());
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string(r5::kCmdFailedMsg));
        QCOMPARE(f.toolkit.shown[0].style, 48);
        QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kUpdaterTitle));
        QVERIFY(f.port.sim.Commands().back() != "AT*P?" || command == "AT*P?");
        CheckEndedUnwritten(f);
    }

    // Closing the start window from its system menu ends the updater without writing.
    void closingWritesNothing() {
        UpdaterFixture f;
        QVERIFY(f.StartUp());
        QVERIFY(f.start.close());
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        QVERIFY(f.Ini().empty());
    }

    // "いいえ" writes "R5.INI" with the sections of the adapter program's model type, and the
    // port in use, then ends.
    void noSavesTheSectionsOfTheModelType_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("bod");
        QTest::addColumn<bool>("packets");
        QTest::newRow("type 0") << "3.00" << true << false;
        QTest::newRow("type 1") << "2.10" << false << false;
        QTest::newRow("type 2") << "2.21" << false << true;
    }
    void noSavesTheSectionsOfTheModelType() {
        QFETCH(QString, version);
        QFETCH(bool, bod);
        QFETCH(bool, packets);
        UpdaterFixture f([&](SimConfig& c) { c.version = version.toStdString(); });
        QVERIFY(f.StartUp());
        QVERIFY(GuiSim::Click(f.start, "cmdNo"));
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        const std::string ini = f.Ini();
        QVERIFY(ini.find("[簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ]\r\n") != std::string::npos);
        QVERIFY(ini.find("COMﾎﾟｰﾄ=COM1\r\n") != std::string::npos);
        QCOMPARE(HasSection(ini, "BOD機能設定"), bod);
        QCOMPARE(HasSection(ini, "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ"), packets);
        QCOMPARE(HasSection(ini, "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9"), packets);
    }

    // The updater's version window: its own name and version, nothing asked of the adapter.
    void versionWindow() {
        UpdaterFixture f;
        QVERIFY(f.StartUp());
        int opened = 0;
        f.start.Exec_Modal = [&](ScreenFrame& window) {
            ++opened;
            window.Open();
            QCOMPARE(window.objectName(), QString("frmVersion_disp"));
            QCOMPARE(window.windowTitle().toStdString(), kUpdaterCaption + "ＨＥＬＰ");
            QCOMPARE(window.findChild<QLabel*>("lblFormTitle")->text(), QString("バージョン表示"));
            QCOMPARE(window.findChild<QLabel*>("lblProgram")->text(),
                     QString("ＴＥＬＶＯＸＡＲ－５ カルノバージョンアップ Ver3.10"));
            QVERIFY(!window.findChild<QLabel*>("lblVersion"));
            QVERIFY(GuiSim::Click(window, "cmdOK"));
        };
        f.start.findChild<QAction*>("mnuVersion")->trigger();
        QCOMPARE(opened, 1);
        QVERIFY(f.CommandsSinceStartUp().empty());
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(f.start.isVisible());
    }
};

QTEST_MAIN(UpdaterStartupTest)
#include "updater_startup_test.moc"
