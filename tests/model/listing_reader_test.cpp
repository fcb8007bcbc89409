/*
 * Tests Read_TASettingsWith against a fake adapter that answers each command from a table and
 * records what was sent. The checks cover the order of the queries, the model fields the answers
 * fill, and how error or empty answers either skip a listing or stop the read. Read_TASettingsWith
 * returns false when the read completes and true when it fails, so the success tests expect false.
 */
#include "core/model/listing_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

using test::At;

// An adapter answering from a table; records the commands in order.
struct FakeAdapter {
    // Each answer is a header line, listing lines built with At, and "OK". The separator line puts
    // its value at column 29 instead of the default 28. AT#HA answers "0312#5", and because the
    // separator "#" is read first, the test expects PortA_MySubAddress to be "5".
    std::map<std::string, Lines> answers{
        {"AT/S0", {"SEPARATOR CHARACTER", At("(1)CSD SUBADDRESS", "#", 29), "OK"}},
        {"AT*H", {"ADDRESS, EXTENSION", "0:0312,1", "OK"}},
        {"AT*P?",
         {"NUMBERS DISTINCTING SERVICE", At("(1)NUMBERS DISTINCTING", "ON(1) "), "PORT NUMBER",
          "1=01", "2=02", "OK"}},
        {"AT$A0", {"ANALOG A PORT", At("(1)ANALOG PORT", "INVALID(2)"), "OK"}},
        {"AT#HA", {"ANALOG A PORT", "0312#5", "OK"}},
        {"AT$B0", {"ANALOG B PORT", At("(1)ANALOG PORT", "TEL(0)    "), "OK"}},
        {"AT#HB", {"ANALOG B PORT", "BUFFER EMPTY", "OK"}},
        {"AT$C0", {"ANALOG C PORT", At("(1)ANALOG PORT", "TEL(0)    "), "OK"}},
        {"AT#HC", {"ANALOG C PORT", "0314", "OK"}},
        {"AT$D0", {"ANALOG A/B/C", At("(4)EXTENSION", "ON(1) "), "OK"}},
        {"AT$H", {"CALL TRANSFER INFORMATION", At("(0)CALL TRANSFER", "ON(1) "), "OK"}},
        {"AT$N0", {"DATA PORT SETTING", At("(7)AVERAGE", "ON(1) "), "OK"}},
        {"AT#H", {"DATA PORT OWN", "0315", "OK"}},
        {"AT&H", {"STORE DIAL", "0:0311#7", "OK"}},
        {"AT$M0", {"MULTI LINK", At("(2)RESOURCE BOD", "ON(1) "), "OK"}},
        {"AT\\S0", {"LINE STATUS", At("ER MODE", "ON HOLD   "), "OK"}},
    };
    // Every command goes in here in call order, including those answered with ERROR, so tests can
    // check both the full sequence and where a read stopped.
    std::vector<std::string> sent;

    // The callable captures this, so the FakeAdapter must outlive it. Every query must use a
    // 10-second timeout, and any command missing from the table is answered with a lone "ERROR"
    // line.
    AskFn Ask() {
        return [this](const std::string& cmd, int timeoutSec) {
            EXPECT_EQ(timeoutSec, 10) << cmd;
            sent.push_back(cmd);
            auto it = answers.find(cmd);
            return it == answers.end() ? Lines{"ERROR"} : it->second;
        };
    }
};

// Shows the sixteen queries in the order the reader sends them for version "3".
const std::vector<std::string> kAllQueries{"AT/S0", "AT*H",  "AT*P?", "AT$A0", "AT#HA", "AT$B0",
                                           "AT#HB", "AT$C0", "AT#HC", "AT$D0", "AT$H",  "AT$N0",
                                           "AT#H",  "AT&H",  "AT$M0", "AT\\S0"};

TEST(ReadTASettings, SixteenQueriesFillTheModel) {
    FakeAdapter ta;
    SettingsModel m;
    EXPECT_FALSE(Read_TASettingsWith(ta.Ask(), m, "3"));
    EXPECT_EQ(ta.sent, kAllQueries);
    EXPECT_EQ(m.Subaddr_Separator, "#");
    EXPECT_EQ(m.Addr_ExtNo[0], "1");
    EXPECT_EQ(m.NumDistinct_Mode, 2);
    EXPECT_EQ(m.PortA_PortUse[2], 1);
    EXPECT_EQ(m.PortA_MySubAddress, "5");  // split at the separator read first
    EXPECT_EQ(m.PortC_MyAddress, "0314");
    EXPECT_EQ(m.Common_Extension[0], 1);
    EXPECT_EQ(m.Common_CallTransfer[1], 1);
    EXPECT_EQ(m.DetailData_AnswerAverage[1], 1);
    EXPECT_EQ(m.DataPort_MyAddress, "0315");
    EXPECT_EQ(m.ShortDial_Sub[0], "7");
    EXPECT_EQ(m.BOD_ResourceBOD[0], 1);
    EXPECT_EQ(m.Signal_ER[1], 1);
}

