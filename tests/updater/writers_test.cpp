// The setting writers against a scripted exchange: each writer's commands, texts and time-outs in
// their order, the areas each program has, and the stop at the first command not answered "OK".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/updater/setting_writers.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

// One exchange as the writer asked for it; the defaulted equality lets whole transcripts compare
// element by element in EXPECT_EQ.
struct Sent {
    std::string cmd;
    int timeoutSec;
    bool operator==(const Sent&) const = default;
};

// Shows a sent command with its time-out in seconds in failure messages.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << s.cmd << " (" << s.timeoutSec << ")";
}

using Transcript = std::vector<Sent>;

// Answers "OK" to every command but `refused`, which gets `refusal`; records what was sent.
struct ScriptedAsk {
    // The single command to refuse; left empty, it matches only an empty command text.
    std::string refused;
    // Replaced per case by an empty line, "OK" followed by "ERROR", or "NO CARRIER", each of which
    // must stop the write-back.
    Lines refusal{"ERROR"};
    // Grows with every call of the function from Fn, in call order.
    Transcript sent;

    // The returned function captures this, so the ScriptedAsk must outlive every call made through
    // it.
    AskFn Fn() {
        return [this](const std::string& cmd, int timeoutSec) {
            sent.push_back({cmd, timeoutSec});
            return cmd == refused ? refusal : Lines{"OK"};
        };
    }
};

