// The identification and line-speed search end to end against the simulated adapter, which
// answers only at the speeds it is told to.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/updater/speed_search.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

using test::UpdaterOnSim;

const std::vector<unsigned> kAllBut9600 = {128000, 56000, 38400, 19200, 14400, 4800, 2400, 1200};

struct SearchCase {
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    int result;
    const char* baud;  // Port_Baud afterwards
    int cmdMode;       // TA_CmdMode afterwards; it starts at 0
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeedSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SpeedSearchTest, FindsTheFastestSpeedThatAnswers) {
    const SearchCase& c = GetParam();
    UpdaterOnSim s(c.configure);
    bool retry = false;
    EXPECT_EQ(Connect_TAScan(s.core, "COM1", retry), c.result);
    EXPECT_EQ(s.core.connection.Port_Baud, c.baud);
    EXPECT_EQ(s.core.connection.Port_DataBits, "8");
    EXPECT_EQ(s.core.TA_CmdMode, c.cmdMode);
    EXPECT_EQ(s.core.serial.Port_Name, "COM1");  // kept open for the next call
    if (c.result == -1) {
        // The port runs at the speed found, as the driver reads it back.
        LineState st;
        ASSERT_EQ(s.core.serial.Comm_Id->GetCommState(st), 0);
        EXPECT_EQ(std::to_string(st.BaudRate), c.baud);
    }
    EXPECT_TRUE(s.toolkit.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Search, SpeedSearchTest,
    ::testing::Values(
        // Found at 9600 bit/s in AT command mode, and again at the fastest speed.
        SearchCase{"EverySpeed", {}, -1, "128000", 1},
        SearchCase{"Only128000", [](sim::SimConfig& c) { c.answerSpeeds = {128000}; }, -1, "128000",
                   0},
        SearchCase{"Only38400", [](sim::SimConfig& c) { c.answerSpeeds = {38400}; }, -1, "38400",
                   0},
        SearchCase{"Only14400", [](sim::SimConfig& c) { c.answerSpeeds = {14400}; }, -1, "14400",
                   0},
        SearchCase{"Only9600", [](sim::SimConfig& c) { c.answerSpeeds = {9600}; }, -1, "9600", 1},
        SearchCase{"Only1200", [](sim::SimConfig& c) { c.answerSpeeds = {1200}; }, -1, "1200", 0},
        SearchCase{"Loader",
                   [](sim::SimConfig& c) {
                       c.loader = true;
                       c.answerSpeeds = {56000, 9600};
                   },
                   -1, "56000", 1},
        SearchCase{"V25bisMode", [](sim::SimConfig& c) { c.cmdMode = "VAL"; }, -2, "", 2},
        SearchCase{"PadMode", [](sim::SimConfig& c) { c.cmdMode = "ACKNOWLEDGED"; }, -2, "", 3},
        SearchCase{"NoAdapter", [](sim::SimConfig& c) { c.answerSpeeds = {300}; }, -3, "1200", 0},
        // Answered at 9600 bit/s, but not identified there: no search.
        SearchCase{"OtherAdapterAt9600", [](sim::SimConfig& c) { c.maker = "OTHER MODEM"; }, -3, "",
                   1},
        SearchCase{"IdentificationRefusedAt9600",
                   [](sim::SimConfig& c) { c.faults["ATI4"].error = true; }, -3, "", 1},
        // "ERROR" to "AT@CMD0" is no command mode: the search goes on.
        SearchCase{"ModeRefusedAt9600", [](sim::SimConfig& c) { c.faults["AT@CMD0"].error = true; },
                   -1, "128000", 0},
        // The loader's maker without its version line.
        SearchCase{"NotALoader",
                   [](sim::SimConfig& c) {
                       c.maker = "Brixola KDW";
                       c.answerSpeeds = kAllBut9600;
                   },
                   -3, "1200", 0}),
    [](const auto& info) { return std::string(info.param.name); });

std::size_t CountOf(const std::vector<std::string>& commands, const std::string& cmd) {
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), cmd));
}

// Another answer to "ATI4" fails only that speed; "ERROR" ends the search.
TEST(SpeedSearchTest, OnlyErrorStopsTheSearch) {
    UpdaterOnSim other([](sim::SimConfig& c) {
        c.maker = "OTHER MODEM";
        c.answerSpeeds = kAllBut9600;
    });
    bool retry = false;
    EXPECT_EQ(Connect_TAScan(other.core, "COM1", retry), -3);
    EXPECT_EQ(CountOf(other.port.sim.Commands(), "ATI4"), kAllBut9600.size());

    UpdaterOnSim refused([](sim::SimConfig& c) {
        c.faults["ATI4"].error = true;
        c.answerSpeeds = kAllBut9600;
    });
    EXPECT_EQ(Connect_TAScan(refused.core, "COM1", retry), -3);
    EXPECT_EQ(CountOf(refused.port.sim.Commands(), "ATI4"), 1u);
    EXPECT_EQ(refused.core.connection.Port_Baud, "128000");
}

