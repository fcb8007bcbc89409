// The settings survive a firmware update, end to end over the simulated adapter: the settings
// tool reads a rich adapter and saves "R5.INI" and "R5.TEL" at its exit; the updater reads what
// the re-registration needs, sends a normal image, and the adapter restarts as a new program with
// its factory values; the re-registration writes the saved settings back, and a full read then
// shows them again, as far as the new program has them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/model/packet_reader.h"
#include "core/model/setting_catalogue.h"
#include "core/session/shutdown.h"
#include "core/session/startup.h"
#include "core/updater/download.h"
#include "core/updater/model_type.h"
#include "core/updater/port_numbers.h"
#include "core/updater/program_image.h"
#include "core/updater/reregistration.h"
#include "core/updater/speed_search.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"
#include "platform/profile_file.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/strict_table.h"
#include "tests/support/temp_dir.h"
#include "tests/updater/scripted_line.h"
#include "tools/r5sim/sample_image.h"

namespace r5 {
namespace {

namespace c = catalogue;

using ::testing::IsEmpty;

using Key = std::pair<std::string, std::string>;
using Settings = std::map<Key, std::string>;

const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";

// Everything a full read gives: the settings table as the settings tool stores it (the packet
// sections too, for a program that has them), and the abbreviated numbers, which the list file
// keeps instead.
struct Snapshot {
    Settings table;
    std::vector<std::string> shortDial;
};

// What the writing window shows.
struct RecordingVersion : ReRegistrationView {
    std::vector<std::string> shown;
    void Show_Version(const std::string& label) override { shown.push_back(label); }
};

// The adapter's programs before and after the update, and its Ronda numbers (0: no
// number-distinction service).
struct Programs {
    const char* oldVersion;
    int oldType;
    int oldRonda;
    const char* newVersion;
    int newType;
    int newRonda;
};

class UpdateOnSim {
  public:
    explicit UpdateOnSim(const Programs& p)
        : port([&](sim::SimConfig& c) {
              c.version = p.oldVersion;
              c.programType = p.oldType;
              c.numberService = p.oldRonda != 0;
              c.download.newVersion = p.newVersion;
              c.download.newProgramType = p.newType;
              c.download.newRondaCount = p.newRonda;
          }) {
        port.sim.WithSettings([&](sim::AdapterSettings& a) {
            a.rondaCount = p.oldRonda == 0 ? 2 : p.oldRonda;
            a.rondaOn = true;
            a.rondaNumber = {"0312340001", "0312340002", "0312340003"};
            a.rondaOut = {"3", "3", "1", "2"};
            a.rondaIn = {"1,2,3", "2,3", "3", "1"};
            a.profiles[7][1] = 65;  // an escape character of its own
            a.profiles[7][5] = 2;   // flow control C
        });
    }

    // The settings tool: its start-up reads every setting; the abbreviated-number list is
    // closed with its end button, which names every entry; its exit saves both files.
    void RunSettingsTool() {
        R5Core tool(toolkit, port.winDir.path());
        port.Watch(tool.serial);
        test::FailOnUnknownSetting(tool.Setting_Table);
        Prepare_Startup(tool, port.winDir.path());
        ASSERT_TRUE(Connect_And_Read(tool, [] {}));
        const SettingsModel& m = tool.model;
        for (std::size_t k = 0; k < m.ShortDial_No.size(); ++k) {
            if (m.ShortDial_No[k].empty()) continue;
            tool.Tel_Table.Set_TelEntry(
                std::to_string(k + 1),
                "Name" + std::to_string(k) + "," + m.ShortDial_No[k] + "," + m.ShortDial_Sub[k]);
        }
        tool.Tel_Table.Tel_Untouched = false;
        Save_Files(tool);
        Restore_Adapter(tool, false);
        Leave(tool.serial);
    }

