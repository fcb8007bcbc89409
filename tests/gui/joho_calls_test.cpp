// The last incoming call and the last dialled numbers against the simulated adapter: a rich
// record, empty records, the adapter's separator, a refused listing and one without its heading,
// and the chain of the chooser and the screen of one port.
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "core/forms/form_texts.h"
#include "settings_tool/info/frmJoho_ChakNoChk.h"
#include "settings_tool/info/frmJoho_HassinNoChk.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

// The order must match the expected arrays below; index 0 is lblAtesakiNo and index 8
// lblSetudanJoho, which refreshReadsAgain checks by position.
const char* const kIncoming[] = {"lblAtesakiNo",    "lblAtesakiSubAdd", "lblHassinNo",
                                 "lblHassinSubAdd", "lblDataPort",      "lblAPort",
                                 "lblBPort",        "lblCPort",         "lblSetudanJoho"};
using Incoming = std::array<QString, 9>;

Incoming ShownIncoming(const QWidget* screen) {
    Incoming texts;
    for (int i = 0; i < 9; ++i) texts[i] = test::LabelText(screen, kIncoming[i]);
    return texts;
}

QPointer<frmJoho_ChakNoChk> OpenIncoming(test::GuiFixture& f) {
    auto* screen = new frmJoho_ChakNoChk(f.core, &f.Menu());
    screen->Open();
    return screen;
}

QPointer<frmJoho_HassinNoChk> OpenChooser(test::GuiFixture& f) {
    auto* screen = new frmJoho_HassinNoChk(f.core, &f.Menu());
    screen->Open();
    return screen;
}

// The port screen is created by the chooser, not by the test, so it is found by its object name.
QWidget* PortScreen() {
    return test::ShownWindow("frmJoho_HassinSub");
}

}  // namespace

class JohoCallsTest : public QObject {
    Q_OBJECT

  private slots:
    void lastIncomingCall() {
        const struct {
            const char* name;
            std::function<void(sim::AdapterSettings&)> set;
            Incoming shown;
        } cases[] = {
            {"as recorded",
             [](sim::AdapterSettings&) {},
             {" 0312345678", " 12", " グローバル番号", " なし", " NOT USED", " ANSWERED", " BUSY",
              " なし", " #016 正常切断"}},
            {"another separator, nothing recorded",
             [](sim::AdapterSettings& s) {
                 // With "*" as separator the slash in "3/4" stays part of the shown value.
                 s.separator = "*";
                 s.calls.calledSubAddress = "3/4";
                 s.calls.callingNumber = "";
                 // Empty entries show as " なし" on all four port labels.
                 s.calls.diagnosis = {"", "", "", ""};
                 // The cause code is shown with its text appended, here " #100 情報要素内容無効".
                 s.calls.sendCause = "#100";
             },
             {" 0312345678", " 3/4", " なし", " なし", " なし", " なし", " なし", " なし",
              " #100 情報要素内容無効"}},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            // Settings are applied before start-up, so the first read already sees them.
            f.port.sim.WithSettings(c.set);
            QVERIFY(test::StartShown(f));
            QPointer<frmJoho_ChakNoChk> screen = OpenIncoming(f);
            // Every shown value begins with a space.
            QVERIFY2(ShownIncoming(screen) == c.shown, c.name);
            QVERIFY2(f.toolkit.shown.empty() && !f.Menu().isVisible(), c.name);
            screen->close();
        }
    }

    // "ERROR" is told as a failure; another answer without the heading shows an empty screen.
    void refusedOrOtherAnswer() {
        const struct {
            const char* name;
            sim::CommandFault fault;
            bool failed;
        } cases[] = {
            {"refused", test::Refused(), true},
            {"unanswered", test::Silent(), true},
            {"without the heading", test::Answer({"NO RECORD", "OK"}), false},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Only AT\L1 gets the fault, set after start-up so the start-up exchange is untouched.
            f.port.sim.Configure(
                [&](sim::SimConfig& config) { config.faults["AT\\L1"] = c.fault; });
            QPointer<frmJoho_ChakNoChk> screen = OpenIncoming(f);
            QVERIFY2(f.toolkit.CountShown(kCmdFailedMsg) == (c.failed ? 1 : 0), c.name);
            QVERIFY2(f.Menu().isVisible() == c.failed, c.name);
            // All three cases leave the nine labels empty; only the ERROR or the missing answer is
            // reported as a failure.
            QVERIFY2(ShownIncoming(screen) == Incoming{}, c.name);
            screen->close();
        }
    }

