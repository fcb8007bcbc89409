// Send_Cmd end to end: the real exchange over a pty against the simulated adapter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/text_codec.h"
#include "tests/support/held_answer.h"
#include "tests/support/sim_fixture.h"

namespace r5 {
namespace {

using test::SerialStack;

// Checks Send_Cmd over a real pty against the simulated adapter: which answer lines it stores in
// the shared Resp_Buf, when it stops reading, how often it writes and how long it waits. The
// second Send_Cmd argument is a time-out in seconds; the last one is the highest row that may be
// filled. After every exchange Busy_Flag is back at 0 and the mouse pointer is put back. Lines and
// Numbered build the expected vectors, AnswerCase rows feed one parameterized test, and the single
// tests cover encoding, silence, write failures, hang-ups, a nested call and the simulator's
// answer hold. A nested call is refused, not run.
std::vector<std::string> Lines(const RespBuf& resp, int n) {
    return std::vector<std::string>(resp.begin(), resp.begin() + n);
}

// Returns "LINE1" up to "LINE<count>"; zero or less gives an empty vector.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("LINE" + std::to_string(i));
    return lines;
}

struct AnswerCase {
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    std::string cmd;
    // Highest Resp_Buf row Send_Cmd may fill; 0 stores only the first answer line.
    int maxIdx;
    // The stored rows, compared against the first n rows of Resp_Buf where n is Send_Cmd's return.
    std::vector<std::string> expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, StoresTheAnswerLines) {
    const AnswerCase& c = GetParam();
    SerialStack s(c.configure);
    ASSERT_TRUE(s.OpenCom1());
    // The time-out is 1 s; the return is the number of rows filled.
    int n = s.exchange.Send_Cmd(c.cmd, 1, s.exchange.Resp_Buf, c.maxIdx);
    EXPECT_EQ(Lines(s.exchange.Resp_Buf, n), c.expected);
    EXPECT_EQ(s.exchange.Busy_Flag, 0);
    // The pointer turns to the hourglass for the exchange and goes back to the default it had
    // before.
    EXPECT_EQ(s.toolkit.pointerHistory, (std::vector<int>{POINTER_HOURGLASS, POINTER_DEFAULT}));
    EXPECT_TRUE(s.toolkit.shown.empty());
}

// Each row gives name, configure, command, maxIdx and expected rows.
const AnswerCase kAnswers[] = {
    {"Plain", {}, "ATI3", 20, {"3.00", "OK"}},
    {"EchoIsNotStored", [](sim::SimConfig& c) { c.echo = true; }, "ATI3", 20, {"3.00", "OK"}},
    {"NumericOk", [](sim::SimConfig& c) { c.numeric = true; }, "ATI3", 20, {"3.00", "OK"}},
    {"NumericError",
     [](sim::SimConfig& c) {
         c.numeric = true;
         // In numeric mode the adapter's numeric result code comes back as "ERROR", just as "OK"
         // does in the row before.
         c.faults["AT$A1=9"].error = true;
     },
     "AT$A1=9",
     20,
     {"ERROR"}},
    {"Val", [](sim::SimConfig& c) { c.cmdMode = "VAL"; }, "AT@CMD0", 20, {"VAL"}},
    {"PadLineThenAcknowledged",
     [](sim::SimConfig& c) {
         c.cmdMode = "ACKNOWLEDGED";
         c.padLine = "PAD";
     },
     "AT@CMD0",
     20,
     {"PAD", "ACKNOWLEDGED"}},
    {"FirstLineOnly", {}, "ATI10", 0, {"R-5"}},
    {"QuietFirstLineOnly", [](sim::SimConfig& c) { c.quiet = true; }, "ATI10", 0, {"R-5"}},
    {"LongAnswerCutAt21", [](sim::SimConfig& c) { c.faults["AT$A0"].lines = Numbered(25); },
     "AT$A0", 20, Numbered(21)},
    {"MaxIdxClampedToTheArray", [](sim::SimConfig& c) { c.faults["AT$A0"].lines = Numbered(25); },
     "AT$A0", 500, Numbered(21)},
    {"Cp932DecodedPerLine",
     [](sim::SimConfig& c) {
         // Each CP932 line is decoded to UTF-8 on its own.
         c.faults["AT#H"].lines = {Utf8ToCp932("ﾃﾞｰﾀ表示"), Utf8ToCp932("ソフト"), "OK"};
     },
     "AT#H",
     20,
     {"ﾃﾞｰﾀ表示", "ソフト", "OK"}},
    {"EchoOfEncodedCommand", [](sim::SimConfig& c) { c.echo = true; }, "AT*PRA=ｱｲｳ", 20, {"OK"}},
    // Each line comes as CR LF, line, CR LF: one more LF at its start stays in the line.
    {"OnlyOneLeadingLineFeedDropped",
     [](sim::SimConfig& c) {
         c.faults["ATI3"].lines = {"\nPAD", "OK"};
     },
     "ATI3",
     20,
     {"\nPAD", "OK"}},
};

INSTANTIATE_TEST_SUITE_P(Exchange, AnswerTest, ::testing::ValuesIn(kAnswers));

// The simulator sees the UTF-8 command as CP932 bytes, followed only by CR LF.
TEST(ExchangeTest, CommandIsSentInCp932) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    s.exchange.Send_Cmd("AT*PRA=ｱｲｳ", 1, s.exchange.Resp_Buf, 20);
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{Utf8ToCp932("AT*PRA=ｱｲｳ")});
    EXPECT_EQ(s.port.sim.BytesReceived(), Utf8ToCp932("AT*PRA=ｱｲｳ\r\n").size());
}

