// The call charges screen against the simulated adapter: the amounts as shown, their clearing,
// a refused clearing, and failures at load.
#include <QPointer>
#include <QTest>
#include <map>

#include "core/forms/form_texts.h"
#include "settings_tool/info/frmJoho_Account.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

// The order matches Amounts: the total first, then the A, B and C ports and the data port.
const char* const kLabels[] = {"lblTotal", "lblAnalog_A", "lblAnalog_B", "lblAnalog_C", "lblData"};
using Amounts = std::array<QString, 5>;

// The main window is the parent; the screen is returned as a QPointer so a destroyed screen reads
// as null.
QPointer<frmJoho_Account> Open(test::GuiFixture& f) {
    auto* screen = new frmJoho_Account(f.core, &f.Menu());
    screen->Open();
    return screen;
}

Amounts Shown(const QWidget* screen) {
    Amounts amounts;
    for (int i = 0; i < 5; ++i) amounts[i] = test::LabelText(screen, kLabels[i]);
    return amounts;
}

}  // namespace

class JohoAccountTest : public QObject {
    Q_OBJECT

  private slots:
    // The cumulative charges go to 0 in the adapter and on the screen; the line's charge stays
    // and nothing is read again.
    void showsAndClearsTheCharges() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_Account> screen = Open(f);
        QVERIFY(!f.Menu().isVisible());
        // Amounts are grouped by commas every three digits.
        QCOMPARE(Shown(screen), (Amounts{"1,234,567", "120", "0", "9,876,543,210", "45,000"}));
        test::ClickAll(screen, {"cmdClear"});
        // Clearing zeroes the four port charges but keeps the total in the first label.
        QCOMPARE(Shown(screen), (Amounts{"1,234,567", "0", "0", "0", "0"}));
        // Loading sends AT#C and AT\C0; clearing sends only AT\C1 and reads nothing again.
        QCOMPARE(f.CommandsSinceStartUp(), (std::vector<std::string>{"AT#C", "AT\\C0", "AT\\C1"}));
        QVERIFY(f.toolkit.shown.empty());
        screen->close();
        // A second screen reads the cleared values back from the adapter.
        QPointer<frmJoho_Account> again = Open(f);
        QCOMPARE(Shown(again), (Amounts{"1,234,567", "0", "0", "0", "0"}));
        again->close();
    }

    void refusedClearingChangesNothing() {
        // The simulated adapter answers AT\C1 with an error, so the clearing is refused.
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT\\C1"].error = true; });
        QVERIFY(test::StartShown(f));
        QPointer<frmJoho_Account> screen = Open(f);
        test::ClickAll(screen, {"cmdClear"});
        // One failure message is shown and the amounts keep their loaded values.
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QCOMPARE(Shown(screen), (Amounts{"1,234,567", "120", "0", "9,876,543,210", "45,000"}));
        QVERIFY(screen->isVisible());
        screen->close();
    }

    void failuresAndMissingLines() {
        const struct {
            const char* name;
            std::map<std::string, sim::CommandFault> faults;
            Amounts amounts;
            bool failed;
        } cases[] = {
            {"charge refused", {{"AT#C", test::Refused()}}, {"0", "0", "0", "0", "0"}, true},
            {"ports unanswered",
             {{"AT\\C0", test::Silent()}},
             {"1,234,567", "0", "0", "0", "0"},
             true},
            {"ports cut by ERROR",
             {{"AT\\C0",
               test::Answer({"ACCUMULATED CHARGE", "ANALOG A PORT               007", "ERROR"})}},
             {"1,234,567", "7", "0", "0", "0"},
             true},
            {"no charge line",
             {{"AT#C", test::Answer({"LAST CALL INFORMATION", "OK"})}},
             {"0", "120", "0", "9,876,543,210", "45,000"},
             false},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Faults are set after start-up, so only the screen's own commands meet them.
            f.port.sim.Configure([&](sim::SimConfig& config) { config.faults = c.faults; });
            QPointer<frmJoho_Account> screen = Open(f);
            // A failed read reports once and brings the main window back, while the screen stays
            // open until closed.
            QVERIFY2(f.toolkit.CountShown(kCmdFailedMsg) == (c.failed ? 1 : 0), c.name);
            QVERIFY2(f.Menu().isVisible() == c.failed, c.name);
            // A refused AT#C leaves all amounts 0; an ERROR inside the port listing keeps the
            // lines before it, so "007" shows as "7"; a missing charge line is no failure and only
            // the total stays 0.
            QVERIFY2(Shown(screen) == c.amounts, c.name);
            screen->close();
            QVERIFY(f.Menu().isVisible());
        }
    }
};

}  // namespace r5

QTEST_MAIN(r5::JohoAccountTest)
#include "joho_account_test.moc"
