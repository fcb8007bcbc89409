// The line status screen against the simulated adapter: the lamps and texts of a rich state,
// the refresh that clears first, failures at load and on refresh, and no exchange inside another.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <map>

#include "core/forms/form_texts.h"
#include "settings_tool/info/frmJoho_Status.h"
#include "settings_tool/info/status_lamp.h"
#include "tests/gui/support/screen_support.h"
#include "tests/support/held_answer.h"

namespace r5 {
namespace {

// Lamp colours as the screen paints them: green for a layer that is up or a signal that is on, red
// for a layer that is down, and grey for a signal that is off or a lamp that nothing read has set.
const QColor kGrey(192, 192, 192), kGreen(0, 255, 0), kRed(255, 0, 0);
// Object names of the seven lamps, in the order LampColours reads them. Every Colours list in the
// tests follows this order, from layer 1 first to CD last.
const char* const kLamps[] = {"shpLayer1", "shpLayer2", "shpER", "shpDR",
                              "shpRS",     "shpCS",     "shpCD"};
using Colours = std::array<QColor, 7>;

// Open runs the whole load exchange, the status listing and then the cause, before it returns. The
// QPointer lets a test see the screen go null once it has been deleted after closing.
QPointer<frmJoho_Status> Open(test::GuiFixture& f) {
    auto* screen = new frmJoho_Status(f.core, &f.Menu());
    screen->Open();
    return screen;
}

// Gathers the seven lamps into one array so that a whole screen state is checked in a single
// comparison. The loop bound of 7 must match the size of kLamps and of Colours.
Colours LampColours(const QWidget* screen) {
    Colours colours;
    for (int i = 0; i < 7; ++i) colours[i] = test::Find<StatusLamp>(screen, kLamps[i])->Colour();
    return colours;
}

}  // namespace

class JohoStatusTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheLineAndRefreshes() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        // With the default simulated state: layer 1 up, layer 2 down, ER, DR and CS on, RS and CD
        // off.
        QPointer<frmJoho_Status> screen = Open(f);
        QVERIFY(!f.Menu().isVisible());
        QVERIFY(f.toolkit.shown.empty());
        QCOMPARE(LampColours(screen),
                 (Colours{kGreen, kRed, kGreen, kGreen, kGrey, kGreen, kGrey}));
        // The cause label holds a leading space, the code, and then its text.
        QCOMPARE(test::LabelText(screen, "lblInformation"), QString(" #017 着ユーザビジー"));
        QCOMPARE(test::LabelText(screen, "lblSorce"), QString(" 02 ユーザが直接接続する国内網"));

