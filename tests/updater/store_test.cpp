// The updater's store operations: the save filter by model type, the Ronda count query, the
// clearing step, the packet reader over ten profiles, and its texts.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/forms/caption.h"
#include "core/updater/port_numbers.h"
#include "core/updater/save_filter.h"
#include "core/updater/updater_model.h"
#include "core/updater/updater_texts.h"
#include "platform/profile_file.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

// Short aliases, so each row of the filter table fits on one line.
constexpr SaveAction W = SaveAction::Write;
constexpr SaveAction S = SaveAction::Skip;
constexpr SaveAction R = SaveAction::RemoveSection;

// Section names as they appear in the settings file. kBod and the two packet sections are the ones
// filtered by model type. kOther stands for any section outside those groups.
const std::string kBod = "BOD機能設定";
const std::string kPacketCommon = "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ";
const std::string kProfile7 = "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ7";
const std::string kOther = "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ";

// One row of the table: the model types before and after the update (-1 where none was read),
// whether the restore ran, and the expected action for the BOD section and for both packet
// sections.
struct FilterCase {
    int oldType;
    int newType;
    bool restored;
    SaveAction bod;
    SaveAction packet;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.oldType << "to" << c.newType << (c.restored ? "Restored" : "");
}

class SaveFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Both packet sections share one expectation, and a section outside the filtered groups is written
// in every row.
TEST_P(SaveFilterTest, KeepsTheSectionsOfTheModelType) {
    const FilterCase& c = GetParam();
    EXPECT_EQ(Is_SectionForModel(kBod, c.oldType, c.newType, c.restored), c.bod);
    EXPECT_EQ(Is_SectionForModel(kPacketCommon, c.oldType, c.newType, c.restored), c.packet);
    EXPECT_EQ(Is_SectionForModel(kProfile7, c.oldType, c.newType, c.restored), c.packet);
    EXPECT_EQ(Is_SectionForModel(kOther, c.oldType, c.newType, c.restored), W);
}

// Type 0 has the BOD group, type 2 the packet group and type 1 neither. A group that the old type
// lacks is skipped. After the restore, the old type's group is removed when the new type differs:
// 0 to 1 or 0 to 2 removes BOD, and 2 to 0 or 2 to 1 removes the packet group.
INSTANTIATE_TEST_SUITE_P(
    SaveFilter, SaveFilterTest,
    ::testing::Values(
        // Nothing read from the adapter.
        FilterCase{-1, -1, false, W, S}, FilterCase{-1, 2, true, W, S},
        // Before the re-registration, or after giving it up: nothing is removed.
        FilterCase{0, -1, false, W, S}, FilterCase{0, 1, false, W, S},
        FilterCase{1, -1, false, S, S}, FilterCase{2, -1, false, S, W},
        FilterCase{2, 0, false, S, W},
        // After it: the sections the new program lacks go.
        FilterCase{0, 0, true, W, S}, FilterCase{0, 1, true, R, S}, FilterCase{0, 2, true, R, S},
        FilterCase{1, 0, true, S, S}, FilterCase{1, 2, true, S, S}, FilterCase{2, 2, true, S, W},
        FilterCase{2, 1, true, S, R}, FilterCase{2, 0, true, S, R}));

// The file after a save: what the table holds where a section is written, what the file held
// where it is skipped, nothing where it is removed.
TEST(UpdaterSaveTest, WritesSkipsAndRemovesWholeSections) {
    test::UpdaterOffLine s;
    const auto file = s.winDir / "R5.INI";
    // The file is written first with FILE values, so that keys skipped by the save can be told
    // apart from keys written from the table.
    ProfileDocument before;
    before.Set(kBod, "ﾘｿｰｽBOD", "FILE");
    before.Set(kBod, "Unknown", "FILE");
    before.Set(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "FILE");
    before.Set(kOther, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "FILE");
    ASSERT_TRUE(before.Save(file));
    // The table is loaded from that file and then overwritten with TABLE for three of the keys.
    // BOD's "Unknown" keeps the value it had in the file.
    s.core.Setting_Table.Load_IniSettings();
    s.core.Setting_Table.Set_Setting(kBod, "ﾘｿｰｽBOD", "TABLE");
    s.core.Setting_Table.Set_Setting(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "TABLE");
    s.core.Setting_Table.Set_Setting(kOther, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "TABLE");

    // Going from old type 0 to new type 1 after the restore removes BOD, skips the packet section
    // and writes the rest, as in the 0-to-1 row of the filter table.
    s.core.Model_TypeOld = 0;
    s.core.Model_TypeNew = 1;
    s.core.Restore_Done = true;
    ASSERT_TRUE(s.core.Save_IniSettings());
    const ProfileDocument after = ProfileDocument::Load(file);
    EXPECT_EQ(after.Get(kBod, "ﾘｿｰｽBOD", "none", 200), "none");
    EXPECT_EQ(after.Get(kBod, "Unknown", "none", 200), "none");  // the whole section
    EXPECT_EQ(after.Get(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "none", 200), "FILE");
    EXPECT_EQ(after.Get(kOther, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "none", 200), "TABLE");
    // The removal leaves the rows with empty keys: a second save removes nothing more.
    ASSERT_TRUE(s.core.Save_IniSettings());
    // Comparing every line, not just chosen keys, shows that the second save neither adds nor
    // drops a row.
    EXPECT_EQ(ProfileDocument::Load(file).Lines(), after.Lines());
}