// A model away from every default, for a program of `oldType` and `newType` with `ronda` Ronda
// numbers.
void RichModel(UpdaterCore& u, int oldType, int newType, int ronda) {
    // The old and new program types choose which areas the writers send, and Ronda_CountNew how
    // many Ronda numbers go out.
    u.Model_TypeOld = oldType;
    u.Model_TypeNew = newType;
    u.Ronda_CountNew = ronda;
    SettingsModel& m = u.model;
    // The element set to 1 picks the value, here by its index: {0, 1} sends "AT*PX1=1".
    m.Ronda_Use = {0, 1};
    // With two Ronda numbers only PN1 and PN2 go out, the empty second as "AT*PN2="; with three,
    // "0333" follows as PN3.
    m.Ronda_RingNo = {"0311", "", "0333"};
    // Each address pairs with the extension of the same index, joined by a comma only when the
    // extension is set: "AT*Z0=0311,1234" but "AT*Z1=0322".
    m.Addr_DialinNo = {"0311", "0322", "", "", "", "", "", "0377"};
    m.Addr_ExtNo = {"1234", "", "", "", "", "", "", "7"};
    m.PortA_PortUse = {0, 1, 0};
    // Not every group sends the index: this {1, 0, 0} sends "AT$A2=1", and the caller-ID {1, 0, 0}
    // below sends "AT$A9=2".
    m.PortA_CallWaiting = {1, 0, 0};
    m.PortA_GlobalAnswer = {0, 1};
    m.PortA_CallerIdNotify = {1, 0, 0};
    // Address and subaddress join with "/": "AT#ZA0311/12"; port B with a subaddress only sends
    // "AT#ZB/77", and port C with neither sends a bare "AT#ZC".
    m.PortA_MyAddress = "0311";
    m.PortA_MySubAddress = "12";
    // These three texts go out unchanged as "AT*ZA=0,1", "AT*PCA=3" and "AT*PRA=1,2", the last two
    // only when there are Ronda numbers.
    m.PortA_IncomingCheckNo = "0,1";
    m.PortA_RondaOut = "3";
    m.PortA_RondaIn = "1,2";
    m.PortB_PortUse = {1, 0, 0};
    m.PortB_CallWaiting = {0, 1, 0};
    m.PortB_GlobalAnswer = {1, 0};
    m.PortB_CallerIdNotify = {0, 1, 0};
    m.PortB_MySubAddress = "77";
    m.PortB_RondaOut = "2";
    m.PortC_PortUse = {0, 0, 1};
    m.PortC_CallWaiting = {0, 0, 1};
    m.PortC_GlobalAnswer = {1, 0};
    m.PortC_CallerIdNotify = {0, 0, 1};
    m.PortC_RondaOut = "2";
    // {0, 0, 1} here sends "AT$D5=2", and the main transfer destination keeps its "/99" in
    // "AT$Y0=0901/99".
    m.Common_ThreeWayCall = {0, 0, 1};
    m.Common_CallTransfer = {0, 1, 0};
    m.Common_XferSrcMain = "0311";
    m.Common_XferDstMain = "0901/99";
    m.Common_XferDstDialin2 = "0801";
    m.Common_TransferTalkie = {0, 0, 0, 1};
    m.Common_TalkingTransfer = {1, 0};
    m.Common_Extension = {0, 1};
    m.Common_PriorityPort = {0, 0, 1, 0};
    m.DataPort_GlobalAnswer = {0, 1};
    m.DataPort_CallerIdNotify = {0, 1, 0};
    m.DataPort_MyAddress = "0312";
    m.DataPort_MySubAddress = "98";
    m.DataPort_IncomingCheckNo = "0,1,2";
    m.DataPort_RondaOut = "1";
    m.DataPort_RondaIn = "1,2,3";
    // Abbreviated number and subaddress join with "/", so an empty number with subaddress "7"
    // sends "AT&Z2=/7".
    m.ShortDial_No = {"0311", "0322", "", "", "", "", "", "", "", "0399"};
    m.ShortDial_Sub = {"55", "", "7", "", "", "", "", "", "", ""};
    m.DetailA_IdIncome = {1, 0};
    m.DetailA_NoSubAddrAnswer = {0, 1};
    m.DetailA_HLC = {1, 0};
    m.DetailA_DialTimer = {0, 0, 1, 0};
    m.DetailA_HookingTimer = {1, 0, 0};
    // Incoming {0, 1} sends "AT$D2=3" whatever the ringer holds; with {1, 0} the ringer choice
    // decides between "AT$D2=1" and "AT$D2=0".
    m.DetailA_PowerFailIncoming = {0, 1};
    m.DetailA_PowerFailRinger = {1, 0};
    m.DetailA_InfoNotify = {0, 0, 0, 0, 1};
    m.DetailA_SubAddrNotify = {0, 1};
    m.DetailA_RevPulse = {1, 0};
    m.DetailB_IdIncome = {0, 1};
    m.DetailB_NoSubAddrAnswer = {1, 0};
    m.DetailB_HLC = {0, 1};
    m.DetailB_DialTimer = {0, 0, 0, 1};
    m.DetailB_HookingTimer = {0, 0, 1};
    m.DetailB_InfoNotify = {0, 0, 1, 0, 0};
    m.DetailB_SubAddrNotify = {1, 0};
    m.DetailB_RevPulse = {0, 1};
    m.DetailC_IdIncome = {0, 1};
    m.DetailC_NoSubAddrAnswer = {0, 1};
    m.DetailC_HLC = {1, 0};
    m.DetailC_DialTimer = {0, 1, 0, 0};
    m.DetailC_HookingTimer = {0, 1, 0};
    m.DetailC_RevPulse = {0, 1};
    m.DetailData_IdIncome = {0, 1};
    m.DetailData_NoSubAddrAnswer = {1, 0};
    m.DetailData_HLC = {0, 1};
    // Numeric texts lose their leading zeros when sent: "064" goes out as "AT$N3=64" and "04" as
    // "AT$N8=4"; AT$N8 goes out only with AnswerAverage {0, 1}.
    m.DetailData_HLCText = "064";
    m.DetailData_AnswerAverage = {0, 1};
    m.DetailData_AnswerAverageText = "04";
    m.DetailData_IdleMonitor = {1, 0};
    // IdleMonitor {1, 0} sends "AT$N9=0" and {0, 1} sends this text; ForcedDisconnect {0, 1} sends
    // its text "10" as "AT$N14=10".
    m.DetailData_IdleMonitorText = "7";
    m.DetailData_ForcedDisconnect = {0, 1};
    m.DetailData_ForcedDisconnectText = "10";
    m.DetailData_StealthCallback = {0, 1};
    m.BOD_ResourceBOD = {1, 0};
    m.BOD_ThroughputBOD = {0, 1};
    // The BOD times go out as "AT$M4=30", "AT$M5=10" and "AT$M7=20", with an empty "AT$M6="
    // between them, each with a one-second time-out.
    m.BOD_LinkAddTime = "30";
    m.BOD_LinkDelTime = "10";
    m.BOD_LinkDelThreshold = "20";
    // The signal choices close the non-packet areas as "AT&D2", "AT&C0" and "AT&S1".
    m.Signal_ER = {0, 0, 1};
    m.Signal_CD = {1, 0};
    m.Signal_DR = {0, 1};
    m.PktCommon_Facility = {0, 1};
    m.PktCommon_FirstSelect = {0, 0, 1};
    m.PktCommon_ProtocolID = {1, 0, 0};
    m.PktCommon_RevCharge = {0, 1};
    m.PktCommon_ResetPacket = {1, 0};
    m.PktCommon_SendPacketSize = {0, 1};
    m.PktCommon_RecvPacketSize = {1, 0};
    // These window sizes send "ATP45=3" and "ATP46=5".
    m.PktCommon_SendWindowSize = {0, 1, 0, 0, 0};
    m.PktCommon_RecvWindowSize = {0, 0, 0, 1, 0};
    m.PktCommon_MyAddress = "0312";
    // Texts keep their trailing spaces: "ATP53=ABC  ".
    m.PktCommon_AnswerInfo = "ABC  ";
    m.PktCommon_IncInfo = {0, 1};
    m.PktCommon_CfiabInfo = {1, 0};
    // Every profile starts with the same values; profile 4 then takes the other choice of each
    // group, so the slices of profile 4 and profile 9 between them show both.
    for (PktProfile& p : u.Pkt_Profiles) {
        p.EscChar = {0, 1, 0};
        p.Echo = {1, 0};
        p.DataSendChar = {0, 1, 0, 0, 0};
        p.IdleTimer = {1, 0};
        // The flow-control choice goes out twice, as ATP5 and ATP12: {1, 0, 0} sends 0 in both,
        // {0, 1, 0} sends 2 and {0, 0, 1} sends 3.
        p.FlowControl = {1, 0, 0};
        p.PadService = {0, 0, 1};
        p.DataDiscard = {1, 0};
        p.CRPadding = "0";
        p.LineLength = {1, 0};
        p.LFInsert = {1, 0, 0, 0, 0, 0};
        p.LFPadding = {1, 0};
        p.Editing = {1, 0};
        p.CharDelete = "8";
        p.LineDelete = "24";
        p.LineDisplay = "18";
    }
    PktProfile& p4 = u.Pkt_Profiles[4];
    p4.EscChar = {0, 0, 1};
    // With EscChar {0, 0, 1} the text goes out without leading zeros, "035" as "ATP1=35"; "080"
    // and "0127" below likewise become 80 and 127.
    p4.EscCharText = "035";
    p4.Echo = {0, 1};
    p4.DataSendChar = {0, 0, 0, 1, 0};
    p4.IdleTimer = {0, 1};
    p4.IdleTimerText = "20";
    p4.FlowControl = {0, 0, 1};
    p4.PadService = {0, 1, 0};
    p4.DataDiscard = {0, 1};
    p4.CRPadding = "";
    p4.LineLength = {0, 1};
    p4.LineLengthText = "080";
    p4.LFInsert = {0, 0, 1, 0, 0, 0};
    p4.LFPadding = {0, 1};
    p4.LFPaddingText = "10";
    p4.Editing = {0, 1};
    p4.CharDelete = "0127";
    p4.LineDelete = "";
    // A non-numeric text is sent as it stands: "ATP18=x".
    p4.LineDisplay = "x";
}

