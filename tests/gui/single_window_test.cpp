// One window per screen: an information screen whose reading failed stays open beside its
// opener; choosing its entry again, directly or after a way round through the menus, brings that
// window to the front instead of making a second one that reads the adapter again. Once closed,
// the entry makes the screen anew.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <map>
#include <vector>

#include "core/forms/form_texts.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

// A user's action: a click on the button named `button` of the visible window `window`, or its
// close box when `button` is null.
struct Step {
    const char* window;
    const char* button;
};
using Steps = std::vector<Step>;

// What the event loop does between two actions of the user: pending window events and deletions.
void Idle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Take(const Step& step) {
    QWidget* window = test::ShownWindow(step.window);
    if (!window) {
        qWarning("no window %s", step.window);
        return false;
    }
    const bool done = step.button ? test::GuiFixture::Click(*window, step.button) : window->close();
    Idle();
    return done;
}

bool TakeAll(const Steps& steps) {
    for (const Step& step : steps) {
        if (!Take(step)) return false;
    }
    return true;
}

int ShownCount(const char* name) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += w->objectName() == QLatin1String(name) && w->isVisible();
    }
    return count;
}

const Step kToInfoMenu{"frmKanni_menu", "picCommand_6"};

struct Case {
    const char* name;
    std::map<std::string, sim::CommandFault> faults;
    Steps open;          // from the main window to the screen
    const char* screen;  // that fails to read the adapter
    const char* opener;  // stays shown beside it
    Steps again;         // the way back to its entry, the entry last
};

const Case kCases[] = {
    {"line status",
     {{"AT\\S0", test::Silent()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_0"}},
     "frmJoho_Status",
     "frmJoho_menu",
     {{"frmJoho_menu", "picCommand_0"}}},
    {"call charges",
     {{"AT#C", test::Refused()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_1"}},
     "frmJoho_Account",
     "frmJoho_menu",
     {{"frmJoho_menu", "picCommand_1"}}},
    {"last incoming call",
     {{"AT\\L1", test::Silent()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_2"}},
     "frmJoho_ChakNoChk",
     "frmJoho_menu",
     {{"frmJoho_menu", "picCommand_2"}}},
    {"last dialled number",
     {{"AT\\L0", test::Silent()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_3"}, {"frmJoho_HassinNoChk", "cmdSansho"}},
     "frmJoho_HassinSub",
     "frmJoho_HassinNoChk",
     {{"frmJoho_HassinNoChk", "cmdSansho"}}},
    {"line status, the menu closed and opened again",
     {{"AT\\S0", test::Silent()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_0"}},
     "frmJoho_Status",
     "frmJoho_menu",
     {{"frmJoho_menu", nullptr}, kToInfoMenu, {"frmJoho_menu", "picCommand_0"}}},
    {"line status, through the detailed-settings menu",
     {{"AT\\S0", test::Silent()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_0"}},
     "frmJoho_Status",
     "frmJoho_menu",
     {{"frmJoho_menu", "picCommand_5"},
      {"frmShosai_menu", "picCommand_6"},
      {"frmJoho_menu", "picCommand_0"}}},
    {"last dialled number, the chooser closed and opened again",
     {{"AT\\L0", test::Refused()}},
     {kToInfoMenu, {"frmJoho_menu", "picCommand_3"}, {"frmJoho_HassinNoChk", "cmdSansho"}},
     "frmJoho_HassinSub",
     "frmJoho_HassinNoChk",
     {{"frmJoho_HassinNoChk", "cmdCancel"},
      {"frmJoho_menu", "picCommand_3"},
      {"frmJoho_HassinNoChk", "cmdSansho"}}},
};

}  // namespace

class SingleWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void openScreenComesToTheFront_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kCases)); ++row) {
            QTest::newRow(kCases[row].name) << row;
        }
    }
    void openScreenComesToTheFront() {
        QFETCH(int, row);
        const Case& c = kCases[row];
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        f.port.sim.Configure([&](sim::SimConfig& config) { config.faults = c.faults; });
        QVERIFY(TakeAll(c.open));
        QPointer<QWidget> screen = test::ShownWindow(c.screen);
        QVERIFY(screen);
        QVERIFY(test::ShownWindow(c.opener));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);

        // Left behind the opener, minimised.
        screen->showMinimized();
        QWidget* opener = test::ShownWindow(c.opener);
        opener->activateWindow();
        Idle();
        QCOMPARE(QApplication::activeWindow(), opener);
        const std::size_t sent = f.CommandsSinceStartUp().size();
        QVERIFY(TakeAll(c.again));
        QCOMPARE(ShownCount(c.screen), 1);
        QCOMPARE(test::ShownWindow(c.screen), screen.data());
        QVERIFY(!screen->isMinimized());
        QCOMPARE(QApplication::activeWindow(), screen.data());
        QCOMPARE(f.CommandsSinceStartUp().size(), sent);
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);

        // Closed, it is made anew, and this time it reads the adapter.
        screen->close();
        Idle();
        QVERIFY(screen.isNull());
        f.port.sim.Configure([](sim::SimConfig& config) { config.faults.clear(); });
        QVERIFY(Take(c.again.back()));
        QCOMPARE(ShownCount(c.screen), 1);
        QVERIFY(!test::ShownWindow(c.opener));
        QVERIFY(f.CommandsSinceStartUp().size() > sent);
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
    }

    // The last number of another port is another window: port A's, left open after a failed
    // reading, does not stand in for port B's, and comes to the front when port A is asked again.
    void eachPortHasItsOwnLastNumber() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        f.port.sim.Configure([](sim::SimConfig& config) {
            config.faults = {{"AT\\L0", test::Silent()}};
        });
        QVERIFY(TakeAll(
            {kToInfoMenu, {"frmJoho_menu", "picCommand_3"}, {"frmJoho_HassinNoChk", "cmdSansho"}}));
        QPointer<QWidget> portA = test::ShownWindow("frmJoho_HassinSub");
        QVERIFY(portA);
        QVERIFY(
            TakeAll({{"frmJoho_HassinNoChk", "optPort_1"}, {"frmJoho_HassinNoChk", "cmdSansho"}}));
        QCOMPARE(ShownCount("frmJoho_HassinSub"), 2);
        QVERIFY(portA && portA->isVisible());
        QVERIFY(
            TakeAll({{"frmJoho_HassinNoChk", "optPort_0"}, {"frmJoho_HassinNoChk", "cmdSansho"}}));
        QCOMPARE(ShownCount("frmJoho_HassinSub"), 2);
        QCOMPARE(QApplication::activeWindow(), portA.data());
    }
};

}  // namespace r5

QTEST_MAIN(r5::SingleWindowTest)
#include "single_window_test.moc"