// An empty command writes nothing and only reads, here the "OK" that the ATI10 exchange left
// unread.
TEST(ExchangeTest, MaxIdxZeroLeavesTheResultForAnEmptyCommand) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    RespBuf& resp = s.exchange.Resp_Buf;
    ASSERT_EQ(s.exchange.Send_Cmd("ATI10", 1, resp, 0), 1);
    EXPECT_EQ(resp[0], "R-5");
    ASSERT_EQ(s.exchange.Send_Cmd("", 1, resp, 0), 1);
    EXPECT_EQ(resp[0], "OK");
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{"ATI10"});
}

struct SilenceCase {
    int maxIdx;
    // Number of times the command is written: 2 with room for more than one row, 1 with maxIdx 0.
    std::size_t writes;
};

void PrintTo(const SilenceCase& c, std::ostream* os) {
    *os << "MaxIdx" << c.maxIdx;
}

class NoAnswerTest : public ::testing::TestWithParam<SilenceCase> {};

// A silent adapter costs one full time-out per write, and the result is a single empty row.
TEST_P(NoAnswerTest, FailsAfterOneTimeOutPerWrite) {
    SerialStack s([](sim::SimConfig& c) { c.faults["ATI3"].silent = true; });
    ASSERT_TRUE(s.OpenCom1());
    const std::int64_t start = s.port.clock.Now_Ms();
    int n = s.exchange.Send_Cmd("ATI3", 1, s.exchange.Resp_Buf, GetParam().maxIdx);
    const std::int64_t elapsed = s.port.clock.Now_Ms() - start;
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.exchange.Resp_Buf[0], "");
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>(GetParam().writes, "ATI3"));
    // With a 1 s time-out: 2 writes take between 2 and 5 s, 1 write takes between 1 and 4 s.
    EXPECT_GE(elapsed, 1000 * static_cast<std::int64_t>(GetParam().writes));
    EXPECT_LT(elapsed, 1000 * static_cast<std::int64_t>(GetParam().writes) + 3000);
    EXPECT_EQ(s.exchange.Busy_Flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Exchange, NoAnswerTest,
                         ::testing::Values(SilenceCase{20, 2}, SilenceCase{0, 1}));

struct WriteFailureCase {
    int maxIdx;
    std::size_t writes;  // each failed write reports once in diagnostic mode
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << "MaxIdx" << c.maxIdx;
}

class WriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// A command that cannot be written ends the exchange: no read, no second attempt.
TEST_P(WriteFailureTest, EndsTheExchangeWithoutReading) {
    SerialStack s;
    // Turns on diagnostics, so each failed write shows a box that can be counted.
    s.table.Set_Setting("DEBUG", "COMMERRORMSG", "Y");
    ASSERT_TRUE(s.OpenCom1());
    s.port.sim.HangUp();
    // A marker in row 1 shows that a failure writes only row 0.
    s.exchange.Resp_Buf[1] = "kept";
    const std::int64_t start = s.port.clock.Now_Ms();
    int n = s.exchange.Send_Cmd("ATI3", 1, s.exchange.Resp_Buf, GetParam().maxIdx);
    EXPECT_LT(s.port.clock.Now_Ms() - start, 900);  // not one time-out spent reading
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.exchange.Resp_Buf[0], "");
    EXPECT_EQ(s.exchange.Resp_Buf[1], "kept");
    EXPECT_EQ(s.toolkit.shown.size(), GetParam().writes);
    EXPECT_EQ(s.exchange.Busy_Flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Exchange, WriteFailureTest,
                         ::testing::Values(WriteFailureCase{20, 2}, WriteFailureCase{0, 1}));

// Write_Line has to continue after a partial write from where it stopped; the simulator receives
// the command once and whole.
TEST(ExchangeTest, ShortWritesAreContinuedNotRepeated) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    // Far more than a pty takes in one write.
    const std::string longCmd = "AT" + std::string(200'000, 'A');
    // The long command is given CR LF by hand, as Send_Cmd would add.
    EXPECT_TRUE(s.exchange.Write_Line(longCmd + "\r\n"));
    ASSERT_TRUE(s.port.sim.WaitForCommands(1, 5000));
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{longCmd});
}

// With no port open, Send_Cmd fails before touching the pointer or the line.
TEST(ExchangeTest, NoPortFailsAtOnceWithoutHourglass) {
    SerialStack s;
    int n = s.exchange.Send_Cmd("ATI3", 1, s.exchange.Resp_Buf, 20);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.exchange.Resp_Buf[0], "");
    EXPECT_TRUE(s.toolkit.pointerHistory.empty());
    EXPECT_TRUE(s.port.sim.Commands().empty());
}

// A 21-row answer fills the buffer; a failure then blanks row 0 and leaves rows 1 to 20 as they
// were.
TEST(ExchangeTest, FailureKeepsTheRowsOfAnEarlierAnswer) {
    SerialStack s([](sim::SimConfig& c) {
        c.faults["AT$A0"].lines = Numbered(21);
        c.faults["ATI3"].silent = true;
    });
    ASSERT_TRUE(s.OpenCom1());
    RespBuf& resp = s.exchange.Resp_Buf;
    ASSERT_EQ(s.exchange.Send_Cmd("AT$A0", 1, resp, 20), 21);
    ASSERT_EQ(s.exchange.Send_Cmd("ATI3", 1, resp, 0), 1);
    EXPECT_EQ(resp[0], "");
    const std::vector<std::string> expected = Numbered(21);
    EXPECT_EQ(std::vector<std::string>(resp.begin() + 1, resp.end()),
              std::vector<std::string>(expected.begin() + 1, expected.end()));
}

// The simulator hangs up after two of five lines; Send_Cmd notices it through the error word and
// does not wait out the 5 s time-out.
TEST(ExchangeTest, HangUpMidAnswerFailsWithoutHanging) {
    SerialStack s([](sim::SimConfig& c) {
        c.faults["AT$A0"].lines = Numbered(5);
        c.faults["AT$A0"].hangUpAfterLines = 2;
    });
    ASSERT_TRUE(s.OpenCom1());
    const std::int64_t start = s.port.clock.Now_Ms();
    int n = s.exchange.Send_Cmd("AT$A0", 5, s.exchange.Resp_Buf, 20);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(s.exchange.Resp_Buf[0], "");
    EXPECT_LT(s.port.clock.Now_Ms() - start, 3000);  // well inside one time-out of 5 s
    EXPECT_EQ(s.exchange.Busy_Flag, 0);
}

TEST(ExchangeTest, HangUpIsReportedInDiagnosticMode) {
    // A hang-up before the first line is reported as a GetCommError failure when diagnostics are
    // on.
    SerialStack s([](sim::SimConfig& c) { c.faults["ATI3"].hangUpAfterLines = 0; });
    s.table.Set_Setting("DEBUG", "COMMERRORMSG", "Y");
    ASSERT_TRUE(s.OpenCom1());
    s.exchange.Send_Cmd("ATI3", 1, s.exchange.Resp_Buf, 20);
    ASSERT_FALSE(s.toolkit.shown.empty());
    // rfind with position 0 tests whether the text starts with the given prefix.
    EXPECT_EQ(s.toolkit.shown[0].text.rfind("WINAPI関数(GetCommError)でエラーが発生しました。(", 0),
              0u);
    EXPECT_EQ(s.toolkit.shown[0].style, MB_ICONEXCLAMATION);
}

