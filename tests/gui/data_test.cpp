// The data port against the simulated adapter: caller-number notification registered in each
// command mode the screen serves, and nothing to change in the packet command modes.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/forms/form_texts.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/screen_flow.h"

namespace r5 {
namespace {

using test::Bits;
using test::GuiFixture;
using Commands = std::vector<std::string>;

// The section and key under which the data port's notification code is stored.
const std::string kSection = "簡易ﾃﾞｰﾀﾎﾟｰﾄ";
const char* const kKey = "発信者番号通知";

// The adapter's program version and command mode; "2.30" keeps the mode its answer gives.
std::function<void(sim::SimConfig&)> Mode(const char* version, const char* cmdMode) {
    // The lambda copies the pointers, not the text, so the strings must still exist when the
    // fixture applies it.
    return [=](sim::SimConfig& c) {
        c.version = version;
        c.cmdMode = cmdMode;
    };
}

}  // namespace

class DataTest : public QObject {
    Q_OBJECT

  private slots:
    // Option 0 sends 2 ("I", bits 100), option 1 sends 1 ("Y", 010) and option 2 sends 0 ("N",
    // 001), the same digits as the analog notification. The version decides the command mode: 2.30
    // keeps "OK" as mode 1, while 3.00 gives -1.
    void registersTheNotification_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("taMode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("bits");
        QTest::newRow("mode 1, by the contract") << "2.30" << 1 << 0 << "AT$N12=2"
                                                 << "I"
                                                 << "100";
        QTest::newRow("mode 1, not notified") << "2.30" << 1 << 2 << "AT$N12=0"
                                              << "N"
                                              << "001";
        QTest::newRow("mode -1, notified") << "3.00" << -1 << 1 << "AT$N12=1"
                                           << "Y"
                                           << "010";
    }
    void registersTheNotification() {
        QFETCH(QString, version);
        QFETCH(int, taMode);
        QFETCH(int, choice);
        QFETCH(QString, command);
        QFETCH(QString, code);
        QFETCH(QString, bits);
        GuiFixture f(Mode(version.toLatin1().constData(), "OK"));
        // The adapter reports 1 for the notification, so the screen opens with option 1 checked.
        // The first row then changes it to option 0.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) { s.options["$N12"] = "1"; });
        QVERIFY(test::Started(f));
        QCOMPARE(f.core.TA_Mode(), taMode);
        QWidget* data = test::OpenEntry(f, 4, "frmKanni_Data");
        QVERIFY(data);
        // The menu is hidden while the data screen is open and is shown again once the screen
        // closes.
        QVERIFY(!f.Menu().isVisible());
        QVERIFY(data->findChild<QRadioButton*>("optNumTuchi_1")->isChecked());
        QVERIFY(data->findChild<QPushButton*>("cmdAddrSet")->isEnabled());
        QVERIFY(GuiFixture::Click(*data, QStringLiteral("optNumTuchi_%1").arg(choice)));
        QVERIFY(GuiFixture::Click(*data, "cmdAdd"));

        // Exactly one command follows start-up, which is the notification command for the clicked
        // option.
        QCOMPARE(f.CommandsSinceStartUp(), Commands{command.toStdString()});
        QTRY_VERIFY(!test::Shown("frmKanni_Data"));
        QVERIFY(f.Menu().isVisible());
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, kKey), code.toStdString());
        QCOMPARE(Bits(f.core.model.DataPort_CallerIdNotify), bits.toStdString());
        // The new value is checked in four places: the table, the model, the settings read back
        // through the fixture and the saved file.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Bits(back->DataPort_CallerIdNotify), bits.toStdString());
        QCOMPARE(test::SavedIni(f).Get_Setting(kSection, kKey), code.toStdString());
    }

    // In the V.25bis and X.28 PAD command modes the screen shows nothing and can only be closed
    // or asked for help.
    void packetCommandModesChangeNothing_data() {
        // Version 2.30 keeps the command mode the adapter answers with: "VAL" gives mode 2 and
        // "ACKNOWLEDGED" gives mode 3.
        QTest::addColumn<QString>("cmdMode");
        QTest::addColumn<int>("taMode");
        QTest::newRow("V.25bis") << "VAL" << 2;
        QTest::newRow("X.28 PAD") << "ACKNOWLEDGED" << 3;
    }
    void packetCommandModesChangeNothing() {
        QFETCH(QString, cmdMode);
        QFETCH(int, taMode);
        GuiFixture f(Mode("2.30", cmdMode.toLatin1().constData()));
        QVERIFY(test::Started(f));
        QCOMPARE(f.core.TA_Mode(), taMode);
        // A snapshot taken before the screen opens, to show afterwards that nothing changed.
        const std::string code = f.core.Setting_Table.Get_Setting(kSection, kKey);
        QWidget* data = test::OpenEntry(f, 4, "frmKanni_Data");
        QVERIFY(data);
        for (const char* name : {"frameNumTuchi", "optNumTuchi_0", "optNumTuchi_1", "optNumTuchi_2",
                                 "frameAddrSet", "lblAddrSet", "cmdAddrSet", "cmdAdd"}) {
            // Every control that could choose or register is disabled, including cmdAdd. Only
            // cancel and help stay enabled.
            QVERIFY2(!data->findChild<QWidget*>(name)->isEnabled(), name);
        }
        for (const char* name : {"optNumTuchi_0", "optNumTuchi_1", "optNumTuchi_2"}) {
            QVERIFY2(!data->findChild<QRadioButton*>(name)->isChecked(), name);
        }
        QVERIFY(data->findChild<QWidget*>("cmdCancel")->isEnabled());
        QVERIFY(data->findChild<QWidget*>("cmdHelp")->isEnabled());
        // The click on the disabled cmdAdd still reports success but sends nothing.
        QVERIFY(GuiFixture::Click(*data, "cmdAdd"));
        QTest::keyClick(data, Qt::Key_Escape);  // the cancel button
        QTRY_VERIFY(!test::Shown("frmKanni_Data"));
        QVERIFY(f.CommandsSinceStartUp().empty());
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, kKey), code);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->DataPort_CallerIdNotify, f.core.model.DataPort_CallerIdNotify);
        QCOMPARE(test::SavedIni(f).Get_Setting(kSection, kKey), code);
    }

    // An adapter that does not report the notification: nothing to choose, nothing sent, and
    // the table says so.
    void modelWithoutNotification() {
        GuiFixture f(Mode("2.30", "OK"));
        QVERIFY(test::Started(f));
        // The group is cleared after start-up, so the screen opens as if the adapter had reported
        // no notification.
        f.core.model.DataPort_CallerIdNotify = {};
        QWidget* data = test::OpenEntry(f, 4, "frmKanni_Data");
        QVERIFY(data);
        QVERIFY(!data->findChild<QWidget*>("frameNumTuchi")->isEnabled());
        // cmdAdd stays enabled. It closes the screen without a command and leaves an empty value
        // in the table and in the saved file.
        QVERIFY(data->findChild<QWidget*>("cmdAdd")->isEnabled());
        QVERIFY(GuiFixture::Click(*data, "cmdAdd"));
        QVERIFY(f.CommandsSinceStartUp().empty());
        QTRY_VERIFY(!test::Shown("frmKanni_Data"));
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, kKey), std::string());
        QCOMPARE(test::SavedIni(f).Get_Setting(kSection, kKey), std::string());
    }

    void refusedCommandStoresNothing() {
        GuiFixture f([](sim::SimConfig& c) {
            c.version = "2.30";
            // The adapter refuses the command for option 2, the only command this registration
            // sends.
            c.faults["AT$N12=0"].error = true;
        });
        QVERIFY(test::Started(f));
        const std::string code = f.core.Setting_Table.Get_Setting(kSection, kKey);
        const SettingsModel before = f.core.model;
        QWidget* data = test::OpenEntry(f, 4, "frmKanni_Data");
        QVERIFY(GuiFixture::Click(*data, "optNumTuchi_2"));
        QVERIFY(GuiFixture::Click(*data, "cmdAdd"));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        // After the failure message the screen stays open with the refused choice still checked,
        // and neither the table nor the model takes it.
        QVERIFY(data->isVisible());
        QVERIFY(data->findChild<QRadioButton*>("optNumTuchi_2")->isChecked());
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, kKey), code);
        QCOMPARE(f.core.model.DataPort_CallerIdNotify, before.DataPort_CallerIdNotify);
    }
};

}  // namespace r5

QTEST_MAIN(r5::DataTest)
#include "data_test.moc"
