// The data port's signal control against the simulated adapter: the commands without "=", the
// codes stored, a refused command, and the screen locked in the V.25bis and X.28 PAD modes.
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/forms/form_texts.h"
#include "settings_tool/detailed/frmShosai_DpSignal.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

// Exercises the data port's signal-control screen: from a fresh GuiFixture it opens over the menu,
// filled from the adapter's listing, clicks ER, CD and DR choices and registers. Each registration
// sends one command per group, with no "=", in the order ER, CD, DR. The checks cover the codes in
// the table (held and after a save and load), the model's ER group, and a fresh read of the
// adapter. Further checks cover a refused command and the screen locked in two other command
// modes.
const std::string kSection = "詳細信号制御";

QPointer<frmShosai_DpSignal> Open(test::GuiFixture& f) {
    auto* screen = new frmShosai_DpSignal(f.core, &f.Menu());
    screen->Open();
    return screen;
}

}  // namespace

class DpSignalTest : public QObject {
    Q_OBJECT

  private slots:
    // Traced from the cases: optER_n sends AT&Dn and is stored E, F or T for n = 0, 1, 2. CD and
    // DR choice 0 send AT&C0 and AT&S0, stored E, and choice 1 sends AT&C1 and AT&S1, stored F.
    void registersTheChoices() {
        const struct {
            std::initializer_list<const char*> clicks;
            std::vector<std::string> commands;
            const char* codes[3];  // ER, CD, DR
            OneHot<3> er;
            // cd and dr are compared only against the adapter's fresh read; the model's ER group
            // is compared as well.
            OneHot<2> cd, dr;  // as the adapter reports them afterwards
        } cases[] = {
            // The adapter's own values, sent back as they are.
            {{}, {"AT&D2", "AT&C0", "AT&S1"}, {"T", "E", "F"}, {0, 0, 1}, {1, 0}, {0, 1}},
            {{"optER_1", "optCD_1", "optDR_0"},
             {"AT&D1", "AT&C1", "AT&S0"},
             {"F", "F", "E"},
             {0, 1, 0},
             {0, 1},
             {1, 0}},
            {{"optER_0"}, {"AT&D0", "AT&C0", "AT&S1"}, {"E", "E", "F"}, {1, 0, 0}, {1, 0}, {0, 1}},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            QPointer<frmShosai_DpSignal> screen = Open(f);
            QVERIFY(!f.Menu().isVisible());
            // Filled from the adapter's listing.
            QVERIFY(test::IsChecked(screen, "optER_2"));
            QVERIFY(test::IsChecked(screen, "optCD_0"));
            QVERIFY(test::IsChecked(screen, "optDR_1"));

            // With no clicks, the listed values are sent back unchanged, as in the first case.
            test::ClickAll(screen, c.clicks);
            test::ClickAll(screen, {"cmdAdd"});

            QCOMPARE(f.CommandsSinceStartUp(), c.commands);
            QTRY_VERIFY(screen.isNull());
            QVERIFY(f.Menu().isVisible());
            QVERIFY(f.toolkit.shown.empty());
            const SettingTable saved = test::SavedAndLoaded(f);
            const char* keys[] = {"ER信号", "CD信号", "DR信号"};
            for (int k = 0; k < 3; ++k) {
                QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, keys[k]),
                         std::string(c.codes[k]));
                QCOMPARE(saved.Get_Setting(kSection, keys[k]), std::string(c.codes[k]));
            }
            QCOMPARE(f.core.model.Signal_ER, c.er);
            const SettingsModel adapter = test::Reread(f);
            QCOMPARE(adapter.Signal_ER, c.er);
            QCOMPARE(adapter.Signal_CD, c.cd);
            QCOMPARE(adapter.Signal_DR, c.dr);
        }
    }

    // "AT&D1" stays applied in the adapter; the model and the table keep the old values.
    void refusedCommandStopsAndStoresNothing() {
        // AT&C1 is refused after AT&D1 has been accepted, so the registration stops between the
        // two groups.
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT&C1"].error = true; });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_DpSignal> screen = Open(f);
        test::ClickAll(screen, {"optER_1", "optCD_1", "cmdAdd"});

        QCOMPARE(f.CommandsSinceStartUp(), (std::vector<std::string>{"AT&D1", "AT&C1"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, "ER信号"), std::string("T"));
        QCOMPARE(f.core.model.Signal_ER, (OneHot<3>{0, 0, 1}));
        // The adapter already holds the new ER choice, while the model and the table keep the old
        // one.
        QCOMPARE(test::Reread(f).Signal_ER, (OneHot<3>{0, 1, 0}));
        screen->close();
        QVERIFY(f.Menu().isVisible());
    }

    // taMode is the number TA_Mode must report for each command mode after start-up.
    void lockedInTheOtherCommandModes_data() {
        QTest::addColumn<QString>("cmdMode");
        QTest::addColumn<int>("taMode");
        QTest::newRow("V.25bis") << "VAL" << 2;
        QTest::newRow("X.28 PAD") << "ACKNOWLEDGED" << 3;
    }
    void lockedInTheOtherCommandModes() {
        QFETCH(QString, cmdMode);
        QFETCH(int, taMode);
        test::GuiFixture f([&](sim::SimConfig& c) {
            c.version = "2.30";
            c.cmdMode = cmdMode.toStdString();
        });
        QVERIFY(test::StartShown(f));
        QCOMPARE(f.core.TA_Mode(), taMode);
        QPointer<frmShosai_DpSignal> screen = Open(f);
        // Every choice and cmdAdd is disabled; optER_0 and optDR_0 stay checked as designed,
        // rather than the listing's optER_2 and optDR_1.
        for (const char* name : {"optER_0", "optER_1", "optER_2", "optCD_0", "optCD_1", "optDR_0",
                                 "optDR_1", "cmdAdd"}) {
            QVERIFY2(!test::Find<QAbstractButton>(screen, name)->isEnabled(), name);
        }
        // Nothing filled from the model: the design choices stay.
        QVERIFY(test::IsChecked(screen, "optER_0"));
        QVERIFY(test::IsChecked(screen, "optDR_0"));
        QTest::keyClick(screen, Qt::Key_Escape);
        QTRY_VERIFY(screen.isNull());
        QVERIFY(f.CommandsSinceStartUp().empty());
        QVERIFY(f.Menu().isVisible());
    }
};

}  // namespace r5

QTEST_MAIN(r5::DpSignalTest)
#include "shosai_dpsignal_test.moc"
