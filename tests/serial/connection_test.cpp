// Connect_TA and the model check end to end against the simulated adapter.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/serial_port.h"
#include "tests/support/sim_fixture.h"

namespace r5 {
namespace {

using test::SerialStack;

// Runs Connect_TA and Check_Model against a SerialStack whose simulated adapter is set up per
// case, then checks the return code, the TA_Mode chosen, the commands the simulator received and
// the port fields left behind. Each configure lambda edits the simulator's SimConfig before the
// stack starts; an empty one means the default adapter, which answers ATI10 with "R-5".
// ConnectCase rows feed one parameterized test and ModelCase rows another. The single tests after
// them cover reuse of a port that is already open, a line setting that fails, a switch to another
// port, and a port held by someone else.
struct ConnectCase {
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    // Connect_TA's return: -1 in the rows where the model check passes (even when the mode query
    // was refused), -3 where the model check or the adapter fails.
    int expectedResult;
    // Read from the first answer line to AT@CMD0: 1 for a plain answer, 2 for "VAL", 3 when
    // "ACKNOWLEDGED" comes, and 0 after an error, an unknown answer or silence.
    int expectedMode;  // TA_Mode starts at 0
    // Every command the simulator received, in the order sent.
    std::vector<std::string> expectedCommands;
};

// GoogleTest calls this to print a parameter, so each case is shown by its name and not as the
// bytes of a struct that holds a std::function.
void PrintTo(const ConnectCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnectTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectTest, SetsModeAndChecksModel) {
    const ConnectCase& c = GetParam();
    SerialStack s(c.configure);
    // Connect_TA takes retry by reference, but no row here fails to open the port, so its value is
    // not checked.
    bool retry = false;
    EXPECT_EQ(s.connection.Connect_TA("COM1", retry), c.expectedResult);
    EXPECT_EQ(s.connection.TA_Mode, c.expectedMode);
    EXPECT_EQ(s.port.sim.Commands(), c.expectedCommands);
    // Connect_TA sets the data bits to "8" in every row, whatever the outcome.
    EXPECT_EQ(s.connection.Port_DataBits, "8");
    // The baud text is filled in only when the connection succeeds; on -3 it stays empty.
    EXPECT_EQ(s.connection.Port_Baud, c.expectedResult == -1 ? "9600" : "");
    EXPECT_EQ(s.line.Port_Name, "COM1");  // stays open after -3 as well
    // None of these outcomes shows a message box while diagnostics are off.
    EXPECT_TRUE(s.toolkit.shown.empty());
}

// The mode query always goes before the model query.
const std::vector<std::string> kBoth = {"AT@CMD0", "ATI10"};

// Each row gives name, configure, result, mode and commands, in that order.
const ConnectCase kConnects[] = {
    {"AtMode", {}, -1, 1, kBoth},
    {"V25bisMode", [](sim::SimConfig& c) { c.cmdMode = "VAL"; }, -1, 2, kBoth},
    {"PadMode", [](sim::SimConfig& c) { c.cmdMode = "ACKNOWLEDGED"; }, -1, 3, kBoth},
    {"PadLineBeforeAcknowledged",
     [](sim::SimConfig& c) {
         // An extra line before "ACKNOWLEDGED" still gives mode 3, so the whole answer is searched
         // and not only its first line.
         c.cmdMode = "ACKNOWLEDGED";
         c.padLine = "X.28 PAD";
     },
     -1, 3, kBoth},
    {"ModeRefusedStillChecksModel", [](sim::SimConfig& c) { c.faults["AT@CMD0"].error = true; }, -1,
     0, kBoth},
    {"OtherFirstLineWithoutAcknowledged",
     [](sim::SimConfig& c) {
         // A first line other than "VAL" with no "ACKNOWLEDGED" after it leaves the mode at 0.
         c.faults["AT@CMD0"].lines = {"PAD", "OK"};
     },
     -1, 0, kBoth},
    {"OtherModel", [](sim::SimConfig& c) { c.model = "R-3"; }, -3, 1, kBoth},
    {"ModelRefused", [](sim::SimConfig& c) { c.faults["ATI10"].error = true; }, -3, 1, kBoth},
    {"NoModelAnswer", [](sim::SimConfig& c) { c.faults["ATI10"].silent = true; }, -3, 1, kBoth},
    {"NoAdapter",
     [](sim::SimConfig& c) { c.faults["AT@CMD0"].silent = true; },
     -3,
     0,
     {"AT@CMD0", "AT@CMD0"}},
};

// Builds one test per row of kConnects, named by PrintTo.
INSTANTIATE_TEST_SUITE_P(Connection, ConnectTest, ::testing::ValuesIn(kConnects));

struct ModelCase {
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    // Check_Model's return: 0 for a match, -1 for no answer, -2 for a refusal, -3 for another
    // model.
    int expected;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(CheckModelTest, TellsTheAnswerApart) {
    SerialStack s(GetParam().configure);
    // Check_Model needs the port open already; OpenCom1 opens it without sending any command.
    ASSERT_TRUE(s.OpenCom1());
    EXPECT_EQ(s.connection.Check_Model(), GetParam().expected);
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{"ATI10"});  // never retried
}

INSTANTIATE_TEST_SUITE_P(
    Connection, CheckModelTest,
    ::testing::Values(
        ModelCase{"Matched", {}, 0},
        ModelCase{"Refused", [](sim::SimConfig& c) { c.faults["ATI10"].error = true; }, -2},
        ModelCase{"NoAnswer", [](sim::SimConfig& c) { c.faults["ATI10"].silent = true; }, -1},
        ModelCase{"OtherModel", [](sim::SimConfig& c) { c.model = "R-5DSU"; }, -3}));

// After a -3 the port stays open, so a second Connect_TA on the same name reuses the SerialPort
// object and sends its queries over it.
TEST(ConnectionTest, SamePortAfterFailureIsNotReopened) {
    SerialStack s([](sim::SimConfig& c) { c.model = "R-3"; });
    bool retry = false;
    ASSERT_EQ(s.connection.Connect_TA("COM1", retry), -3);
    const SerialPort* first = s.line.Comm_Id.get();
    // The model is changed on the running simulator, and the same open port now passes the check.
    s.port.sim.Configure([](sim::SimConfig& c) { c.model = "R-5"; });
    EXPECT_EQ(s.connection.Connect_TA("COM1", retry), -1);
    EXPECT_EQ(s.line.Comm_Id.get(), first);
}

// A line setting that fails on a port already open ends Connect_TA with -3 before any command is
// sent.
TEST(ConnectionTest, LineSettingThatFailsEndsWithoutCommands) {
    SerialStack s;
    bool retry = false;
    ASSERT_EQ(s.connection.Connect_TA("COM1", retry), -1);
    // Clearing the recorded commands and the data bits text shows that the second call sets the
    // data bits again and sends nothing.
    s.port.sim.HangUp();  // the open port no longer takes a line setting
    s.port.sim.ClearCommands();
    s.connection.Port_DataBits.clear();
    EXPECT_EQ(s.connection.Connect_TA("COM1", retry), -3);
    EXPECT_EQ(s.connection.Port_DataBits, "8");
    EXPECT_EQ(s.line.Port_Name, "COM1");
    EXPECT_TRUE(s.port.sim.Commands().empty());
    EXPECT_TRUE(s.toolkit.shown.empty());
}

// Switching to COM2 closes COM1 first; COM2 points at a path that does not exist, so its open
// fails and the box is answered with OK.
TEST(ConnectionTest, AnotherPortClosesTheFirst) {
    SerialStack s;
    test::PortLink com2("COM2", "/nonexistent/r5-port");
    bool retry = false;
    ASSERT_EQ(s.connection.Connect_TA("COM1", retry), -1);
    s.toolkit.answers = {IDOK};
    // With no port open after the failure, Connect_TA returns 0 and clears the port name.
    EXPECT_EQ(s.connection.Connect_TA("COM2", retry), 0);
    EXPECT_EQ(s.line.Port_Name, "");
    EXPECT_FALSE(s.line.Comm_Id);
    // COM1 is free again: another program can take it.
    std::unique_ptr<SerialPort> other;
    EXPECT_EQ(SerialPort::OpenComm("COM1", 4096, 256, other), 0);
}

// COM1 is held through a second SerialPort, so Connect_TA hits the in-use case and shows its
// question.
TEST(ConnectionTest, PortThatDoesNotOpenSendsNothing) {
    SerialStack s;
    std::unique_ptr<SerialPort> holder;
    ASSERT_EQ(SerialPort::OpenComm("COM1", 4096, 256, holder), 0);
    // retry starts true so the test proves that the No answer sets it to false.
    bool retry = true;
    EXPECT_EQ(s.connection.Connect_TA("COM1", retry), 0);  // Esc on the question: No
    EXPECT_FALSE(retry);
    EXPECT_EQ(s.line.Port_Name, "");
    EXPECT_TRUE(s.port.sim.Commands().empty());
}

}  // namespace
}  // namespace r5
