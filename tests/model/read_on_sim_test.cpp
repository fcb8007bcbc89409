// The full read against the simulated adapter's default settings over a pseudo-terminal, checked
// row by row in the settings table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/model/packet_reader.h"
#include "tests/support/sim_fixture.h"

namespace r5 {
namespace {

using Expected = std::map<std::pair<std::string, std::string>, std::string>;

// The Ronda, address, port, BOD, signal and debug rows that storing the version "3" read must
// produce. Keys are (section, key) pairs. ExpectRows requires every defined row missing from this
// map to be empty, so a value stored in any other row fails the test as well.
const Expected kAfterRead{
    {{"ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"}, "Y"},
    {{"ﾛﾝﾀﾞ", "鳴り分け番号1"}, "0312340001"},
    {{"ﾛﾝﾀﾞ", "鳴り分け番号2"}, "0312340002"},
    {{"共通ｱﾄﾞﾚｽ", "契約者回線番号"}, "0312345678"},
    {{"共通ｱﾄﾞﾚｽ", "内線番号0"}, "1234"},
    {{"共通ｱﾄﾞﾚｽ", "ﾀﾞｲﾔﾙｲﾝ1"}, "0312345679"},
    {{"共通ｱﾄﾞﾚｽ", "ﾀﾞｲﾔﾙｲﾝ2"}, "0312345680"},
    {{"共通ｱﾄﾞﾚｽ", "内線番号2"}, "22"},
    {{"共通ｱﾄﾞﾚｽ", "ﾀﾞｲﾔﾙｲﾝ4"}, "0312345682"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ"}, "F"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"}, "C"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｸﾞﾛｰﾊﾞﾙ着信応答"}, "N"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "発信者番号通知"}, "Y"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "自己ｱﾄﾞﾚｽ"}, "0312345678"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "自己ｻﾌﾞｱﾄﾞﾚｽ"}, "12"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "着信判定用番号"}, "0,1"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "発信ﾛﾝﾀﾞ情報"}, "1"},
    {{"簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "着信ﾛﾝﾀﾞ情報"}, "1,2"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ"}, "T"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"}, "P"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｸﾞﾛｰﾊﾞﾙ着信応答"}, "Y"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "発信者番号通知"}, "N"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "自己ｱﾄﾞﾚｽ"}, "0312345679"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "着信判定用番号"}, "2"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "発信ﾛﾝﾀﾞ情報"}, "2"},
    {{"簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "着信ﾛﾝﾀﾞ情報"}, "2"},
    {{"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ｱﾅﾛｸﾞﾎﾟｰﾄ"}, "N"},
    {{"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ"}, "N"},
    {{"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ｸﾞﾛｰﾊﾞﾙ着信応答"}, "N"},
    {{"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "発信者番号通知"}, "I"},
    {{"簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "発信ﾛﾝﾀﾞ情報"}, "1"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "三者通話"}, "P"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "着信転送"}, "P"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "契約者回線転送元番号"}, "0312345678"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "ﾀﾞｲﾔﾙｲﾝ1転送元番号"}, "0312345679"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "契約者回線転送先番号"}, "0901234567/99"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "ﾀﾞｲﾔﾙｲﾝ2転送先番号"}, "0801112222"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "通信中転送"}, "N"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "ﾎﾟｰﾄ優先着信"}, "B"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "転送ﾄｰｷｻｰﾋﾞｽ"}, "YN"},
    {{"簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通", "内線通話・転送"}, "N"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "ｸﾞﾛｰﾊﾞﾙ着信応答"}, "N"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "発信者番号通知"}, "Y"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "自己ｱﾄﾞﾚｽ"}, "0312345680"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "自己ｻﾌﾞｱﾄﾞﾚｽ"}, "9876"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "着信判定用番号"}, "0,1,2"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "発信ﾛﾝﾀﾞ情報"}, "3"},
    {{"簡易ﾃﾞｰﾀﾎﾟｰﾄ", "着信ﾛﾝﾀﾞ情報"}, "3"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "識別着信"}, "N"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽなし着信応答"}, "N"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ"}, "11"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ"}, "L"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "停電時の着信"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "停電時のﾘﾝｶﾞ鳴動"}, "N"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "情報通知ｻｰﾋﾞｽ"}, "YM"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽ通知"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "ﾘﾊﾞｰｽﾊﾟﾙｽ"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "識別着信"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽなし着信応答"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用"}, "N"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ"}, "13"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ"}, "S"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "情報通知ｻｰﾋﾞｽ"}, "M"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽ通知"}, "N"},
    {{"詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "ﾘﾊﾞｰｽﾊﾟﾙｽ"}, "N"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "識別着信"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽなし着信応答"}, "Y"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用"}, "N"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ"}, "9"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ"}, "N"},
    {{"詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "ﾘﾊﾞｰｽﾊﾟﾙｽ"}, "Y"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "識別着信"}, "N"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "ｻﾌﾞｱﾄﾞﾚｽなし着信応答"}, "N"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "高位ﾚｲﾔ整合性の使用"}, "64"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "応答平均化機能"}, "4"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "無通信監視ﾀｲﾏ"}, "5"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用"}, "Y"},
    {{"詳細ﾃﾞｰﾀﾎﾟｰﾄ", "強制切断ﾀｲﾏ"}, "10"},
    {{"BOD機能設定", "ﾘｿｰｽBOD"}, "Y"},
    {{"BOD機能設定", "ｽﾙｰﾌﾟｯﾄBOD"}, "N"},
    {{"BOD機能設定", "ﾘﾝｸ追加算出時間"}, "30"},
    {{"BOD機能設定", "ﾘﾝｸ削除算出時間"}, "15"},
    {{"BOD機能設定", "ﾘﾝｸ追加しきい値"}, "80"},
    {{"BOD機能設定", "ﾘﾝｸ削除しきい値"}, "40"},
    {{"詳細信号制御", "ER信号"}, "T"},
    {{"詳細信号制御", "CD信号"}, "E"},
    {{"詳細信号制御", "DR信号"}, "F"},
    {{"DEBUG", "COMMERRORMSG"}, "N"},
};

