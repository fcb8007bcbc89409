// The common-address screen against the simulated adapter: staging numbers with "設定", the
// commands of a registration, and every carry-over of a new, changed or deleted number into the
// own numbers, the forwarding sources, the incoming-check lists and the global answer, each
// checked in the table, the adapter's listings and "R5.INI".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/forms/form_texts.h"
#include "core/model/setting_catalogue.h"
#include "platform/toolkit.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/number_flow.h"
#include "tests/gui/support/screen_flow.h"
#include "tests/support/held_answer.h"

namespace r5 {
namespace {

using test::Bits;
using test::GuiFixture;
using Commands = std::vector<std::string>;

// The fixed opening of the note shown when deleting numbers clears forwarding settings; the
// deletion test appends the setting names it expects after it and compares the whole text.
constexpr char kClearedNote[] =
    "電話番号が削除されたため、以下の着信転送番号をクリアしました。\n"
    "お手数ですが設定し直して下さい。\n\n";

// What the simulated adapter holds for the eight entries, as "AT*Z" sends them.
const QStringList kAddresses{
    "0312345678,1234", "0312345679", "0312345680,22", "", "0312345682", "", "", ""};

// The eight "AT*Z" commands with entry `row` set to `value`.
QStringList Addresses(int row = -1, const QString& value = {}) {
    // Row -1 matches no index, so every entry keeps its loaded value; for example, Addresses(1,
    // "0312345699") gives "AT*Z0=0312345678,1234", "AT*Z1=0312345699", "AT*Z2=0312345680,22", and
    // so on up to "AT*Z7=".
    QStringList commands;
    for (int n = 0; n < kAddresses.size(); ++n) {
        commands << QStringLiteral("AT*Z%1=%2").arg(n).arg(n == row ? value : kAddresses[n]);
    }
    return commands;
}

// The screens build commands as QStringList, but the fixture records what was sent as std::string,
// so expected lists pass through here before each QCOMPARE.
Commands ToStd(const QStringList& list) {
    Commands commands;
    for (const QString& c : list) commands.push_back(c.toStdString());
    return commands;
}

// The order is A, B, C, then the data port. It matches the four-element arrays written out in the
// tests and the order ListsIn reads from a table.
std::array<std::string, 4> Lists(const SettingsModel& m) {
    return {m.PortA_IncomingCheckNo, m.PortB_IncomingCheckNo, m.PortC_IncomingCheckNo,
            m.DataPort_IncomingCheckNo};
}
// The model holds the global answer per port; after Bits the tests compare it with "10" (in use)
// or "01" (not in use).
std::array<std::string, 4> Globals(const SettingsModel& m) {
    return {Bits(m.PortA_GlobalAnswer), Bits(m.PortB_GlobalAnswer), Bits(m.PortC_GlobalAnswer),
            Bits(m.DataPort_GlobalAnswer)};
}
// Reads the same four per-port keys from either the live table or the saved file, so one expected
// array checks both.
std::array<std::string, 4> ListsIn(const SettingTable& t) {
    return test::PortSettings(t, "着信判定用番号");
}
// The table side of the global answer reads "Y" where the model reads "10", and "N" where it reads
// "01", as the tests compare them.
std::array<std::string, 4> GlobalsIn(const SettingTable& t) {
    return test::PortSettings(t, "ｸﾞﾛｰﾊﾞﾙ着信応答");
}

// The common-address screen, straight from the main window: the adapter has no
// number-distinction service.
QWidget* Open(GuiFixture& f) {
    // The service count is set before the start so the start-up read already sees it.
    test::SetNumberService(f, 0);
    // A failed start gives nullptr, which each caller's QVERIFY(screen) turns into a clean failure
    // instead of a crash.
    if (!test::Started(f)) return nullptr;
    return test::OpenEntry(f, 8, "frmKanni_AddrList");
}

// The rows of `list` as they stand on the screen.
std::vector<QRect> RowsOnScreen(const QListWidget* list) {
    // visualItemRect is in viewport coordinates. Mapping to global ones lets rows of two separate
    // widgets be compared.
    std::vector<QRect> rows;
    for (int r = 0; r < list->count(); ++r) {
        const QRect rect = list->visualItemRect(list->item(r));
        rows.emplace_back(list->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    return rows;
}

// Each row of `numbers` stands level with the same row of `entries`: same top, same height.
bool RowsLevel(const QListWidget* entries, const QListWidget* numbers) {
    // Only top and height are compared, because the two lists stand side by side and their left
    // edges differ.
    const std::vector<QRect> left = RowsOnScreen(entries);
    const std::vector<QRect> right = RowsOnScreen(numbers);
    // A different row count can never be level; this also keeps the loop below in range for both
    // vectors.
    if (left.size() != right.size()) return false;
    for (std::size_t r = 0; r < left.size(); ++r) {
        if (left[r].top() != right[r].top() || left[r].height() != right[r].height()) {
            // QVERIFY only reports false, so the row and both geometries are logged to show where
            // the lists drifted apart.
            qWarning("row %zu: entry at %d height %d, conversion number at %d height %d", r,
                     left[r].top(), left[r].height(), right[r].top(), right[r].height());
            return false;
        }
    }
    return true;
}

// The application's font for as long as it lives.
struct AppFont {
    // Scales the point size of the current application font; for example, 2.5 turns a 9-point font
    // into 22.5. The screen must be built after this for the size to apply.
    explicit AppFont(qreal scale) : saved(QApplication::font()) {
        QFont font = saved;
        font.setPointSizeF(saved.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    // Restoring on destruction keeps the scaled font from leaking into later data rows or slots.
    ~AppFont() { QApplication::setFont(saved); }
    const QFont saved;
};

// Keys of the catalogue's common section, such as the forwarding sources, are read through here.
// The address keys are read with their section name written out.
std::string Common(const SettingTable& t, const char* key) {
    return t.Get_Setting(std::string(catalogue::kCommonSection), key);
}

}  // namespace

// Each slot makes its own GuiFixture, so every slot starts from the simulated adapter's loaded
// settings. QTest runs a _data slot first, then the test once for each row it adds.
class AddrListTest : public QObject {
    Q_OBJECT

  private slots:
    // A number entered or changed joins every port's incoming-check list; a changed one also
    // replaces the own numbers and forwarding sources that held the old one. Nothing changed
    // still sends the eight entries.
    void carriesOverNewAndChangedNumbers_data() {
        // -1 means nothing is staged.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("conversion");
        QTest::addColumn<QString>("sent");  // "AT*Z" row "=" ...
        // The commands expected after the eight "AT*Z" entries, in order.
        QTest::addColumn<QStringList>("carried");
        QTest::addColumn<QString>("ownB");
        QTest::addColumn<QString>("source1");
        QTest::addColumn<QStringList>("lists");
        // The incoming-check lists as loaded from the simulated adapter, in the order A, B, C,
        // data.
        const QStringList loaded{"0,1", "2", "", "0,1,2"};
        // Row 1 goes from 0312345679 to 0312345699. Port B's own number and dial-in 1's forwarding
        // source held the old number, so both are re-sent. Entry 1 joins each list that lacks it:
        // B "2" becomes "2,1" and C "" becomes "1". A and data already hold 1 but are still sent.
        QTest::newRow("changed dial-in number")
            << 1 << "0312345699"
            << ""
            << "0312345699" << QStringList{"AT#ZB0312345699", "AT$Z1=0312345699", "AT*ZA=0,1",
                                           "AT*ZB=2,1",       "AT*ZC=1",          "AT*ZD=0,1,2"}
            << "0312345699"
            << "0312345699" << QStringList{"0,1", "2,1", "1", "0,1,2"};
        // Row 3 was empty, so nothing held it: only the lists change, each gaining ",3", while own
        // B and the source keep the old number.
        QTest::newRow("new dial-in number")
            << 3 << "0312345681"
            << "5"
            << "0312345681,5" << QStringList{"AT*ZA=0,1,3", "AT*ZB=2,3", "AT*ZC=3", "AT*ZD=0,1,2,3"}
            << "0312345679"
            << "0312345679" << QStringList{"0,1,3", "2,3", "3", "0,1,2,3"};
        // Only row 2's conversion number changes, from "22" to "33". The number itself is the
        // same, so nothing is carried and the lists stay as loaded.
        QTest::newRow("conversion number only") << 2 << "0312345680"
                                                << "33"
                                                << "0312345680,33" << QStringList{} << "0312345679"
                                                << "0312345679" << loaded;
        // With no staging, Addresses(-1, "") yields exactly the loaded eight commands.
        QTest::newRow("nothing changed") << -1 << ""
                                         << ""
                                         << "" << QStringList{} << "0312345679"
                                         << "0312345679" << loaded;
    }
    void carriesOverNewAndChangedNumbers() {
        QFETCH(int, row);
        QFETCH(QString, number);
        QFETCH(QString, conversion);
        QFETCH(QString, sent);
        QFETCH(QStringList, carried);
        QFETCH(QString, ownB);
        QFETCH(QString, source1);
        QFETCH(QStringList, lists);
        GuiFixture f;
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // The main menu is hidden while this screen is open and comes back once it closes.
        QVERIFY(!f.Menu().isVisible());
        if (row >= 0) test::Stage(*screen, row, number, conversion);
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Exact order: the eight entries first, then the carried commands. Commands from the
        // start-up read are not counted.
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(Addresses(row, sent) + carried));
        // QTRY because the screen closes through the event loop after the registration returns.
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        QVERIFY(f.Menu().isVisible());
        // A successful registration shows no message box at all.
        QVERIFY(f.toolkit.shown.empty());
        const SettingsModel& m = f.core.model;
        if (row >= 0) {
            QCOMPARE(m.Addr_DialinNo[row], number.toStdString());
            QCOMPARE(m.Addr_ExtNo[row], conversion.toStdString());
        }
        QCOMPARE(m.PortB_MyAddress, ownB.toStdString());
        QCOMPARE(m.Common_XferSrcDialin1, source1.toStdString());
        QCOMPARE(Lists(m), test::ToPortValues(lists));
        // The live setting table must agree with the model for each carried value.
        QCOMPARE(test::PortSetting(f.core.Setting_Table, AdapterPort::B, "自己ｱﾄﾞﾚｽ"),
                 ownB.toStdString());
        QCOMPARE(Common(f.core.Setting_Table, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), source1.toStdString());
        QCOMPARE(ListsIn(f.core.Setting_Table), test::ToPortValues(lists));

        // Reads the adapter's settings again, so the check covers what the adapter now holds and
        // not only what was sent; an empty result fails here.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->Addr_DialinNo, m.Addr_DialinNo);
        QCOMPARE(back->Addr_ExtNo, m.Addr_ExtNo);
        QCOMPARE(back->PortB_MyAddress, ownB.toStdString());
        QCOMPARE(back->Common_XferSrcDialin1, source1.toStdString());
        QCOMPARE(Lists(*back), test::ToPortValues(lists));

        const SettingTable saved = test::SavedIni(f);
        // Row 0 is stored under other keys (the subscriber line key and "内線番号0", as the deletion
        // test reads them), so only dial-in rows use "ﾀﾞｲﾔﾙｲﾝ" plus the row number.
        if (row > 0) {
            const std::string key = "ﾀﾞｲﾔﾙｲﾝ" + std::to_string(row);
            QCOMPARE(saved.Get_Setting("共通ｱﾄﾞﾚｽ", key), number.toStdString());
            QCOMPARE(saved.Get_Setting("共通ｱﾄﾞﾚｽ", "内線番号" + std::to_string(row)),
                     conversion.toStdString());
        }
        QCOMPARE(test::PortSetting(saved, AdapterPort::B, "自己ｱﾄﾞﾚｽ"), ownB.toStdString());
        QCOMPARE(Common(saved, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), source1.toStdString());
        QCOMPARE(ListsIn(saved), test::ToPortValues(lists));
    }

    // Deleted numbers empty the own numbers (keeping their sub-addresses) and the forwarding
    // sources that held them, with one note naming the forwarding settings; the entries stay in
    // the incoming-check lists. Without a subscriber line number the global answer always goes
    // out.
    void deletedNumbersAreClearedWhereTheyWereUsed() {
        GuiFixture f;
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // Emptying rows 0 and 1 deletes the subscriber line number and dial-in 1.
        test::Stage(*screen, 0, "");
        test::Stage(*screen, 1, "");
        QVERIFY(GuiFixture::Click(*screen, "optGlobal_1"));
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Choosing "not used" puts the four "=1" commands ahead of the eight entries.
        const QStringList globals{"AT$A5=1", "AT$B5=1", "AT$C5=1", "AT$N5=1"};
        // "AT#ZA/12" empties A's own number but keeps its sub-address 12. "AT#ZB" has no
        // sub-address to keep. "AT$Z0=" and "AT$Z1=" empty the two forwarding sources. No list
        // commands follow, since entries stay in the lists.
        const QStringList carried{"AT#ZA/12", "AT$Z0=", "AT#ZB", "AT$Z1="};
        QStringList addresses = Addresses(0, "");
        addresses[1] = "AT*Z1=";
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(globals + addresses + carried));
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        // The note names the two forwarding settings, each followed by full-width spaces, after
        // the fixed opening.
        QCOMPARE(f.toolkit.shown[0].text,
                 std::string(kClearedNote) + "転送設定(1)　　転送設定(2)　　");
        QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONINFORMATION);
        QCOMPARE(f.toolkit.shown[0].title, std::string(kProductTitle));
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));