    Snapshot FullRead() {
        test::TempDir scratch;
        R5Core reader(toolkit, scratch.path());
        port.Watch(reader.serial);
        reader.Com_Port = "COM1";
        Snapshot s;
        EXPECT_TRUE(Connect_And_Read(reader, [] {}));
        SettingsModel& m = reader.model;
        if (Get_ModelType(reader.FW_Major, reader.FW_Minor) == 2) {
            Clear_PacketCommon(m);
            EXPECT_FALSE(Read_PacketParams(reader.exchange, m, -1));
            Store_PacketCommon(m, reader.Setting_Table);
            for (int n = 0; n < 10; ++n) {
                Clear_PacketProfile(m);
                EXPECT_FALSE(Read_PacketParams(reader.exchange, m, n));
                Store_PacketProfile(m, reader.Setting_Table, n);
            }
        }
        for (int row = 0; row < SettingTable::kRows; ++row) {
            const SettingRow& r = reader.Setting_Table.Row(row);
            if (r.Section.empty() || r.Section == kPortSection) continue;
            s.table[{r.Section, r.Key}] = r.Value;
        }
        for (std::size_t k = 0; k < m.ShortDial_No.size(); ++k) {
            s.shortDial.push_back(m.ShortDial_No[k] + "/" + m.ShortDial_Sub[k]);
        }
        Leave(reader.serial);
        return s;
    }

    // The updater up to the end window: it finds the adapter, reads what the re-registration
    // needs and sends a normal image, after which the adapter restarts.
    void RunUpdate() {
        updater.emplace(toolkit, port.winDir.path());
        UpdaterCore& u = *updater;
        port.Watch(u.serial);
        test::FailOnUnknownSetting(u.Setting_Table);
        u.Setting_Table.Load_IniSettings();
        bool retry = false;
        ASSERT_EQ(Connect_TAScan(u, "COM1", retry), -1);
        u.Setting_Table.Set_SettingOrig(kPortSection, "COMﾎﾟｰﾄ", "COM1");
        u.Setting_Table.Revert_Setting(kPortSection, "COMﾎﾟｰﾄ");
        std::string ver;
        ASSERT_TRUE(Read_FWVersion(u, ver));
        u.Model_TypeOld = Get_ModelType(u.FW_Major, u.FW_Minor);
        if (u.Model_TypeOld == 2) {
            Clear_PacketCommon(u.model);
            ASSERT_FALSE(Read_PacketParams(u, -1));
            Clear_AllPacketProfiles(u);
            for (int n = 0; n < UpdaterCore::kProfiles; ++n) ASSERT_FALSE(Read_PacketParams(u, n));
        }
        ASSERT_FALSE(Read_PortNumbers(u));
        const auto image = port.winDir / "NEW.BIN";
        ASSERT_TRUE(sim::WriteSampleImage(image.string(), 6000, false));
        u.Image_Path = image.string();
        u.Image_Model = kNormalImageModel;
        std::string code;
        test::RecordingView progress;
        ASSERT_EQ(Download_Program(u, code, progress), 0);
        port.Settle();
    }

    bool ReRegister() {
        port.sim.ClearCommands();
        return ReRegister_Settings(*updater, view);
    }

    // The end: the profile file saved through the updater's filter, the port closed.
    ProfileDocument Finish() {
        updater->Save_IniSettings();
        Leave(updater->serial);
        return ProfileDocument::Load(port.winDir / "R5.INI");
    }

    // A program leaves the line quiet and drained, with every byte the simulator sent taken, so
    // that the next one is watched from where it starts.
    void Leave(SerialLine& line) {
        port.Settle();
        line.Clear_RecvBuf();
        line.Close_IfOpen();
    }

