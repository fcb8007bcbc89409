// The number screens of a port against the simulated adapter, opened with "番号設定" of the
// analog-port and data-port screens: the own number with and without sub-address, the
// incoming-check boxes and the global answer without Ronda; the notified Ronda number with
// Ronda in force. Each checked in the table, the adapter's listings and "R5.INI".
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/forms/form_texts.h"
#include "platform/toolkit.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/number_flow.h"
#include "tests/gui/support/screen_flow.h"

namespace r5 {
namespace {

using test::Bits;
using test::GuiFixture;
using Commands = std::vector<std::string>;

// Main window entries of the ports A, B, C and the data port, and the screens they open.
constexpr int kEntry[] = {0, 1, 2, 4};
// Indexed by the same port number as kEntry: ports A, B and C (0 to 2) share the analog screen,
// and the data port (3) has its own. Any port argument in this file must therefore be 0 to 3.
const char* const kPortScreen[] = {"frmKanni_Analogue", "frmKanni_Analogue", "frmKanni_Analogue",
                                   "frmKanni_Data"};

// Converts to std::string so QCOMPARE can compare the expected list against what
// CommandsSinceStartUp returns.
Commands ToStd(const QStringList& list) {
    Commands commands;
    for (const QString& c : list) commands.push_back(c.toStdString());
    return commands;
}

// Returns the combo's item texts in index order. The first item is "設定なし" wherever a list is
// compared below.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Finds the incoming-check box with suffix n. The tests query n from 0 to 7, so every number
// screen is expected to hold eight such boxes.
QCheckBox* Box(QWidget* screen, int n) {
    return screen->findChild<QCheckBox*>(QStringLiteral("chkChakAdd_%1").arg(n));
}

// The number screen `name` of port `port`, through its port screen.
QWidget* OpenNumbers(GuiFixture& f, int port, const char* name) {
    // Returns null if the port screen never showed. Otherwise it clicks "番号設定" (cmdAddrSet) and
    // returns the screen named `name` if it is shown, else null.
    QWidget* portScreen = test::OpenEntry(f, kEntry[port], kPortScreen[port]);
    if (!portScreen) return nullptr;
    GuiFixture::Click(*portScreen, "cmdAddrSet");
    return test::Shown(name);
}

// A port's own number, sub-address, incoming-check list and global answer.
struct PortNumbers {
    // All four fields are strings, so one struct can carry both the model's and the table's
    // values. The defaulted == compares them field by field for QCOMPARE.
    std::string own, sub, list, global;
    bool operator==(const PortNumbers&) const = default;
};
// The port picks its group letter by index, e.g. port B gives 'B'. The global answer passes
// through Bits, so the model side is compared as a bit string such as "10".
PortNumbers In(const SettingsModel& m, AdapterPort port) {
    const ConstPortGroups g = PortGroupsOf(m, "ABCD"[PortIndex(port)]);
    return {*g.MyAddress, *g.MySubAddress, *g.IncomingCheckNo, Bits(*g.GlobalAnswer)};
}
// Reads the same four values from the setting table by their table keys. Here the global answer is
// the table's code, such as "Y", not the bits.
PortNumbers In(const SettingTable& t, AdapterPort port) {
    return {test::PortSetting(t, port, "自己ｱﾄﾞﾚｽ"), test::PortSetting(t, port, "自己ｻﾌﾞｱﾄﾞﾚｽ"),
            test::PortSetting(t, port, "着信判定用番号"),
            test::PortSetting(t, port, "ｸﾞﾛｰﾊﾞﾙ着信応答")};
}

}  // namespace

class PortAddTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the screen as loaded (shown number, ticked boxes), the user's edits (pick or
    // typed own number, sub-address, boxes to click) and the results expected. The results are the
    // commands sent, the stored list, the global answer and the help id.
    void registersOwnNumberAndList_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("shown");  // the own number on load
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("pick");  // an item of the own-number list; -1 types `own`
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QList<int>>("toggled");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("global");  // the model's bits, the table's code
        QTest::addColumn<int>("help");
        // Port B loads 0312345679 with box 2 ticked. Item 3 picks 0312345680 and "/55" is
        // appended. Clicking 0, 4 and 2 ticks 0 and 4 and unticks 2, so the list becomes "0,4".
        // "10Y" splits into model bits "10" and table code "Y".
        QTest::newRow("port B, a listed number with sub-address")
            << 1 << "0312345679" << QList<int>{2} << 3 << "0312345680"
            << "55" << QList<int>{0, 4, 2}
            << QStringList{"AT#ZB0312345680/55", "AT*ZB=0,4", "AT$B5=0"} << "0,4"
            << "10Y" << 2;
        // Re-picking item 1 keeps 0312345678. The empty sub-address gives a command with no "/"
        // part. Clicking box 0 leaves only 1 of the loaded 0 and 1.
        QTest::newRow("port A, sub-address cleared, subscriber line off")
            << 0 << "0312345678" << QList<int>{0, 1} << 1 << "0312345678"
            << "" << QList<int>{0} << QStringList{"AT#ZA0312345678", "AT*ZA=1", "AT$A5=1"} << "1"
            << "01N" << 2;
        // The data port's commands use "AT#Z" with no port letter, "ZD" for the list and "AT$N5"
        // for the global answer. With nothing clicked, the loaded list 0,1,2 is sent unchanged.
        QTest::newRow("data port, a typed number")
            << 3 << "0312345680" << QList<int>{0, 1, 2} << -1 << "0399998888"
            << "1" << QList<int>{} << QStringList{"AT#Z0399998888/1", "AT*ZD=0,1,2", "AT$N5=0"}
            << "0,1,2"
            << "10Y" << 3;
        // Port C has no own number, so item 0 keeps "設定なし" and the own number is stored empty.
        // Only the sub-address goes out ("AT#ZC/77"), and the empty list is sent as "AT*ZC=".
        QTest::newRow("port C, none with sub-address")
            << 2 << "設定なし" << QList<int>{} << 0 << ""
            << "77" << QList<int>{} << QStringList{"AT#ZC/77", "AT*ZC=", "AT$C5=1"} << ""
            << "01N" << 2;
    }
    void registersOwnNumberAndList() {
        QFETCH(int, port);
        QFETCH(QString, shown);
        QFETCH(QList<int>, ticked);
        QFETCH(int, pick);
        QFETCH(QString, own);
        QFETCH(QString, sub);
        QFETCH(QList<int>, toggled);
        QFETCH(QStringList, commands);
        QFETCH(QString, list);
        QFETCH(QString, global);
        QFETCH(int, help);
        GuiFixture f;
        // Number service 1 opens "frmKanni_PortAdd"; the Ronda test below passes 2 or 3 and gets
        // "frmKanni_PortAddIN".
        test::SetNumberService(f, 1);
        QVERIFY(test::Started(f));
        QWidget* screen = OpenNumbers(f, port, "frmKanni_PortAdd");
        QVERIFY(screen);
        // The number screen takes the place of its port screen, and the main menu stays hidden
        // while it is open.
        QVERIFY(!test::Shown(kPortScreen[port]));
        QVERIFY(!f.Menu().isVisible());
        QCOMPARE(screen->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("通知／着信番号登録"));
        auto* cmbMyAddress = screen->findChild<QComboBox*>("cmbMyAddress");
        // The list follows the adapter's common addresses: "設定なし" first, then each number in
        // order.
        QCOMPARE(Items(cmbMyAddress),
                 (QStringList{"設定なし", "0312345678", "0312345679", "0312345680", "0312345682"}));
        QCOMPARE(cmbMyAddress->currentText(), shown);
        // Only boxes 0 to 2 and 4 have a number behind them. The others are disabled and shown
        // partially checked, whatever the stored list says.
        for (int n = 0; n < 8; ++n) {
            const bool listed = n <= 2 || n == 4;
            QCOMPARE(Box(screen, n)->isEnabled(), listed);
            QCOMPARE(Box(screen, n)->checkState(), !listed              ? Qt::PartiallyChecked
                                                   : ticked.contains(n) ? Qt::Checked
                                                                        : Qt::Unchecked);
        }
        // Box 4 is labelled with its number, the same text as combo item 4.
        QCOMPARE(Box(screen, 4)->text(), QStringLiteral("0312345682"));
        // Help passes the screen's help id with HELP_CONTEXT: 2 for the analog screen, 3 for the
        // data-port screen.
        QVERIFY(GuiFixture::Click(*screen, "cmdHelp"));
        QCOMPARE(f.toolkit.helpCalls, (std::vector<std::pair<int, int>>{{HELP_CONTEXT, help}}));

        // A pick selects a listed number. Otherwise the edit is emptied first, so the typed digits
        // do not join the shown text.
        if (pick >= 0) {
            cmbMyAddress->setCurrentIndex(pick);
        } else {
            cmbMyAddress->lineEdit()->clear();
            QTest::keyClicks(cmbMyAddress->lineEdit(), own);
        }
        auto* txtMySubAddress = screen->findChild<QLineEdit*>("txtMySubAddress");
        // Cleared first because the screen loads the stored sub-address into this field.
        txtMySubAddress->clear();
        QTest::keyClicks(txtMySubAddress, sub);
        // Each click toggles a box. The sent list stays ascending whatever the click order: clicks
        // 0, 4, 2 still give "0,4".
        for (const int n : toggled) Box(screen, n)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Registration sends three commands in order: own number, incoming-check list, global
        // answer.
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(commands));
        // QTRY polls because the screen need not be gone at the moment the click returns; the port
        // screen then shows again.
        QTRY_VERIFY(!test::Shown("frmKanni_PortAdd"));
        QWidget* portScreen = test::Shown(kPortScreen[port]);
        QVERIFY(portScreen);
        QVERIFY(!f.Menu().isVisible());
        const AdapterPort adapterPort = static_cast<AdapterPort>(port);
        // The model keeps the first two characters of the global column, e.g. "10" from "10Y".
        const PortNumbers expected{own.toStdString(), sub.toStdString(), list.toStdString(),
                                   global.left(2).toStdString()};
        QCOMPARE(In(f.core.model, adapterPort), expected);
        PortNumbers coded = expected;
        // The table keeps the rest, e.g. "Y" from "10Y". The other three fields match the model.
        coded.global = global.mid(2).toStdString();
        QCOMPARE(In(f.core.Setting_Table, adapterPort), coded);
        // Settings read back from the adapter must agree with the model, showing the commands took
        // effect there too.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(In(*back, adapterPort), expected);
        // Cancelling the port screen returns to the menu. After that, the saved "R5.INI" must hold
        // the table's values, coded global answer included.
        QVERIFY(GuiFixture::Click(*portScreen, "cmdCancel"));
        QTRY_VERIFY(f.Menu().isVisible());
        QCOMPARE(In(test::SavedIni(f), adapterPort), coded);
    }

    // No common address: nothing to answer on, only "設定なし"; an empty own number clears it
    // with the bare command, and there is no global answer to send.
    void noCommonAddresses() {
        GuiFixture f;
        test::SetNumberService(f, 1);
        // Removes every common address and extension, as well as port B's own number and
        // sub-address, before start-up.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.addrNumber = {};
            s.addrExtension = {};
            s.ownAddress[1].clear();
            s.ownSubAddress[1].clear();
        });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenNumbers(f, 1, "frmKanni_PortAdd");
        QVERIFY(screen);
        auto* cmbMyAddress = screen->findChild<QComboBox*>("cmbMyAddress");
        QCOMPARE(Items(cmbMyAddress), QStringList{"設定なし"});
        QCOMPARE(cmbMyAddress->currentText(), QStringLiteral("設定なし"));
        for (int n = 0; n < 8; ++n) {
            // With no numbers at all, every box is disabled and partially checked.
            QVERIFY(!Box(screen, n)->isEnabled());
            QCOMPARE(Box(screen, n)->checkState(), Qt::PartiallyChecked);
        }
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // The list named entry 2, which has no number now.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT#ZB", "AT*ZB="}));
        QTRY_VERIFY(!test::Shown("frmKanni_PortAdd"));
        // The global answer keeps what was read at start-up because no global command goes out.
        const PortNumbers expected{"", "", "", "10"};  // the answer as read
        QCOMPARE(In(f.core.model, AdapterPort::B), expected);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(In(*back, AdapterPort::B), expected);
    }

    // The stored list ticks its entries; only whole entries count. Registering sends the ticked
    // boxes in ascending order.
    void storedListTicksItsBoxes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("sent");
        QTest::newRow("entries 0, 3 and 5") << "0,3,5" << QList<int>{0, 3, 5} << "AT*ZA=0,3,5";
        // " 3" still counts as entry 3. "x" is dropped, and so is 8, which has no box (boxes are 0
        // to 7).
        QTest::newRow("blanks and stray text") << "0, 3,x,8" << QList<int>{0, 3} << "AT*ZA=0,3";
        QTest::newRow("out of order") << "7,1" << QList<int>{1, 7} << "AT*ZA=1,7";
        QTest::newRow("empty items") << "1,,2" << QList<int>{1, 2} << "AT*ZA=1,2";
    }
    void storedListTicksItsBoxes() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, sent);
        GuiFixture f;
        test::SetNumberService(f, 1);
        f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
            // Gives each of the eight entries a number, e.g. "0311000003" for entry 3. This
            // enables every box, so only the parsing of the stored list decides which boxes are
            // ticked.
            for (int n = 0; n < 8; ++n) s.addrNumber[n] = "031100000" + std::to_string(n);
            s.incomingCheck[0] = stored.toStdString();
        });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenNumbers(f, 0, "frmKanni_PortAdd");
        QVERIFY(screen);
        for (int n = 0; n < 8; ++n) QCOMPARE(Box(screen, n)->isChecked(), ticked.contains(n));
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // Index 0 is the own-number command, so the list command is at index 1.
        QCOMPARE(f.CommandsSinceStartUp().at(1), sent.toStdString());
    }

    void refusedCommandStoresNothing() {
        // The adapter refuses only the list command, so the own-number command before it is
        // accepted.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT*ZB=0,2"].error = true; });
        test::SetNumberService(f, 0);
        QVERIFY(test::Started(f));
        const PortNumbers model = In(f.core.model, AdapterPort::B);
        const PortNumbers table = In(f.core.Setting_Table, AdapterPort::B);
        QWidget* screen = OpenNumbers(f, 1, "frmKanni_PortAdd");
        QVERIFY(screen);
        // Item 1 is 0312345678. Clicking box 0 adds it to the loaded entry 2, which gives "0,2".
        screen->findChild<QComboBox*>("cmbMyAddress")->setCurrentIndex(1);
        Box(screen, 0)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // The global-answer command never goes out after the refusal.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT#ZB0312345678", "AT*ZB=0,2"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        // One failure message is shown and the screen stays open. Model and table still hold the
        // values captured before opening the screen.
        QVERIFY(screen->isVisible());
        QCOMPARE(In(f.core.model, AdapterPort::B), model);
        QCOMPARE(In(f.core.Setting_Table, AdapterPort::B), table);
    }

    // Digits typed after "設定なし" make no number: the key filter's message, nothing sent.
    void ownNumberMustBeANumber() {
        GuiFixture f;
        test::SetNumberService(f, 1);
        QVERIFY(test::Started(f));
        // Port C loads "設定なし" into the editable combo, so typing at the end of that text yields
        // "設定なし5".
        QWidget* screen = OpenNumbers(f, 2, "frmKanni_PortAdd");
        QVERIFY(screen);
        QLineEdit* edit = screen->findChild<QComboBox*>("cmbMyAddress")->lineEdit();
        edit->setCursorPosition(edit->text().size());
        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->text(), QStringLiteral("設定なし5"));
        // The key filter shows no message while typing; the check happens only on "登録" (cmdAdd).
        QVERIFY(f.toolkit.shown.empty());
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string("数字を入力して下さい。"));
        QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
        QVERIFY(f.CommandsSinceStartUp().empty());
        QVERIFY(screen->isVisible());
    }

    // With Ronda in force: the Ronda number the port notifies and its sub-address; the own
    // number goes out as stored.
    void notifiesARondaNumber_data() {
        // mode is the number service, which also sets how many Ronda items exist. shown is the
        // index the adapter's stored value selects on load.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("notified");  // as the adapter holds it
        QTest::addColumn<int>("shown");         // the item selected on load, -1 none
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("ronda");
        QTest::addColumn<int>("help");
        // Stored "1" selects item 0. Picking item 2 sends "AT*PCA=3", so the stored value is the
        // item index plus one. The own number goes out unchanged with the new "/34".
        QTest::newRow("three numbers, port A")
            << 3 << 0 << "1" << 0 << 2 << "34" << QStringList{"AT*PCA=3", "AT#ZA0312345678/34"}
            << "3" << 2;
        // With only two items, a stored "3" selects none (-1). Leaving it empty sends "AT*PCC=",
        // and port C's empty own number goes out as bare "AT#ZC".
        QTest::newRow("two numbers, a third one stored")
            << 2 << 2 << "3" << -1 << -1 << "" << QStringList{"AT*PCC=", "AT#ZC"} << "" << 2;
        // Re-picking the loaded item still sends both commands.
        QTest::newRow("three numbers, data port")
            << 3 << 3 << "3" << 2 << 2 << "" << QStringList{"AT*PCN=3", "AT#Z0312345680"} << "3"
            << 3;
    }
    void notifiesARondaNumber() {
        QFETCH(int, mode);
        QFETCH(int, port);
        QFETCH(QString, notified);
        QFETCH(int, shown);
        QFETCH(int, pick);
        QFETCH(QString, sub);
        QFETCH(QStringList, commands);
        QFETCH(QString, ronda);
        QFETCH(int, help);
        GuiFixture f;
        test::SetNumberService(f, mode);
        // The Ronda value is placed in the adapter before start-up, so the screen loads it.
        f.port.sim.WithSettings(
            [&](sim::AdapterSettings& s) { s.rondaOut[port] = notified.toStdString(); });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenNumbers(f, port, "frmKanni_PortAddIN");
        QVERIFY(screen);
        QVERIFY(!test::Shown(kPortScreen[port]));
        QCOMPARE(screen->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("通知番号登録"));
        auto* cmbMyPortNo = screen->findChild<QComboBox*>("cmbMyPortNo");
        // Not editable, so only the listed items can be chosen.
        QVERIFY(!cmbMyPortNo->isEditable());
        const QStringList items{"ロンダ情報１", "ロンダ情報２", "ロンダ情報３"};
        // Item count equals mode: two items for mode 2, three for mode 3.
        QCOMPARE(Items(cmbMyPortNo), items.mid(0, mode));
        QCOMPARE(cmbMyPortNo->currentIndex(), shown);
        QVERIFY(GuiFixture::Click(*screen, "cmdHelp"));
        QCOMPARE(f.toolkit.helpCalls, (std::vector<std::pair<int, int>>{{HELP_CONTEXT, help}}));
        // A pick of -1 clears the selection, which stores an empty Ronda value.
        cmbMyPortNo->setCurrentIndex(pick);
        auto* txtMySubAddress = screen->findChild<QLineEdit*>("txtMySubAddress");
        txtMySubAddress->clear();
        QTest::keyClicks(txtMySubAddress, sub);
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // The Ronda command goes before the own-number command.
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(commands));
        QTRY_VERIFY(!test::Shown("frmKanni_PortAddIN"));
        QWidget* portScreen = test::Shown(kPortScreen[port]);
        QVERIFY(portScreen);
        const AdapterPort adapterPort = static_cast<AdapterPort>(port);
        // std::as_const selects the overload of PortGroupsOf that takes a const model.
        const ConstPortGroups g = PortGroupsOf(std::as_const(f.core.model), "ABCD"[port]);
        QCOMPARE(*g.RondaOut, ronda.toStdString());
        QCOMPARE(*g.MySubAddress, sub.toStdString());
        QCOMPARE(test::PortSetting(f.core.Setting_Table, adapterPort, "発信ﾛﾝﾀﾞ情報"),
                 ronda.toStdString());
        QCOMPARE(test::PortSetting(f.core.Setting_Table, adapterPort, "自己ｻﾌﾞｱﾄﾞﾚｽ"),
                 sub.toStdString());
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        const ConstPortGroups read = PortGroupsOf(*back, "ABCD"[port]);
        QCOMPARE(*read.RondaOut, ronda.toStdString());
        QCOMPARE(*read.MySubAddress, sub.toStdString());
        // The own number read back equals the model's value, because this screen sends it as
        // already stored.
        QCOMPARE(*read.MyAddress, *g.MyAddress);
        QVERIFY(GuiFixture::Click(*portScreen, "cmdCancel"));
        QTRY_VERIFY(f.Menu().isVisible());
        // After cancelling back to the menu, the saved file holds the new Ronda value and
        // sub-address.
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(test::PortSetting(saved, adapterPort, "発信ﾛﾝﾀﾞ情報"), ronda.toStdString());
        QCOMPARE(test::PortSetting(saved, adapterPort, "自己ｻﾌﾞｱﾄﾞﾚｽ"), sub.toStdString());
    }
};

}  // namespace r5

QTEST_MAIN(r5::PortAddTest)
#include "portadd_test.moc"
