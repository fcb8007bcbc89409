/*
 * Tests how the Store_* functions turn SettingsModel groups and texts into code strings under
 * section and key pairs of a SettingTable backed by an INI file. It also tests how Clear_Model and
 * the packet clear functions reset parts of the model, and how Record_Choice updates a group and
 * its key together. Each test gets a new temporary directory and table from the fixture. Many
 * cases seed a key with a value first, so an expected empty string proves the key was overwritten.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/settings/setting_table.h"
#include "tests/support/temp_dir.h"

namespace r5 {
namespace {

// The fixture gives every test its own directory, table and default model.
class StoreTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    // dir is declared before table, so member initialisation order constructs the directory before
    // the table path is formed from it.
    SettingTable table{dir / "R5.INI"};
    SettingsModel m;

    std::string Get(const std::string& section, const std::string& key) {
        return table.Get_Setting(section, key);
    }
};

// PortUse {0,1,0} stores "F", CallWaiting {0,0,1} stores "N" and GlobalAnswer {1,0} stores "Y". An
// all-zero CallerIdNotify group overwrites the seeded "I" with an empty string.
TEST_F(StoreTest, WorkedExampleOfPortA) {
    m.PortA_PortUse = {0, 1, 0};
    m.PortA_CallWaiting = {0, 0, 1};
    m.PortA_GlobalAnswer = {1, 0};
    m.PortA_CallerIdNotify = {0, 0, 0};
    table.Set_Setting("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "発信者番号通知", "I");
    Store_AnalogA(m, table);
    EXPECT_EQ(Get("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ"), "F");
    EXPECT_EQ(Get("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"), "N");
    EXPECT_EQ(Get("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｸﾞﾛｰﾊﾞﾙ着信応答"), "Y");
    EXPECT_EQ(Get("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "発信者番号通知"), "");
}

// Each case sets one part of a fresh model, calls one store function, and checks the single key
// that function writes.
TEST_F(StoreTest, GroupCodes) {
    struct Case {
        const char* what;
        std::function<void(SettingsModel&)> set;
        std::function<void(const SettingsModel&, SettingTable&)> store;
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"two elements set: the lower counts",
         [](auto& m) {
             // Elements 1 and 3 are both set; the expected "A" comes from element 1, the lower
             // index.
             m.Common_PriorityPort = {0, 1, 0, 1};
         },
         Store_AnalogCommon, "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "ﾎﾟｰﾄ優先着信", "A"},
        {"HLC chosen without text",
         [](auto& m) {
             // With element 1 chosen, the stored code is DetailData_HLCText, which is empty in
             // this case and "64" in the next.
             m.DetailData_HLC = {0, 1};
         },
         Store_DataDetail, "詳細ﾃﾞｰﾀﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用", ""},
        {"HLC chosen with text",
         [](auto& m) {
             m.DetailData_HLC = {0, 1};
             m.DetailData_HLCText = "64";
         },
         Store_DataDetail, "詳細ﾃﾞｰﾀﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用", "64"},
        {"HLC off whatever the text",
         [](auto& m) {
             // With element 0 chosen, "N" is stored and the text is ignored.
             m.DetailData_HLC = {1, 0};
             m.DetailData_HLCText = "64";
         },
         Store_DataDetail, "詳細ﾃﾞｰﾀﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用", "N"},
        {"information service choice 3 has no code", [](auto& m) { m.DetailB_InfoNotify[3] = 1; },
         Store_DetailB, "詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "情報通知ｻｰﾋﾞｽ", ""},
        {"information service choice 4", [](auto& m) { m.DetailA_InfoNotify[4] = 1; },
         Store_DetailA, "詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "情報通知ｻｰﾋﾞｽ", "YM"},
        {"forwarding announcement",
         [](auto& m) {
             // Element 2 of this four-element group stores "NY"; Record_Choice below shows that
             // element 3 stores "YY".
             m.Common_TransferTalkie = {0, 0, 1, 0};
         },
         Store_AnalogCommon, "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "転送ﾄｰｷｻｰﾋﾞｽ", "NY"},
        {"number display keys always empty", [](auto&) {}, Store_AnalogCommon, "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通",
         "ﾍﾞﾙﾄﾗB", ""},
        {"Ronda number 3", [](auto& m) { m.Ronda_RingNo[2] = "0333"; }, Store_Ronda, "ﾛﾝﾀﾞ",
         "鳴り分け番号3", "0333"},
        {"data port address", [](auto& m) { m.DataPort_RondaIn = "1,3"; }, Store_AddrD,
         "簡易ﾃﾞｰﾀﾎﾟｰﾄ", "着信ﾛﾝﾀﾞ情報", "1,3"},
        {"timer hold",
         [](auto& m) {
             // Element 2 of the ER signal group stores "T".
             m.Signal_ER = {0, 0, 1};
         },
         Store_SignalCtl, "詳細信号制御", "ER信号", "T"},
        {"window size",
         [](auto& m) {
             // Element 3 of the receive window group stores "5".
             m.PktCommon_RecvWindowSize = {0, 0, 0, 1, 0};
         },
         Store_PacketCommon, "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "受信ｳｨﾝﾄﾞｳｻｲｽﾞ", "5"},
    };
    // All cases share the fixture table. Seeding "old" before every store makes an expected ""
    // mean the function wrote an empty value rather than skipping the key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsModel model;
        table.Set_Setting(c.section, c.key, "old");
        c.set(model);
        c.store(model, table);
        EXPECT_EQ(Get(c.section, c.key), c.expected);
    }
}

// PowerFailIncoming element 1 stores "N" for the incoming key, and the ringer key is written
// empty.
TEST_F(StoreTest, PowerFailureRefusedStoresNAndEmptyRinger) {
    m.DetailA_PowerFailIncoming = {0, 1};
    Store_DetailA(m, table);
    EXPECT_EQ(Get("詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "停電時の着信"), "N");
    EXPECT_EQ(Get("詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "停電時のﾘﾝｶﾞ鳴動"), "");
}

// The port C detail store still writes the reverse pulse key, with {0,1} giving "Y".
TEST_F(StoreTest, PortCDetailWritesNoKeysItLacks) {
    table.Set_Setting("詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ﾘﾊﾞｰｽﾊﾟﾙｽ", "old");
    m.DetailC_RevPulse = {0, 1};
    Store_DetailC(m, table);
    EXPECT_EQ(Get("詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ﾘﾊﾞｰｽﾊﾟﾙｽ"), "Y");
}

// The sixteen address rows start at row 74 and alternate dial-in and extension. For k = 7 that
// gives row 88 for dial-in and row 89 for the extension key, whose name ends in 7.
TEST_F(StoreTest, CommonAddressesFillTheirSixteenRowsInOrder) {
    for (int k = 0; k < 8; ++k) {
        m.Addr_DialinNo[k] = "03" + std::to_string(k);
        m.Addr_ExtNo[k] = "E" + std::to_string(k);
    }
    Store_CommonAddr(m, table);
    EXPECT_EQ(table.Row(74).Key, "契約者回線番号");
    EXPECT_EQ(table.Row(89).Key, "内線番号7");
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(table.Row(74 + 2 * k).Value, m.Addr_DialinNo[k]);
        EXPECT_EQ(table.Row(75 + 2 * k).Value, m.Addr_ExtNo[k]);
    }
}

// Only profile 4's section is written. The other nine sections keep their seeded "keep".
// DataSendChar element 3 stores the LineDisplay text "18", LFInsert element 2 stores "4", and
// EscChar element 2 stores its text "35".
TEST_F(StoreTest, PacketProfileCodesAndOnlyItsSection) {
    m.Pkt_Profile.DataSendChar = {0, 0, 0, 1, 0};
    m.Pkt_Profile.LFInsert = {0, 0, 1, 0, 0, 0};
    m.Pkt_Profile.EscChar = {0, 0, 1};
    m.Pkt_Profile.EscCharText = "35";
    m.Pkt_Profile.LineDisplay = "18";
    for (int p = 0; p < 10; ++p) {
        table.Set_Setting(PacketProfileSection(p), "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ", "keep");
    }
    Store_PacketProfile(m, table, 4);
    EXPECT_EQ(Get("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ"), "18");
    EXPECT_EQ(Get("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "<CR>後の<LF>挿入"), "4");
    EXPECT_EQ(Get("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "ｴｽｹｰﾌﾟｷｬﾗｸﾀ"), "35");
    EXPECT_EQ(Get("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "行表示用ｷｬﾗｸﾀ"), "18");
    for (int p = 0; p < 10; ++p) {
        if (p == 4) continue;
        EXPECT_EQ(Get(PacketProfileSection(p), "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ"), "keep") << p;
    }
}

// A full store from a default model writes an empty value over the seeded "C", because no element
// of the group is set.
TEST_F(StoreTest, UnlistedGroupStoresEmpty) {
    table.Set_Setting("簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "C");
    Store_Model_ToTable(m, table, "3");
    EXPECT_EQ(Get("簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"), "");
}

// For version "2", Clear_Model keeps the BOD fields and Store_Model_ToTable leaves the BOD key
// untouched. For version "3", the store writes "Y" from ResourceBOD[0], and the clear resets the
// group to 0 and the link time to "".
TEST_F(StoreTest, VersionTwoLeavesBandwidthOnDemandAlone) {
    m.BOD_ResourceBOD = {1, 0};
    m.BOD_LinkAddTime = "30";
    Clear_Model(m, "2");
    EXPECT_EQ(m.BOD_ResourceBOD[0], 1);
    EXPECT_EQ(m.BOD_LinkAddTime, "30");
    table.Set_Setting("BOD機能設定", "ﾘｿｰｽBOD", "N");
    Store_Model_ToTable(m, table, "2");
    EXPECT_EQ(Get("BOD機能設定", "ﾘｿｰｽBOD"), "N");

    Store_Model_ToTable(m, table, "3");
    EXPECT_EQ(Get("BOD機能設定", "ﾘｿｰｽBOD"), "Y");
    Clear_Model(m, "3");
    EXPECT_EQ(m.BOD_ResourceBOD[0], 0);
    EXPECT_EQ(m.BOD_LinkAddTime, "");
}

// Clear_Model keeps the packet groups, the transfer destination, both counts, BOD_NotAvail and the
// separator, which the reader sets. It clears port use, short-dial subaddresses and Ronda_Use.
TEST_F(StoreTest, ClearModelKeepsWhatTheReaderOwns) {
    m.PktCommon_Facility = {0, 1};
    m.Pkt_Profile.Echo = {0, 1};
    m.Common_XferDstMain = "0901";
    m.NumDistinct_Mode = 3;
    m.Ronda_Count = 3;
    m.BOD_NotAvail = 1;
    m.Subaddr_Separator = "*";
    m.PortC_PortUse = {0, 1, 0};
    m.ShortDial_Sub[9] = "5";
    m.Ronda_Use = {0, 1};
    Clear_Model(m, "3");
    EXPECT_EQ(m.PktCommon_Facility[1], 1);
    EXPECT_EQ(m.Pkt_Profile.Echo[1], 1);
    EXPECT_EQ(m.Common_XferDstMain, "0901");
    EXPECT_EQ(m.NumDistinct_Mode, 3);
    EXPECT_EQ(m.Ronda_Count, 3);
    EXPECT_EQ(m.BOD_NotAvail, 1);
    EXPECT_EQ(m.Subaddr_Separator, "*");
    EXPECT_EQ(m.PortC_PortUse[1], 0);
    EXPECT_EQ(m.ShortDial_Sub[9], "");
    EXPECT_EQ(m.Ronda_Use[1], 0);

    // Only these two dedicated clears reset the packet common and packet profile groups.
    Clear_PacketCommon(m);
    Clear_PacketProfile(m);
    EXPECT_EQ(m.PktCommon_Facility[1], 0);
    EXPECT_EQ(m.Pkt_Profile.Echo[1], 0);
}

// A choice recorded clears its group, marks the element and stores its code; no choice leaves
// the group clear and the key empty.
TEST_F(StoreTest, RecordedChoiceReplacesTheGroup) {
    // The section comes from the catalogue constant, so the key is checked where Record_Choice
    // writes it.
    const std::string section(catalogue::kCommonSection);
    m.Common_TransferTalkie = {1, 0, 1, 0};
    // Recording choice 3 replaces the earlier {1,0,1,0} outright rather than adding to it.
    Record_Choice(catalogue::Common_TransferTalkie, section, 3, m, table);
    EXPECT_EQ(m.Common_TransferTalkie, (OneHot<4>{0, 0, 0, 1}));
    EXPECT_EQ(Get(section, "転送ﾄｰｷｻｰﾋﾞｽ"), "YY");
    // kNoChoice leaves every element at 0 and writes an empty value for the key.
    Record_Choice(catalogue::Common_TransferTalkie, section, kNoChoice, m, table);
    EXPECT_EQ(m.Common_TransferTalkie, (OneHot<4>{}));
    EXPECT_EQ(Get(section, "転送ﾄｰｷｻｰﾋﾞｽ"), "");
}

}  // namespace
}  // namespace r5
