// The termios serial stand-in: port mapping, line definitions, raw exclusive open, error word and
// queue counts on a pty.
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "tests/support/sim_fixture.h"

namespace r5 {
namespace {

// Checks the termios serial layer on its own: which names DevicePathFor maps, how BuildCommDCB
// reads a "COMn:baud,parity,data,stop" definition, and how a pty opened through OpenComm behaves.
// PtyPortTest starts a simulated adapter and opens COM1 on it before each test. The tests then
// check raw, non-blocking mode, exclusive open, the queue counts and flush, and the error word
// after a hang-up.
TEST(DevicePathForTest, OnlyTheFivePortNamesMap) {
    // ScopedEnv sets the variable for the test's scope; an R5_COMn variable overrides that port's
    // device path.
    test::ScopedEnv com1("R5_COM1", "/dev/ttyUSB0");
    test::ScopedEnv com5("R5_COM5", "");
    EXPECT_EQ(DevicePathFor("COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(DevicePathFor("COM5"), "/dev/ttyS4");  // empty mapping: the default
    // Only an exact "COM1" to "COM5" maps; anything else, prefixes and path tricks included, gives
    // an empty path.
    for (const char* name : {"COM0", "COM6", "COM10", "com1", "COM1:", "../COM1", "", "COM"}) {
        EXPECT_EQ(DevicePathFor(name), "") << name;
    }
}

TEST(BuildCommDCBTest, ReadsTheDefinition) {
    LineState st;
    st.fOutX = true;
    ASSERT_EQ(BuildCommDCB("COM3:9600,N,8,1", st), 0);
    EXPECT_EQ(st.BaudRate, 9600u);
    // Parity N reads as 0 and E as 2; fParity is set only for parity other than N.
    EXPECT_EQ(st.Parity, 0);
    EXPECT_FALSE(st.fParity);
    EXPECT_EQ(st.ByteSize, 8);
    // One stop bit reads as 0, two as 2.
    EXPECT_EQ(st.StopBits, 0);
    EXPECT_TRUE(st.fOutX);  // fields the text does not name stay

    ASSERT_EQ(BuildCommDCB("COM1:2400,E,7,2", st), 0);
    EXPECT_EQ(st.Parity, 2);
    EXPECT_TRUE(st.fParity);
    EXPECT_EQ(st.StopBits, 2);

    for (const char* bad : {"COM1:9600,N,8", "COM1:9600,Q,8,1", "COM1:9600,N,9,1",
                            "COM1:9600,N,8,1x", "COM1:fast,N,8,1", ""}) {
        // A missing field, an unknown parity letter, 9 data bits, trailing text, a non-numeric
        // baud or an empty string each gives a negative result.
        EXPECT_LT(BuildCommDCB(bad, st), 0) << bad;
    }
}

class PtyPortTest : public ::testing::Test {
  protected:
    // COM1 is opened with a 4096-byte receive queue and a 256-byte send queue, the sizes the
    // queue-size test reads back.
    void SetUp() override { ASSERT_EQ(SerialPort::OpenComm("COM1", 4096, 256, port), 0); }

    // Declared before port, so the simulator is built before SetUp opens COM1 and is destroyed
    // after the port.
    test::SimPort sim;
    std::unique_ptr<SerialPort> port;
};

TEST_F(PtyPortTest, OpensRawAndNonBlocking) {
    termios tio{};
    ASSERT_EQ(::tcgetattr(port->Fd(), &tio), 0);
    // Raw mode: no line editing, echo or signal characters, no CR translation or XON/XOFF on
    // input, no output processing, and modem control lines ignored.
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_iflag & (ICRNL | IXON), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    // VMIN and VTIME of 0 make a read return at once with what is there.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
    EXPECT_EQ(tio.c_cc[VTIME], 0);
    char c;
    EXPECT_EQ(port->ReadComm(&c, 1), 0);  // nothing there: no wait
    EXPECT_EQ(port->RxQueueSize(), 4096);
    EXPECT_EQ(port->TxQueueSize(), 256);
}

TEST_F(PtyPortTest, SecondOpenIsRefusedUntilClosed) {
    std::unique_ptr<SerialPort> second;
    // The port is already open here, so a second open of the same name is refused with IE_OPEN and
    // leaves the pointer empty.
    EXPECT_EQ(SerialPort::OpenComm("COM1", 4096, 256, second), IE_OPEN);
    EXPECT_FALSE(second);
    EXPECT_EQ(port->EscapeCommFunction(CLRDTR), 0);  // a pty has no modem lines: no error
    EXPECT_EQ(port->CloseComm(), 0);
    EXPECT_EQ(SerialPort::OpenComm("COM1", 4096, 256, second), 0);
}

TEST_F(PtyPortTest, CountsWaitingBytesAndFlushesThem) {
    const std::string cmd = "ATI3\r\n";
    ASSERT_EQ(port->WriteComm(cmd.data(), static_cast<int>(cmd.size())), 6);
    // Waits up to 2 s for the simulator to receive the command before the answer is counted.
    ASSERT_TRUE(sim.sim.WaitForCommands(1, 2000));
    CommStatus stat;
    const std::int64_t deadline = System_Clock().Now_Ms() + 2000;
    // Polls every 10 ms for up to 2 s until the whole answer is queued; 2 + 4 + 2 + 2 + 2 + 2
    // bytes make 14.
    while (port->GetCommError(stat) == 0 && stat.cbInQue < 14 &&
           System_Clock().Now_Ms() < deadline) {
        ::usleep(10'000);
    }
    EXPECT_EQ(stat.cbInQue, 14);  // CR LF "3.00" CR LF CR LF "OK" CR LF
    EXPECT_EQ(stat.cbOutQue, 0);
    // FlushComm(1) empties the receive queue, which the count of 0 below confirms.
    EXPECT_EQ(port->FlushComm(1), 0);
    EXPECT_EQ(port->GetCommError(stat), 0);
    EXPECT_EQ(stat.cbInQue, 0);
}

TEST_F(PtyPortTest, HangUpSetsTheErrorWord) {
    CommStatus stat;
    EXPECT_EQ(port->GetCommError(stat), 0);
    sim.sim.HangUp();
    // After a hang-up the error word is nonzero and writes fail.
    EXPECT_NE(port->GetCommError(stat), 0);
    EXPECT_NE(port->GetCommError(stat), 0);  // a hang-up is not cleared by reading the word
    EXPECT_LT(port->WriteComm("AT\r", 3), 0);
}

TEST_F(PtyPortTest, UnknownFlushQueueIsAnError) {
    // Any queue number other than the ones handled is refused with a negative result; 2 is one
    // such number.
    EXPECT_LT(port->FlushComm(2), 0);
}

}  // namespace
}  // namespace r5