TEST(UpdaterSaveTest, WithoutAnAdapterReadTheBodSectionIsWrittenAndPacketsKept) {
    test::UpdaterOffLine s;
    const auto file = s.winDir / "R5.INI";
    ProfileDocument before;
    before.Set(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "FILE");
    ASSERT_TRUE(before.Save(file));
    s.core.Setting_Table.Load_IniSettings();
    s.core.Setting_Table.Set_Setting(kBod, "ﾘｿｰｽBOD", "TABLE");
    s.core.Setting_Table.Set_Setting(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "TABLE");
    // With the old type unread, BOD is written from the table and the packet section keeps the
    // file's value, as in the first filter row.
    ASSERT_TRUE(s.core.Save_IniSettings());  // Model_TypeOld is still -1
    const ProfileDocument after = ProfileDocument::Load(file);
    EXPECT_EQ(after.Get(kBod, "ﾘｿｰｽBOD", "none", 200), "TABLE");
    EXPECT_EQ(after.Get(kPacketCommon, "ﾌｧｼﾘﾃｨ選択", "none", 200), "FILE");
}

// failed is what Count_RondaNumbers returns, and count is empty where the call stores nothing.
struct RondaCase {
    const char* name;
    std::vector<std::string> lines;
    bool failed;
    std::optional<int> count;
};

void PrintTo(const RondaCase& c, std::ostream* os) {
    *os << c.name;
}

class RondaCountTest : public ::testing::TestWithParam<RondaCase> {};

TEST_P(RondaCountTest, CountsTheNumbersAfterTheHeading) {
    std::optional<int> count;
    EXPECT_EQ(Count_RondaNumbers(GetParam().lines, count), GetParam().failed);
    EXPECT_EQ(count, GetParam().count);
}

// The heading lines that come before the port-number listing. Listing appends a case's own lines
// after them.
const std::vector<std::string> kHead = {"NUMBERS DISTINCTING SERVICE", "PORT SELECT FOR CALLING"};

