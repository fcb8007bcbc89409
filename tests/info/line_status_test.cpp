// The line status readings: each lamp from its exact value, the cause and the location.
#include "core/info/line_status.h"

#include <gtest/gtest.h>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

using test::At;
// On is the green lamp. A case that lists fewer lamps than the array holds leaves the rest
// value-initialised, which is what a fresh LineStatus is expected to keep for every lamp its lines
// never set.
constexpr Lamp G = Lamp::Grey, On = Lamp::Green, R = Lamp::Red;
using Lamps = std::array<Lamp, kLamps>;

// The lamps follow the labels QNL L1, QNL L2, ER, DR, RS, CS and CD in that order, as the first
// case traces: UP and ON light green, DOWN lights red, OFF leaves grey, and the ER MODE line
// lights nothing.
TEST(LineLamps, EachLampFromItsExactValue) {
    const struct {
        const char* what;
        Lines lines;
        Lamps lamps;
        // Defaults to false, so only the ERROR case has to name it.
        bool failed = false;
    } cases[] = {
        {"all reported",
         {"LINE STATUS", At("QNL L1", "UP  "), At("QNL L2", "DOWN"), At("ER STATUS", "ON "),
          At("DR STATUS", "ON "), At("RS STATUS", "OFF"), At("CS STATUS", "ON "),
          At("CD STATUS", "ON "), At("ER MODE", "FOLLOW ER "), "OK"},
         {On, R, On, On, G, On, On}},
        {"layer down, signals off",
         {At("QNL L1", "DOWN"), At("QNL L2", "DOWN"), At("ER STATUS", "OFF"),
          At("CD STATUS", "OFF")},
         {R, R, G, G, G, G, G}},
        // Values are compared whole, trailing blanks included.
        {"UP without its blanks", {At("QNL L1", "UP"), At("QNL L2", "UP  x")}, {}},
        {"ON without its blank", {At("ER STATUS", "ON"), At("DR STATUS", "ON  ")}, {}},
        {"other words", {At("QNL L1", "up  "), At("QNL L2", "SYNC"), At("RS STATUS", "YES")}, {}},
        {"a signal is never red", {At("CS STATUS", "DOWN")}, {}},
        {"labels compared whole",
         {At("QNL L1X", "UP  "), At("ER STATUS:", "ON "), At("QNL  L1", "UP  ")},
         {}},
        {"short lines", {"QNL L1", "QNL L1    ", "ER STATUS ON ", ""}, {}},
        {"value with more text", {At("QNL L2", "DOWN      more"), At("QNL L1", "UP  more")}, {}},
        {"stops at ERROR", {At("QNL L1", "UP  "), "ERROR", At("QNL L2", "UP  ")}, {On}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineStatus status;
        // The reader returns true once it meets ERROR, and lamps set before that stay. So the last
        // case keeps L1 green and never reads L2.
        EXPECT_EQ(Read_LineLamps(c.lines, status), c.failed);
        EXPECT_EQ(status.lamps, c.lamps);
    }
}

// Cause and source come out as a blank, the received code, a blank and the table's wording. A
// value that is not exactly such a code leaves the string empty: #000, #128, #016 NORMAL, 016, 7
// and "00 " all do.
TEST(Disconnect, CauseAndLocation) {
    const struct {
        const char* what;
        Lines lines;
        const char* cause;
        const char* source;
        bool failed = false;
    } cases[] = {
        {"normal clearing by the user",
         {"CALL INFORMATION", At("CAUSE", "#016"), At("SOURCE", "00"), "OK"},
         " #016 正常切断",
         " 00 ユーザ自身"},
        {"busy in the public network",
         {At("CAUSE", "#017"), At("SOURCE", "02")},
         " #017 着ユーザビジー",
         " 02 ユーザが直接接続する国内網"},
        {"first and last causes",
         {At("CAUSE", "#001"), At("SOURCE", "10")},
         " #001 欠番",
         " 10 インターワーキング先の網"},
        {"last cause",
         {At("CAUSE", "#127"), At("SOURCE", "07")},
         " #127 その他のインタワーキングクラス",
         " 07 国際網"},
        // Causes and locations the tables do not hold show nothing.
        {"causes out of the table",
         {At("CAUSE", "#000"), At("CAUSE", "#128"), At("CAUSE", "#999"), At("SOURCE", "06")},
         "",
         ""},
        {"cause with more text", {At("CAUSE", "#016 NORMAL"), At("SOURCE", "00 ")}, "", ""},
        {"cause without #", {At("CAUSE", "016"), At("SOURCE", "7")}, "", ""},
        {"short lines", {"CAUSE", "CAUSE     #016", "SOURCE    "}, "", ""},
        {"stops at ERROR",
         {At("CAUSE", "#018"), "ERROR", At("SOURCE", "03")},
         " #018 着ユーザレスポンスなし",
         "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineStatus status;
        // On ERROR the cause read before it is kept, and the SOURCE line after it is never read.
        EXPECT_EQ(Read_Disconnect(c.lines, status), c.failed);
        EXPECT_EQ(status.cause, c.cause);
        EXPECT_EQ(status.source, c.source);
    }
}

}  // namespace
}  // namespace r5
