/*
 * Tests Parse_PacketParams on a listing of cells, each a P-number, a colon and a value. A profile
 * of -1 reads the common packet parameters, and other profiles read into Pkt_Profile; each read
 * leaves the other part of the model untouched. Read_PacketParamsWith first sends a profile
 * selection command, then AT@PR, then AT@PAR for the listing, and stops at the first refused or
 * unanswered step. The tests check both the model values parsed and the commands sent.
 */
#include "core/model/packet_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

using test::Bits;

const Lines kListing{
    "PARAMETER LIST",
    "P001:035    P002:001    P003:018    P004:020",
    "P005:003    P006:005    P007:021    P008:001",
    "P009:005    P010:080    P011:014    P012:001",
    "P013:004    P014:010    P015:001    P016:127",
    "P017:024    P018:065    P030:001    P031:002",
    "P032:002    P033:001    P034:001    P043:009",
    "P044:007    P045:007    P046:005",
    "P051:0312345000  ",
    "P052:77",
    "P053:ABC",
    "P061:001    P062:001",
    "OK",
};

// profile -1 selects the common read. failed is what the parse is expected to return, with true
// meaning it reported an error.
struct PacketCase {
    const char* what;
    int profile;
    Lines lines;
    std::function<std::string(const SettingsModel&)> read;
    std::string expected;
    bool failed = false;
};

// Each case reads part of the model as a string of group elements and texts, so one comparison
// covers several fields.
const PacketCase kCases[] = {
    {"facility and first select", -1, kListing,
     [](auto& m) { return Bits(m.PktCommon_Facility) + Bits(m.PktCommon_FirstSelect); }, "01001"},
    {"third cell not tagged P030", -1,
     test::WithLine(kListing, 5, "P017:024    P018:065    P039:001    P031:002"),
     [](auto& m) { return Bits(m.PktCommon_Facility) + Bits(m.PktCommon_FirstSelect); }, "00001"},
    {"send packet size 9 is 256", -1, kListing,
     [](auto& m) { return Bits(m.PktCommon_SendPacketSize); }, "01"},
    {"window size 7 marks element 2", -1, kListing,
     [](auto& m) { return Bits(m.PktCommon_SendWindowSize) + Bits(m.PktCommon_RecvWindowSize); },
     "0010000010"},
    {"INC 1 marks element 0", -1, kListing,
     [](auto& m) { return Bits(m.PktCommon_IncInfo) + Bits(m.PktCommon_CfiabInfo); }, "1001"},
    {"texts keep trailing blanks", -1, kListing,
     [](auto& m) {
         // P051's value arrives with its trailing blanks kept, as "0312345000  ".
         return m.PktCommon_MyAddress + "|" + m.PktCommon_MySubAddress + "|" +
                m.PktCommon_AnswerInfo;
     },
     "0312345000  |77|ABC"},
    {"common read leaves the profile", -1, kListing,
     [](auto& m) { return Bits(m.Pkt_Profile.EscChar); }, "000"},
    {"error line fails, earlier marks stay", -1, test::WithLine(kListing, 6, "ERROR"),
     [](auto& m) { return Bits(m.PktCommon_Facility) + Bits(m.PktCommon_ProtocolID); }, "01000",
     true},
    {"first line an error",
     -1,
     {"ERROR"},
     [](auto& m) { return Bits(m.PktCommon_Facility); },
     "00",
     true},
    {"first line anything else reads nothing",
     -1,
     {"UNKNOWN COMMAND", "P030:001", "OK"},
     [](auto& m) { return Bits(m.PktCommon_Facility); },
     "00"},
    {"escape 35", 3, kListing,
     [](auto& m) { return Bits(m.Pkt_Profile.EscChar) + m.Pkt_Profile.EscCharText; }, "00135"},
    {"escape 0", 3, test::WithLine(kListing, 1, "P001:000"),
     [](auto& m) { return Bits(m.Pkt_Profile.EscChar) + m.Pkt_Profile.EscCharText; }, "100"},
    {"escape 27 is DLE", 3, test::WithLine(kListing, 1, "P001:027"),
     [](auto& m) { return Bits(m.Pkt_Profile.EscChar) + m.Pkt_Profile.EscCharText; }, "010"},
    {"profile groups", 3, kListing,
     [](auto& m) {
         // Groups and their texts are joined in one string, for example the idle timer group
         // followed by its text "20".
         const PktProfile& p = m.Pkt_Profile;
         return Bits(p.Echo) + Bits(p.DataSendChar) + Bits(p.IdleTimer) + p.IdleTimerText + "|" +
                Bits(p.FlowControl) + Bits(p.PadService) + Bits(p.DataDiscard);
     },
     "01000100120|00100101"},
    {"profile texts", 3, kListing,
     [](auto& m) {
         const PktProfile& p = m.Pkt_Profile;
         return p.CRPadding + "|" + Bits(p.LineLength) + p.LineLengthText + "|" + Bits(p.LFInsert) +
                "|" + Bits(p.LFPadding) + p.LFPaddingText + "|" + Bits(p.Editing) + "|" +
                p.CharDelete + "|" + p.LineDelete + "|" + p.LineDisplay;
     },
     "5|0180|001000|0110|01|127|24|65"},
    {"nothing after P017 is read",
     0,
     {"PARAMETER LIST", "P017:024    P018:065", "ERROR", "P001:001"},
     [](auto& m) { return Bits(m.Pkt_Profile.EscChar) + m.Pkt_Profile.LineDelete; },
     "00024"},
    {"profile read leaves the common groups", 0, kListing,
     [](auto& m) { return Bits(m.PktCommon_Facility); }, "00"},
};