    void refreshReadsAgain() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_ChakNoChk> screen = OpenIncoming(f);
        // Changes made after the screen opened reach it only through cmdRefresh.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.calls.calledNumber = "";
            s.calls.sendCause = "#500";
        });
        test::ClickAll(screen, {"cmdRefresh"});
        const Incoming shown = ShownIncoming(screen);
        // With the number emptied, both the number and its subaddress show " なし", and the cause
        // "#500" leaves lblSetudanJoho empty.
        QCOMPARE(shown[0], QString(" なし"));
        QCOMPARE(shown[1], QString(" なし"));
        QCOMPARE(shown[8], QString());
        // AT\L1 is sent once on opening and once per refresh, and nothing else.
        QCOMPARE(f.CommandsSinceStartUp(), (std::vector<std::string>{"AT\\L1", "AT\\L1"}));
        screen->close();
    }

    // The chooser hands its port to the screen it opens; closing that screen shows the chooser,
    // closing the chooser the menu.
    void lastDialledNumberOfEachPort() {
        const struct {
            const char* option;
            const char* xport;
            const char* title;
            const char* frame;
            const char* number;
            const char* subAddress;
        } cases[] = {
            {"optPort_0", "D", "データポートの発信番号表示", "データポートの最終発信番号表示",
             " 0312345680", " 99"},
            {"optPort_1", "A", "アナログＡポートの発信番号表示",
             "アナログＡポートの最終発信番号表示", " 0312340001", ""},
            {"optPort_2", "B", "アナログＢポートの発信番号表示",
             "アナログＢポートの最終発信番号表示", " 発信なし", " 発信なし"},
            {"optPort_3", "C", "アナログＣポートの発信番号表示",
             "アナログＣポートの最終発信番号表示", " 0451112222", " 7"},
        };
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_HassinNoChk> chooser = OpenChooser(f);
        QVERIFY(!f.Menu().isVisible());
        // The chooser opens on optPort_0, showing "D", and sends nothing until cmdSansho.
        QVERIFY(test::IsChecked(chooser, "optPort_0"));
        QCOMPARE(test::LabelText(chooser, "lblXport"), QString("D"));
        QVERIFY(f.CommandsSinceStartUp().empty());
        for (const auto& c : cases) {
            // Choosing an option updates lblXport at once: options 0 to 3 give D, A, B and C.
            test::ClickAll(chooser, {c.option});
            QCOMPARE(test::LabelText(chooser, "lblXport"), QString(c.xport));
            // cmdSansho opens the port screen and hides the chooser until that screen closes.
            test::ClickAll(chooser, {"cmdSansho"});
            QWidget* sub = PortScreen();
            QVERIFY2(sub, c.xport);
            QVERIFY(!chooser->isVisible());
            QCOMPARE(test::LabelText(sub, "lblFormTitle"), QString::fromUtf8(c.title));
            QCOMPARE(test::Find<QGroupBox>(sub, "FraA1")->title(), QString::fromUtf8(c.frame));
            QCOMPARE(test::LabelText(sub, "lblAtesakiNo"), QString::fromUtf8(c.number));
            // Port A shows an empty subaddress, while port B shows " 発信なし" for both number and
            // subaddress.
            QCOMPARE(test::LabelText(sub, "lblAtesakiSubAdd"), QString::fromUtf8(c.subAddress));
            sub->close();
            QTRY_VERIFY(!PortScreen());
            QVERIFY(chooser->isVisible());
        }
        QVERIFY(f.toolkit.shown.empty());
        // Escape closes and destroys the chooser, and the main window comes back.
        QTest::keyClick(chooser, Qt::Key_Escape);
        QTRY_VERIFY(chooser.isNull());
        QVERIFY(f.Menu().isVisible());
    }

    // The port is the one chosen when the screen opened, whatever the chooser holds later.
    void portIsTakenOnce() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_HassinNoChk> chooser = OpenChooser(f);
        // Port A is chosen and its screen opened; the chooser is then set to C.
        test::ClickAll(chooser, {"optPort_1", "cmdSansho"});
        QWidget* sub = PortScreen();
        QVERIFY(sub);
        test::ClickAll(chooser, {"optPort_3"});
        // Index 0 of dialNumber is read for port A here; the refresh shows it under the A title,
        // so the screen kept its port.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) { s.calls.dialNumber[0] = "0120"; });
        test::ClickAll(sub, {"cmdRefresh"});
        QCOMPARE(test::LabelText(sub, "lblAtesakiNo"), QString(" 0120"));
        QCOMPARE(test::LabelText(sub, "lblFormTitle"), QString("アナログＡポートの発信番号表示"));
        sub->close();
        chooser->close();
    }

    void refusedDialListing() {
        // AT\L0 is answered with an error.
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT\\L0"].error = true; });
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_HassinNoChk> chooser = OpenChooser(f);
        test::ClickAll(chooser, {"cmdSansho"});
        // The failure is reported once, yet the port screen still opens with empty labels and the
        // chooser stays visible under it.
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QWidget* sub = PortScreen();
        QVERIFY(sub && chooser->isVisible());
        QCOMPARE(test::LabelText(sub, "lblAtesakiNo"), QString());
        sub->close();
        QVERIFY(chooser->isVisible());
        chooser->close();
        QVERIFY(f.Menu().isVisible());
    }
};

}  // namespace r5

QTEST_MAIN(r5::JohoCallsTest)
#include "joho_calls_test.moc"
