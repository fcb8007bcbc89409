// The analog-port screen against the simulated adapter: commands, what is stored, the preferred
// port reset, a refused command and the notification group a model may lack.
#include "tests/support/sim_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "core/forms/form_texts.h"
#include "core/model/settings_model.h"
#include "settings_tool/simple/frmKanni_Analogue.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/support/held_answer.h"

namespace r5 {
namespace {

// The main window as the screen sees it: the hidden hand-over label.
struct Opener {
    // The label is a child of the window, so the window deletes it. The window is shown before any
    // screen opens so that a test can see the screen hide it on opening and show it again once the
    // screen has gone.
    explicit Opener(const char* port) {
        label = new QLabel(QString::fromUtf8(port), &window);
        label->setObjectName(QStringLiteral("lblAnalogPort"));
        label->setVisible(false);
        window.show();
    }
    QWidget window;
    QLabel* label;
};

// A port with a value in every group.
void SetPort(SettingsModel& model, char port, int use, int waiting, int notify) {
    // Each group is cleared first, so only the chosen index is set in it. For example,
    // SetPort(model, 'B', 2, 0, 0) gives port use {0, 0, 1}, call waiting {1, 0, 0} and
    // notification {1, 0, 0}. The indexes are not checked, so `use` and `waiting` must lie in
    // 0..2.
    PortGroups g = PortGroupsOf(model, port);
    *g.PortUse = {};
    *g.CallWaiting = {};
    *g.CallerIdNotify = {};
    (*g.PortUse)[use] = 1;
    (*g.CallWaiting)[waiting] = 1;
    // A negative `notify` leaves the notification group all zero, as in a model that has no
    // notification group.
    if (notify >= 0) (*g.CallerIdNotify)[notify] = 1;
}

// Opens the serial port, parses the port text the same way the label hands it over, then creates
// and opens the screen. A failed QVERIFY here records the failure and leaves the constructor
// early.
struct Screen {
    Screen(test::GuiFixture& f, const char* port) : opener(port) {
        bool retry = false;
        QVERIFY(f.core.serial.Open_Port("COM1", retry));
        f.core.serial.Port_Name = "COM1";  // as a connection leaves it
        const std::optional<AdapterPort> handedOver = ParseAdapterPort(port);
        QVERIFY(handedOver);
        // Create can return null; dataPortIsRefused relies on this for the data port.
        screen = frmKanni_Analogue::Create(f.core, &opener.window, *handedOver);
        QVERIFY(screen);
        screen->Open();
    }
    QRadioButton* Option(const char* name) const {
        return screen->findChild<QRadioButton*>(QString::fromUtf8(name));
    }
    bool Click(const char* name) const {
        return test::GuiFixture::Click(*screen, QString::fromUtf8(name));
    }

    Opener opener;
    // This is a QPointer, so the tests can tell when the screen has been deleted after it closes.
    QPointer<frmKanni_Analogue> screen;
};

std::string Setting(test::GuiFixture& f, const std::string& section, const char* key) {
    return f.core.Setting_Table.Get_Setting(section, key);
}

}  // namespace

class AnalogueTest : public QObject {
    Q_OBJECT

  private slots:
    // The option index is not the digit that is sent. Port use option 0 sends 0 and stores "T".
    // Call waiting option 1 sends 2 and stores "P". Notification option 1 sends 1 and stores "Y".
    // The commands go in the order use, waiting, notification.
    void registersPortBAndStoresTheCodes() {
        test::GuiFixture f;
        SetPort(f.core.model, 'B', 2, 0, 0);
        Screen s(f, "B");
        // Opening the screen hides the window that opened it.
        QVERIFY(!s.opener.window.isVisible());
        QCOMPARE(s.screen->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("アナログＢポート登録"));
        QVERIFY(s.Option("optPortUse_2")->isChecked());
        QVERIFY(s.Option("optNumTuchi_0")->isChecked());

        s.Option("optPortUse_0")->click();
        s.Option("optCatchPhon_1")->click();
        s.Option("optNumTuchi_1")->click();
        QVERIFY(s.Click("cmdAdd"));

        QCOMPARE(f.port.sim.Commands(),
                 (std::vector<std::string>{"AT$B1=0", "AT$B2=2", "AT$B9=1"}));
        // QTRY_VERIFY keeps running the event loop until the screen has been deleted. Only after
        // that is the opener shown again.
        QTRY_VERIFY(s.screen.isNull());
        QVERIFY(s.opener.window.isVisible());
        const std::string section = "簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ";
        QCOMPARE(Setting(f, section, "ｱﾅﾛｸﾞﾎﾟｰﾄ"), std::string("T"));
        QCOMPARE(Setting(f, section, "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"), std::string("P"));
        QCOMPARE(Setting(f, section, "発信者番号通知"), std::string("Y"));
        QCOMPARE(f.core.model.PortB_PortUse, (OneHot<3>{1, 0, 0}));
        QCOMPARE(f.core.model.PortB_CallWaiting, (OneHot<3>{0, 1, 0}));
        QCOMPARE(f.core.model.PortB_CallerIdNotify, (OneHot<3>{0, 1, 0}));
        // A registration that succeeds shows no message box.
        QVERIFY(f.toolkit.shown.empty());
    }

