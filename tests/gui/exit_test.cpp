// The settings tool's exit: the store question, the files written, the commands that store the
// settings and restore the adapter's modes, and the exits that are refused.
#include "tests/gui/support/gui_fixture.h"

#include <QtTest>
#include <filesystem>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "settings_tool/main/factory_reset.h"
#include "tests/support/held_answer.h"
#include "tests/support/temp_dir.h"

using r5::sim::SimConfig;
using r5::test::GuiFixture;
using Commands = std::vector<std::string>;

Q_DECLARE_METATYPE(Commands)

namespace {

const std::string kSaveQuestion =
    "設定値をTELVOXAR-5/R-5DSUの不揮発性メモリに書き込みますか？\n"
    "（書き込まない場合、設定値はTELVOXAR-5/R-5DSUの電源を切ると\n"
    "　保存されません。）";
const std::string kBackupFailed = "TELVOXAR-5/R-5DSU内に登録した設定ﾃﾞｰﾀのﾊﾞｯｸｱｯﾌﾟが失敗しました。";
const std::string kSaveFailed = "設定ファイルの保存に失敗しました。";

bool Exists(const GuiFixture& f, const char* name) {
    return std::filesystem::exists(f.port.winDir / name);
}

// Started, then any notice of the start-up forgotten.
void StartUp(GuiFixture& f) {
    QVERIFY(f.StartUp());
    f.toolkit.shown.clear();
    f.Menu().show();
}

}  // namespace