std::vector<std::string> Listing(std::vector<std::string> tail) {
    std::vector<std::string> lines = kHead;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

// Only numbered lines after "PORT NUMBER" count, and the count follows the number before "=": a
// lone "2=A" gives 2, while a lone "1=…" stores nothing. ERROR alone gives 0, ERROR after the
// heading fails but keeps the count, and a plain OK stores nothing.
INSTANTIATE_TEST_SUITE_P(
    RondaCount, RondaCountTest,
    ::testing::Values(
        RondaCase{"TwoNumbers", Listing({"PORT NUMBER", "1=0312345678", "2=0312345679", "OK"}),
                  false, 2},
        RondaCase{"ThreeNumbers", Listing({"PORT NUMBER", "1=1", "2=2", "3=3", "OK"}), false, 3},
        RondaCase{"OneNumber", Listing({"PORT NUMBER", "1=0312345678", "OK"}), false, std::nullopt},
        RondaCase{"NumbersBeforeTheHeadingDoNotCount",
                  Listing({"2=A", "3=B", "PORT NUMBER", "1=C", "OK"}), false, std::nullopt},
        RondaCase{"ErrorAfterTheHeading", Listing({"PORT NUMBER", "2=A", "ERROR"}), true, 2},
        RondaCase{"ErrorBeforeTheHeadingIsNoFailure", Listing({"ERROR", "PORT NUMBER", "OK"}),
                  false, std::nullopt},
        RondaCase{"NoService", {"ERROR"}, false, 0},
        RondaCase{"AnotherAnswer", {"OK"}, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The count goes into the variable of the reading: before the update or after it.
TEST(ReadPortNumbersTest, StoresByTheReading) {
    // With VerDisp_Flag false the count goes to Ronda_CountOld, and with it true to
    // Ronda_CountNew. A silenced "AT*P?" makes the call return true and leaves the stored count as
    // it was.
    test::UpdaterOnSim s([](sim::SimConfig&) {});
    s.port.sim.WithSettings([](sim::AdapterSettings& a) { a.rondaCount = 3; });
    ASSERT_TRUE(s.OpenCom1());
    EXPECT_FALSE(Read_PortNumbers(s.core));
    EXPECT_EQ(s.core.Ronda_CountOld, 3);
    s.port.sim.WithSettings([](sim::AdapterSettings& a) { a.rondaCount = 2; });
    s.core.VerDisp_Flag = true;
    EXPECT_FALSE(Read_PortNumbers(s.core));
    EXPECT_EQ(s.core.Ronda_CountOld, 3);
    EXPECT_EQ(s.core.Ronda_CountNew, 2);
    s.port.sim.Configure([](sim::SimConfig& c) { c.faults["AT*P?"].silent = true; });
    EXPECT_TRUE(Read_PortNumbers(s.core));
    EXPECT_EQ(s.core.Ronda_CountNew, 2);
}

// One group or text of each clear procedure, and what the step must leave.
TEST(UpdaterModelTest, ClearAllBuffersLeavesThePacketGroups) {
    // BOD is cleared only from 0 to 0, the one pair in which both programs have it.
    for (const auto& [oldType, newType, bodCleared] :
         {std::tuple{0, 0, true}, {0, 1, false}, {2, 0, false}}) {
        test::UpdaterOffLine s;
        SettingsModel& m = s.core.model;
        s.core.Model_TypeOld = oldType;
        s.core.Model_TypeNew = newType;
        // The chained assignments mark one element or string in each group, so each check below
        // shows that its whole group went back to a default SettingsModel.
        m.Ronda_Use[1] = m.PortB_PortUse[2] = m.PortC_CallWaiting[0] = 1;
        m.Addr_DialinNo[7] = m.PortA_RondaIn = m.DataPort_MyAddress = m.Common_XferDstDialin2 =
            m.ShortDial_Sub[9] = m.DetailData_HLCText = "x";
        m.Common_PriorityPort[3] = m.Common_TransferTalkie[3] = m.DetailA_PowerFailRinger[1] =
            m.DetailB_InfoNotify[4] = m.DetailC_DialTimer[3] = m.Signal_ER[2] = 1;
        m.BOD_ResourceBOD[1] = 1;
        m.BOD_LinkDelThreshold = "x";
        m.PktCommon_Facility[1] = 1;
        m.PktCommon_MyAddress = "x";
        s.core.Pkt_Profiles[4].Echo[1] = 1;
        m.NumDistinct_Mode = 3;
        m.Subaddr_Separator = "*";

        Clear_AllBuffers(s.core);
        // A SettingsModel built by default supplies the cleared value of each array.
        const SettingsModel cleared;
        // Bandwidth on demand only when both programs have it.
        EXPECT_EQ(m.BOD_ResourceBOD[1], bodCleared ? 0 : 1);
        EXPECT_EQ(m.BOD_LinkDelThreshold, bodCleared ? "" : "x");
        EXPECT_EQ(m.Ronda_Use, cleared.Ronda_Use);
        EXPECT_EQ(m.PortB_PortUse, cleared.PortB_PortUse);
        EXPECT_EQ(m.PortC_CallWaiting, cleared.PortC_CallWaiting);
        EXPECT_EQ(m.Addr_DialinNo, cleared.Addr_DialinNo);
        EXPECT_EQ(m.PortA_RondaIn, "");
        EXPECT_EQ(m.DataPort_MyAddress, "");
        EXPECT_EQ(m.Common_XferDstDialin2, "");
        EXPECT_EQ(m.ShortDial_Sub, cleared.ShortDial_Sub);
        EXPECT_EQ(m.DetailData_HLCText, "");
        EXPECT_EQ(m.Common_PriorityPort, cleared.Common_PriorityPort);
        EXPECT_EQ(m.Common_TransferTalkie, cleared.Common_TransferTalkie);
        EXPECT_EQ(m.DetailA_PowerFailRinger, cleared.DetailA_PowerFailRinger);
        EXPECT_EQ(m.DetailB_InfoNotify, cleared.DetailB_InfoNotify);
        EXPECT_EQ(m.DetailC_DialTimer, cleared.DetailC_DialTimer);
        EXPECT_EQ(m.Signal_ER, cleared.Signal_ER);
        // Read from the adapter before the update, not rebuilt from the file.
        EXPECT_EQ(m.PktCommon_Facility[1], 1);
        EXPECT_EQ(m.PktCommon_MyAddress, "x");
        EXPECT_EQ(s.core.Pkt_Profiles[4].Echo[1], 1);
        // Not settings of the file at all.
        EXPECT_EQ(m.NumDistinct_Mode, 3);
        EXPECT_EQ(m.Subaddr_Separator, "*");
    }
}

// Each profile's listing goes into its own record.
TEST(UpdaterModelTest, ReadsTenProfilesIntoTenRecords) {
    test::UpdaterOnSim s;
    s.port.sim.WithSettings([](sim::AdapterSettings& a) {
        // Profile p gets echo p % 2, so neighbouring profiles differ and a listing stored in the
        // wrong record would show.
        for (int p = 0; p < 10; ++p) a.profiles[p][2] = p % 2;  // echo
    });
    ASSERT_TRUE(s.OpenCom1());
    // Clearing first means that any echo found afterwards was read, not left over from before.
    Clear_AllPacketProfiles(s.core);
    for (int p = 0; p < UpdaterCore::kProfiles; ++p) ASSERT_FALSE(Read_PacketParams(s.core, p));
    for (int p = 0; p < UpdaterCore::kProfiles; ++p) {
        EXPECT_EQ(s.core.Pkt_Profiles[p].Echo[p % 2], 1) << p;
        EXPECT_EQ(s.core.Pkt_Profiles[p].Echo[1 - p % 2], 0) << p;
    }
    // Reading into the ten records leaves the model's own Pkt_Profile at its default.
    EXPECT_EQ(s.core.model.Pkt_Profile.Echo, (OneHot<2>{}));
    Clear_AllPacketProfiles(s.core);
    // A second clear resets every record, not just the model's copy.
    for (const PktProfile& p : s.core.Pkt_Profiles) EXPECT_EQ(p.Echo, (OneHot<2>{}));
}

TEST(UpdaterModelTest, AProfileNumberOutOfRangeSendsNothing) {
    test::UpdaterOnSim s;
    ASSERT_TRUE(s.OpenCom1());
    // Profiles -2, 10 and 12 return false and send no command. -1 is accepted and sends the three
    // commands checked below.
    for (int profile : {-2, 10, 12}) EXPECT_FALSE(Read_PacketParams(s.core, profile));
    EXPECT_TRUE(s.port.sim.Commands().empty());
    EXPECT_FALSE(Read_PacketParams(s.core, -1));
    EXPECT_EQ(s.port.sim.Commands(), (std::vector<std::string>{"AT@PR0", "AT@PR", "AT@PAR"}));
}

TEST(UpdaterTextsTest, OpensWithTheUpdatersQueuesAndAsksInItsWords) {
    test::UpdaterOnSim s;
    ASSERT_TRUE(s.OpenCom1());
    EXPECT_EQ(s.core.serial.Comm_Id->RxQueueSize(), 4086);
    EXPECT_EQ(s.core.serial.Comm_Id->TxQueueSize(), 5200);  // a whole packet fits
    bool retry = false;
    // Answering Yes to the port-in-use message sets retry, since the text offers Yes to change the
    // COM port and No to end the update.
    s.toolkit.answers = {IDYES};
    s.core.serial.Comm_ErrMsg("OpenComm", IE_OPEN, retry);
    EXPECT_TRUE(retry);
    ASSERT_EQ(s.toolkit.shown.size(), 1u);
    EXPECT_EQ(s.toolkit.shown[0].title, "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ");
    EXPECT_EQ(s.toolkit.shown[0].text,
              "指定されたＣＯＭポートは他のプログラムが使っています。\n"
              "ＣＯＭポートを変更する場合は「はい」を、\n"
              "バージョンアップを終了する場合は「いいえ」を\n"
              "選択してください。");
    // A question with Yes and No buttons, where the second button, No, is the default.
    EXPECT_EQ(s.toolkit.shown[0].style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

TEST(UpdaterTextsTest, CaptionsCarryTheUpdatersTitles) {
    // The title is followed by a full-width space and the caption's own text. With the flag set,
    // the half-width form of the title is returned without that text.
    EXPECT_EQ(Caption_Text(kUpdaterTitles, false, ""), "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ　");
    EXPECT_EQ(Caption_Text(kUpdaterTitles, false, "ＨＥＬＰ"),
              "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ　ＨＥＬＰ");
    EXPECT_EQ(Caption_Text(kUpdaterTitles, true, "ＨＥＬＰ"), "TELVOXAR-5 ｶﾙﾉﾊﾞｰｼﾞｮﾝｱｯﾌﾟ");
}

}  // namespace
}  // namespace r5