    // These cases, together with registersPortBAndStoresTheCodes, cover every option. Port use 0,
    // 1, 2 sends 0, 1, 2 (T, F, N). Call waiting 0, 1, 2 sends 1, 2, 0 (C, P, N). Notification 0,
    // 1, 2 sends 2, 1, 0 (I, Y, N). No option is clicked, so the commands come from the values
    // placed in the model.
    void sendsTheDigitsOfEachChoice() {
        const struct {
            const char* port;
            int use, waiting, notify;  // option indexes
            std::vector<std::string> commands;
            const char* codes[3];
        } cases[] = {
            {"A", 2, 2, 0, {"AT$A1=2", "AT$A2=0", "AT$A9=2"}, {"N", "N", "I"}},
            {"C", 1, 0, 2, {"AT$C1=1", "AT$C2=1", "AT$C9=0"}, {"F", "C", "N"}},
        };
        // Each case builds its own fixture, so the list of commands starts empty and no earlier
        // case's settings remain.
        for (const auto& c : cases) {
            test::GuiFixture f;
            SetPort(f.core.model, c.port[0], c.use, c.waiting, c.notify);
            Screen s(f, c.port);
            QVERIFY(s.Click("cmdAdd"));
            QCOMPARE(f.port.sim.Commands(), c.commands);
            const std::string section = std::string("簡易ｱﾅﾛｸﾞ") + c.port + "ﾎﾟｰﾄ";
            QCOMPARE(Setting(f, section, "ｱﾅﾛｸﾞﾎﾟｰﾄ"), std::string(c.codes[0]));
            QCOMPARE(Setting(f, section, "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"), std::string(c.codes[1]));
            QCOMPARE(Setting(f, section, "発信者番号通知"), std::string(c.codes[2]));
        }
    }

