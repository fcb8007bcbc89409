// The download protocol driven answer by answer over a scripted line: every row of its state
// table, the bounds it keeps, and what the progress window is shown.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/updater/download.h"
#include "core/updater/download_machine.h"
#include "core/updater/program_image.h"
#include "tests/updater/scripted_line.h"
#include "tools/r5sim/sample_image.h"

namespace r5 {
namespace {

using test::RecordingView;
using test::ScriptedLine;
using Transcript = std::vector<std::string>;

// An image of `blocks` blocks, the last one short.
ProgramImage Image(int blocks, bool usb) {
    // With a 4086-byte block, 3 blocks give 3 × 4086 − 100 = 12158 bytes, so the last block holds
    // 3986 bytes and the others are full.
    const std::uint64_t size = blocks * 4086ull - 100;
    ProgramImage image;
    // A failed open is only recorded, not fatal, so the image is still returned and the case goes
    // on to report what the machine did with it.
    EXPECT_TRUE(image.Open(std::make_unique<std::istringstream>(sim::SampleImage(size, usb)), size,
                           usb ? kUsbImageModel : kNormalImageModel));
    return image;
}

// Builds one script by appending the parts in order, so a case can be written as a prefix, a
// repeated middle made by Repeat and the closing kEnd.
Transcript Join(std::initializer_list<Transcript> parts) {
    Transcript out;
    for (const Transcript& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Appends `part` the given number of times; zero times gives an empty transcript.
Transcript Repeat(int times, const Transcript& part) {
    Transcript out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The outcome of one download: the line keeps its own transcript, wait time-outs and deadlines,
// the view keeps what was shown, and `result` and `code` come from the run and the machine.
struct Run {
    ScriptedLine line;
    RecordingView view;
    int result = 0;
    std::string code;
};

// Answers each wait with the "< " entries of `script`, in order.
std::unique_ptr<Run> Drive(int blocks, bool usb, const Transcript& script) {
    auto run = std::make_unique<Run>();
    for (const std::string& entry : script) {
        // Only answers are fed to the line; "> " entries are what the machine is expected to
        // write, checked later against the line's transcript. "< -" becomes an empty answer, which
        // the cases treat as silence.
        if (entry.rfind("< ", 0) == 0)
            run->line.answers.push_back(entry == "< -" ? "" : entry.substr(2));
    }
    ProgramImage image = Image(blocks, usb);
    DownloadMachine machine(image, usb);
    // The machine's code is read after the run because it is set only when a bound is reached; the
    // cases expect it empty for every run that ends with 0 or −1.
    run->result = Run_Download(machine, run->line, run->view);
    run->code = machine.Code();
    return run;
}

struct ProtocolCase {
    const char* name;
    int blocks;
    bool usb;
    Transcript transcript;
    int result;
    const char* code;
};

// Lets the test framework print a failing case by its name instead of dumping the struct.
void PrintTo(const ProtocolCase& c, std::ostream* os) {
    *os << c.name;
}

class ProtocolTest : public ::testing::TestWithParam<ProtocolCase> {};

TEST_P(ProtocolTest, FollowsTheStateTable) {
    const ProtocolCase& c = GetParam();
    auto run = Drive(c.blocks, c.usb, c.transcript);
    // The whole transcript must match, so a missing, extra or reordered write, or a run that stops
    // before the script's last answer, fails here.
    EXPECT_EQ(run->line.transcript, c.transcript);
    EXPECT_EQ(run->result, c.result);
    EXPECT_EQ(run->code, c.code);
}

// End of transmission acknowledged; every run that ends with 0 after a full block sequence closes
// with it.
const Transcript kEnd = {"> EOT", "< ACK"};

// The cases expect blocks sent from the highest number down to B0, with HDR first for a USB image;
// 0 for success, −1 for an ERROR or an unanswered start, and −2 with a code when a bound is
// reached. For example, two NAKs to one block give "0100", two silent enquiries give "0200", and
// three refused or silent headers give "0300". A start is sent at most 16 times, the first plus 15
// resends.
const ProtocolCase kCases[] = {
    {"ThreeBlocks",
     3,
     false,
     {"> FWDL", "< OK", "> B2", "< ACK", "> B1", "< ACK", "> B0", "< ACK", "> EOT", "< ACK"},
     0,
     ""},
    {"UsbHeaderFirst", 2, true,
     Join({{"> FWDL", "< OK", "> HDR", "< ACK", "> B1", "< ACK", "> B0", "< ACK"}, kEnd}), 0, ""},
    {"OkOutsideStartChangesNothing",
     1,
     false,
     {"> FWDL", "< OK", "> B0", "< OK", "< ACK", "> EOT", "< OK", "< ACK"},
     0,
     ""},
    {"AckAtStartChangesNothing", 1, false,
     Join({{"> FWDL", "< ACK", "< OK", "> B0", "< ACK"}, kEnd}), 0, ""},
    {"AckToEveryStartStillEndsTheRun", 1, false,
     Join({{"> FWDL"}, Repeat(15, {"< ACK", "< -", "> FWDL"}), {"< ACK", "< -"}}), -1, ""},
    {"AckAmongHeaderRefusalsStillReachesTheLimit", 1, true,
     Join({{"> FWDL"},
           Repeat(2, {"< OK", "> HDR", "< NAK", "> FWDL", "< ACK"}),
           {"< OK", "> HDR", "< NAK"}}),
     -2, "0300"},
    {"AckAmongHeaderSilencesStillReachesTheLimit", 1, true,
     Join({{"> FWDL"},
           Repeat(2, {"< OK", "> HDR", "< -", "> FWDL", "< ACK"}),
           {"< OK", "> HDR", "< -"}}),
     -2, "0300"},
    {"OtherLinesChangeNothing",
     1,
     false,
     {"> FWDL", "< VAL", "< OK", "> B0", "< GARBAGE", "< ACK", "> EOT", "< ACKNOWLEDGED", "< ACK"},
     0,
     ""},
    {"ErrorToStart", 1, false, {"> FWDL", "< ERROR"}, -1, ""},
    {"ErrorToHeader", 1, true, {"> FWDL", "< OK", "> HDR", "< ERROR"}, -1, ""},
    {"ErrorToData", 2, false, {"> FWDL", "< OK", "> B1", "< ERROR"}, -1, ""},
    {"ErrorToEnquiry", 1, false, {"> FWDL", "< OK", "> B0", "< -", "> ENQ", "< ERROR"}, -1, ""},
    {"ErrorToEnd", 1, false, {"> FWDL", "< OK", "> B0", "< ACK", "> EOT", "< ERROR"}, -1, ""},
    {"StartUnansweredSixteenTimes", 1, false,
     Join({{"> FWDL"}, Repeat(15, {"< -", "> FWDL"}), {"< -"}}), -1, ""},
    {"StartAnsweredAtTheLastTry", 1, false,
     Join({{"> FWDL"}, Repeat(15, {"< -", "> FWDL"}), {"< OK", "> B0", "< ACK"}, kEnd}), 0, ""},
    {"HeaderRefusedThreeTimes", 1, true,
     Join(
         {{"> FWDL"}, Repeat(2, {"< OK", "> HDR", "< NAK", "> FWDL"}), {"< OK", "> HDR", "< NAK"}}),
     -2, "0300"},
    {"HeaderUnansweredThreeTimes", 1, true,
     Join({{"> FWDL"}, Repeat(2, {"< OK", "> HDR", "< -", "> FWDL"}), {"< OK", "> HDR", "< -"}}),
     -2, "0300"},
    {"HeaderRefusalsAndSilencesCountApart", 1, true,
     Join({{"> FWDL"},
           Repeat(2, {"< OK", "> HDR", "< NAK", "> FWDL", "< OK", "> HDR", "< -", "> FWDL"}),
           {"< OK", "> HDR", "< ACK", "> B0", "< ACK"},
           kEnd}),
     0, ""},
    {"DataRefusedOnce", 1, false,
     Join({{"> FWDL", "< OK", "> B0", "< NAK", "> B0", "< ACK"}, kEnd}), 0, ""},
    {"DataRefusedTwice",
     1,
     false,
     {"> FWDL", "< OK", "> B0", "< NAK", "> B0", "< NAK"},
     -2,
     "0100"},
    {"AckClearsTheRefusals", 2, false,
     Join({{"> FWDL", "< OK", "> B1", "< NAK", "> B1", "< ACK", "> B0", "< NAK", "> B0", "< ACK"},
           kEnd}),
     0, ""},
    {"NakOutsideHeaderAndDataChangesNothing",
     1,
     false,
     {"> FWDL", "< NAK", "< OK", "> B0", "< -", "> ENQ", "< NAK", "< ACK", "> B0", "< ACK", "> EOT",
      "< NAK", "< ACK"},
     0,
     ""},
    {"SilenceAsksWithEnqAndItsAckBringsTheBlockAgain", 2, false,
     Join({{"> FWDL", "< OK", "> B1", "< -", "> ENQ", "< ACK", "> B1", "< ACK", "> B0", "< ACK"},
           kEnd}),
     0, ""},
    {"EnquiryUnansweredTwice",
     1,
     false,
     {"> FWDL", "< OK", "> B0", "< -", "> ENQ", "< -", "> ENQ", "< -"},
     -2,
     "0200"},
    {"EndUnansweredTwiceCountsAsDone",
     1,
     false,
     {"> FWDL", "< OK", "> B0", "< ACK", "> EOT", "< -", "> EOT", "< -"},
     0,
     ""},
    {"EndAnsweredAtTheSecondTry",
     1,
     false,
     {"> FWDL", "< OK", "> B0", "< ACK", "> EOT", "< -", "> EOT", "< ACK"},
     0,
     ""},
    {"StartOkClearsTheRetries",
     1,
     false,
     {"> FWDL", "< -", "> FWDL", "< OK", "> B0", "< -", "> ENQ", "< -", "> ENQ", "< -"},
     -2,
     "0200"},
    {"SameBlockBroughtAgainSixteenTimesAtMost", 2, false,
     Join({{"> FWDL", "< OK", "> B1"},
           Repeat(16, {"< -", "> ENQ", "< ACK", "> B1"}),
           {"< -", "> ENQ", "< ACK"}}),
     -2, "0200"},
    {"AnotherBlockMayBeBroughtAgain", 2, false,
     Join({{"> FWDL", "< OK", "> B1"},
           Repeat(16, {"< -", "> ENQ", "< ACK", "> B1"}),
           {"< ACK", "> B0", "< -", "> ENQ", "< ACK", "> B0", "< ACK"},
           kEnd}),
     0, ""},
};

// Each case's name becomes its test name, so the names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Download, ProtocolTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProtocolTest, EachWaitHasTheTimeOutOfWhatWasSent) {
    auto run = Drive(1, true,
                     Join({{"> FWDL", "< OK", "> HDR", "< ACK", "> B0", "< -", "> ENQ", "< ACK",
                            "> B0", "< ACK"},
                           kEnd}));
    // One time-out per wait, by what was just written: 30 after FWDL and HDR, 5 after each block
    // and EOT, 3 after ENQ.
    EXPECT_EQ(run->line.waitTimeouts, (std::vector<int>{30, 30, 5, 3, 5, 5}));
}

// Other lines do not move the deadline, so a talkative line cannot hold the download.
TEST(ProtocolTest, OtherLinesKeepTheDeadline) {
    auto run = Drive(1, false,
                     Join({{"> FWDL", "< OK", "> B0", "< GARBAGE", "< OK", "< -", "> ENQ", "< ACK",
                            "> B0", "< ACK"},
                           kEnd}));
    // d[0] is the wait after FWDL, d[1] the wait after B0, and d[2] and d[3] the waits resumed
    // after GARBAGE and the stray OK.
    const std::vector<std::int64_t>& d = run->line.deadlines;
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[2], d[1]);
    EXPECT_EQ(d[3], d[1]);
    // The deadline is the time of the write plus that packet's 5-second time-out.
    EXPECT_EQ(d[1], 10 + 5000);  // B0 written after the OK that took 10 ms
}

TEST(ProtocolTest, ThePercentageFollowsEachNewBlock) {
    auto run = Drive(3, false,
                     Join({{"> FWDL", "< OK", "> B2", "< NAK", "> B2", "< ACK", "> B1", "< -",
                            "> ENQ", "< ACK", "> B1", "< ACK", "> B0", "< ACK"},
                           kEnd}));
    // A percentage is shown only the first time a block is written, so resending B2 after the NAK
    // and B1 after the enquiry adds none. Fractions are cut, not rounded: 1/3 shows 33 and 2/3
    // shows 66.
    EXPECT_EQ(run->view.percents,
              (std::vector<std::string>{"３３％終了", "６６％終了", "１００％終了"}));
    // No estimate is shown, because fewer than eight blocks are acknowledged.
    EXPECT_TRUE(run->view.remainings.empty());
}

TEST(ProtocolTest, APacketNotWrittenShowsNoPercentage) {
    ScriptedLine line;
    // Every write fails, yet the three answers still complete the run with 0.
    line.writesFail = true;
    line.answers = {"OK", "ACK", "ACK"};
    RecordingView view;
    ProgramImage image = Image(1, false);
    DownloadMachine machine(image, false);
    EXPECT_EQ(Run_Download(machine, line, view), 0);
    // The percentage is shown only after a packet is actually written.
    EXPECT_TRUE(view.percents.empty());
}

// Every eighth acknowledgement: the average time per block times the blocks left.
TEST(ProtocolTest, TheRemainingTimeIsEstimatedEveryEightBlocks) {
    ScriptedLine line;
    // Each answer takes 1.5 s of the line's clock, so the average per block is 1.5 s.
    line.answerMs = 1500;
    line.answers = {"OK"};
    // 18 acknowledgements: one for each of the 17 blocks and one for EOT.
    line.answers.insert(line.answers.end(), 18, "ACK");
    RecordingView view;
    ProgramImage image = Image(17, false);
    DownloadMachine machine(image, false);
    EXPECT_EQ(Run_Download(machine, line, view), 0);
    // After 8 blocks 9 are left (13.5 s), after 16 one (1.5 s).
    EXPECT_EQ(view.remainings, (std::vector<std::string>{"あと約１４秒", "あと約２秒"}));
    // Each of the 17 blocks still shows its own percentage, alongside the two estimates.
    EXPECT_EQ(view.percents.size(), 17u);
    EXPECT_EQ(view.percents[16], "１００％終了");
}

}  // namespace
}  // namespace r5