        // A signal that went off is grey after the refresh; unknown texts show nothing.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            // A layer listed as DOWN turns its lamp from green to red.
            s.layer1 = "DOWN";
            // The trailing spaces match the padded form of the listing; the lamp still turns
            // green.
            s.layer2 = "UP  ";
            s.signal_states["ER"] = "OFF";
            s.signal_states["RS"] = "ON ";
            // Neither this cause nor this source has a text known to the screen. The whole label
            // is emptied, the code included, where #017 showed both code and text.
            s.calls.cause = "#999";
            s.calls.source = "06";
        });
        test::ClickAll(screen, {"cmdRefresh"});
        QCOMPARE(LampColours(screen),
                 (Colours{kRed, kGreen, kGrey, kGreen, kGreen, kGreen, kGrey}));
        QCOMPARE(test::LabelText(screen, "lblInformation"), QString());
        QCOMPARE(test::LabelText(screen, "lblSorce"), QString());
        // The load and the refresh each send the status listing and then the cause, so four
        // commands in all. A refresh that only cleared would leave the list at two.
        QCOMPARE(f.CommandsSinceStartUp(),
                 (std::vector<std::string>{"AT\\S0", "AT#C", "AT\\S0", "AT#C"}));
        QVERIFY(f.toolkit.shown.empty());
        // Escape closes the screen; deletion comes on a later turn of the event loop, so the null
        // check polls.
        QTest::keyClick(screen, Qt::Key_Escape);
        QTRY_VERIFY(screen.isNull());
        QVERIFY(f.Menu().isVisible());
    }

    // A failure at load is told, and the opener stays beside the screen; what was read before
    // the failure stays shown.
    void failuresAtLoad() {
        // One load failure: the fault map applied to the adapter, the commands expected on the
        // line, the lamps left, and the expected cause label.
        const struct {
            const char* name;
            std::map<std::string, sim::CommandFault> faults;
            std::vector<std::string> commands;
            Colours lamps;
            const char* cause;
        } cases[] = {
            {"status unanswered",
             {{"AT\\S0", test::Silent()}},
             {"AT\\S0", "AT\\S0"},
             {kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey},
             ""},
            {"status refused",
             {{"AT\\S0", test::Refused()}},
             {"AT\\S0"},
             {kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey},
             ""},
            {"status cut by ERROR",
             {{"AT\\S0", test::Answer({"LINE STATUS", "QNL L1                     UP  ", "ERROR",
                                       "QNL L2                     UP  "})}},
             {"AT\\S0"},
             {kGreen, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey},
             ""},
            {"cause unanswered",
             {{"AT#C", test::Silent()}},
             {"AT\\S0", "AT#C", "AT#C"},
             {kGreen, kRed, kGreen, kGreen, kGrey, kGreen, kGrey},
             ""},
            {"cause refused after its line",
             {{"AT#C", test::Answer({"CAUSE                      #016", "ERROR"})}},
             {"AT\\S0", "AT#C"},
             {kGreen, kRed, kGreen, kGreen, kGrey, kGreen, kGrey},
             " #016 正常切断"},
        };
        // Each case builds a fresh fixture, so the faults and colours of one case never carry into
        // the next.
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Replaces the whole fault map with the case's own, keyed by command text.
            f.port.sim.Configure([&](sim::SimConfig& config) { config.faults = c.faults; });
            QPointer<frmJoho_Status> screen = Open(f);
            // Exactly one failure message, even when an unanswered listing is tried twice before
            // the load gives up.
            QVERIFY2(f.toolkit.CountShown(kCmdFailedMsg) == 1, c.name);
            QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
            // After a failure the menu stays shown beside the screen; a good load hides it.
            QVERIFY2(f.Menu().isVisible() && screen->isVisible(), c.name);
            QVERIFY2(f.CommandsSinceStartUp() == c.commands, c.name);
            // When ERROR cuts the status listing, only the layer 1 line before it has been read.
            // Lamp 1 is green and the rest stay grey, although a layer 2 line follows.
            QVERIFY2(LampColours(screen) == c.lamps, c.name);
            // A cause line read before an ERROR is still shown with its text.
            QCOMPARE(test::LabelText(screen, "lblInformation"), QString::fromUtf8(c.cause));
            screen->close();
            QVERIFY(f.Menu().isVisible());
        }
    }

    // Listings without the lines show nothing, and say nothing.
    void emptyListings() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        f.port.sim.Configure([](sim::SimConfig& c) {
            // A header followed by OK, with no lines under it.
            c.faults["AT\\S0"] = test::Answer({"LINE STATUS", "OK"});
            c.faults["AT#C"] = test::Answer({"OK"});
        });
        QPointer<frmJoho_Status> screen = Open(f);
        // An empty listing is not a failure: no message, and the menu hides as after a good load.
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(!f.Menu().isVisible());
        QCOMPARE(LampColours(screen), (Colours{kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kGrey}));
        QCOMPARE(test::LabelText(screen, "lblInformation"), QString());
        QCOMPARE(test::LabelText(screen, "lblSorce"), QString());
        screen->close();
    }

    // While the refresh waits for the adapter, its own buttons and the close do nothing.
    void noExchangeInsideAnother() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_Status> screen = Open(f);
        // Forgets the load's commands, so only what the refresh sends is counted.
        f.port.sim.ClearCommands();
        // Both listings of the refresh are held until the screen has been tried.
        f.port.sim.HoldAnswer("AT\\S0");
        f.port.sim.HoldAnswer("AT#C");
        int tries = 0;
        // While an answer is held, each event pump presses every button and tries to close the
        // screen. The null check keeps the callback harmless if the screen is ever deleted.
        f.toolkit.onEvents = test::WhileHeld(f.port.sim, [&] {
            if (!screen) return;
            ++tries;
            test::ClickAll(screen, {"cmdRefresh", "cmdEnd", "cmdHelp"});
            screen->close();
        });
        test::ClickAll(screen, {"cmdRefresh"});
        f.toolkit.onEvents = nullptr;
        // One try per held listing, two in all.
        QCOMPARE(tries, 2);
        // Only the single refresh exchange reached the adapter, so the clicks made during the wait
        // started nothing.
        QCOMPARE(f.port.sim.Commands(), (std::vector<std::string>{"AT\\S0", "AT#C"}));
        // The close attempted during the exchange was ignored.
        QVERIFY(screen && screen->isVisible());
        screen->close();
    }
};

}  // namespace r5

QTEST_MAIN(r5::JohoStatusTest)
#include "joho_status_test.moc"
