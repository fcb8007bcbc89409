// Download_Program end to end: the real download over a pty against the simulated adapter, which
// writes what it received to a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/updater/download.h"
#include "core/updater/model_type.h"
#include "core/updater/program_image.h"
#include "core/updater/speed_search.h"
#include "tests/support/held_answer.h"
#include "tests/support/temp_dir.h"
#include "tests/updater/scripted_line.h"
#include "tests/updater/updater_fixture.h"
#include "tools/r5sim/sample_image.h"

namespace r5 {
namespace {

namespace fs = std::filesystem;
using Commands = std::vector<std::string>;
using sim::FrameToken;

// The updater over the simulator on COM1 at 9600 bit/s, with a sample image chosen.
struct DownloadOnSim {
    // The caller's configure is applied when s is built. imageFile is set afterwards, so the
    // simulator writes what it received into this test's folder.
    DownloadOnSim(std::uint64_t size, bool usb,
                  const std::function<void(sim::SimConfig&)>& configure = {})
        : s(configure) {
        s.port.sim.Configure([&](sim::SimConfig& c) { c.download.imageFile = received.string(); });
        // EXPECT rather than ASSERT, because a constructor cannot return early. A failed write
        // still fails the test.
        EXPECT_TRUE(sim::WriteSampleImage(image.string(), size, usb));
        s.core.Image_Path = image.string();
        // The model must match the sample written. A file of the other model is refused
        // (ReplacedByTheOtherModel).
        s.core.Image_Model = usb ? kUsbImageModel : kNormalImageModel;
    }

    int Run() { return Download_Program(s.core, code, view); }