        const SettingsModel& m = f.core.model;
        QCOMPARE(m.Addr_DialinNo[0], std::string());
        QCOMPARE(m.Addr_ExtNo[0], std::string());  // no conversion number without its number
        // The chosen "not used" reaches every port in the model as "01" and in the table as "N".
        QCOMPARE(Globals(m), (std::array<std::string, 4>{"01", "01", "01", "01"}));
        QCOMPARE(GlobalsIn(f.core.Setting_Table), (std::array<std::string, 4>{"N", "N", "N", "N"}));
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        // The same cleared values must hold both in the model and in what the adapter gives back.
        for (const SettingsModel* model : {&m, &*back}) {
            QCOMPARE(model->PortA_MyAddress, std::string());
            QCOMPARE(model->PortA_MySubAddress, std::string("12"));
            QCOMPARE(model->PortB_MyAddress, std::string());
            QCOMPARE(model->Common_XferSrcMain, std::string());
            QCOMPARE(model->Common_XferSrcDialin1, std::string());
            // The lists keep 0 and 1 even though both numbers are now empty.
            QCOMPARE(Lists(*model), (std::array<std::string, 4>{"0,1", "2", "", "0,1,2"}));
        }
        QCOMPARE(Globals(*back), Globals(m));
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(saved.Get_Setting("共通ｱﾄﾞﾚｽ", "契約者回線番号"), std::string());
        QCOMPARE(saved.Get_Setting("共通ｱﾄﾞﾚｽ", "内線番号0"), std::string());
        QCOMPARE(test::PortSetting(saved, AdapterPort::A, "自己ｱﾄﾞﾚｽ"), std::string());
        QCOMPARE(Common(saved, "契約者回線転送元番号"), std::string());
        QCOMPARE(Common(saved, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), std::string());
        QCOMPARE(GlobalsIn(saved), (std::array<std::string, 4>{"N", "N", "N", "N"}));
    }