class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void exitAnswers_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<int>("answer");
        QTest::addColumn<Commands>("sent");
        QTest::addColumn<bool>("ends");
        // Version 2.30 keeps the command mode "OK" (TA_Mode 1), 3.00 gives -1.
        QTest::newRow("yes") << "2.30" << false << int(r5::IDYES) << Commands{"AT$S", "AT@CMD1"}
                             << true;
        QTest::newRow("no") << "2.30" << false << int(r5::IDNO) << Commands{"AT@CMD1"} << true;
        QTest::newRow("cancel") << "2.30" << false << int(r5::IDCANCEL) << Commands{} << false;
        QTest::newRow("yes, mode -1")
            << "3.00" << false << int(r5::IDYES) << Commands{"AT$S"} << true;
        QTest::newRow("no, mode -1") << "3.00" << false << int(r5::IDNO) << Commands{} << true;
        QTest::newRow("yes, quiet")
            << "3.00" << true << int(r5::IDYES) << Commands{"ATQ1", "AT$S", "ATI0"} << true;
        QTest::newRow("no, quiet")
            << "3.00" << true << int(r5::IDNO) << Commands{"ATQ1", "ATI0"} << true;
    }
    void exitAnswers() {
        QFETCH(QString, version);
        QFETCH(bool, quiet);
        QFETCH(int, answer);
        QFETCH(Commands, sent);
        QFETCH(bool, ends);
        GuiFixture f([&](SimConfig& c) {
            c.version = version.toStdString();
            c.quiet = quiet;
        });
        StartUp(f);
        f.toolkit.answers = {answer};
        f.Menu().close();

        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, kSaveQuestion);
        QCOMPARE(f.toolkit.shown[0].style, 35);
        QCOMPARE(f.toolkit.shown[0].title, std::string("保存"));
        QCOMPARE(f.CommandsSinceStartUp(), sent);
        QCOMPARE(f.unloaded, ends);
        QCOMPARE(f.Menu().isVisible(), !ends);
        QCOMPARE(Exists(f, "R5.INI"), ends);
        QVERIFY(!Exists(f, "R5.TEL"));  // the list screen was never closed with its end button
        QCOMPARE(f.core.serial.Get_PortName().empty(), ends);
        if (ends) {
            r5::SettingTable saved(f.port.winDir / "R5.INI");
            saved.Load_IniSettings();
            QCOMPARE(saved.Get_Setting("簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", "COMﾎﾟｰﾄ"), std::string("COM1"));
        } else {
            // The program goes on: a second close is asked again.
            f.toolkit.answers = {r5::IDNO};
            f.Menu().close();
            QVERIFY(f.unloaded);
            QCOMPARE(f.toolkit.CountShown(kSaveQuestion), 2);
        }
    }

    // A store that the adapter does not confirm is told; the program still ends.
    void backupFailure_data() {
        QTest::addColumn<bool>("quiet");
        QTest::newRow("result codes") << false;
        QTest::newRow("quiet mode") << true;
    }
    void backupFailure() {
        QFETCH(bool, quiet);
        GuiFixture f([&](SimConfig& c) { c.quiet = quiet; });
        StartUp(f);
        f.port.sim.Configure([&](SimConfig& c) {
            if (quiet)
                c.ident = "999";
            else
                c.faults["AT$S"].error = true;
        });
        f.toolkit.answers = {r5::IDYES};
        f.Menu().close();
        QCOMPARE(f.toolkit.CountShown(kBackupFailed), 1);
        QVERIFY(f.unloaded);
        QVERIFY(Exists(f, "R5.INI"));
    }

    // Files that cannot be written: one message, the program still ends.
    void saveFailure_data() {
        QTest::addColumn<int>("sizeLimit");
        QTest::addColumn<bool>("telWritten");
        // "R5.INI" is far longer than "R5.TEL": a limit between the two fails only the first.
        QTest::newRow("R5.INI") << 256 << true;
        QTest::newRow("both") << 1 << false;
    }
    void saveFailure() {
        QFETCH(int, sizeLimit);
        QFETCH(bool, telWritten);
        GuiFixture f;
        StartUp(f);
        f.core.Tel_Table.Tel_Untouched = false;
        f.toolkit.answers = {r5::IDNO};
        {
            r5::test::FileSizeLimit limit(static_cast<rlim_t>(sizeLimit));
            f.Menu().close();
        }
        QCOMPARE(f.toolkit.CountShown(kSaveFailed), 1);
        for (const auto& m : f.toolkit.shown) {
            if (m.text == kSaveFailed) {
                QCOMPARE(m.style, 48);
                QCOMPARE(m.title, std::string(r5::kProductTitle));
            }
        }
        QVERIFY(f.unloaded);
        QVERIFY(!Exists(f, "R5.INI"));
        QCOMPARE(Exists(f, "R5.TEL"), telWritten);
    }

    // Closed with the list screen's end button used: "R5.TEL" is written too.
    void listFileSavedWhenTouched() {
        GuiFixture f;
        StartUp(f);
        f.core.Tel_Table.Tel_Untouched = false;
        f.toolkit.answers = {r5::IDNO};
        f.Menu().close();
        QVERIFY(Exists(f, "R5.TEL"));
        QCOMPARE(f.toolkit.CountShown(kSaveFailed), 0);
    }

    // While an exchange runs, and once the exit has begun, closing and the icon bar do nothing.
    void closeRefusedWhileBusy() {
        GuiFixture f;
        StartUp(f);
        // The reset's answer is held until the main window has been tried.
        f.port.sim.HoldAnswer("ATZ1");
        bool busySeen = false;
        f.toolkit.onEvents = r5::test::WhileHeld(f.port.sim, [&] {
            busySeen = true;
            f.Menu().close();
            f.Menu().picCommand_GotFocus(0);
            f.Menu().menu_Version_Click();
        });
        f.toolkit.answers = {r5::IDYES};
        r5::Do_Initialize(f.core);
        QVERIFY(busySeen);
        QCOMPARE(f.toolkit.CountShown(kSaveQuestion), 0);
        QVERIFY(!f.unloaded);
        QVERIFY(f.Menu().isVisible());
        QCOMPARE(f.Menu().findChild<QWidget*>("lblAnalogPort")->property("text").toString(),
                 QString());
        // Only the reset and its read-back reached the adapter.
        const auto sent = f.CommandsSinceStartUp();
        QCOMPARE(sent.front(), std::string("ATZ1"));
        QCOMPARE(std::count(sent.begin(), sent.end(), "ATI3"), 0);
    }

    void closeIgnoredDuringExit() {
        GuiFixture f;
        StartUp(f);
        f.toolkit.onMessage = [&](const r5::test::ShownMessage& m) {
            if (m.title != "保存") return;
            f.Menu().close();
            f.Menu().picCommand_GotFocus(1);
            f.Menu().menu_Syokika_Click();
        };
        f.toolkit.answers = {r5::IDYES};
        f.Menu().close();
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.CommandsSinceStartUp(), Commands{"AT$S"});
        QVERIFY(f.unloaded);
    }
};

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
