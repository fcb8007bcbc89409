// The download's line operations end to end: one answer per wait, recognised as the download
// needs, over the real serial line against the simulated adapter.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/serial/exchange.h"
#include "core/updater/download_line.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

using test::UpdaterOnSim;

struct LineCase {
    const char* name;
    std::vector<std::string> lines;  // the adapter's answer to "ATX", each line after CR LF
    std::vector<std::string> answers;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AnswerTest, GivesOneAnswerPerWait) {
    const LineCase& c = GetParam();
    UpdaterOnSim s([&](sim::SimConfig& cfg) { cfg.faults["ATX"].lines = c.lines; });
    ASSERT_TRUE(s.OpenCom1());
    DownloadLine line(s.core.serial, s.core.exchange);
    ASSERT_TRUE(line.Send_Data("ATX\r", 5));
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
        answers.push_back(line.Wait_DLResponse("ATX\r", 5, line.Now_Ms() + 5000));
    }
    EXPECT_EQ(answers, c.answers);
}

INSTANTIATE_TEST_SUITE_P(
    DownloadLine, AnswerTest,
    ::testing::Values(
        LineCase{"Acknowledgements", {"\x06", "\x15"}, {"ACK", "NAK"}},
        LineCase{"ResultCodes", {"OK", "0", "ERROR", "4"}, {"OK", "OK", "ERROR", "ERROR"}},
        // V.25bis and PAD answers end nothing here: they are lines like any other.
        LineCase{"OtherLinesAsReceived",
                 {"VAL", "ACKNOWLEDGED", "GARBAGE"},
                 {"VAL", "ACKNOWLEDGED", "GARBAGE"}},
        LineCase{"EmptyLinesAndTheEchoArePassedOver", {"", "ATX", "", "\x06"}, {"ACK"}},
        LineCase{"NothingMoreIsAnEmptyLine", {"\x06"}, {"ACK", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line error ends a short wait at once, and is ridden out by the 30-second ones.
TEST(DownloadLineTest, LineErrorsEndOnlyTheShortWaits) {
    for (int timeoutSec : {5, 3, 30}) {
        UpdaterOnSim s;
        s.core.Setting_Table.Set_Setting("DEBUG", "COMMERRORMSG", "Y");
        ASSERT_TRUE(s.OpenCom1());
        s.port.sim.HangUp();
        DownloadLine line(s.core.serial, s.core.exchange);
        const std::int64_t deadline = line.Now_Ms() + timeoutSec * 1000;
        EXPECT_EQ(line.Wait_DLResponse("", timeoutSec, deadline), "");
        if (timeoutSec == 30) {
            EXPECT_GT(line.Now_Ms(), deadline);
            EXPECT_TRUE(s.toolkit.shown.empty());
        } else {
            EXPECT_LT(line.Now_Ms(), deadline);
            // Shown in the diagnostic mode only.
            ASSERT_EQ(s.toolkit.shown.size(), 1u);
            EXPECT_EQ(s.toolkit.shown[0].text.rfind("WINAPI関数(GetCommError)", 0), 0u);
        }
    }
}

// From the write to the end of the following wait the program is busy, with the hourglass.
TEST(DownloadLineTest, BusyFromTheWriteToTheEndOfTheWait) {
    UpdaterOnSim s([](sim::SimConfig& c) { c.faults["ATX"].lines = {"\x06"}; });
    ASSERT_TRUE(s.OpenCom1());
    DownloadLine line(s.core.serial, s.core.exchange);
    ASSERT_TRUE(line.Send_Data("ATX\r", 5));
    EXPECT_EQ(s.core.Busy_Flag(), -1);
    EXPECT_EQ(s.toolkit.MousePointer(), POINTER_HOURGLASS);
    // A handler run meanwhile cannot start an exchange.
    RespBuf resp;
    EXPECT_EQ(s.core.Send_Cmd("ATI3", 1, resp, 0), Exchange::kRefused);
    EXPECT_EQ(line.Wait_DLResponse("ATX\r", 5, line.Now_Ms() + 5000), "ACK");
    EXPECT_EQ(s.core.Busy_Flag(), 0);
    EXPECT_EQ(s.toolkit.MousePointer(), POINTER_DEFAULT);
}

// What arrived before a write is not taken as the answer to it.
TEST(DownloadLineTest, AWriteDropsWhatCameBefore) {
    UpdaterOnSim s([](sim::SimConfig& c) {
        c.faults["ATX"].lines = {"\x15"};
        c.faults["ATY"].silent = true;
    });
    ASSERT_TRUE(s.OpenCom1());
    DownloadLine line(s.core.serial, s.core.exchange);
    ASSERT_TRUE(line.Send_Data("ATX\r", 5));
    ASSERT_TRUE(test::WaitForReceived(*s.core.serial.Comm_Id));  // the NAK has come
    ASSERT_TRUE(line.Send_Data("ATY\r", 5));
    EXPECT_EQ(line.Wait_DLResponse("ATY\r", 5, line.Now_Ms() + 5000), "");
}

TEST(DownloadLineTest, WithoutAnOpenPortNothingIsWritten) {
    UpdaterOnSim s;
    DownloadLine line(s.core.serial, s.core.exchange);
    EXPECT_FALSE(line.Send_Data("ATX\r", 5));
    EXPECT_EQ(s.core.Busy_Flag(), 0);
    EXPECT_TRUE(s.toolkit.pointerHistory.empty());
}

}  // namespace
}  // namespace r5