    // A new or changed subscriber line number joins the lists and brings the global answer to
    // every port, unless the registration has already sent it as used.
    void subscriberNumberBringsTheGlobalAnswer_data() {
        // True empties entry 0 and sets all four global answers to "1" in the simulated adapter
        // before start, so "not used" is selected on load.
        QTest::addColumn<bool>("noneBefore");  // the adapter has no subscriber line number
        QTest::addColumn<int>("shown");        // optGlobal selected on load
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("first");  // before the eight entries
        QTest::addColumn<QStringList>("carried");
        const QStringList lists{"AT*ZA=0,1", "AT*ZB=2,0", "AT*ZC=0", "AT*ZD=0,1,2"};
        const QStringList used{"AT$A5=0", "AT$B5=0", "AT$C5=0", "AT$N5=0"};
        const QStringList carried =
            QStringList{"AT#ZA0398765432/12", "AT$Z0=0398765432"} + lists + used;
        QTest::newRow("changed, kept in use") << false << 0 << 0 << QStringList{} << carried;
        // "Not used" is sent first as chosen, yet the carried "=0" commands follow and win, so
        // every port still ends up "10".
        QTest::newRow("changed, not used chosen")
            << false << 0 << 1 << QStringList{"AT$A5=1", "AT$B5=1", "AT$C5=1", "AT$N5=1"}
            << carried;
        // The choice already sent "=0" first, so the carried part is only the lists: no second
        // "=0". The empty row was held by no own number or source, so neither is carried.
        QTest::newRow("new, use chosen") << true << 1 << 0 << used << lists;
    }
    void subscriberNumberBringsTheGlobalAnswer() {
        QFETCH(bool, noneBefore);
        QFETCH(int, shown);
        QFETCH(int, chosen);
        QFETCH(QStringList, first);
        QFETCH(QStringList, carried);
        GuiFixture f;
        if (noneBefore) {
            // Changed before Open so the start-up read loads these values.
            f.port.sim.WithSettings([](sim::AdapterSettings& s) {
                s.addrNumber[0].clear();
                s.addrExtension[0].clear();
                for (const char* global : {"$A5", "$B5", "$C5", "$N5"}) s.options[global] = "1";
            });
        }
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // Confirms the radio button the load selected before the chosen one is clicked.
        QVERIFY(screen->findChild<QRadioButton*>(QStringLiteral("optGlobal_%1").arg(shown))
                    ->isChecked());
        QVERIFY(GuiFixture::Click(*screen, QStringLiteral("optGlobal_%1").arg(chosen)));
        test::Stage(*screen, 0, "0398765432");
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        QCOMPARE(f.CommandsSinceStartUp(), ToStd(first + Addresses(0, "0398765432") + carried));
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        const std::array<std::string, 4> used{"10", "10", "10", "10"};
        const std::array<std::string, 4> yes{"Y", "Y", "Y", "Y"};
        QCOMPARE(Globals(f.core.model), used);
        QCOMPARE(GlobalsIn(f.core.Setting_Table), yes);
        // 0 is appended where missing: B "2" becomes "2,0" and C "" becomes "0".
        QCOMPARE(Lists(f.core.model), (std::array<std::string, 4>{"0,1", "2,0", "0", "0,1,2"}));
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Globals(*back), used);
        QCOMPARE(back->Addr_DialinNo[0], std::string("0398765432"));
        QCOMPARE(back->Addr_ExtNo[0], std::string());
        // When the adapter had no subscriber number, nothing held it, so A's own number keeps its
        // loaded 0312345678.
        QCOMPARE(back->PortA_MyAddress, std::string(noneBefore ? "0312345678" : "0398765432"));
        QCOMPARE(GlobalsIn(test::SavedIni(f)), yes);
    }

    // A refused command stops the registration with one message and the screen open. The model
    // and the table hold what the adapter took, so the next registration sends what it did not.
    void refusedCommandIsSentAgain_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("firstRun");
        // Each row leaves "incoming-check list" C at "" after the first run, because no row
        // reaches a taken "AT*ZC" command.
        QTest::addColumn<QString>("entry1");  // the model's dial-in number 1 after it
        QTest::addColumn<QString>("ownB");
        QTest::addColumn<QString>("source1");
        QTest::addColumn<QString>("listC");
        QTest::addColumn<QStringList>("secondRun");
        const QString changed = "0312345699";
        const QStringList addresses = Addresses(1, changed);
        const QStringList lists{"AT*ZA=0,1", "AT*ZB=2,1", "AT*ZC=1", "AT*ZD=0,1,2"};
        // Own B is taken, then "AT$Z1" is refused, so the source keeps the old number and no list
        // goes out. The second run re-sends all eight entries, the source and every list, but not
        // own B, which the model already holds.
        QTest::newRow("forwarding source")
            << "AT$Z1=0312345699" << addresses + QStringList{"AT#ZB0312345699", "AT$Z1=0312345699"}
            << changed << changed << "0312345679"
            << "" << addresses + QStringList{"AT$Z1=0312345699"} + lists;
        // A and B are taken before C's list is refused. The second run sends all four lists again,
        // but no own number or source.
        QTest::newRow("incoming-check list")
            << "AT*ZC=1"
            << addresses + QStringList{"AT#ZB0312345699", "AT$Z1=0312345699", "AT*ZA=0,1",
                                       "AT*ZB=2,1", "AT*ZC=1"}
            << changed << changed << changed << "" << addresses + lists;
        // The fourth entry is refused. Entry 1 stays at the old number in the model even though
        // "AT*Z1" went out, so the second run carries everything over.
        QTest::newRow("common address")
            << "AT*Z3=" << addresses.mid(0, 4) << "0312345679"
            << "0312345679"
            << "0312345679"
            << "" << addresses + QStringList{"AT#ZB0312345699", "AT$Z1=0312345699"} + lists;
    }
    void refusedCommandIsSentAgain() {
        QFETCH(QString, refused);
        QFETCH(QStringList, firstRun);
        QFETCH(QString, entry1);
        QFETCH(QString, ownB);
        QFETCH(QString, source1);
        QFETCH(QString, listC);
        QFETCH(QStringList, secondRun);
        // Each refused command fails exactly once, so the second click goes through.
        GuiFixture f([&](sim::SimConfig& c) {
            c.faults[refused.toStdString()].error = true;
            c.faults[refused.toStdString()].times = 1;
        });
        QWidget* screen = Open(f);
        QVERIFY(screen);
        test::Stage(*screen, 1, "0312345699");
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        QCOMPARE(f.CommandsSinceStartUp(), ToStd(firstRun));
        // The failure message is shown once and no other box, such as the cleared note, appears.
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QVERIFY(screen->isVisible());
        const SettingsModel& m = f.core.model;
        const SettingTable& t = f.core.Setting_Table;
        QCOMPARE(m.Addr_DialinNo[1], entry1.toStdString());
        QCOMPARE(t.Get_Setting("共通ｱﾄﾞﾚｽ", "ﾀﾞｲﾔﾙｲﾝ1"), entry1.toStdString());
        QCOMPARE(m.PortB_MyAddress, ownB.toStdString());
        QCOMPARE(test::PortSetting(t, AdapterPort::B, "自己ｱﾄﾞﾚｽ"), ownB.toStdString());
        QCOMPARE(m.Common_XferSrcDialin1, source1.toStdString());
        QCOMPARE(Common(t, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), source1.toStdString());
        QCOMPARE(m.PortC_IncomingCheckNo, listC.toStdString());
        QCOMPARE(test::PortSetting(t, AdapterPort::C, "着信判定用番号"), listC.toStdString());

        // Cleared so the second registration is compared on its own.
        f.port.sim.ClearCommands();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        QCOMPARE(f.port.sim.Commands(), ToStd(secondRun));
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        QCOMPARE(m.PortB_MyAddress, std::string("0312345699"));
        QCOMPARE(m.Common_XferSrcDialin1, std::string("0312345699"));
        QCOMPARE(Lists(m), (std::array<std::string, 4>{"0,1", "2,1", "1", "0,1,2"}));
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->PortB_MyAddress, m.PortB_MyAddress);
        QCOMPARE(back->Common_XferSrcDialin1, m.Common_XferSrcDialin1);
        QCOMPARE(Lists(*back), Lists(m));
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(test::PortSetting(saved, AdapterPort::B, "自己ｱﾄﾞﾚｽ"), m.PortB_MyAddress);
        QCOMPARE(Common(saved, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), m.Common_XferSrcDialin1);
        QCOMPARE(ListsIn(saved), Lists(m));
    }

    // The global answer that a new subscriber line number brings is recorded port by port as
    // the adapter takes it: a port that refused it keeps its answer until the next registration.
    void refusedGlobalAnswerKeepsTheOldAnswer() {
        GuiFixture f([](sim::SimConfig& c) {
            c.faults["AT$C5=0"].error = true;
            c.faults["AT$C5=0"].times = 1;
        });
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // As loaded, only port B already uses the global answer.
        QCOMPARE(Globals(f.core.model), (std::array<std::string, 4>{"01", "10", "01", "01"}));
        test::Stage(*screen, 0, "0398765432");
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        const QStringList lists{"AT*ZA=0,1", "AT*ZB=2,0", "AT*ZC=0", "AT*ZD=0,1,2"};
        const QStringList carried{"AT#ZA0398765432/12", "AT$Z0=0398765432"};
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(Addresses(0, "0398765432") + carried + lists +
                                                 QStringList{"AT$A5=0", "AT$B5=0", "AT$C5=0"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(screen->isVisible());
        // A is recorded at once as taken, while C and the data port keep "01".
        QCOMPARE(Globals(f.core.model), (std::array<std::string, 4>{"10", "10", "01", "01"}));
        QCOMPARE(GlobalsIn(f.core.Setting_Table), (std::array<std::string, 4>{"Y", "Y", "N", "N"}));

        f.port.sim.ClearCommands();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // The second run repeats the entries, the lists and all four global commands, but not the
        // own number or forwarding source already recorded.
        QCOMPARE(f.port.sim.Commands(),
                 ToStd(Addresses(0, "0398765432") + lists +
                       QStringList{"AT$A5=0", "AT$B5=0", "AT$C5=0", "AT$N5=0"}));
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        const std::array<std::string, 4> used{"10", "10", "10", "10"};
        QCOMPARE(Globals(f.core.model), used);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Globals(*back), used);
        QCOMPARE(GlobalsIn(test::SavedIni(f)), (std::array<std::string, 4>{"Y", "Y", "Y", "Y"}));
    }

    // An adapter that pads its lists, or lists stray text: the lists go out clean.
    void listsFromTheAdapterAreSentClean() {
        // Pads the label with spaces to 27 characters, so the value starts in the column where the
        // listing places it.
        const auto at = [](std::string label, const std::string& value) {
            label.resize(27, ' ');
            return label + value;
        };
        GuiFixture f([&](sim::SimConfig& c) {
            c.faults["AT*H"].lines = {"ADDRESS, EXTENSION NUMBER",
                                      "0:0312345678,1234",
                                      "1:0312345679",
                                      "2:0312345680,22",
                                      "3:BUFFER EMPTY",
                                      "4:0312345682",
                                      "5:BUFFER EMPTY",
                                      "6:BUFFER EMPTY",
                                      "7:BUFFER EMPTY",
                                      at("ANALOG A PORT", "0,1            "),
                                      at("ANALOG B PORT", "2, 9,,x        "),
                                      at("ANALOG C PORT", "               "),
                                      at("DATA PORT", "0,1,2"),
                                      "OK"};
            // The listing is replaced only once, for the start-up read.
            c.faults["AT*H"].times = 1;
        });
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // The model keeps the padded text exactly as read; it is cleaned only when sent.
        QCOMPARE(f.core.model.PortA_IncomingCheckNo, std::string("0,1            "));
        test::Stage(*screen, 3, "0312345681");
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));

        // Spaces are dropped. B's "9", empty item and "x" are dropped too, so "2, 9,,x" goes out
        // as "2,3".
        const QStringList lists{"AT*ZA=0,1,3", "AT*ZB=2,3", "AT*ZC=3", "AT*ZD=0,1,2,3"};
        QCOMPARE(f.CommandsSinceStartUp(), ToStd(Addresses(3, "0312345681") + lists));
        const std::array<std::string, 4> sent{"0,1,3", "2,3", "3", "0,1,2,3"};
        QCOMPARE(Lists(f.core.model), sent);
        QCOMPARE(ListsIn(f.core.Setting_Table), sent);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Lists(*back), sent);
    }

    // The global-answer choice is taken when "登録" is pressed: a click while the commands go
    // out reaches neither the adapter nor the model.
    void globalChoiceIsTakenWhenRegistrationStarts() {
        GuiFixture f;
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // With the subscriber number emptied, the run opens with the four global commands. Holding
        // the first answer gives the click its moment mid-run.
        test::Stage(*screen, 0, "");
        f.port.sim.HoldAnswer("AT$A5=0");
        int clicks = 0;
        // Runs the click on toolkit events only while the held answer is pending, so it lands
        // during the registration.
        f.toolkit.onEvents = test::WhileHeld(f.port.sim, [&] {
            GuiFixture::Click(*screen, "optGlobal_1");
            ++clicks;
        });
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // Exactly one click happened during the run.
        QCOMPARE(clicks, 1);
        const Commands sent = f.CommandsSinceStartUp();
        // The first four commands still carry the choice made at the press, "=0".
        QCOMPARE(Commands(sent.begin(), sent.begin() + 4),
                 (Commands{"AT$A5=0", "AT$B5=0", "AT$C5=0", "AT$N5=0"}));
        QCOMPARE(Globals(f.core.model), (std::array<std::string, 4>{"10", "10", "10", "10"}));
    }

    // "設定" takes the boxes into the working lists; "ｷｬﾝｾﾙ" drops them unsent.
    void stagingInTheLists() {
        GuiFixture f;
        QWidget* screen = Open(f);
        QVERIFY(screen);
        auto* lstAddress = screen->findChild<QListWidget*>("lstAddress");
        auto* lstNaisenBango = screen->findChild<QListWidget*>("lstNaisenBango");
        auto* lblAddressNo = screen->findChild<QLabel*>("lblAddressNo");
        auto* txtAddress = screen->findChild<QLineEdit*>("txtAddress");
        auto* txtNaisenBango = screen->findChild<QLineEdit*>("txtNaisenBango");
        auto* cmdSettei = screen->findChild<QPushButton*>("cmdSettei");
        // Row 0 is labelled as the subscriber line; rows 1 to 7 are dial-in rows with full-width
        // digits. An empty entry shows nothing after the bar.
        QCOMPARE(lstAddress->count(), 8);
        QCOMPARE(lstAddress->item(0)->text(), QStringLiteral("契約者回線番号｜0312345678"));
        QCOMPARE(lstAddress->item(3)->text(), QStringLiteral("ダイヤルイン３｜"));
        QCOMPARE(lstAddress->item(7)->text(), QStringLiteral("ダイヤルイン７｜"));
        QCOMPARE(lstNaisenBango->item(0)->text(), QStringLiteral("1234"));
        QCOMPARE(lstAddress->currentRow(), 0);
        QCOMPARE(lstNaisenBango->currentRow(), 0);
        QCOMPARE(lblAddressNo->text(), QStringLiteral("契約者回線番号："));
        QCOMPARE(txtAddress->text(), QStringLiteral("0312345678"));
        QCOMPARE(txtNaisenBango->text(), QStringLiteral("1234"));
        // The button stays off until a box differs from the stored row.
        QVERIFY(!cmdSettei->isEnabled());

        // Either list selects the row in both.
        lstNaisenBango->setCurrentRow(2);
        QCOMPARE(lstAddress->currentRow(), 2);
        QCOMPARE(lblAddressNo->text(), QStringLiteral("ダイヤルイン２："));
        QCOMPARE(txtNaisenBango->text(), QStringLiteral("22"));
        // "22" becomes "223" and enables the button. Backspace restores "22" and disables it
        // again, so the button tracks difference and not editing.
        QTest::keyClick(txtNaisenBango, Qt::Key_3);
        QVERIFY(cmdSettei->isEnabled());
        QTest::keyClick(txtNaisenBango, Qt::Key_Backspace);
        QVERIFY(!cmdSettei->isEnabled());
        // A conversion number needs its number.
        txtAddress->clear();
        QVERIFY(!txtNaisenBango->isEnabled());
        QVERIFY(cmdSettei->isEnabled());
        QVERIFY(GuiFixture::Click(*screen, "cmdSettei"));
        QCOMPARE(lstAddress->item(2)->text(), QStringLiteral("ダイヤルイン２｜"));
        QCOMPARE(lstNaisenBango->item(2)->text(), QString());
        QCOMPARE(lstAddress->currentRow(), 2);
        QVERIFY(!cmdSettei->isEnabled());

        // Digits only, as many as the adapter keeps.
        lstAddress->setCurrentRow(5);
        // A letter is refused with a message, leaving the box empty.
        QTest::keyClick(txtAddress, Qt::Key_A);
        QCOMPARE(f.toolkit.CountShown("数字を入力して下さい。"), 1);
        // 32 digits are accepted. The 33rd is refused with a message, and the text stays at 32.
        QTest::keyClicks(txtAddress, QString(32, '1'));
        QTest::keyClick(txtAddress, Qt::Key_2);
        QCOMPARE(txtAddress->text(), QString(32, '1'));
        QCOMPARE(f.toolkit.CountShown("入力した文字が長すぎます。"), 1);
        // The conversion box keeps at most four digits, so the fifth is dropped.
        QTest::keyClicks(txtNaisenBango, "12345");
        QCOMPARE(txtNaisenBango->text(), QStringLiteral("1234"));

        // Escape triggers the cancel button.
        QTest::keyClick(screen, Qt::Key_Escape);  // the cancel button
        QTRY_VERIFY(!test::Shown("frmKanni_AddrList"));
        QVERIFY(f.CommandsSinceStartUp().empty());
        // Staging changed only the screen's working lists: nothing went out, and the model still
        // holds "22", which reopening shows again.
        QCOMPARE(f.core.model.Addr_ExtNo[2], std::string("22"));
        screen = test::OpenEntry(f, 8, "frmKanni_AddrList");
        QVERIFY(screen);
        QCOMPARE(screen->findChild<QListWidget*>("lstNaisenBango")->item(2)->text(),
                 QStringLiteral("22"));
    }

    // Each conversion number stands beside its own entry, at the usual font and at a large one,
    // whichever row is chosen, and when one entry's text needs a taller line (as a text that
    // falls back to another font does). Neither list can scroll away from the other.
    void conversionNumbersStandBesideTheirEntries_data() {
        QTest::addColumn<qreal>("scale");
        // Row heights change with the font, so levelness is checked at two sizes.
        QTest::newRow("usual font") << 1.0;
        QTest::newRow("large font") << 2.5;
    }
    void conversionNumbersStandBesideTheirEntries() {
        QFETCH(qreal, scale);
        // Made before the fixture so the screen is built with the scaled font, and destroyed after
        // it.
        const AppFont font(scale);
        GuiFixture f;
        // Conversion numbers at rows 4 and 7 give the lower rows, including the last, text in both
        // lists.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.addrNumber = {"0312345678", "0312345679", "", "0312345681",
                            "0312345682", "",           "", "0312345685"};
            s.addrExtension = {"1234", "", "", "", "21", "", "", "7"};
        });
        QWidget* screen = Open(f);
        QVERIFY(screen);
        auto* lstAddress = screen->findChild<QListWidget*>("lstAddress");
        auto* lstNaisenBango = screen->findChild<QListWidget*>("lstNaisenBango");
        QCOMPARE(lstNaisenBango->item(4)->text(), QStringLiteral("21"));
        QCOMPARE(lstNaisenBango->item(7)->text(), QStringLiteral("7"));
        // Different fonts would give the two lists different row heights from the start.
        QCOMPARE(lstAddress->font(), lstNaisenBango->font());
        QVERIFY(RowsLevel(lstAddress, lstNaisenBango));

        // Choosing the last row in either list and back, or scrolling either list to its end,
        // keeps them level.
        lstAddress->setCurrentRow(7);
        QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
        lstNaisenBango->setCurrentRow(0);
        QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
        lstNaisenBango->setCurrentRow(7);
        QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
        for (const QListWidget* list : {lstAddress, lstNaisenBango}) {
            // Scrolling one list to its end must move the other with it, and back to the top
            // likewise.
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
            list->verticalScrollBar()->setValue(0);
            QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
        }

        // Only entry 3 in the left list gets a doubled font, so the conversion list has to follow
        // that row's height.
        QFont taller = lstAddress->font();
        taller.setPointSizeF(taller.pointSizeF() * 2);
        lstAddress->item(3)->setFont(taller);
        QVERIFY(RowsLevel(lstAddress, lstNaisenBango));
    }

    void hintWhileTheNumberHasTheFocus() {
        GuiFixture f;
        QWidget* screen = Open(f);
        QVERIFY(screen);
        // The window must be active for focus changes to take effect and show the hint.
        QApplication::setActiveWindow(screen);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        auto* frameAtnt = screen->findChild<QWidget*>("frameAtnt");
        // The hint frame stays hidden until the number box has focus.
        QVERIFY(!frameAtnt->isVisible());
        screen->findChild<QLineEdit*>("txtAddress")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(frameAtnt->isVisible());
        QCOMPARE(screen->findChild<QLabel*>("lblAtnt_1")->text(),
                 QStringLiteral("通知／着信番号の欄は電話番号を市外局番から"));
        // Moving focus to the conversion box hides the hint again.
        screen->findChild<QLineEdit*>("txtNaisenBango")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!frameAtnt->isVisible());
    }
};

}  // namespace r5

// QTEST_MAIN makes the QApplication and runs every private slot. The class is declared with
// Q_OBJECT in this file, so the generated moc file is included below it.
QTEST_MAIN(r5::AddrListTest)
#include "addrlist_test.moc"
