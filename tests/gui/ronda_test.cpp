// The Ronda screens against the simulated adapter: the choice and where "次へ" leads, Ronda
// switched on with two and with three numbers and the ports per Ronda, the modem dial-in check,
// the forwarding note, a refused command, and Ronda switched off through the common addresses.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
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

// The note shown both when Ronda is switched on and when it is switched off; tests count it by its
// exact text, so it must match the screens' wording character for character.
const std::string kForwardingNote =
    "着信転送の転送先電話番号が設定されています。\n再度、着信転送設定を行ってください。";

// Ports in the order A, B, C, data, the same order as the AT*PRA, AT*PRB, AT*PRC and AT*PRN
// commands, so a test's "lists" column maps one to one onto the model.
std::array<std::string, 4> RondaLists(const SettingsModel& m) {
    return {m.PortA_RondaIn, m.PortB_RondaIn, m.PortC_RondaIn, m.DataPort_RondaIn};
}
// Reads the same four lists from the "着信ﾛﾝﾀﾞ情報" key of each port's section, in the order
// RondaLists uses, so model and table compare against one expected array.
std::array<std::string, 4> RondaListsIn(const SettingTable& t) {
    return test::PortSettings(t, "着信ﾛﾝﾀﾞ情報");
}
// CommandsSinceStartUp yields std::string values, so the QStringList columns are converted before
// QCOMPARE.
Commands ToStd(const QStringList& list) {
    Commands commands;
    for (const QString& c : list) commands.push_back(c.toStdString());
    return commands;
}

// Boxes are numbered column by column, three per port: index = 3 × port + row, with ports A, B, C,
// data and rows for Ronda numbers 1 to 3. Box 5, for example, is port B on number 3, and boxes 2,
// 5, 8 and 11 form the third row.
QCheckBox* Box(QWidget* screen, int index) {
    return screen->findChild<QCheckBox*>(QStringLiteral("chkRecvPortNo_%1").arg(index));
}
// Rows are zero-based: row 0 holds Ronda number 1.
QLineEdit* Number(QWidget* screen, int row) {
    return screen->findChild<QLineEdit*>(QStringLiteral("txtNariwakeBango_%1").arg(row));
}

// The Ronda numbers screen, through the choice "使用する".
QWidget* OpenRondaInfo(GuiFixture& f) {
    // Returns nullptr when the choice screen does not appear, so callers can QVERIFY the result
    // instead of using a null widget.
    QWidget* choice = test::OpenEntry(f, 8, "frmKanni_Ronda");
    if (!choice) return nullptr;
    // Selecting "使用する" before "次へ" is what makes the choice lead to the numbers screen rather than
    // the address list.
    GuiFixture::Click(*choice, "optRonda_1");
    GuiFixture::Click(*choice, "cmdNext");
    return test::Shown("frmKanni_RondaInfo");
}

}  // namespace

// Each slot builds its own GuiFixture, so the simulator and model start fresh for every test and
// every data row.
class RondaTest : public QObject {
    Q_OBJECT