// With version "2" only AT$M0 is left out of the sequence, and the resource BOD group keeps its
// default of 0.
TEST(ReadTASettings, VersionTwoSendsNoBandwidthQuery) {
    FakeAdapter ta;
    SettingsModel m;
    EXPECT_FALSE(Read_TASettingsWith(ta.Ask(), m, "2"));
    std::vector<std::string> expected = kAllQueries;
    // std::erase removes every element equal to "AT$M0", which leaves the other fifteen in their
    // original order.
    std::erase(expected, "AT$M0");
    EXPECT_EQ(ta.sent, expected);
    EXPECT_EQ(m.BOD_ResourceBOD[0], 0);
}

// Each case replaces one answer in the fake and states whether the read fails, which command was
// sent last, and what the model holds afterwards.
TEST(ReadTASettings, HeaderFallbacksAndFailures) {
    struct Case {
        const char* what;
        std::string cmd;
        Lines answer;
        bool failed;
        std::string lastSent;
        std::function<void(const SettingsModel&)> check;
    };
    // An ERROR answering a whole query is skipped and the read still reaches AT\S0, except for the
    // status query itself. An ERROR after a header line, or an empty answer, stops the read at
    // that command and reports failure.
    const Case cases[] = {
        {"no separator listing",
         "AT/S0",
         {"ERROR"},
         false,
         "AT\\S0",
         [](auto& m) { EXPECT_EQ(m.Subaddr_Separator, "/"); }},
        {"no number service",
         "AT*P?",
         {"ERROR"},
         false,
         "AT\\S0",
         [](auto& m) {
             // When AT*P? answers ERROR, both counts drop from the preset 3 to 0.
             EXPECT_EQ(m.NumDistinct_Mode, 0);
             EXPECT_EQ(m.Ronda_Count, 0);
         }},
        {"another listing for the numbers",
         "AT*P?",
         {"SOMETHING ELSE", "OK"},
         false,
         "AT\\S0",
         [](auto& m) {
             // An unrecognised header leaves both counts at the preset 3, unlike the ERROR case
             // above.
             EXPECT_EQ(m.NumDistinct_Mode, 3);
             EXPECT_EQ(m.Ronda_Count, 3);
         }},
        {"no bandwidth on demand",
         "AT$M0",
         {"ERROR"},
         false,
         "AT\\S0",
         [](auto& m) { EXPECT_EQ(m.BOD_NotAvail, 1); }},
        {"a skipped listing",
         "AT$A0",
         {"ERROR"},
         false,
         "AT\\S0",
         [](auto& m) { EXPECT_EQ(m.PortA_PortUse[2], 0); }},
        {"status error fails the read", "AT\\S0", {"ERROR"}, true, "AT\\S0", [](auto&) {}},
        {"error inside a listing stops the read",
         "AT$B0",
         {"ANALOG B PORT", "ERROR"},
         true,
         "AT$B0",
         [](auto& m) { EXPECT_EQ(m.PortA_PortUse[2], 1); }},
        {"error among the separator lines",
         "AT/S0",
         {"SEPARATOR CHARACTER", "ERROR"},
         true,
         "AT/S0",
         [](auto&) {}},
        {"no answer stops the read",
         "AT#HC",
         {""},
         true,
         "AT#HC",
         [](auto& m) { EXPECT_EQ(m.PortC_MyAddress, ""); }},
    };
    // Each case gets a fresh adapter and a fresh model, so one override cannot leak into another
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeAdapter ta;
        ta.answers[c.cmd] = c.answer;
        SettingsModel m;
        // Presetting 3 lets the checks tell a field the reader reset apart from one it left alone.
        m.NumDistinct_Mode = 3;
        m.Ronda_Count = 3;
        EXPECT_EQ(Read_TASettingsWith(ta.Ask(), m, "3"), c.failed);
        // The last command sent shows where the read stopped; a complete read ends with AT\S0.
        EXPECT_EQ(ta.sent.back(), c.lastSent);
        c.check(m);
    }
}

}  // namespace
}  // namespace r5
