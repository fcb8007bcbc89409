// The serial line: opening failures and their messages, the line parameters, the busy wait.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "tests/support/sim_fixture.h"

namespace r5 {
namespace {

using test::SerialStack;

const char kTitle[] = "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ";
const char kUnusable[] = "指定されたＣＯＭポートは使用できません。\n他のポートを選択してください。";
const char kInUse[] =
    "指定されたＣＯＭポートは他のプログラムで使用されています。\n"
    "異なるＣＯＭポートに変更する場合には「はい」を選択して\n"
    "ください。\n"
    "ＴＥＬＶＯＸＡＲ－５ カルノセットソフトを終了する場合は「いいえ」を\n"
    "選択してください。";
const char kMemory[] = "メモリーが不足しています。\n他のプログラムを終了させてください。";
const char kMalfunction[] = "プログラムの動作が不正です。\nプログラムを終了してください。";

struct ErrMsgCase {
    const char* api;
    int code;
    bool diagnostics;
    int answer;  // the button pressed when a box is shown
    bool retryBefore;
    // In these rows codes -1, -3 and -10 set retry to true, -2 takes it from the answer (Yes gives
    // true), and every other code leaves it unchanged.
    bool retryAfter;
    std::string text;  // empty: no box
    // Message box style; compared only when a box is expected.
    int style;
};

// Short case names in the test list, e.g. "OpenComm-2_Y_answer7_retry1".
void PrintTo(const ErrMsgCase& c, std::ostream* os) {
    *os << c.api << c.code << (c.diagnostics ? "_Y" : "_N") << "_answer" << c.answer << "_retry"
        << c.retryBefore;
}

class CommErrMsgTest : public ::testing::TestWithParam<ErrMsgCase> {};

TEST_P(CommErrMsgTest, ShowsTheMessageOfTheTable) {
    const ErrMsgCase& c = GetParam();
    SerialStack s;
    if (c.diagnostics) s.table.Set_Setting("DEBUG", "COMMERRORMSG", "Y");
    s.toolkit.answers = {c.answer};
    bool retry = c.retryBefore;
    // Comm_ErrMsg picks the text from the call name and code, shows at most one box, and may
    // update retry.
    s.line.Comm_ErrMsg(c.api, c.code, retry);
    EXPECT_EQ(retry, c.retryAfter);
    if (c.text.empty()) {
        EXPECT_TRUE(s.toolkit.shown.empty());
        return;
    }
    ASSERT_EQ(s.toolkit.shown.size(), 1u);
    EXPECT_EQ(s.toolkit.shown[0].text, c.text);
    EXPECT_EQ(s.toolkit.shown[0].style, c.style);
    EXPECT_EQ(s.toolkit.shown[0].title, kTitle);
}

// The codes show each value in decimal and as four hex digits of its 16-bit two's complement, e.g.
// -2 gives "-2:FFFE" and 1024 gives "1024:0400".
std::string Diag(const std::string& api, const std::string& codes) {
    return "WINAPI関数(" + api + ")でエラーが発生しました。(" + codes + ")";
}

const ErrMsgCase kErrMsgs[] = {
    {"OpenComm", -1, false, IDOK, false, true, kUnusable, 48},
    {"OpenComm", -3, false, IDOK, false, true, kUnusable, 48},
    {"SetCommState", -10, false, IDOK, false, true, kUnusable, 48},
    {"OpenComm", -2, false, IDYES, false, true, kInUse, 292},
    {"OpenComm", -2, false, IDNO, true, false, kInUse, 292},
    {"OpenComm", -2, true, IDNO, true, false,
     std::string(kInUse) + "\n\n" + Diag("OpenComm", "-2:FFFE"), 292},
    {"OpenComm", -4, false, IDOK, true, true, kMemory, 48},
    {"OpenComm", -4, false, IDOK, false, false, kMemory, 48},
    {"OpenComm", -5, false, IDOK, true, true, "", 0},
    {"OpenComm", -5, true, IDOK, false, false,
     std::string(kMalfunction) + "\n\n" + Diag("OpenComm", "-5:FFFB"), 48},
    {"SetCommState", -11, false, IDOK, true, true, kMalfunction, 48},
    {"SetCommState", -12, false, IDOK, true, true, "", 0},
    {"SetCommState", -12, true, IDOK, false, false, "", 0},
    {"OpenComm", -20, false, IDOK, false, false, kMalfunction, 48},
    {"GetCommError", 1024, false, IDOK, true, true, "", 0},
    {"GetCommError", 1024, true, IDOK, false, false, Diag("GetCommError", "1024:0400"), 48},
    {"GetCommState", -3, true, IDOK, true, true, Diag("GetCommState", "-3:FFFD"), 48},
    {"BuildCommDCB", -5, false, IDOK, false, false, "", 0},
};

INSTANTIATE_TEST_SUITE_P(SerialLine, CommErrMsgTest, ::testing::ValuesIn(kErrMsgs));

// The open's first line setting never fails in silence; the diagnostic line keeps the driver's
// code. A pseudo-terminal takes every setting, so the report is driven directly.
TEST(SerialLineTest, FirstSettingFailureIsAnUnusablePort) {
    struct Case {
        int code;
        bool diagnostics;
        std::string text;
    };
    const Case cases[] = {
        {-5, false, kUnusable},
        {-12, false, kUnusable},
        {-5, true, std::string(kUnusable) + "\n\n" + Diag("SetCommState", "-5:FFFB")},
        {-12, true, std::string(kUnusable) + "\n\n" + Diag("SetCommState", "-12:FFF4")},
        {-11, true, std::string(kMalfunction) + "\n\n" + Diag("SetCommState", "-11:FFF5")},
    };
    for (const Case& c : cases) {
        SerialStack s;
        if (c.diagnostics) s.table.Set_Setting("DEBUG", "COMMERRORMSG", "Y");
        s.toolkit.answers = {IDOK};
        bool retry = false;
        // Unlike Comm_ErrMsg, which stays silent for -5 and -12 without diagnostics, the report
        // for the first setting always shows a box, and only -11 leaves retry false.
        s.line.Report_FirstSetting(c.code, retry);
        ASSERT_EQ(s.toolkit.shown.size(), 1u) << c.code;
        EXPECT_EQ(s.toolkit.shown[0].text, c.text) << c.code;
        EXPECT_EQ(retry, c.code != -11) << c.code;
    }
}

struct OpenFailureCase {
    const char* name;
    const char* device;  // nullptr: held by another program
    // The message expected for the failed open.
    std::string text;
    int answer;
    bool retry;
};

void PrintTo(const OpenFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenFailureTest : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailureTest, AsksAndLeavesThePortClosed) {
    const OpenFailureCase& c = GetParam();
    SerialStack s;
    std::unique_ptr<SerialPort> holder;
    // Without a device path, COM2 is linked to the simulator's pty and held open below, so the
    // open meets a port already in use.
    test::PortLink device("COM2", c.device ? c.device : s.port.sim.SlavePath());
    if (!c.device) {
        ASSERT_EQ(SerialPort::OpenComm("COM2", 4096, 256, holder), 0);
    }
    s.toolkit.answers = {c.answer};
    // retry starts as the opposite of the expected value, so the test proves Open_Port sets it.
    bool retry = !c.retry;
    EXPECT_FALSE(s.line.Open_Port("COM2", retry));
    EXPECT_EQ(retry, c.retry);
    EXPECT_FALSE(s.line.Comm_Id);
    ASSERT_EQ(s.toolkit.shown.size(), 1u);
    EXPECT_EQ(s.toolkit.shown[0].text, c.text);
}

INSTANTIATE_TEST_SUITE_P(SerialLine, OpenFailureTest,
                         ::testing::Values(OpenFailureCase{"HeldYes", nullptr, kInUse, IDYES, true},
                                           OpenFailureCase{"HeldNo", nullptr, kInUse, IDNO, false},
                                           OpenFailureCase{"NoSuchDevice", "/nonexistent/r5-port",
                                                           kUnusable, IDOK, true},
                                           OpenFailureCase{"NotATerminal", "/dev/null", kUnusable,
                                                           IDOK, true}));

TEST(SerialLineTest, NameOutsideTheFivePortsIsUnusable) {
    SerialStack s;
    // Only the exact names COM1 to COM5 are accepted; case, a trailing space, a device path or an
    // empty name all fail with a box and retry set.
    for (const char* name : {"COM6", "com1", "COM1 ", "/dev/tty", ""}) {
        bool retry = false;
        EXPECT_FALSE(s.line.Open_Port(name, retry)) << name;
        EXPECT_TRUE(retry) << name;
    }
    EXPECT_EQ(s.toolkit.shown.size(), 5u);
}

struct ParamsCase {
    const char* baud;
    const char* parity;
    const char* data;
    const char* stop;
    const char* flow;
    // Only the baud rate, parity check, stop bits, flow flags and Xon/Xoff limits are compared.
    LineState expected;  // the fields read back
};

void PrintTo(const ParamsCase& c, std::ostream* os) {
    *os << c.baud << c.parity << c.data << c.stop << (*c.flow ? c.flow : "-");
}

// Stop bits: "1" reads back as 0 and "2" as 2. The limits are set only with XON/XOFF flow;
// otherwise they keep LineState's defaults.
LineState State(std::uint32_t baud, bool parityCheck, std::uint8_t stop, bool cts, bool xon) {
    LineState st;
    st.BaudRate = baud;
    st.fParity = parityCheck;
    st.StopBits = stop;
    st.fOutxCtsFlow = st.fRtsflow = cts;  // one hardware flow flag on this platform
    st.fOutX = st.fInX = xon;
    if (xon) {
        st.XoffLim = 410;
        st.XonLim = 3690;
    }
    return st;
}

class SetCommParamsTest : public ::testing::TestWithParam<ParamsCase> {};

TEST_P(SetCommParamsTest, WritesTheLineState) {
    const ParamsCase& c = GetParam();
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    // Start from hardware flow so that "N" has something to clear.
    ASSERT_TRUE(s.line.Set_CommParams("9600", "N", "8", "1", "R"));
    ASSERT_TRUE(s.line.Set_CommParams(c.baud, c.parity, c.data, c.stop, c.flow));
    LineState st;
    ASSERT_EQ(s.line.Comm_Id->GetCommState(st), 0);
    const LineState& e = c.expected;
    EXPECT_EQ(st.BaudRate, e.BaudRate);
    // A pty always runs 8 bits without parity; the parity check flag stays as set.
    EXPECT_EQ(st.fParity, e.fParity);
    EXPECT_EQ(st.StopBits, e.StopBits);
    EXPECT_EQ(st.fOutxCtsFlow, e.fOutxCtsFlow);
    EXPECT_EQ(st.fRtsflow, e.fRtsflow);
    EXPECT_EQ(st.fOutX, e.fOutX);
    EXPECT_EQ(st.fInX, e.fInX);
    EXPECT_EQ(st.XonLim, e.XonLim);
    EXPECT_EQ(st.XoffLim, e.XoffLim);
    EXPECT_TRUE(s.toolkit.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SerialLine, SetCommParamsTest,
    ::testing::Values(
        ParamsCase{"9600", "N", "8", "1", "N", State(9600, false, 0, false, false)},
        ParamsCase{"1200", "E", "7", "2", "X", State(1200, true, 2, false, true)},
        ParamsCase{"2400", "O", "8", "1", "C", State(2400, true, 0, true, false)},
        ParamsCase{"4800", "N", "8", "1", "R", State(4800, false, 0, true, false)},
        ParamsCase{"14400", "N", "8", "1", "N", State(14400, false, 0, false, false)},
        ParamsCase{"19200", "N", "8", "1", "N", State(19200, false, 0, false, false)},
        ParamsCase{"38400", "N", "8", "1", "N", State(38400, false, 0, false, false)},
        ParamsCase{"56000", "N", "8", "1", "N", State(56000, false, 0, false, false)},
        ParamsCase{"128000", "N", "8", "1", "N", State(128000, false, 0, false, false)},
        // Texts outside the tables keep what the port had; an empty flow keeps the flow.
        ParamsCase{"115200", "M", "6", "3", "", State(9600, false, 0, true, false)}));

// Wait_Time blocks for longer than the given milliseconds and never runs the event pump.
TEST(SerialLineTest, WaitTimeSleepsPastTheDeadlineWithoutEvents) {
    SerialStack s;
    int events = 0;
    s.toolkit.onEvents = [&] { ++events; };
    const std::int64_t start = s.port.clock.Now_Ms();
    s.line.Wait_Time(200);
    EXPECT_GT(s.port.clock.Now_Ms() - start, 200);
    EXPECT_EQ(events, 0);
}

TEST(SerialLineTest, ClosePortDropsTheDeviceButNotTheName) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    // Close_Port drops the device but keeps the name, which Close_IfOpen clears even when the port
    // is already closed.
    EXPECT_TRUE(s.line.Close_Port());
    EXPECT_FALSE(s.line.Comm_Id);
    EXPECT_EQ(s.line.Get_PortName(), "COM1");
    s.line.Close_IfOpen();
    EXPECT_EQ(s.line.Get_PortName(), "");
}

TEST(SerialLineTest, ClearRecvBufDropsWhatArrived) {
    SerialStack s;
    ASSERT_TRUE(s.OpenCom1());
    RespBuf& resp = s.exchange.Resp_Buf;
    ASSERT_EQ(s.exchange.Send_Cmd("ATI10", 1, resp, 0), 1);  // leaves its "OK" behind
    // Settle waits until the leftover "OK" has reached the program, so Clear_RecvBuf has something
    // to drop.
    s.port.Settle();                                         // the "OK" has reached the program
    EXPECT_TRUE(s.line.Clear_RecvBuf());
    // Clear_RecvBuf empties both the program's Recv_Buf and the queue, so the empty command below
    // finds nothing and returns one blank row.
    EXPECT_EQ(s.line.Recv_Buf, "");
    EXPECT_EQ(s.exchange.Send_Cmd("", 1, resp, 0), 1);
    EXPECT_EQ(resp[0], "");
}

}  // namespace
}  // namespace r5