    test::SimPort port;
    test::ScriptedToolkit toolkit{port.clock};
    std::optional<UpdaterCore> updater;
    RecordingVersion view;
};

// What a full read after the update shows: the read before it, without the areas left out, with
// what the new program changes.
Snapshot Expected(Snapshot before, const Settings& changes, bool bod, bool packet) {
    std::erase_if(before.table, [&](const auto& entry) {
        const std::string& section = entry.first.first;
        return (!bod && section == c::kBODSection) || (!packet && Is_PacketSection(section));
    });
    for (const auto& [key, value] : changes) before.table[key] = value;
    return before;
}

// A full read without the areas left out.
Snapshot Without(Snapshot s, bool bod, bool packet) {
    return Expected(std::move(s), {}, bod, packet);
}

// The settings that differ, each as "section key: value read, value expected"; none when the
// reads agree.
std::vector<std::string> Differences(const Snapshot& read, const Snapshot& expected) {
    std::vector<std::string> out;
    std::map<Key, std::pair<std::string, std::string>> both;
    for (const auto& [key, value] : read.table) both[key].first = "\"" + value + "\"";
    for (const auto& [key, value] : expected.table) both[key].second = "\"" + value + "\"";
    for (const auto& [key, values] : both) {
        if (values.first == values.second) continue;
        out.push_back(key.first + " " + key.second + ": " + values.first + ", " + values.second);
    }
    if (read.shortDial != expected.shortDial) out.push_back("abbreviated numbers");
    return out;
}

// Whether the file holds the section (one of its keys stands for it).
bool Kept(const ProfileDocument& file, std::string_view section) {
    const std::string key = section == c::kBODSection              ? "ﾘｿｰｽBOD"
                            : section == c::kPacketCommonSection   ? "ﾌｧｼﾘﾃｨ選択"
                            : section == c::kSimplePortSections[0] ? "ｱﾅﾛｸﾞﾎﾟｰﾄ"
                                                                   : "ﾌﾛｰ制御";
    return file.Get(section, key, "none", 200) != "none";
}

std::string PortKey(AdapterPort port) {
    return std::string(c::SimplePortSection(port));
}

struct RoundTripCase {
    const char* name;
    Programs programs;
    Settings changes;  // what the full read after the update shows in place of the one before
    // Bandwidth on demand and the packet settings restored; their sections are then kept in the
    // file, and removed where the old program had them and the new one has not.
    bool bod;
    bool packet;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

// Three Ronda numbers before and two now: the third number goes, calls out on it take the port's
// own, and the lists lose it.
const Settings kThreeToTwo{
    {{"ﾛﾝﾀﾞ", "鳴り分け番号3"}, ""},
    {{PortKey(AdapterPort::A), "発信ﾛﾝﾀﾞ情報"}, "1"},
    {{PortKey(AdapterPort::B), "発信ﾛﾝﾀﾞ情報"}, "2"},
    {{PortKey(AdapterPort::A), "着信ﾛﾝﾀﾞ情報"}, "1,2"},
    {{PortKey(AdapterPort::B), "着信ﾛﾝﾀﾞ情報"}, "2"},
    {{PortKey(AdapterPort::C), "着信ﾛﾝﾀﾞ情報"}, ""},
};
// No Ronda numbers before and three now: Ronda off, each port on its own number, the data port
// on all three.
const Settings kNoneToThree{
    {{"ﾛﾝﾀﾞ", "ﾛﾝﾀﾞ"}, "N"},
    {{PortKey(AdapterPort::A), "発信ﾛﾝﾀﾞ情報"}, "1"},
    {{PortKey(AdapterPort::B), "発信ﾛﾝﾀﾞ情報"}, "2"},
    {{PortKey(AdapterPort::C), "発信ﾛﾝﾀﾞ情報"}, "3"},
    {{PortKey(AdapterPort::Data), "発信ﾛﾝﾀﾞ情報"}, "1"},
    {{PortKey(AdapterPort::A), "着信ﾛﾝﾀﾞ情報"}, "1"},
    {{PortKey(AdapterPort::B), "着信ﾛﾝﾀﾞ情報"}, "2"},
    {{PortKey(AdapterPort::C), "着信ﾛﾝﾀﾞ情報"}, "3"},
    {{PortKey(AdapterPort::Data), "着信ﾛﾝﾀﾞ情報"}, "1,2,3"},
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, SettingsSurviveTheUpdate) {
    const RoundTripCase& c = GetParam();
    UpdateOnSim s(c.programs);
    ASSERT_NO_FATAL_FAILURE(s.RunSettingsTool());
    const ProfileDocument saved = ProfileDocument::Load(s.port.winDir / "R5.INI");
    ASSERT_EQ(Kept(saved, c::kBODSection), c.programs.oldType == 0);
    ASSERT_EQ(Kept(saved, c::kPacketCommonSection), c.programs.oldType == 2);
    const Snapshot before = s.FullRead();
    ASSERT_NO_FATAL_FAILURE(s.RunUpdate());
    ASSERT_TRUE(s.ReRegister());
    EXPECT_TRUE(s.updater->Restore_Done);
    EXPECT_EQ(s.updater->Model_TypeNew, c.programs.newType);
    const std::vector<std::string> sent = s.port.sim.Commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "AT$S");