// Runs the full write-back through the scripted exchange and returns every command it sent; the
// result is stored only when a place for it is given.
Transcript WriteAll(UpdaterCore& u, ScriptedAsk& ask, bool* result = nullptr) {
    const bool ok = Write_AllSettingsWith(ask.Fn(), u);
    if (result) *result = ok;
    return ask.sent;
}

// What comes from the first command of `expected` on.
Transcript From(const Transcript& t, const Transcript& expected) {
    // Finds the first command equal to the first expected one, so a slice must start at a command
    // sent once or at the occurrence it means to check first, as "ATP4=0" of profile 0 does.
    const auto first =
        std::find_if(t.begin(), t.end(), [&](const Sent& s) { return s.cmd == expected[0].cmd; });
    // The slice is cut at the transcript's end, so a short tail yields a shorter transcript that
    // fails the comparison instead of reading past the end; a start not found at all gives an
    // empty slice.
    const auto end = first + std::min<std::ptrdiff_t>(t.end() - first, expected.size());
    return Transcript(first, end);
}

// The program types and Ronda count for RichModel, the commands and time-outs expected in a row,
// and an optional change to the model before the write.
struct SliceCase {
    const char* name;
    int oldType, newType, ronda;
    Transcript expected;
    std::function<void(UpdaterCore&)> change = {};
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.name;
}