TEST(SpeedSearchTest, TheLoaderIsConfirmedByItsVersion) {
    UpdaterOnSim s([](sim::SimConfig& c) {
        c.loader = true;
        c.answerSpeeds = {128000};
    });
    bool retry = false;
    ASSERT_EQ(Connect_TAScan(s.core, "COM1", retry), -1);
    EXPECT_EQ(s.port.sim.Commands(), (std::vector<std::string>{"AT", "ATI4", "AT", "ATI3"}));
}

// The port stays open between calls and TA_CmdMode keeps what an earlier call learned.
TEST(SpeedSearchTest, ASecondCallUsesTheOpenPort) {
    UpdaterOnSim s([](sim::SimConfig& c) { c.maker = "OTHER MODEM"; });
    bool retry = false;
    ASSERT_EQ(Connect_TAScan(s.core, "COM1", retry), -3);
    ASSERT_EQ(s.core.TA_CmdMode, 1);
    const SerialPort* first = s.core.serial.Comm_Id.get();
    s.port.sim.Configure([](sim::SimConfig& c) {
        c.maker = "TELVOXAR-5 PWJ";
        c.faults["AT@CMD0"].error = true;
    });
    EXPECT_EQ(Connect_TAScan(s.core, "COM1", retry), -1);
    EXPECT_EQ(s.core.serial.Comm_Id.get(), first);
    EXPECT_EQ(s.core.TA_CmdMode, 1);
}

// A speed the line does not take is passed over without a word and without a command. (A pty
// takes every speed; a line that is gone refuses them all.)
TEST(SpeedSearchTest, SpeedsThatCannotBeSetArePassedOver) {
    UpdaterOnSim s;
    ASSERT_TRUE(s.OpenCom1());
    s.port.sim.HangUp();
    bool retry = false;
    EXPECT_EQ(Connect_TAScan(s.core, "COM1", retry), -3);
    EXPECT_EQ(s.core.connection.Port_Baud, "");
    EXPECT_TRUE(s.toolkit.shown.empty());
    EXPECT_TRUE(s.port.sim.Commands().empty());
}

TEST(SpeedSearchTest, APortThatDoesNotOpenEndsAtOnce) {
    UpdaterOnSim s;
    test::PortLink com2("COM2", "/nonexistent/r5-port");
    s.toolkit.answers = {IDOK};
    bool retry = false;
    EXPECT_EQ(Connect_TAScan(s.core, "COM2", retry), 0);
    EXPECT_TRUE(retry);  // OK on "使用できません": choose another port
    EXPECT_EQ(s.toolkit.shown.size(), 1u);
    EXPECT_EQ(s.core.serial.Port_Name, "");
    EXPECT_TRUE(s.port.sim.Commands().empty());
}

struct WaitCase {
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    std::int64_t minMs;  // busy waits and time-outs on the clock
    std::int64_t maxMs;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class IdentifyWaitTest : public ::testing::TestWithParam<WaitCase> {};

// An adapter that answers "AT" costs 2 s before it is asked; one that does not, 2 + 5 + 7 s of
// waits and the time-outs of its two "AT".
TEST_P(IdentifyWaitTest, WaitsBeforeAsking) {
    UpdaterOnSim s(GetParam().configure);
    ASSERT_TRUE(s.OpenCom1());
    const std::int64_t start = s.port.clock.Now_Ms();
    EXPECT_EQ(Identify_TA(s.core), 0);
    const std::int64_t elapsed = s.port.clock.Now_Ms() - start;
    EXPECT_GE(elapsed, GetParam().minMs);
    EXPECT_LT(elapsed, GetParam().maxMs);
}

INSTANTIATE_TEST_SUITE_P(Identify, IdentifyWaitTest,
                         ::testing::Values(WaitCase{"Answered", {}, 2000, 4000},
                                           WaitCase{"NotAnswered",
                                                    [](sim::SimConfig& c) {
                                                        c.faults["AT"].silent = true;
                                                    },
                                                    2000 + 1000 + 5000 + 1000 + 7000,
                                                    2000 + 1000 + 5000 + 1000 + 7000 + 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace r5