  private slots:
    // The choice shows whether Ronda is used; "次へ" goes on by it, "ｷｬﾝｾﾙ" back to the main
    // window. Nothing is sent.
    void choiceLeadsOn_data() {
        // The number service mode set in the simulator before start-up; in these rows mode 1 opens
        // with "使用しない" checked and modes 2 and 3 with "使用する".
        QTest::addColumn<int>("mode");
        // Index of the optRonda button expected to be checked on opening.
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("press");  // "optRonda_n" before "次へ", or the cancel button
        QTest::addColumn<QString>("next");   // the screen shown afterwards, "" the main window
        // Pressing "次へ" alone keeps the loaded choice, so mode 1 leads to the address list; "off,
        // use it" first switches to "使用する".
        QTest::newRow("off, next") << 1 << 0 << "cmdNext"
                                   << "frmKanni_AddrList";
        QTest::newRow("off, use it") << 1 << 0 << "optRonda_1"
                                     << "frmKanni_RondaInfo";
        QTest::newRow("on, keep it") << 3 << 1 << "cmdNext"
                                     << "frmKanni_RondaInfo";
        QTest::newRow("on, stop using it") << 2 << 1 << "optRonda_0"
                                           << "frmKanni_AddrList";
        QTest::newRow("cancel") << 3 << 1 << "cmdCancel"
                                << "";
        // "escape" is no button name: the test sends the Escape key instead, which must act like
        // "ｷｬﾝｾﾙ".
        QTest::newRow("escape") << 1 << 0 << "escape"
                                << "";
    }
    void choiceLeadsOn() {
        QFETCH(int, mode);
        QFETCH(int, shown);
        QFETCH(QString, press);
        QFETCH(QString, next);
        GuiFixture f;
        test::SetNumberService(f, mode);
        QVERIFY(test::Started(f));
        QWidget* choice = test::OpenEntry(f, 8, "frmKanni_Ronda");
        QVERIFY(choice);
        // The main window hides while a Ronda screen is open and is checked again once the screen
        // has gone.
        QVERIFY(!f.Menu().isVisible());
        QCOMPARE(choice->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("共通アドレス登録"));
        QCOMPARE(choice->findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("ロンダに契約されている方は、「使用する」を選択して下さい。"));
        QVERIFY(choice->findChild<QRadioButton*>(QStringLiteral("optRonda_%1").arg(shown))
                    ->isChecked());
        if (press == "escape") {
            QTest::keyClick(choice, Qt::Key_Escape);
        } else {
            QVERIFY(GuiFixture::Click(*choice, press));
            // A radio button only changes the choice; "次へ" is still needed to leave the screen.
            if (press.startsWith("optRonda")) QVERIFY(GuiFixture::Click(*choice, "cmdNext"));
        }
        // QTRY_ waits for the choice screen to close, since it may go away only after the click
        // returns.
        QTRY_VERIFY(!test::Shown("frmKanni_Ronda"));
        if (next.isEmpty()) {
            QVERIFY(f.Menu().isVisible());
        } else {
            QWidget* screen = test::Shown(next.toLatin1().constData());
            QVERIFY(screen);
            QVERIFY(!f.Menu().isVisible());
            // Closing the next screen must bring the main window back, so the choice handed
            // control on rather than leaving the main window hidden.
            screen->close();
            QVERIFY(f.Menu().isVisible());
        }
        // Choosing and moving on must not talk to the adapter; commands are only sent by
        // registering.
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

    // Ronda switched on: "AT*PX1=1", the numbers the line has, then each port's Ronda list; the
    // forwarding note when Ronda was off and a destination is set.
    void switchesRondaOn_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("numbers");  // typed into the rows offered
        QTest::addColumn<QList<int>>("toggled");   // boxes clicked
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<bool>("note");
        QTest::newRow("two numbers, Ronda was off")
            << 1 << QStringList{"0312340011", "0312340012"} << QList<int>{0, 1, 4, 9}
            << QStringList{"AT*PX1=1", "AT*PN1=0312340011", "AT*PN2=0312340012", "AT*PRA=1,2",
                           "AT*PRB=2", "AT*PRC=",           "AT*PRN=1"}
            << QStringList{"1,2", "2", "", "1"} << true;
        // Loaded: A on 1 and 2, B on 2, the data port on 3.
        QTest::newRow("three numbers, Ronda was on")
            << 3 << QStringList{"0312340001", "0312340002", "0312340003"} << QList<int>{1, 8}
            << QStringList{"AT*PX1=1",          "AT*PN1=0312340001", "AT*PN2=0312340002",
                           "AT*PN3=0312340003", "AT*PRA=1",          "AT*PRB=2",
                           "AT*PRC=3",          "AT*PRN=3"}
            << QStringList{"1", "2", "3", "3"} << false;
    }
    void switchesRondaOn() {
        QFETCH(int, mode);
        QFETCH(QStringList, numbers);
        QFETCH(QList<int>, toggled);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, lists);
        QFETCH(bool, note);
        GuiFixture f;
        test::SetNumberService(f, mode);
        // With Ronda off the port lists are cleared, so every tick comes from the toggled boxes;
        // with Ronda on the loaded lists stay and the clicks change them.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            if (!s.rondaOn) s.rondaIn = {};
        });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenRondaInfo(f);
        QVERIFY(screen);
        QVERIFY(!f.Menu().isVisible());
        QCOMPARE(screen->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("共通アドレス登録（ロンダ使用）"));
        const int rows = numbers.size();
        // The third number row, its label and the third box of each port column are shown only
        // when the line has three numbers.
        QCOMPARE(screen->findChild<QLabel*>("lblPortNo3")->isVisible(), rows == 3);
        QCOMPARE(Number(screen, 2)->isVisible(), rows == 3);
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(Box(screen, 3 * column + 2)->isVisible(), rows == 3);
        }
        // Each row must first show the number the model loaded; it is then replaced by typing, so
        // the test checks both the fill and the send.
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(Number(screen, row)->text(),
                     QString::fromStdString(f.core.model.Ronda_RingNo[row]));
            Number(screen, row)->clear();
            QTest::keyClicks(Number(screen, row), numbers[row]);
        }
        // Worked for the first row: boxes 0 and 1 tick numbers 1 and 2 for port A, box 4 number 2
        // for port B and box 9 number 1 for the data port, giving the lists "1,2", "2", "" and "1"
        // and the commands AT*PRA=1,2 through AT*PRN=1.
        for (const int box : toggled) Box(screen, box)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Order: AT*PX1=1, then one AT*PN per number row, then the lists in port order A, B, C,
        // data.
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(commands));
        QCOMPARE(f.toolkit.CountShown(kForwardingNote), note ? 1 : 0);
        // The note is the only message: the registration itself asks for no confirmation.
        QCOMPARE(f.toolkit.shown.size(), std::size_t(note ? 1 : 0));
        QTRY_VERIFY(!test::Shown("frmKanni_RondaInfo"));
        QVERIFY(f.Menu().isVisible());
        const SettingsModel& m = f.core.model;
        // NumDistinct_Mode ends up as the number of rows sent, 2 or 3.
        QCOMPARE(m.NumDistinct_Mode, std::int16_t(rows));
        // Ronda_Use reads "01" with Ronda on, the reverse of the "10" checked in the switch-off
        // test.
        QCOMPARE(Bits(m.Ronda_Use), std::string("01"));
        QCOMPARE(RondaLists(m), test::ToPortValues(lists));
        const SettingTable& t = f.core.Setting_Table;
        QCOMPARE(t.Get_Setting("ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"), std::string("Y"));
        QCOMPARE(RondaListsIn(t), test::ToPortValues(lists));
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(m.Ronda_RingNo[row], numbers[row].toStdString());
            QCOMPARE(t.Get_Setting("ﾛﾝﾀﾞ", "鳴り分け番号" + std::to_string(row + 1)),
                     numbers[row].toStdString());
        }
        // ReadBack queries the simulated adapter again, so this checks what the adapter now holds,
        // not just what the screen wrote to the model.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->NumDistinct_Mode, std::int16_t(rows));
        QCOMPARE(Bits(back->Ronda_Use), std::string("01"));
        QCOMPARE(RondaLists(*back), test::ToPortValues(lists));
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(back->Ronda_RingNo[row], numbers[row].toStdString());
        }
        // SavedIni reads the file written to disk, a third copy beside the model and the in-memory
        // table.
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(saved.Get_Setting("ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"), std::string("Y"));
        QCOMPARE(saved.Get_Setting("ﾛﾝﾀﾞ", "鳴り分け番号1"), numbers[0].toStdString());
        QCOMPARE(RondaListsIn(saved), test::ToPortValues(lists));
    }

    // Each port's list ticks its own column: text from the adapter that is no Ronda number of
    // the line ticks nothing.
    void listsTickOnlyTheirOwnPort() {
        // Worked: A's "1,4" ticks box 0 only, since there is no fourth number; B's "0,2" ticks box
        // 4; C's "x,3" ticks box 8; the data port's "9" ticks nothing.
        GuiFixture f;  // three Ronda numbers
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.rondaIn = {"1,4", "0,2", "x,3", "9"};
        });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenRondaInfo(f);
        QVERIFY(screen);
        // All twelve boxes are checked, so a tick in another port's column or in an extra row
        // would fail.
        for (int box = 0; box < 12; ++box) {
            QCOMPARE(Box(screen, box)->isChecked(), box == 0 || box == 4 || box == 8);
        }
    }

    // An adapter that reports no Ronda numbers has one row sent: what is typed in the others is
    // neither sent nor stored.
    void unsentNumbersAreNotStored() {
        GuiFixture f;
        test::SetNumberService(f, 1);
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            // A Ronda count of 0 still opens the screen with three rows, as the next checks show,
            // but only the first number is sent.
            s.rondaCount = 0;
            s.rondaIn = {};
        });
        QVERIFY(test::Started(f));
        QCOMPARE(f.core.model.Ronda_Count, std::int16_t{0});
        QWidget* screen = OpenRondaInfo(f);
        QVERIFY(screen);
        QVERIFY(Number(screen, 2)->isVisible());
        const QStringList numbers{"0311", "0322", "0333"};
        for (int row = 0; row < 3; ++row) QTest::keyClicks(Number(screen, row), numbers[row]);
        // Boxes 0, 1 and 2 tick numbers 1 to 3 for A and box 5 number 3 for B; only number 1 is
        // sent, so A becomes "1" and B, C and data are sent empty.
        for (const int box : {0, 1, 2, 5}) Box(screen, box)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT*PX1=1", "AT*PN1=0311", "AT*PRA=1",
                                                     "AT*PRB=", "AT*PRC=", "AT*PRN="}));
        QTRY_VERIFY(!test::Shown("frmKanni_RondaInfo"));
        const SettingsModel& m = f.core.model;
        QCOMPARE(m.NumDistinct_Mode, std::int16_t{1});
        // The unsent rows are stored empty even though text was typed into them.
        QCOMPARE(m.Ronda_RingNo, (std::array<std::string, 3>{"0311", "", ""}));
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(saved.Get_Setting("ﾛﾝﾀﾞ", "鳴り分け番号1"), std::string("0311"));
        QCOMPARE(saved.Get_Setting("ﾛﾝﾀﾞ", "鳴り分け番号2"), std::string());
        QCOMPARE(saved.Get_Setting("ﾛﾝﾀﾞ", "鳴り分け番号3"), std::string());
    }

    // A port with modem dial-in that rings for a Ronda without a number stops the registration;
    // port C and the data port are not checked.
    void modemDialinNeedsTheNumber_data() {
        // Values "2" and "4" count as modem dial-in; "0" and "1" do not, as the rows show.
        QTest::addColumn<QString>("serviceA");  // "$A11": 2 modem, 4 number display and modem
        QTest::addColumn<QString>("serviceB");
        QTest::addColumn<QList<int>>("toggled");
        // The port letters in full-width characters, joined by "，", as they appear in the message.
        QTest::addColumn<QString>("ports");  // "" when the registration goes on
        // Box 2 adds number 3, which has no phone number, to A's list; box 5 does the same for B.
        QTest::newRow("port A") << "4"
                                << "1" << QList<int>{2} << "Ａ";
        QTest::newRow("ports A and B") << "2"
                                       << "4" << QList<int>{2, 5} << "Ａ，Ｂ";
        QTest::newRow("port B") << "1"
                                << "2" << QList<int>{5} << "Ｂ";
        QTest::newRow("no modem dial-in") << "1"
                                          << "0" << QList<int>{2, 5} << "";
        // Box 8 puts port C on the empty third number, but only A and B are checked, so the
        // registration goes on.
        QTest::newRow("ports C and data") << "2"
                                          << "2" << QList<int>{8} << "";
        // Both ports have modem dial-in but ring only on numbers 1 and 2, which are set.
        QTest::newRow("ticked Ronda has its number") << "2"
                                                     << "2" << QList<int>{} << "";
    }
    void modemDialinNeedsTheNumber() {
        QFETCH(QString, serviceA);
        QFETCH(QString, serviceB);
        QFETCH(QList<int>, toggled);
        QFETCH(QString, ports);
        GuiFixture f;  // three Ronda numbers, the third empty; A rings on 1 and 2, B on 2
        f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
            s.options["$A11"] = serviceA.toStdString();
            s.options["$B11"] = serviceB.toStdString();
        });
        QVERIFY(test::Started(f));
        QWidget* screen = OpenRondaInfo(f);
        QVERIFY(screen);
        QVERIFY(Number(screen, 2)->text().isEmpty());
        for (const int box : toggled) Box(screen, box)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        if (ports.isEmpty()) {
            QVERIFY(f.toolkit.shown.empty());
            // Only the first command is checked here; the full sequence is covered by
            // switchesRondaOn.
            QCOMPARE(f.CommandsSinceStartUp().front(), std::string("AT*PX1=1"));
            QTRY_VERIFY(!test::Shown("frmKanni_RondaInfo"));
            return;
        }
        // The check runs before anything is sent, so a stopped registration leaves the adapter
        // untouched.
        QVERIFY(f.CommandsSinceStartUp().empty());
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, "　　アナログ" + ports.toStdString() +
                                              "ポートの情報通知サービス設定でポルジオ\n"
                                              "　　が選択されています。\n"
                                              "　　ロンダ使用時に、ポルジオが選択されている場合\n"
                                              "　　は、電話番号の指定が必要です。");
        QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONINFORMATION);
        // The screen stays open so the missing number can be entered.
        QVERIFY(screen->isVisible());
    }

    // A refused command stops with one message: the adapter may already have Ronda on, and the
    // model says so, with the lists of the ports already sent; the table is untouched.
    void refusedCommandStopsTheRegistration() {
        // The simulator answers an error to exactly this command, the second list command in this
        // run.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT*PRB=2"].error = true; });
        test::SetNumberService(f, 2);
        QVERIFY(test::Started(f));
        // The table value before registering, to show the failure does not write the table.
        const std::string tableA =
            test::PortSetting(f.core.Setting_Table, AdapterPort::A, "着信ﾛﾝﾀﾞ情報");
        // Forced to 1 so the check after the failure shows the model was set to 2 by the commands
        // that went through.
        f.core.model.NumDistinct_Mode = 1;  // as after the common addresses switched Ronda off
        QWidget* screen = OpenRondaInfo(f);
        QVERIFY(screen);
        // Box 1 unticks number 2 for A, loaded on 1 and 2, so the run sends AT*PRA=1 before
        // reaching the refused AT*PRB=2.
        Box(screen, 1)->click();  // A now on 1 only
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Sending stops at the refused command: AT*PRC and AT*PRN are never sent.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT*PX1=1", "AT*PN1=0312340001",
                                                     "AT*PN2=0312340002", "AT*PRA=1", "AT*PRB=2"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(screen->isVisible());
        // The model already holds the number count and the lists of the ports sent, although the
        // registration failed; the table is left as read.
        QCOMPARE(f.core.model.NumDistinct_Mode, std::int16_t{2});
        QCOMPARE(f.core.model.PortA_RondaIn, std::string("1"));
        QCOMPARE(f.core.model.PortB_RondaIn, std::string("2"));
        QCOMPARE(test::PortSetting(f.core.Setting_Table, AdapterPort::A, "着信ﾛﾝﾀﾞ情報"), tableA);
    }

    // Ronda switched off by registering the common addresses after "使用しない": "AT*PX1=0"
    // first, after the forwarding note when Ronda was on and a destination is set.
    void switchedOffThroughTheCommonAddresses_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("note");
        // Mode 3 has Ronda on, so the note is expected; mode 1 has it present but off, so none is
        // shown.
        QTest::newRow("Ronda on") << 3 << true;
        QTest::newRow("Ronda present but off") << 1 << false;
    }
    void switchedOffThroughTheCommonAddresses() {
        QFETCH(int, mode);
        QFETCH(bool, note);
        GuiFixture f;
        test::SetNumberService(f, mode);
        QVERIFY(test::Started(f));
        QWidget* choice = test::OpenEntry(f, 8, "frmKanni_Ronda");
        QVERIFY(choice);
        QVERIFY(GuiFixture::Click(*choice, "optRonda_0"));
        QVERIFY(GuiFixture::Click(*choice, "cmdNext"));
        // The address list may appear only after the click returns, so the test waits for it.
        QTRY_VERIFY(test::Shown("frmKanni_AddrList"));
        QWidget* addresses = test::Shown("frmKanni_AddrList");
        // 99 is a sentinel: it stays unless a message is shown, and otherwise records how many
        // commands had gone before it.
        std::size_t sentBeforeNote = 99;
        f.toolkit.onMessage = [&](const test::ShownMessage&) {
            sentBeforeNote = f.CommandsSinceStartUp().size();
        };
        QVERIFY(GuiFixture::Click(*addresses, "cmdAdd"));

        const Commands sent = f.CommandsSinceStartUp();
        // Nine commands in all, starting with switching Ronda off and ending with AT*Z7=; only the
        // first and last are checked.
        QCOMPARE(sent.size(), std::size_t{9});
        QCOMPARE(sent.front(), std::string("AT*PX1=0"));
        QCOMPARE(sent.back(), std::string("AT*Z7="));
        QCOMPARE(f.toolkit.CountShown(kForwardingNote), note ? 1 : 0);
        QCOMPARE(f.toolkit.shown.size(), std::size_t(note ? 1 : 0));
        if (note) {
            // Zero commands sent before the note shows it comes before AT*PX1=0, not after it.
            QCOMPARE(sentBeforeNote, std::size_t{0});
            QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONINFORMATION);
        }
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        QVERIFY(f.Menu().isVisible());
        QCOMPARE(f.core.model.NumDistinct_Mode, std::int16_t{1});
        // "10" is the off pattern, the reverse of the "01" checked when switching on.
        QCOMPARE(Bits(f.core.model.Ronda_Use), std::string("10"));
        QCOMPARE(f.core.Setting_Table.Get_Setting("ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"), std::string("N"));
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->NumDistinct_Mode, std::int16_t{1});
        QCOMPARE(Bits(back->Ronda_Use), std::string("10"));
        QCOMPARE(test::SavedIni(f).Get_Setting("ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"), std::string("N"));
    }
};

}  // namespace r5

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot.
QTEST_MAIN(r5::RondaTest)
#include "ronda_test.moc"