class WriterSliceTest : public ::testing::TestWithParam<SliceCase> {};

// The expected commands must appear contiguously and in order; commands before or after the slice
// are not checked.
TEST_P(WriterSliceTest, SendsItsCommandsInOrder) {
    const SliceCase& c = GetParam();
    test::UpdaterOffLine s;
    RichModel(s.core, c.oldType, c.newType, c.ronda);
    if (c.change) c.change(s.core);
    ScriptedAsk ask;
    EXPECT_EQ(From(WriteAll(s.core, ask), c.expected), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WriterSliceTest,
    ::testing::Values(
        SliceCase{"RondaTwoNumbers",
                  0,
                  0,
                  2,
                  {{"AT*PX1=1", 1}, {"AT*PN1=0311", 5}, {"AT*PN2=", 5}, {"AT*Z0=0311,1234", 5}}},
        SliceCase{"RondaThreeNumbers",
                  0,
                  0,
                  3,
                  {{"AT*PX1=1", 1},
                   {"AT*PN1=0311", 5},
                   {"AT*PN2=", 5},
                   {"AT*PN3=0333", 5},
                   {"AT*Z0=0311,1234", 5}}},
        SliceCase{"CommonAddresses",
                  0,
                  0,
                  0,
                  {{"AT*Z0=0311,1234", 5},
                   {"AT*Z1=0322", 5},
                   {"AT*Z2=", 5},
                   {"AT*Z3=", 5},
                   {"AT*Z4=", 5},
                   {"AT*Z5=", 5},
                   {"AT*Z6=", 5},
                   {"AT*Z7=0377,7", 5},
                   {"AT$A1=1", 1}}},
        SliceCase{"PortAWithRonda",
                  0,
                  0,
                  3,
                  {{"AT$A1=1", 1},
                   {"AT$A2=1", 1},
                   {"AT$A5=1", 1},
                   {"AT$A9=2", 1},
                   {"AT#ZA0311/12", 5},
                   {"AT*ZA=0,1", 5},
                   {"AT*PCA=3", 5},
                   {"AT*PRA=1,2", 5},
                   {"AT$B1=0", 1}}},
        SliceCase{"PortBSubAddressOnly",
                  0,
                  0,
                  0,
                  {{"AT$B1=0", 1},
                   {"AT$B2=2", 1},
                   {"AT$B5=0", 1},
                   {"AT$B9=1", 1},
                   {"AT#ZB/77", 5},
                   {"AT*ZB=", 5},
                   {"AT$C1=2", 1}}},
        SliceCase{"PortCEmptyTextsWithRonda",
                  0,
                  0,
                  2,
                  {{"AT$C1=2", 1},
                   {"AT$C2=0", 1},
                   {"AT$C5=0", 1},
                   {"AT$C9=0", 1},
                   {"AT#ZC", 5},
                   {"AT*ZC=", 5},
                   {"AT*PCC=2", 5},
                   {"AT*PRC=", 5},
                   {"AT$D5=2", 1}}},
        SliceCase{"Common",
                  0,
                  0,
                  0,
                  {{"AT$D5=2", 1},
                   {"AT$X0=1", 1},
                   {"AT$Z0=0311", 5},
                   {"AT$Z1=", 5},
                   {"AT$Z2=", 5},
                   {"AT$Y0=0901/99", 5},
                   {"AT$Y1=", 5},
                   {"AT$Y2=0801", 5},
                   {"AT$Z5=3", 1},
                   {"AT$D6=1", 1},
                   {"AT$D4=0", 1},
                   {"AT$D3=2", 1},
                   {"AT$N5=1", 1}}},
        SliceCase{"DataPortWithRonda",
                  0,
                  0,
                  3,
                  {{"AT$N5=1", 1},
                   {"AT$N12=1", 1},
                   {"AT#Z0312/98", 5},
                   {"AT*ZD=0,1,2", 5},
                   {"AT*PCN=1", 5},
                   {"AT*PRN=1,2,3", 5},
                   {"AT&Z0=0311/55", 5}}},
        SliceCase{"AbbreviatedNumbers",
                  0,
                  0,
                  0,
                  {{"AT&Z0=0311/55", 5},
                   {"AT&Z1=0322", 5},
                   {"AT&Z2=/7", 5},
                   {"AT&Z3=", 5},
                   {"AT&Z4=", 5},
                   {"AT&Z5=", 5},
                   {"AT&Z6=", 5},
                   {"AT&Z7=", 5},
                   {"AT&Z8=", 5},
                   {"AT&Z9=0399", 5},
                   {"AT$A3=1", 1}}},
        SliceCase{"DetailPortARefusesInPowerFailure",
                  0,
                  0,
                  0,
                  {{"AT$A3=1", 1},
                   {"AT$A6=1", 1},
                   {"AT$A4=0", 1},
                   {"AT$A7=2", 1},
                   {"AT$A8=0", 1},
                   {"AT$D2=3", 1},
                   {"AT$A11=4", 1},
                   {"AT$A12=1", 1},
                   {"AT$A13=0", 1},
                   {"AT$B3=0", 1}}},
        SliceCase{"PowerFailureRinger",
                  0,
                  0,
                  0,
                  {{"AT$A8=0", 1}, {"AT$D2=1", 1}, {"AT$A11=4", 1}},
                  [](UpdaterCore& u) {
                      // Incoming {1, 0} with the ringer left at {1, 0} sends "AT$D2=1".
                      u.model.DetailA_PowerFailIncoming = {1, 0};
                  }},
        SliceCase{"PowerFailureBuzzer",
                  0,
                  0,
                  0,
                  {{"AT$A8=0", 1}, {"AT$D2=0", 1}, {"AT$A11=4", 1}},
                  [](UpdaterCore& u) {
                      // Incoming {1, 0} with the ringer {0, 1} sends "AT$D2=0".
                      u.model.DetailA_PowerFailIncoming = {1, 0};
                      u.model.DetailA_PowerFailRinger = {0, 1};
                  }},
        SliceCase{"DetailPortB",
                  0,
                  0,
                  0,
                  {{"AT$B3=0", 1},
                   {"AT$B6=0", 1},
                   {"AT$B4=1", 1},
                   {"AT$B7=3", 1},
                   {"AT$B8=2", 1},
                   {"AT$B11=2", 1},
                   {"AT$B12=0", 1},
                   {"AT$B13=1", 1},
                   {"AT$C3=0", 1}}},
        SliceCase{"DetailPortC",
                  0,
                  0,
                  0,
                  {{"AT$C3=0", 1},
                   {"AT$C6=1", 1},
                   {"AT$C4=0", 1},
                   {"AT$C7=1", 1},
                   {"AT$C8=1", 1},
                   {"AT$C13=1", 1},
                   {"AT$N2=0", 1}}},
        SliceCase{"DetailDataPort",
                  0,
                  0,
                  0,
                  {{"AT$N2=0", 1},
                   {"AT$N6=0", 1},
                   {"AT$N3=64", 1},
                   {"AT$N7=1", 1},
                   {"AT$N8=4", 1},
                   {"AT$N9=0", 1},
                   {"AT$N14=10", 1},
                   {"AT$N10=1", 1},
                   {"AT$M2=1", 1}}},
        SliceCase{"DetailDataPortOtherChoices",
                  0,
                  0,
                  0,
                  {{"AT$N3=N", 1}, {"AT$N7=0", 1}, {"AT$N9=7", 1}, {"AT$N14=0", 1}},
                  [](UpdaterCore& u) {
                      // HLC {1, 0} sends "AT$N3=N", AnswerAverage {1, 0} sends "AT$N7=0" with no
                      // AT$N8, and IdleMonitor {0, 1} sends its text "7".
                      u.model.DetailData_HLC = {1, 0};
                      u.model.DetailData_AnswerAverage = {1, 0};
                      u.model.DetailData_IdleMonitor = {0, 1};
                      u.model.DetailData_ForcedDisconnect = {1, 0};
                  }},
        SliceCase{"BandwidthOnDemand",
                  0,
                  0,
                  0,
                  {{"AT$M2=1", 1},
                   {"AT$M3=0", 1},
                   {"AT$M4=30", 1},
                   {"AT$M5=10", 1},
                   {"AT$M6=", 1},
                   {"AT$M7=20", 1},
                   {"AT&D2", 1},
                   {"AT&C0", 1},
                   {"AT&S1", 1},
                   {"AT$S", 10}}},
        SliceCase{"PacketCommon",
                  2,
                  2,
                  0,
                  {{"AT&S1", 1},
                   {"AT@CMD0", 1},
                   {"ATP30=1", 1},
                   {"ATP31=2", 1},
                   {"ATP32=0", 1},
                   {"ATP33=1", 1},
                   {"ATP34=0", 1},
                   {"ATP43=8", 1},
                   {"ATP44=7", 1},
                   {"ATP45=3", 1},
                   {"ATP46=5", 1},
                   {"ATP51=0312", 5},
                   {"ATP52=", 5},
                   {"ATP53=ABC  ", 5},
                   {"ATP61=3", 1},
                   {"ATP62=0", 1},
                   {"AT@PR0", 1},
                   {"AT@PR", 1}}},
        SliceCase{"PacketProfile", 2, 2, 0, {{"AT@PR4", 1},    {"AT@PR", 1},    {"ATP1=35", 1},
                                             {"ATP2=1", 1},    {"ATP3=18", 1},  {"ATP4=20", 1},
                                             {"ATP5=3", 1},    {"ATP12=3", 1},  {"ATP6=1", 1},
                                             {"ATP8=1", 1},    {"ATP9=", 1},    {"ATP10=80", 1},
                                             {"ATP13=4", 1},   {"ATP14=10", 1}, {"ATP15=1", 1},
                                             {"ATP16=127", 1}, {"ATP17=", 1},   {"ATP18=x", 1},
                                             {"AT@PRS", 10},   {"AT@PR5", 1}}},
        SliceCase{
            "PacketProfileOtherChoices", 2, 2, 0, {{"AT@PR9", 1},  {"AT@PR", 1},    {"ATP1=1", 1},
                                                   {"ATP2=0", 1},  {"ATP3=2", 1},   {"ATP4=0", 1},
                                                   {"ATP5=0", 1},  {"ATP12=0", 1},  {"ATP6=5", 1},
                                                   {"ATP8=0", 1},  {"ATP9=0", 1},   {"ATP10=0", 1},
                                                   {"ATP13=0", 1}, {"ATP14=0", 1},  {"ATP15=0", 1},
                                                   {"ATP16=8", 1}, {"ATP17=24", 1}, {"ATP18=18", 1},
                                                   {"AT@PRS", 10}, {"AT@CMD1", 1},  {"AT$S", 10}}},
        SliceCase{"FlowControlC",
                  2,
                  2,
                  0,
                  {{"ATP4=0", 1}, {"ATP5=2", 1}, {"ATP12=2", 1}, {"ATP6=5", 1}},
                  [](UpdaterCore& u) {
                      // Only profile 0 changes, so the first "ATP4=0" in the transcript is its
                      // own; {0, 1, 0} sends 2 as both ATP5 and ATP12.
                      u.Pkt_Profiles[0].FlowControl = {0, 1, 0};
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Areas by the programs before and after the update and the Ronda numbers held now; "AT$S"
// always last.
TEST(WritersTest, AreasFollowTheProgramsAndTheRondaNumbers) {
    // Whether the BOD commands ("AT$M") and the packet commands ("ATP" or "AT@") are expected; in
    // these cases BOD comes only when both programs are type 0, packets only when both are type 2.
    const struct {
        int oldType, newType, ronda;
        bool bod, packet;
    } cases[] = {
        {0, 0, 0, true, false},  {0, 1, 2, false, false}, {0, 2, 3, false, false},
        {1, 1, 0, false, false}, {2, 2, 2, false, true},  {2, 1, 0, false, false},
        {2, 0, 3, false, false}, {1, 2, 0, false, false},
    };
    // True when any sent command begins with the prefix.
    const auto sends = [](const Transcript& t, std::string_view prefix) {
        return std::any_of(t.begin(), t.end(),
                           [&](const Sent& s) { return s.cmd.starts_with(prefix); });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldType) + "/" + std::to_string(c.newType) + " " +
                     std::to_string(c.ronda));
        test::UpdaterOffLine s;
        RichModel(s.core, c.oldType, c.newType, c.ronda);
        ScriptedAsk ask;
        bool ok = false;
        const Transcript t = WriteAll(s.core, ask, &ok);
        EXPECT_TRUE(ok);
        // The Ronda commands come with any nonzero Ronda count, whatever the program types, and
        // then the write-back begins with "AT*PX1=1" instead of the first address.
        EXPECT_EQ(sends(t, "AT*P"), c.ronda != 0);
        EXPECT_EQ(sends(t, "AT$M"), c.bod);
        EXPECT_EQ(sends(t, "ATP") || sends(t, "AT@"), c.packet);
        ASSERT_FALSE(t.empty());
        // The final command is "AT$S" with its ten-second time-out in each case.
        EXPECT_EQ(t.back(), (Sent{"AT$S", 10}));
        EXPECT_EQ(t.front().cmd, c.ronda != 0 ? "AT*PX1=1" : "AT*Z0=0311,1234");
    }
}

// A refused or unanswered command ends the write-back: nothing after it, no "AT$S".
TEST(WritersTest, StopsAtTheFirstCommandNotAnsweredOK) {
    // The refused command, the answer it gets, and how many profiles ("AT@PRS") are stored before
    // the stop.
    const struct {
        const char* refused;
        Lines answer;
        int profilesStored;
    } cases[] = {
        {"AT$A5=1", {"ERROR"}, 0}, {"AT*PN2=", {""}, 0},       {"AT#Z0312/98", {"OK", "ERROR"}, 0},
        {"ATP1=35", {"ERROR"}, 4}, {"AT@CMD1", {"ERROR"}, 10}, {"AT&S1", {"NO CARRIER"}, 0},
        {"AT@CMD0", {"ERROR"}, 0}, {"AT$S", {"ERROR"}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        test::UpdaterOffLine s;
        RichModel(s.core, 2, 2, 3);
        ScriptedAsk ask;
        // An empty line, "NO CARRIER" and "OK" followed by "ERROR" all stop the write; "ATP1=35"
        // is profile 4's first value, so profiles 0 to 3 were stored, and "AT@CMD1" and "AT$S"
        // come after all ten.
        ask.refused = c.refused;
        ask.refusal = c.answer;
        bool ok = true;
        const Transcript t = WriteAll(s.core, ask, &ok);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(t.empty());
        // The refused command is the last one sent.
        EXPECT_EQ(t.back().cmd, c.refused);
        EXPECT_EQ(static_cast<int>(std::count(t.begin(), t.end(), Sent{"AT@PRS", 10})),
                  c.profilesStored);
    }
}

// Each element that is 1 sends its command, in element order; a group without one sends none.
TEST(WritersTest, OneCommandPerMarkedElement) {
    // Two elements set in one group send two commands, "AT$A1=0" then "AT$A1=2"; an all-zero
    // CallWaiting sends no AT$A2, so "AT$A5=1" follows directly.
    test::UpdaterOffLine s;
    RichModel(s.core, 0, 0, 0);
    s.core.model.PortA_PortUse = {1, 0, 1};
    s.core.model.PortA_CallWaiting = {0, 0, 0};
    ScriptedAsk ask;
    const Transcript expected{{"AT$A1=0", 1}, {"AT$A1=2", 1}, {"AT$A5=1", 1}};
    EXPECT_EQ(From(WriteAll(s.core, ask), expected), expected);
}

}  // namespace
}  // namespace r5
