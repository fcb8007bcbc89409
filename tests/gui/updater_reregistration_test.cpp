// After a normal image, against the simulated adapter restarting as a new program: "終了" of the
// end window writes the saved settings back behind the writing window and ends the updater; a
// failure leads to the retry window, whose "登録" tries again and whose "終了" gives up with the
// settings file kept whole.
#include "tests/gui/support/updater_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "platform/text_codec.h"
#include "tests/support/held_answer.h"

using r5::sim::SimConfig;
using r5::test::GuiSim;
using r5::test::UpdaterFixture;
using Commands = std::vector<std::string>;

namespace {

// An old program with bandwidth on demand (model type 0), a new one without it (type 1).
void BodLost(SimConfig& c) {
    c.version = "3.00";
    c.programType = 0;
    c.download.newVersion = "2.10";
    c.download.newProgramType = 1;
    c.download.newRondaCount = 2;
}

// What the settings tool saved for the old program: its bandwidth-on-demand section is there.
const char* const kSavedIni = "[BOD機能設定]\r\nﾘｿｰｽBOD=Y\r\n";

bool Sent(const Commands& commands, const std::string& command) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Up to the end window of a normal image, from the settings file saved for the old program.
struct Updated : UpdaterFixture {
    Updated() : UpdaterFixture(BodLost) {
        r5::test::WriteBytes(port.winDir / "R5.INI", r5::Utf8ToCp932(kSavedIni));
        if (!StartUp()) QTest::qFail("start-up", __FILE__, __LINE__);
        Choose(Image("NEW.BIN", 6000, false));
        Yes();
        end = Shown("frmLoadEnd");
        if (!end) QTest::qFail("no end window", __FILE__, __LINE__);
        port.sim.ClearCommands();
        // The last command of a writing back is answered once the writing window was seen.
        port.sim.HoldAnswer("AT$S");
        toolkit.onEvents = r5::test::ReleaseWhen(port.sim, [this] {
            QWidget* writing = Shown("frmAddTry");
            if (writing) versions << writing->findChild<QLabel*>("lblVerDisp")->text();
            return writing != nullptr;
        });
    }

    bool BodKept() const { return Ini().find("[BOD機能設定]") != std::string::npos; }

    // The updater has ended: nothing of it is shown, the port is closed.
    bool Ended() const {
        return unloaded && core.serial.Get_PortName().empty() && !Shown("frmAddTry") &&
               !Shown("frmAddRetry") && !Shown("frmLoadEnd") && !start.isVisible();
    }

    QWidget* end = nullptr;
    QStringList versions;  // the writing window's version, as often as it was seen
};

}  // namespace

class UpdaterReRegistrationTest : public QObject {
    Q_OBJECT

  private slots:
    // Every saved setting written back, "AT$S" last; the file then loses the section of what the
    // new program lacks.
    void writingBackEndsTheUpdater() {
        Updated f;
        QVERIFY(GuiSim::Click(*f.end, "cmdEnd"));
        QVERIFY(!f.versions.isEmpty());
        QCOMPARE(f.versions.last(), QString("２．１０"));
        const Commands sent = f.port.sim.Commands();
        QCOMPARE(sent.front(), std::string("ATI3"));
        QCOMPARE(sent.back(), std::string("AT$S"));
        QVERIFY(Sent(sent, "AT*P?"));
        QVERIFY(f.core.Restore_Done);
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(f.Ended());
        QVERIFY(!f.BodKept());
        QVERIFY(f.Ini().find("COMﾎﾟｰﾄ=COM1\r\n") != std::string::npos);
    }

    // Return on the focused "終了" writes back as its click does.
    void returnPressesTheEndButton() {
        Updated f;
        auto* end = f.end->findChild<QPushButton*>("cmdEnd");
        f.end->activateWindow();
        end->setFocus();
        QTest::keyClick(end, Qt::Key_Return);
        QVERIFY(f.core.Restore_Done);
        QVERIFY(f.Ended());
    }

    // "ATI3" unanswered: the retry window, without a message; once the adapter answers, "登録"
    // writes everything back and ends the updater.
    void theRetryWindowAfterAnUnansweredVersion() {
        Updated f;
        f.port.sim.Configure([](SimConfig& c) { c.faults["ATI3"].silent = true; });
        QVERIFY(GuiSim::Click(*f.end, "cmdEnd"));
        QWidget* retry = UpdaterFixture::Shown("frmAddRetry");
        QVERIFY(retry);
        QVERIFY(!f.end->isVisible());
        QVERIFY(!UpdaterFixture::Shown("frmAddTry"));
        QVERIFY(f.toolkit.shown.empty());
        QCOMPARE(f.port.sim.Commands(), Commands{"ATI3"});
        // The placeholder stays while no version is told.
        QVERIFY(!f.versions.isEmpty());
        QCOMPARE(f.versions.last(), QString("ＸＸＸＸ"));
        QVERIFY(!f.unloaded);
        QCOMPARE(f.Ini(), std::string(kSavedIni));

        f.port.sim.Configure([](SimConfig& c) { c.faults.clear(); });
        f.port.sim.ClearCommands();
        QVERIFY(GuiSim::Click(*retry, "cmdAdd"));
        QCOMPARE(f.versions.last(), QString("２．１０"));
        const Commands sent = f.port.sim.Commands();
        QVERIFY(Sent(sent, "AT*P?"));  // not told in the first attempt
        QCOMPARE(sent.back(), std::string("AT$S"));
        QVERIFY(f.core.Restore_Done);
        QVERIFY(f.Ended());
        QVERIFY(!f.BodKept());
    }

    // A command refused in the middle: the retry window, "AT$S" not sent. Giving up, by its
    // "終了" or by closing it, saves the file with every section and ends the updater.
    void givingUpAfterARefusedCommand_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("終了") << true;
        QTest::newRow("closed") << false;
    }
    void givingUpAfterARefusedCommand() {
        QFETCH(bool, byButton);
        Updated f;
        f.port.sim.Configure([](SimConfig& c) { c.faults["AT$D5=0"].error = true; });
        QVERIFY(GuiSim::Click(*f.end, "cmdEnd"));
        QWidget* retry = UpdaterFixture::Shown("frmAddRetry");
        QVERIFY(retry);
        const Commands sent = f.port.sim.Commands();
        QCOMPARE(sent.back(), std::string("AT$D5=0"));
        QVERIFY(!Sent(sent, "AT$S"));
        QVERIFY(f.toolkit.shown.empty());

        if (byButton) {
            QVERIFY(GuiSim::Click(*retry, "cmdEnd"));
        } else {
            retry->close();
        }
        QVERIFY(!f.core.Restore_Done);
        QVERIFY(f.Ended());
        QVERIFY(f.BodKept());
    }

    // The end window goes only by its "終了": the settings are not yet in the adapter.
    void theEndWindowStaysUntilItsButton() {
        Updated f;
        QVERIFY(!f.end->close());
        QVERIFY(f.end->isVisible());
        QVERIFY(f.port.sim.Commands().empty());
        QVERIFY(!f.unloaded);
        QCOMPARE(f.Ini(), std::string(kSavedIni));
    }
};

QTEST_MAIN(UpdaterReRegistrationTest)
#include "updater_reregistration_test.moc"