    // s comes first, so image and received, which use its winDir, are built after it.
    test::UpdaterOnSim s;
    fs::path image = s.port.winDir / "NEW.BIN";
    fs::path received = s.port.winDir / "received.bin";
    // Passed to Download_Program, which may write a result code into it. FaultTest presets it to
    // "none".
    std::string code;
    test::RecordingView view;
};

struct WholeCase {
    const char* name;
    std::uint64_t size;
    bool usb;
    Commands commands;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeImageTest : public ::testing::TestWithParam<WholeCase> {};

// Checks the exact frames sent, a byte-for-byte copy, the USB header, a final 100 % progress text,
// and that busy state and pointer are back to normal.
TEST_P(WholeImageTest, ArrivesByteForByte) {
    const WholeCase& c = GetParam();
    DownloadOnSim d(c.size, c.usb);
    ASSERT_TRUE(d.s.OpenCom1());
    EXPECT_EQ(d.Run(), 0);
    EXPECT_EQ(d.s.port.sim.Commands(), c.commands);
    EXPECT_EQ(test::ReadBytes(d.received), test::ReadBytes(d.image));
    EXPECT_EQ(d.s.port.sim.ReceivedHeader(), c.usb ? "0002" : "");
    ASSERT_FALSE(d.view.percents.empty());
    EXPECT_EQ(d.view.percents.back(), "１００％終了");
    EXPECT_EQ(d.s.core.Busy_Flag(), 0);
    EXPECT_EQ(d.s.toolkit.MousePointer(), POINTER_DEFAULT);
}

// Blocks count down to 0 and carry at most 4086 bytes. 10,000 = 4086 + 4086 + 1828 gives blocks 2,
// 1 and 0. USB images first send a 4-byte frame numbered 65535. 32,689 = 8 × 4086 + 1 gives nine
// blocks, and block 0 holds one byte.
INSTANTIATE_TEST_SUITE_P(
    Download, WholeImageTest,
    ::testing::Values(
        WholeCase{
            "ThreeBlocks",
            10'000,
            false,
            {"AT@FWDL", FrameToken(2, 4086), FrameToken(1, 4086), FrameToken(0, 1828), "<EOT>"}},
        WholeCase{"Usb",
                  10'000,
                  true,
                  {"AT@FWDL", FrameToken(65535, 4), FrameToken(2, 4086), FrameToken(1, 4086),
                   FrameToken(0, 1828), "<EOT>"}},
        WholeCase{"OneFullBlock", 4086, false, {"AT@FWDL", FrameToken(0, 4086), "<EOT>"}},
        WholeCase{"TwoChunks",
                  32'689,
                  false,
                  {"AT@FWDL", FrameToken(8, 4086), FrameToken(7, 4086), FrameToken(6, 4086),
                   FrameToken(5, 4086), FrameToken(4, 4086), FrameToken(3, 4086),
                   FrameToken(2, 4086), FrameToken(1, 4086), FrameToken(0, 1), "<EOT>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// result is Download_Program's return value. code is what the run leaves in the code string.
// commands are the frames the simulator records.
struct FaultCase {
    const char* name;
    bool usb;
    std::function<void(sim::SimConfig&)> configure;
    int result;
    const char* code;
    Commands commands;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsHandledByTheProtocol) {
    const FaultCase& c = GetParam();
    DownloadOnSim d(6000, c.usb, c.configure);
    ASSERT_TRUE(d.s.OpenCom1());
    d.code = "none";
    // The received file is compared only on success, since a failed run may leave it partial.
    EXPECT_EQ(d.Run(), c.result);
    EXPECT_EQ(d.code, c.code);
    EXPECT_EQ(d.s.port.sim.Commands(), c.commands);
    if (c.result == 0) {
        EXPECT_EQ(test::ReadBytes(d.received), test::ReadBytes(d.image));
    }
}

// 6000 bytes make two blocks: 4086 in block 1 and 1914 in block 0.
const std::string kB1 = FrameToken(1, 4086);
const std::string kB0 = FrameToken(0, 6000 - 4086);

// Per the expected frames: a NAK makes the same block go again; silence brings <ENQ> and then the
// block again; garbage before a real ACK is passed over; an unanswered <EOT> is repeated. An ERROR
// ends the run with -1 and leaves code untouched, and repeated refusals end it with -2 and a code.
INSTANTIATE_TEST_SUITE_P(
    Download, FaultTest,
    ::testing::Values(FaultCase{"NakOnceThenAck",
                                false,
                                [](sim::SimConfig& c) { c.download.blockFaults[1].nak = true; },
                                0,
                                "none",
                                {"AT@FWDL", kB1, kB1, kB0, "<EOT>"}},
                      FaultCase{"SilenceThenEnq",
                                false,
                                [](sim::SimConfig& c) { c.download.blockFaults[0].silent = true; },
                                0,
                                "none",
                                {"AT@FWDL", kB1, kB0, "<ENQ>", kB0, "<EOT>"}},
                      FaultCase{
                          "GarbageBeforeTheAck",
                          false,
                          [](sim::SimConfig& c) { c.download.blockFaults[1].garbage = "GARBAGE"; },
                          0,
                          "none",
                          {"AT@FWDL", kB1, kB0, "<EOT>"}},
                      FaultCase{"GarbageInsteadOfTheAck",
                                false,
                                [](sim::SimConfig& c) {
                                    // Garbage with no answer behind it is treated like silence:
                                    // <ENQ>, then block 1 once more.
                                    c.download.blockFaults[1].garbage = "GARBAGE";
                                    c.download.blockFaults[1].silent = true;
                                },
                                0,
                                "none",
                                {"AT@FWDL", kB1, "<ENQ>", kB1, kB0, "<EOT>"}},
                      FaultCase{"EotUnansweredTwice",
                                false,
                                [](sim::SimConfig& c) { c.download.eotUnanswered = 2; },
                                0,
                                "none",
                                {"AT@FWDL", kB1, kB0, "<EOT>", "<EOT>"}},
                      FaultCase{"ErrorToABlock",
                                false,
                                [](sim::SimConfig& c) { c.download.blockFaults[0].error = true; },
                                -1,
                                "none",
                                {"AT@FWDL", kB1, kB0}},
                      FaultCase{"ErrorToTheStart",
                                false,
                                [](sim::SimConfig& c) { c.faults["AT@FWDL"].error = true; },
                                -1,
                                "none",
                                {"AT@FWDL"}},
                      FaultCase{"BlockRefusedTwice",
                                false,
                                [](sim::SimConfig& c) {
                                    // Two refusals of block 1 end the run with -2 and code "0100",
                                    // with no third try.
                                    c.download.blockFaults[1].nak = true;
                                    c.download.blockFaults[1].times = 2;
                                },
                                -2,
                                "0100",
                                {"AT@FWDL", kB1, kB1}},
                      FaultCase{"HeaderRefusedThreeTimes",
                                true,
                                [](sim::SimConfig& c) {
                                    // The header frame (0xFFFF) is refused on every try listed.
                                    // Each try starts over from AT@FWDL, and after the third the
                                    // run ends with -2 and code "0300".
                                    c.download.blockFaults[0xFFFF].nak = true;
                                    c.download.blockFaults[0xFFFF].times = -1;
                                },
                                -2,
                                "0300",
                                {"AT@FWDL", FrameToken(65535, 4), "AT@FWDL", FrameToken(65535, 4),
                                 "AT@FWDL", FrameToken(65535, 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    std::function<void(const fs::path& image)> change;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedFileTest : public ::testing::TestWithParam<FileCase> {};

// The file is checked before the adapter is told anything: it is never left in download mode by
// a file error.
TEST_P(ChangedFileTest, IsRefusedBeforeAnythingIsSent) {
    // The file is changed after the port opens but before Run. The run gives -3, with not a byte
    // received and no progress shown.
    DownloadOnSim d(10'000, false);
    ASSERT_TRUE(d.s.OpenCom1());
    GetParam().change(d.image);
    EXPECT_EQ(d.Run(), -3);
    EXPECT_EQ(d.s.port.sim.BytesReceived(), 0u);
    EXPECT_TRUE(d.view.percents.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Download, ChangedFileTest,
    ::testing::Values(
        FileCase{"ShrankBelowItsModel", [](const fs::path& f) { fs::resize_file(f, 5); }},
        FileCase{"Emptied", [](const fs::path& f) { fs::resize_file(f, 0); }},
        FileCase{"Removed", [](const fs::path& f) { fs::remove(f); }},
        FileCase{"ReplacedByTheOtherModel",
                 [](const fs::path& f) { sim::WriteSampleImage(f.string(), 10'000, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that shrinks during the transfer is never reported as sent: no end message goes out.
TEST(DownloadTest, AFileThatShrinksOnTheWayFailsWithoutTheEnd) {
    // 9 × 4086 = 36,774, so blocks 9 to 1 are full and block 0 holds 3226.
    DownloadOnSim d(40'000, false);  // ten blocks: blocks 1 and 0 come from a second chunk
    ASSERT_TRUE(d.s.OpenCom1());
    // The file shrinks while the first block waits for its answer.
    d.s.port.sim.HoldAnswer(FrameToken(9, 4086));
    // WhileHeld shrinks the file to 100 bytes once, inside that wait, and then lets the answer go.
    d.s.toolkit.onEvents = test::WhileHeld(d.s.port.sim, [&] { fs::resize_file(d.image, 100); });
    EXPECT_EQ(d.Run(), -3);
    const Commands sent = d.s.port.sim.Commands();
    // AT@FWDL plus blocks 9 to 2 (eight frames) make nine. The shrink shows only when blocks 1 and
    // 0 are read, and no <EOT> follows.
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent.back(), FrameToken(2, 4086));
    // The failure still clears the busy state.
    EXPECT_EQ(d.s.core.Busy_Flag(), 0);
}

// The progress window's timer keeps running while the download waits for the adapter.
TEST(DownloadTest, EventsAreServedWhileWaiting) {
    // Silence on block 1 means a wait that only a time-out ends, so the hook gets calls from
    // inside the download's waits.
    DownloadOnSim d(10'000, false,
                    [](sim::SimConfig& c) { c.download.blockFaults[1].silent = true; });
    ASSERT_TRUE(d.s.OpenCom1());
    int events = 0;
    d.s.toolkit.onEvents = [&] { ++events; };
    EXPECT_EQ(d.Run(), 0);
    EXPECT_GT(events, 0);
}

// After the end the adapter restarts and answers with its new program.
TEST(DownloadTest, TheAdapterComesBackWithItsNewVersion) {
    DownloadOnSim d(6000, false, [](sim::SimConfig& c) {
        c.version = "1.05";
        c.download.newVersion = "2.21";
    });
    ASSERT_TRUE(d.s.OpenCom1());
    ASSERT_EQ(d.Run(), 0);
    std::string ver;
    // Read_FWVersion also sets FW_Major and FW_Minor, from which Get_ModelType gives 2 for the new
    // version.
    ASSERT_TRUE(Read_FWVersion(d.s.core, ver));
    EXPECT_EQ(ver, "2.21");
    EXPECT_EQ(Get_ModelType(d.s.core.FW_Major, d.s.core.FW_Minor), 2);
}

// The new program starts from its factory values, with the functions and Ronda numbers it was
// given: a full read after it shows nothing of the old settings.
TEST(DownloadTest, TheAdapterRestartsAsANewProgram) {
    DownloadOnSim d(6000, false, [](sim::SimConfig& c) {
        c.version = "2.21";
        c.programType = 2;
        c.download.newVersion = "3.00";
        c.download.newProgramType = 0;
        c.download.newRondaCount = 3;
    });
    // The old program holds a stored Ronda count of 2, so the test can show that the restart drops
    // it.
    d.s.port.sim.WithSettings([](sim::AdapterSettings& a) {
        a.rondaCount = 2;
        sim::StoreInMemory(a);
    });
    ASSERT_TRUE(d.s.OpenCom1());
    ASSERT_EQ(d.Run(), 0);
    const sim::AdapterSettings factory = sim::FactorySettings();
    // Options and numbers are the factory values, and Ronda is off. The count is the 3 given to
    // the new program, and no stored copy remains.
    d.s.port.sim.WithSettings([&](sim::AdapterSettings& a) {
        EXPECT_EQ(a.options, factory.options);
        EXPECT_EQ(a.addrNumber, factory.addrNumber);
        EXPECT_EQ(a.shortDialNumber, factory.shortDialNumber);
        EXPECT_EQ(a.rondaOn, false);
        EXPECT_EQ(a.rondaCount, 3);
        EXPECT_EQ(a.stored, nullptr);
    });
    // For each command, the last line the restarted adapter answers with.
    const struct {
        const char* cmd;
        const char* last;
    } answers[] = {{"AT$M2=1", "OK"}, {"ATP30=1", "ERROR"}, {"AT*PN3=0311", "OK"}};
    RespBuf& resp = d.s.core.Resp_Buf();
    for (const auto& a : answers) {
        // Send_Cmd returns the number of lines written to resp, so resp[n - 1] is the final result
        // line.
        const int n = d.s.core.Send_Cmd(a.cmd, 1, resp, 20);
        EXPECT_EQ(resp[n - 1], a.last) << a.cmd;
    }
}

// A program without the number-distinction service refuses the Ronda count query.
TEST(DownloadTest, TheNewProgramMayLackTheNumberService) {
    DownloadOnSim d(6000, false, [](sim::SimConfig& c) { c.download.newRondaCount = 0; });
    ASSERT_TRUE(d.s.OpenCom1());
    ASSERT_EQ(d.Run(), 0);
    RespBuf& resp = d.s.core.Resp_Buf();
    // A count of 0 has the new program answer this query with a single ERROR line.
    const int n = d.s.core.Send_Cmd("AT*P?", 10, resp, 20);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(resp[0], "ERROR");
}

TEST(DownloadTest, TheAdapterIsSilentWhileItRestarts) {
    // A ten-minute restart, so the version read right after the run gets no answer.
    DownloadOnSim d(6000, false, [](sim::SimConfig& c) { c.download.restartMs = 600'000; });
    ASSERT_TRUE(d.s.OpenCom1());
    ASSERT_EQ(d.Run(), 0);
    std::string ver;
    EXPECT_FALSE(Read_FWVersion(d.s.core, ver));
}

// The whole way: the fastest speed found, then the image sent at it.
TEST(DownloadTest, SendsAtTheSpeedFound) {
    // The simulator answers only at 128000 bit/s, so the scan must settle on that speed before the
    // download uses it.
    DownloadOnSim d(10'000, false, [](sim::SimConfig& c) { c.answerSpeeds = {128000}; });
    bool retry = false;
    ASSERT_EQ(Connect_TAScan(d.s.core, "COM1", retry), -1);
    ASSERT_EQ(d.s.core.connection.Port_Baud, "128000");
    EXPECT_EQ(d.Run(), 0);
    EXPECT_EQ(test::ReadBytes(d.received), test::ReadBytes(d.image));
}

// "再実行" after a failure starts the whole transfer again.
TEST(DownloadTest, ARunAfterAFailureStartsOver) {
    // Two NAKs to block 0 make the first run fail with -2.
    DownloadOnSim d(6000, false, [](sim::SimConfig& c) {
        c.download.blockFaults[0].nak = true;
        c.download.blockFaults[0].times = 2;
    });
    ASSERT_TRUE(d.s.OpenCom1());
    ASSERT_EQ(d.Run(), -2);
    // Clearing the record shows that the rerun sends everything again from AT@FWDL, block 1
    // included, and completes.
    d.s.port.sim.ClearCommands();
    EXPECT_EQ(d.Run(), 0);
    EXPECT_EQ(d.s.port.sim.Commands(), (Commands{"AT@FWDL", kB1, kB0, "<EOT>"}));
    EXPECT_EQ(test::ReadBytes(d.received), test::ReadBytes(d.image));
}

}  // namespace
}  // namespace r5