    // The adapter refuses the second command. The notification command is therefore never sent,
    // and nothing is stored, although the first command was accepted. One exclamation message with
    // the product title is shown.
    void refusedCommandStoresNothing() {
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT$B2=2"].error = true; });
        SetPort(f.core.model, 'B', 2, 0, 0);
        const std::string section = "簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ";
        const std::string before = Setting(f, section, "ｱﾅﾛｸﾞﾎﾟｰﾄ");
        Screen s(f, "B");
        s.Option("optPortUse_0")->click();
        s.Option("optCatchPhon_1")->click();
        s.Option("optNumTuchi_1")->click();
        QVERIFY(s.Click("cmdAdd"));

        QCOMPARE(f.port.sim.Commands(), (std::vector<std::string>{"AT$B1=0", "AT$B2=2"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
        QCOMPARE(f.toolkit.shown[0].title, std::string(kProductTitle));
        // Lets any deferred close or deletion run, so the check that the screen is still alive
        // means something.
        QTest::qWait(50);
        QVERIFY(!s.screen.isNull());
        QVERIFY(s.screen->isVisible());
        QVERIFY(s.Option("optPortUse_0")->isChecked());
        // The model keeps the port use from before the click ({0, 0, 1} for option 2), not the
        // clicked option 0.
        QCOMPARE(f.core.model.PortB_PortUse, (OneHot<3>{0, 0, 1}));
        QCOMPARE(Setting(f, section, "ｱﾅﾛｸﾞﾎﾟｰﾄ"), before);
        s.screen->close();
    }

    // The answer to the first command is held. The callback runs while it is held and clicks
    // another port use. The commands and the stored "T" still follow option 0, which shows that
    // the choices were read when cmdAdd started.
    void choicesAreTakenWhenRegistrationStarts() {
        // A click while the first command waits must not reach the store.
        test::GuiFixture f;
        SetPort(f.core.model, 'A', 2, 0, 0);
        Screen s(f, "A");
        s.Option("optPortUse_0")->click();
        f.port.sim.HoldAnswer("AT$A1=0");
        int clicks = 0;
        f.toolkit.onEvents = test::WhileHeld(f.port.sim, [&] {
            s.Option("optPortUse_1")->click();
            ++clicks;
        });
        QVERIFY(s.Click("cmdAdd"));
        // The callback runs exactly once while the answer is held.
        QCOMPARE(clicks, 1);
        QCOMPARE(f.port.sim.Commands(),
                 (std::vector<std::string>{"AT$A1=0", "AT$A2=1", "AT$A9=2"}));
        QCOMPARE(Setting(f, "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ"), std::string("T"));
    }

    // With every group empty, the screen falls back to port use 2 and call waiting 0. The
    // notification frame is disabled with nothing checked. Registration then sends only the use
    // and waiting commands, and the notification group stays all zero.
    void modelWithoutValuesShowsTheDesignChoices() {
        test::GuiFixture f;  // an empty model: no port use, call waiting or notification
        Screen s(f, "C");
        QVERIFY(s.Option("optPortUse_2")->isChecked());
        QVERIFY(s.Option("optCatchPhon_0")->isChecked());
        QVERIFY(!s.screen->findChild<QWidget*>("frameNumTuchi")->isEnabled());
        for (const char* name : {"optNumTuchi_0", "optNumTuchi_1", "optNumTuchi_2"}) {
            QVERIFY(!s.Option(name)->isEnabled());
            QVERIFY(!s.Option(name)->isChecked());
        }
        // The number screens do not depend on the notification.
        QVERIFY(s.screen->findChild<QPushButton*>("cmdAddrSet")->isEnabled());
        QVERIFY(s.Click("cmdAdd"));
        QCOMPARE(f.port.sim.Commands(), (std::vector<std::string>{"AT$C1=2", "AT$C2=1"}));
        QCOMPARE(Setting(f, "簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "発信者番号通知"), std::string(""));
        QCOMPARE(f.core.model.PortC_CallerIdNotify, (OneHot<3>{0, 0, 0}));
    }

    // Call waiting is looked up as "使用しない", then "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", then the pseudo one; the
    // title names the port in full-width letters.
    void callWaitingLookupOrderAndTitle() {
        // As bit indexes, index 2 wins over index 0, and index 0 wins over index 1. So {1, 1, 1}
        // shows option 2, {1, 1, 0} shows option 0, and {0, 1, 0} shows option 1.
        const struct {
            const char* port;
            OneHot<3> waiting;
            const char* shown;
            const char* title;
        } cases[] = {
            {"A", {1, 1, 1}, "optCatchPhon_2", "アナログＡポート登録"},
            {"B", {1, 1, 0}, "optCatchPhon_0", "アナログＢポート登録"},
            {"C", {0, 1, 0}, "optCatchPhon_1", "アナログＣポート登録"},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            SetPort(f.core.model, c.port[0], 0, 0, 0);
            *PortGroupsOf(f.core.model, c.port[0]).CallWaiting = c.waiting;
            Screen s(f, c.port);
            QVERIFY2(s.Option(c.shown)->isChecked(), c.shown);
            QCOMPARE(s.screen->findChild<QLabel*>("lblFormTitle")->text(),
                     QString::fromUtf8(c.title));
            s.screen->close();
        }
    }

    // Index 0 of the priority group is the reset state, stored as "N", and indexes 1 to 3 follow
    // ports A to C. The preferred port is reset when its own port use ends at option 2, even if
    // another port was edited. In "two ports not used", A is set to 0 but B is preferred with use
    // 2, so B is dropped.
    void preferredPortIsResetWhenItCannotRing() {
        const struct {
            const char* name;
            char port;
            int use;                    // the new port-use option of `port`
            int others[2];              // port use of the two other ports, in A, B, C order
            OneHot<4> priority;         // before
            OneHot<4> expected;         // after
            const char* expectedValue;  // "ﾎﾟｰﾄ優先着信" after ("" = left as it was)
        } cases[] = {
            {"preferred A not used", 'A', 2, {0, 1}, {0, 1, 0, 0}, {1, 0, 0, 0}, "N"},
            {"two ports not used", 'A', 0, {2, 2}, {0, 0, 1, 0}, {1, 0, 0, 0}, "N"},
            {"preferred B still used", 'A', 2, {0, 1}, {0, 0, 1, 0}, {0, 0, 1, 0}, ""},
            {"preferred C not used", 'B', 0, {0, 2}, {0, 0, 0, 1}, {1, 0, 0, 0}, "N"},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            // Walks the ports in A, B, C order and takes the next `others` entry for each port
            // other than the edited one. The edited port starts at use 2.
            const char ports[] = "ABC";
            int other = 0;
            for (const char p : std::string(ports)) {
                SetPort(f.core.model, p, p == c.port ? 2 : c.others[other++], 0, 0);
            }
            f.core.model.Common_PriorityPort = c.priority;
            const std::string common = "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通";
            // Clearing the stored value first makes an unchanged "" in the expected column mean
            // that the registration wrote nothing there.
            f.core.Setting_Table.Set_Setting(common, "ﾎﾟｰﾄ優先着信", "");
            // Screen takes a C string, so the port letter is turned into a one-character string.
            char port[] = {c.port, '\0'};
            Screen s(f, port);
            s.Option(("optPortUse_" + std::to_string(c.use)).c_str())->click();
            QVERIFY2(s.Click("cmdAdd"), c.name);
            // Only the three port commands are sent; resetting the preferred port adds no command.
            QVERIFY2(f.port.sim.Commands().size() == 3, c.name);
            QVERIFY2(f.core.model.Common_PriorityPort == c.expected, c.name);
            QVERIFY2(Setting(f, common, "ﾎﾟｰﾄ優先着信") == c.expectedValue, c.name);
        }
    }

    // The data port is handed over by the same label, but this screen has no commands for it.
    void dataPortIsRefused() {
        // Counts the open analog screens among the top-level widgets, so the test can show that no
        // screen was created.
        const auto screens = [] {
            return std::ranges::count_if(QApplication::topLevelWidgets(), [](QWidget* w) {
                return qobject_cast<frmKanni_Analogue*>(w) != nullptr;
            });
        };
        test::GuiFixture f;
        Opener opener("Data");
        const auto before = screens();
        // The text parses to the data port, so the refusal comes from Create and not from parsing.
        QCOMPARE(ParseAdapterPort("Data"), std::optional(AdapterPort::Data));
        QVERIFY(!frmKanni_Analogue::Create(f.core, &opener.window, AdapterPort::Data));
        QCOMPARE(screens(), before);
        // The opener is never hidden, because no screen took its place.
        QVERIFY(opener.window.isVisible());
    }

    // While Busy_Flag is nonzero, both buttons can still be clicked but do nothing, close()
    // reports the close as refused, and nothing is sent. Once the flag is back to 0, cancel closes
    // and deletes the screen, still without a command, and the opener reappears.
    void busyScreenRefusesRegisterAndClose() {
        test::GuiFixture f;
        Screen s(f, "A");
        f.core.exchange.Busy_Flag = -1;
        QVERIFY(s.Click("cmdAdd"));
        QVERIFY(s.Click("cmdCancel"));
        QVERIFY(!s.screen->close());
        QTest::keyClick(s.screen, Qt::Key_Escape);  // not bound to "ｷｬﾝｾﾙ" at any time
        QVERIFY(f.port.sim.Commands().empty());
        QVERIFY(s.screen->isVisible());
        f.core.exchange.Busy_Flag = 0;
        QVERIFY(s.Click("cmdCancel"));
        QTRY_VERIFY(s.screen.isNull());
        QVERIFY(f.port.sim.Commands().empty());
        QVERIFY(s.opener.window.isVisible());
    }
};

}  // namespace r5

QTEST_MAIN(r5::AnalogueTest)
#include "analogue_test.moc"