    const ProfileDocument file = s.Finish();
    const Snapshot after = s.FullRead();
    EXPECT_THAT(
        Differences(Without(after, c.bod, c.packet), Expected(before, c.changes, c.bod, c.packet)),
        IsEmpty());

    EXPECT_EQ(Kept(file, c::kBODSection), c.bod);
    EXPECT_EQ(Kept(file, c::kPacketCommonSection), c.packet);
    EXPECT_EQ(Kept(file, c::kPacketProfileSections[9]), c.packet);
    EXPECT_TRUE(Kept(file, c::kSimplePortSections[0]));
}

INSTANTIATE_TEST_SUITE_P(
    ReRegistration, RoundTripTest,
    ::testing::Values(
        RoundTripCase{
            "BandwidthOnDemandKeptRondaKept", {"3.00", 0, 3, "3.10", 0, 3}, {}, true, false},
        RoundTripCase{"BandwidthOnDemandLostRondaShrinks",
                      {"3.00", 0, 3, "2.10", 1, 2},
                      kThreeToTwo,
                      false,
                      false},
        RoundTripCase{
            "PacketsKeptRondaNew", {"2.21", 2, 0, "2.30", 2, 3}, kNoneToThree, false, true},
        RoundTripCase{"PacketsLostRondaKept", {"2.21", 2, 3, "2.20", 1, 3}, {}, false, false},
        RoundTripCase{
            "PacketsKeptRondaShrinks", {"2.21", 2, 3, "2.30", 2, 2}, kThreeToTwo, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr Programs kBodLostRondaShrinks{"3.00", 0, 3, "2.10", 1, 2};

bool Sent(const std::vector<std::string>& commands, const std::string& cmd) {
    return std::find(commands.begin(), commands.end(), cmd) != commands.end();
}

// "ATI3" unanswered after the restart: the attempt stops there; once the adapter answers, the
// retry writes everything back.
TEST(ReRegistrationTest, RetrySucceedsOnceTheVersionIsAnswered) {
    UpdateOnSim s(kBodLostRondaShrinks);
    ASSERT_NO_FATAL_FAILURE(s.RunSettingsTool());
    const Snapshot before = s.FullRead();
    ASSERT_NO_FATAL_FAILURE(s.RunUpdate());
    s.port.sim.Configure([](sim::SimConfig& c) { c.faults["ATI3"].silent = true; });
    EXPECT_FALSE(s.ReRegister());
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{"ATI3"});
    EXPECT_FALSE(s.updater->Restore_Done);
    EXPECT_TRUE(s.view.shown.empty());

    s.port.sim.Configure([](sim::SimConfig& c) { c.faults.clear(); });
    ASSERT_TRUE(s.ReRegister());
    EXPECT_EQ(s.view.shown, std::vector<std::string>{"２．１０"});
    EXPECT_EQ(s.port.sim.Commands().back(), "AT$S");
    s.Finish();
    EXPECT_THAT(Differences(Without(s.FullRead(), false, false),
                            Expected(before, kThreeToTwo, false, false)),
                IsEmpty());
}

// The Ronda count query unanswered in the first attempt is asked again by the retry, which then
// writes the Ronda settings back; once told, the count is not asked for again.
TEST(ReRegistrationTest, RondaNumbersAreAskedForUntilTold) {
    UpdateOnSim s(kBodLostRondaShrinks);
    ASSERT_NO_FATAL_FAILURE(s.RunSettingsTool());
    const Snapshot before = s.FullRead();
    ASSERT_NO_FATAL_FAILURE(s.RunUpdate());
    s.port.sim.Configure([](sim::SimConfig& c) {
        c.faults["AT*P?"].silent = true;
        c.faults["AT*Z3="].error = true;
    });
    EXPECT_FALSE(s.ReRegister());
    EXPECT_EQ(s.port.sim.Commands().back(), "AT*P?");

    s.port.sim.Configure([](sim::SimConfig& c) { c.faults.erase("AT*P?"); });
    EXPECT_FALSE(s.ReRegister());
    EXPECT_TRUE(Sent(s.port.sim.Commands(), "AT*P?"));
    EXPECT_EQ(s.port.sim.Commands().back(), "AT*Z3=");

    s.port.sim.Configure([](sim::SimConfig& c) { c.faults.clear(); });
    ASSERT_TRUE(s.ReRegister());
    EXPECT_FALSE(Sent(s.port.sim.Commands(), "AT*P?"));
    EXPECT_TRUE(Sent(s.port.sim.Commands(), "AT*PN2=0312340002"));
    s.Finish();
    EXPECT_THAT(Differences(Without(s.FullRead(), false, false),
                            Expected(before, kThreeToTwo, false, false)),
                IsEmpty());
}

// A command refused in the middle ends the attempt before "AT$S"; giving up then saves the file
// without removing a section.
TEST(ReRegistrationTest, ARefusedCommandEndsTheAttemptAndGivingUpRemovesNoSection) {
    UpdateOnSim s(kBodLostRondaShrinks);
    ASSERT_NO_FATAL_FAILURE(s.RunSettingsTool());
    ASSERT_NO_FATAL_FAILURE(s.RunUpdate());
    s.port.sim.Configure([](sim::SimConfig& c) { c.faults["AT*ZB=2"].error = true; });
    EXPECT_FALSE(s.ReRegister());
    const std::vector<std::string> sent = s.port.sim.Commands();
    EXPECT_EQ(sent.back(), "AT*ZB=2");
    EXPECT_FALSE(Sent(sent, "AT$S"));
    EXPECT_FALSE(s.updater->Restore_Done);
    s.port.sim.WithSettings([](sim::AdapterSettings& a) { EXPECT_EQ(a.stored, nullptr); });

    const ProfileDocument file = s.Finish();
    EXPECT_TRUE(Kept(file, c::kBODSection));
}

// A program that answers with its loader only counts as model type 0 and shows no version.
TEST(ReRegistrationTest, TheLoadersAnswerIsNoFailure) {
    UpdateOnSim s({"3.00", 0, 3, "3.10", 0, 3});
    ASSERT_NO_FATAL_FAILURE(s.RunSettingsTool());
    ASSERT_NO_FATAL_FAILURE(s.RunUpdate());
    s.port.sim.Configure([](sim::SimConfig& c) { c.faults["ATI3"].lines = {"Loader Ver.1.00"}; });
    EXPECT_TRUE(s.ReRegister());
    EXPECT_EQ(s.updater->Model_TypeNew, 0);
    EXPECT_TRUE(s.view.shown.empty());
    // Bandwidth on demand, as for any program of type 0.
    EXPECT_TRUE(Sent(s.port.sim.Commands(), "AT$M2=1"));
}

}  // namespace
}  // namespace r5