TEST(PacketReader, ListingGivesModelValues) {
    for (const PacketCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SettingsModel m;
        // A failing parse still keeps the marks it set before the error line, as the "error line
        // fails" case expects.
        EXPECT_EQ(Parse_PacketParams(c.lines, m, c.profile), c.failed);
        EXPECT_EQ(c.read(m), c.expected);
    }
}

// Each case answers only the commands listed in its map; anything else gets a single empty line,
// which counts as no answer.
TEST(PacketReader, SelectsThenLists) {
    struct Case {
        const char* what;
        int profile;
        std::map<std::string, Lines> answers;
        bool failed;
        std::vector<std::string> sent;
    };
    // A lone "OK" is the answer each selection step needs before the next command is sent.
    const Lines ok{"OK"};
    const Case cases[] = {
        {"common",
         -1,
         {{"AT@PR0", ok}, {"AT@PR", ok}, {"AT@PAR", kListing}},
         false,
         {"AT@PR0", "AT@PR", "AT@PAR"}},
        {"profile 0 selects the same way",
         0,
         {{"AT@PR0", ok}, {"AT@PR", ok}, {"AT@PAR", kListing}},
         false,
         {"AT@PR0", "AT@PR", "AT@PAR"}},
        {"profile 7",
         7,
         {{"AT@PR7", ok}, {"AT@PR", ok}, {"AT@PAR", kListing}},
         false,
         {"AT@PR7", "AT@PR", "AT@PAR"}},
        {"selection refused", 7, {{"AT@PR7", {"ERROR"}}}, true, {"AT@PR7"}},
        {"second selection unanswered",
         -1,
         {{"AT@PR0", ok}, {"AT@PR", {""}}},
         true,
         {"AT@PR0", "AT@PR"}},
        {"listing unanswered",
         -1,
         {{"AT@PR0", ok}, {"AT@PR", ok}, {"AT@PAR", {""}}},
         true,
         {"AT@PR0", "AT@PR", "AT@PAR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> sent;
        // The timeout is 10 seconds for the AT@PAR listing and 5 for either selection command. The
        // lambda captures sent and c by reference, which stays valid because it is used only
        // inside this loop pass.
        AskFn ask = [&](const std::string& cmd, int timeoutSec) {
            EXPECT_EQ(timeoutSec, cmd == "AT@PAR" ? 10 : 5);
            sent.push_back(cmd);
            auto it = c.answers.find(cmd);
            return it == c.answers.end() ? Lines{""} : it->second;
        };
        SettingsModel m;
        // Profiles -1 and 0 both select with AT@PR0, while profile 7 selects with AT@PR7.
        EXPECT_EQ(Read_PacketParamsWith(ask, m, c.profile), c.failed);
        EXPECT_EQ(sent, c.sent);
    }
}

}  // namespace
}  // namespace r5
