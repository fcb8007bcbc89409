// While an image is being sent, the windows behind the progress window stay still: the hidden
// start window (a window manager can still reach it) and the error window of a retry ignore
// their buttons, menus and closing, and the progress window cannot be closed.
#include "tests/gui/support/updater_fixture.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "tests/support/held_answer.h"
#include "updater/frmSelFile.h"

using r5::ScreenFrame;
using r5::sim::FrameToken;
using r5::sim::SimConfig;
using r5::test::GuiSim;
using r5::test::UpdaterFixture;
using Commands = std::vector<std::string>;

namespace {

// Ends a modal window that opened meanwhile, and says so. Hidden rather than closed: it may
// refuse closing while the exchange runs.
void EndStrayModal(int& strays) {
    QTimer::singleShot(0, [&strays] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++strays;
            modal->hide();
        }
    });
}

}  // namespace

class UpdaterGuardTest : public QObject {
    Q_OBJECT

  private slots:
    // One thing tried on the start window, or on the progress window itself.
    void theStartWindowIsStillDuringADownload_data() {
        QTest::addColumn<QString>("action");
        for (const char* action :
             {"mnuFile", "mnuVersion", "cmdYes", "cmdNo", "close", "frmLoad"}) {
            QTest::newRow(action) << action;
        }
    }
    void theStartWindowIsStillDuringADownload() {
        QFETCH(QString, action);
        UpdaterFixture f;
        QVERIFY(f.StartUp());
        f.Choose(f.Image("NEW.BIN", 6000, false));
        int modals = 0;
        f.start.Exec_Modal = [&](ScreenFrame&) { ++modals; };
        // The download's first answer is held until the window has been tried.
        f.port.sim.HoldAnswer("AT@FWDL");
        bool tried = false;
        bool closed = false;
        f.toolkit.onEvents = r5::test::WhileHeld(f.port.sim, [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            QVERIFY(progress);
            tried = true;
            if (action.startsWith("mnu")) {
                f.start.findChild<QAction*>(action)->trigger();
            } else if (action.startsWith("cmd")) {
                QVERIFY(GuiSim::Click(f.start, action));
            } else {
                closed = (action == "close" ? static_cast<QWidget*>(&f.start) : progress)->close();
            }
        });
        f.Yes();
        QVERIFY(tried);
        QVERIFY(!closed);
        QVERIFY(!f.unloaded);
        QCOMPARE(modals, 0);
        QVERIFY(f.start.findChildren<r5::frmSelFile*>().isEmpty());
        QCOMPARE(f.CommandsSinceStartUp(),
                 (Commands{"AT@FWDL", FrameToken(1, 4086), FrameToken(0, 1914), "<EOT>"}));
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(f.Ini().empty());
        QCOMPARE(f.core.serial.Get_PortName(), std::string("COM1"));
    }

    // One thing tried on the error window while its retry sends the image.
    void theErrorWindowIsStillDuringItsRetry_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"cmdEnd", "cmdHelp", "cmdRetry", "close"}) {
            QTest::newRow(action) << action;
        }
    }
    void theErrorWindowIsStillDuringItsRetry() {
        QFETCH(QString, action);
        UpdaterFixture f([](SimConfig& c) {
            c.download.blockFaults[0].nak = true;
            c.download.blockFaults[0].times = 2;
        });
        QVERIFY(f.StartUp());
        f.Choose(f.Image("NEW.BIN", 6000, false));
        f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QVERIFY(err);
        f.port.sim.ClearCommands();
        // The retry's first answer is held until the error window has been tried.
        f.port.sim.HoldAnswer("AT@FWDL");
        bool tried = false;
        bool closed = false;
        int strays = 0;
        f.toolkit.onEvents = r5::test::WhileHeld(f.port.sim, [&] {
            QVERIFY(UpdaterFixture::Shown("frmLoad"));
            tried = true;
            if (action == "close") {
                closed = err->close();
            } else {
                EndStrayModal(strays);
                QVERIFY(GuiSim::Click(*err, action));
            }
        });
        QVERIFY(GuiSim::Click(*err, "cmdRetry"));
        QVERIFY(tried);
        QVERIFY(!closed);
        QCOMPARE(strays, 0);
        QVERIFY(!f.unloaded);
        QCOMPARE(f.port.sim.Commands(),
                 (Commands{"AT@FWDL", FrameToken(1, 4086), FrameToken(0, 1914), "<EOT>"}));
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
        QVERIFY(f.Ini().empty());
    }

    // A choice window left open goes when the update starts: what it would take then would not
    // be what is being sent, nor decide the end window.
    void anOpenChoiceClosesWhenTheUpdateStarts() {
        UpdaterFixture f;
        QVERIFY(f.StartUp());
        f.Choose(f.Image("NEW.BIN", 6000, false));
        f.start.mnuFile_Click();
        QVERIFY(UpdaterFixture::Shown("frmSelFile"));
        // The download's first answer is held until the windows have been looked at.
        f.port.sim.HoldAnswer("AT@FWDL");
        bool choiceShown = false;
        bool lookedWhileWaiting = false;
        f.toolkit.onEvents = r5::test::ReleaseWhen(f.port.sim, [&] {
            choiceShown |= UpdaterFixture::Shown("frmSelFile") != nullptr;
            lookedWhileWaiting |= f.port.sim.Holding();
            return true;
        });
        f.Yes();
        QVERIFY(lookedWhileWaiting);
        QVERIFY(!choiceShown);
        QVERIFY(!UpdaterFixture::Shown("frmSelFile"));
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
    }
};

QTEST_MAIN(UpdaterGuardTest)
#include "updater_guard_test.moc"