// The rows that reading the common packet parameters adds on top of kAfterRead. The answer-info
// value keeps its two trailing spaces, so it is compared with its padding.
const Expected kPacketCommon{
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "ﾌｧｼﾘﾃｨ選択"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "発信時ﾌｧｰｽﾄｾﾚｸﾄ"}, "R"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID"}, "T"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "着信課金要求の着信応答"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "ﾘｾｯﾄﾊﾟｹｯﾄ受信動作"}, "D"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "送信ﾊﾟｹｯﾄｻｲｽﾞ"}, "256"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "受信ﾊﾟｹｯﾄｻｲｽﾞ"}, "128"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "送信ｳｨﾝﾄﾞｳｻｲｽﾞ"}, "3"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "受信ｳｨﾝﾄﾞｳｻｲｽﾞ"}, "5"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "自己ｱﾄﾞﾚｽ"}, "0312345000"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "自己ｻﾌﾞｱﾄﾞﾚｽ"}, "77"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "着信応答通知情報"}, "ABC  "},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "INCの付加情報"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ", "CFIABの付加情報"}, "Y"},
};

// Only the section for profile 3 is listed. After the profile 3 store, every other packet profile
// section must therefore still be empty.
const Expected kProfile3{
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ｴｽｹｰﾌﾟｷｬﾗｸﾀ"}, "35"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "通信中ｴｺｰ制御"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ"}, "18"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ｱｲﾄﾞﾙﾀｲﾏ"}, "20"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ﾌﾛｰ制御"}, "RC"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "PADｻｰﾋﾞｽ信号"}, "5"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ﾃﾞｰﾀ破棄"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ"}, "5"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "1行の字数指定"}, "80"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "<CR>後の<LF>挿入"}, "4"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ"}, "10"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "編集機能"}, "Y"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ"}, "127"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "行削除用ｷｬﾗｸﾀ"}, "24"},
    {{"ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3", "行表示用ｷｬﾗｸﾀ"}, "65"},
};

// std::map::insert skips keys that are already present, so an earlier part wins on a clash. The
// parts passed here have no section in common, so their order does not matter.
Expected Merge(std::initializer_list<const Expected*> parts) {
    Expected all;
    for (const Expected* part : parts) all.insert(part->begin(), part->end());
    return all;
}