// A handler run from the event pump while a listing arrives tries an exchange of its own with the
// shared answer buffer, after the running exchange has stored its first lines.
TEST(ExchangeTest, NestedExchangeIsRefusedAndTouchesNothing) {
    SerialStack s([](sim::SimConfig& c) {
        c.faults["AT$A0"].lines = Numbered(6);
        c.faults["AT$A0"].lines.push_back("OK");
    });
    ASSERT_TRUE(s.OpenCom1());
    // The rest of the listing waits until the handler has run.
    s.port.sim.HoldAnswer("AT$A0", 2);
    RespBuf& resp = s.exchange.Resp_Buf;
    int innerResult = -99;
    int busyInside = 0;
    std::size_t pointersInside = 0;
    // The event callback waits until the outer exchange has stored "LINE2" in row 1, makes exactly
    // one inner call, and then lets ReleaseWhen release the hold.
    s.toolkit.onEvents = test::ReleaseWhen(s.port.sim, [&] {
        if (innerResult == -99 && resp[1] == "LINE2") {
            // Busy_Flag is -1 for as long as an exchange is running.
            busyInside = s.exchange.Busy_Flag;
            pointersInside = s.toolkit.pointerHistory.size();
            innerResult = s.exchange.Send_Cmd("ATI4", 1, resp, 20);
        }
        // Returning true once the inner call has been made releases the rest of the listing.
        return innerResult != -99;
    });
    const int n = s.exchange.Send_Cmd("AT$A0", 5, resp, 20);
    EXPECT_EQ(innerResult, Exchange::kRefused);
    EXPECT_TRUE(Exchange::Failed(innerResult, resp));
    EXPECT_EQ(busyInside, -1);
    // The inner call left the pointer alone; the one extra entry is the outer exchange putting it
    // back.
    EXPECT_EQ(s.toolkit.pointerHistory.size(), pointersInside + 1);  // only the restore
    std::vector<std::string> expected = Numbered(6);
    expected.push_back("OK");
    // The outer exchange finishes all seven lines, so the refused call changed no row.
    EXPECT_EQ(Lines(resp, n), expected);
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{"AT$A0"});
}

// The simulator's hold, on which the tests of what happens during a wait rely: the held answer
// comes whole once let go, only the next answer to the command is held, and a simulator that
// stops while it holds one does not wait for the release.
TEST(HeldAnswerTest, OnlyTheNextAnswerIsHeld) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    s.port.sim.HoldAnswer("ATI3");
    int held = 0;
    // The callback counts how often the event pump runs while the answer is held.
    s.toolkit.onEvents = test::WhileHeld(s.port.sim, [&] { ++held; });
    RespBuf& resp = s.exchange.Resp_Buf;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(s.exchange.Send_Cmd("ATI3", 1, resp, 20), 2);
        EXPECT_EQ(Lines(resp, 2), (std::vector<std::string>{"3.00", "OK"}));
    }
    // Over both exchanges the callback ran once in all, so only the first ATI3 was held.
    EXPECT_EQ(held, 1);
}

TEST(HeldAnswerTest, StoppingEndsTheHold) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    s.port.sim.HoldAnswer("ATI3");
    ASSERT_TRUE(s.exchange.Write_Line("ATI3\r\n"));
    // Polls for up to about 5 s, 1 ms at a time, until the simulator holds the answer.
    for (int i = 0; i < 5000 && !s.port.sim.Holding(); ++i) ::usleep(1000);
    ASSERT_TRUE(s.port.sim.Holding());
    s.port.sim.Stop();
    EXPECT_FALSE(s.port.sim.Holding());
}

TEST(ExchangeTest, PointerIsRestoredToWhatItWas) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    // The pointer is already the hourglass, so the restore has to go back to that, not to the
    // default.
    s.toolkit.SetMousePointer(POINTER_HOURGLASS);
    s.exchange.Send_Cmd("AT", 1, s.exchange.Resp_Buf, 20);
    EXPECT_EQ(s.toolkit.MousePointer(), POINTER_HOURGLASS);
}

}  // namespace
}  // namespace r5