// Every defined row holds what `expected` says, or its empty default.
void ExpectRows(const SettingTable& table, const Expected& expected) {
    // The loop walks all kDefinedRows rows rather than only the expected keys, so a value written
    // to a wrong row is caught too.
    for (int row = 0; row < SettingTable::kDefinedRows; ++row) {
        const SettingRow& r = table.Row(row);
        auto it = expected.find({r.Section, r.Key});
        // A row absent from `expected` must hold "", which is its empty default.
        EXPECT_EQ(r.Value, it == expected.end() ? "" : it->second)
            << "row " << row << " [" << r.Section << "] " << r.Key;
    }
}

// Each test gets a fresh stack and model. SetUp opens COM1 on the simulated port, and the ASSERT
// there stops the test before any exchange if the open fails.
class ReadOnSim : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(stack.OpenCom1()); }

    test::SerialStack stack;
    SettingsModel model;
};

TEST_F(ReadOnSim, DefaultSettingsGiveTheExpectedTable) {
    // Each stage clears its part of the model, reads it, then stores it into the same table.
    // Because the table accumulates, each check merges in the earlier stages' rows. The read
    // functions return false on success.
    Clear_Model(model, "3");
    ASSERT_FALSE(Read_TASettings(stack.exchange, model, "3"));
    Store_Model_ToTable(model, stack.table, "3");
    ExpectRows(stack.table, kAfterRead);
    // These model members have no row in the settings table, so they are checked on the model
    // directly. ShortDial_No[1] shows that an unset entry between set ones reads back as "".
    EXPECT_EQ(model.Subaddr_Separator, "/");
    EXPECT_EQ(model.NumDistinct_Mode, 3);
    EXPECT_EQ(model.Ronda_Count, 3);
    EXPECT_EQ(model.ShortDial_No[0], "0311112222");
    EXPECT_EQ(model.ShortDial_Sub[0], "55");
    EXPECT_EQ(model.ShortDial_No[1], "");
    EXPECT_EQ(model.ShortDial_Sub[3], "7");
    EXPECT_EQ(model.ShortDial_No[9], "0399990000");

    Clear_PacketCommon(model);
    // An argument of -1 reads the common packet parameters, while 3 reads profile 3. Only the
    // matching Clear_ function runs before each read, so the earlier parts of the model stay as
    // they were read.
    ASSERT_FALSE(Read_PacketParams(stack.exchange, model, -1));
    Store_PacketCommon(model, stack.table);
    ExpectRows(stack.table, Merge({&kAfterRead, &kPacketCommon}));

    Clear_PacketProfile(model);
    ASSERT_FALSE(Read_PacketParams(stack.exchange, model, 3));
    Store_PacketProfile(model, stack.table, 3);
    ExpectRows(stack.table, Merge({&kAfterRead, &kPacketCommon, &kProfile3}));
}

// Commands() is what the simulator received. For version "2", the read sends 15 queries and none
// of them is "AT$M0", so BOD_LinkAddTime keeps the "" that Clear_Model left.
TEST_F(ReadOnSim, VersionTwoSendsFifteenQueries) {
    Clear_Model(model, "2");
    ASSERT_FALSE(Read_TASettings(stack.exchange, model, "2"));
    std::vector<std::string> sent = stack.port.sim.Commands();
    EXPECT_EQ(sent.size(), 15u);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "AT$M0"), 0);
    EXPECT_EQ(model.BOD_LinkAddTime, "");
}

TEST_F(ReadOnSim, NoBandwidthOnDemandIsNoFailure) {
    // An error answer to "AT$M0" does not make the read fail. Instead it is recorded as
    // BOD_NotAvail == 1.
    stack.port.sim.Configure([](sim::SimConfig& c) { c.faults["AT$M0"].error = true; });
    Clear_Model(model, "3");
    EXPECT_FALSE(Read_TASettings(stack.exchange, model, "3"));
    EXPECT_EQ(model.BOD_NotAvail, 1);
}

TEST_F(ReadOnSim, ErrorToTheParameterListingIsAFailure) {
    // Unlike the error to "AT$M0", an error to the parameter listing makes Read_PacketParams
    // return true, which is a failure. No Clear is needed because only the result is checked.
    stack.port.sim.Configure([](sim::SimConfig& c) { c.faults["AT@PAR"].error = true; });
    EXPECT_TRUE(Read_PacketParams(stack.exchange, model, -1));
}

}  // namespace
}  // namespace r5
