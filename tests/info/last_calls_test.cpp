// The last incoming call and the last dialled numbers: numbers split at the separator, empty
// records, the network's own number, the cause, and answers without the heading.
#include "core/info/last_calls.h"

#include <gtest/gtest.h>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

using test::At;

// Read_LastIncoming takes fields only after this line; a listing without it, or under another
// heading, leaves every field empty and is not a failure.
const std::string kHeading = "RECEIVE INFORMATION";

// The nine texts in the order of the screen's labels; those left out are empty.
LastIncoming Shown(std::initializer_list<std::string> texts) {
    LastIncoming shown;
    // Texts fill the fields in this order, so a case lists only as many as it needs and the rest
    // keep their empty default.
    std::string* fields[] = {
        &shown.calledNumber,      &shown.calledSubAddress, &shown.callingNumber,
        &shown.callingSubAddress, &shown.dataPort,         &shown.analogA,
        &shown.analogB,           &shown.analogC,          &shown.cause};
    std::size_t i = 0;
    for (const std::string& text : texts) *fields[i++] = text;
    return shown;
}

// Every shown value starts with a space. With "/" as separator, "0312345678/12" splits into "
// 0312345678" and " 12". An empty record ("BUFFER EMPTY", also cut short to "BUFFER EMP") and a
// missing sub-address both show " なし", and "GLOBAL ADDRESS" becomes " グローバル番号" only when it is a
// whole part.
TEST(LastIncoming, PartiesDiagnosesAndCause) {
    const struct {
        const char* what;
        Lines lines;
        // When the separator is empty nothing is split, so "0312345678/12" stays whole and the
        // sub-address shows " なし". Only the first separator at column 28 or later splits: in
        // "RECEIVE CALLED PARTY     / 031/22/33" the slash after 031 is used and "22/33" stays
        // together.
        std::string separator;
        // A cause is shown with its text from a table, as "#016" with 正常切断; "#000", "#128", "#16"
        // and "016" all leave it empty.
        LastIncoming shown;
        bool failed = false;
    } cases[] = {
        {"numbers and sub-addresses",
         {kHeading, At("RECEIVE CALLED PARTY", "0312345678/12"),
          At("RECEIVE CALLING PARTY", "0901112222/345"), At("DIAGNOSIS DATA PORT", "BUFFER EMPTY"),
          At("DIAGNOSIS ANALOG A PORT", "ANSWERED"), At("DIAGNOSIS ANALOG B PORT", "BUSY"),
          At("DIAGNOSIS ANALOG C PORT", "NOT USED"), At("SEND CAUSE", "#016"), "OK"},
         "/",
         Shown({" 0312345678", " 12", " 0901112222", " 345", " なし", " ANSWERED", " BUSY",
                " NOT USED", " #016 正常切断"})},
        {"empty records",
         {kHeading, At("RECEIVE CALLED PARTY", "BUFFER EMPTY"),
          At("RECEIVE CALLING PARTY", "BUFFER EMP")},
         "/",
         Shown({" なし", " なし", " なし", " なし"})},
        {"no separator; the network's number",
         {kHeading, At("RECEIVE CALLED PARTY", "0312345678"),
          At("RECEIVE CALLING PARTY", "GLOBAL ADDRESS")},
         "/",
         Shown({" 0312345678", " なし", " グローバル番号", " なし"})},
        {"the network's number as either part",
         {kHeading, At("RECEIVE CALLED PARTY", "GLOBAL ADDRESS*GLOBAL ADDRESS"),
          At("RECEIVE CALLING PARTY", "GLOBAL ADDRESS /1")},
         "*",
         Shown({" グローバル番号", " グローバル番号", " GLOBAL ADDRESS /1", " なし"})},
        // Only the first separator at column 28 or later splits.
        {"first separator from column 28",
         {kHeading, "RECEIVE CALLED PARTY     / 031/22/33"},
         "/",
         Shown({" 031", " 22/33"})},
        {"empty number", {kHeading, At("RECEIVE CALLED PARTY", "/44")}, "/", Shown({" ", " 44"})},
        {"no separator read yet",
         {kHeading, At("RECEIVE CALLED PARTY", "0312345678/12")},
         "",
         Shown({" 0312345678/12", " なし"})},
        {"cause with its text",
         {kHeading, At("SEND CAUSE", "#017 USER BUSY")},
         "/",
         Shown({"", "", "", "", "", "", "", "", " #017 着ユーザビジー"})},
        {"causes out of the table",
         {kHeading, At("SEND CAUSE", "#000"), At("SEND CAUSE", "#128"), At("SEND CAUSE", "#16"),
          At("SEND CAUSE", "016")},
         "/",
         {}},
        {"short and unknown lines",
         {kHeading, "RECEIVE CALLED PARTY", "DIAGNOSIS DATA", At("RECEIVE CALLED PARTIES", "1"),
          At("DIAGNOSIS ANALOG D PORT", "X")},
         "/",
         {}},
        {"heading missing", {At("RECEIVE CALLED PARTY", "0312345678"), "OK"}, "/", {}},
        {"another listing", {"LAST DIAL INFORMATION", At("RECEIVE CALLED PARTY", "1")}, "/", {}},
        // A refused listing is a failure, not an empty screen.
        {"ERROR", {"ERROR"}, "/", {}, true},
        {"ERROR after the heading",
         {kHeading, At("RECEIVE CALLED PARTY", "0312345678"), "ERROR",
          At("RECEIVE CALLING PARTY", "1")},
         "/",
         Shown({" 0312345678", " なし"}),
         true},
        {"nothing", {}, "/", {}},
    };
    // A fresh LastIncoming per case keeps fields from one case out of the next. Read_LastIncoming
    // returns true only for a refused listing; fields read before an ERROR line are kept and later
    // lines are skipped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LastIncoming shown;
        EXPECT_EQ(Read_LastIncoming(c.lines, c.separator, shown), c.failed);
        const LastIncoming& e = c.shown;
        EXPECT_EQ(shown.calledNumber, e.calledNumber);
        EXPECT_EQ(shown.calledSubAddress, e.calledSubAddress);
        EXPECT_EQ(shown.callingNumber, e.callingNumber);
        EXPECT_EQ(shown.callingSubAddress, e.callingSubAddress);
        EXPECT_EQ(shown.dataPort, e.dataPort);
        EXPECT_EQ(shown.analogA, e.analogA);
        EXPECT_EQ(shown.analogB, e.analogB);
        EXPECT_EQ(shown.analogC, e.analogC);
        EXPECT_EQ(shown.cause, e.cause);
    }
}

TEST(LastOutgoing, OnlyTheChosenPort) {
    // One listing serves several cases; only the line of the chosen port is read, so the other
    // ports' lines never reach the result.
    const Lines listing = {"LAST DIAL INFORMATION",
                           At("DATA PORT", "0311112222/9"),
                           At("ANALOG A PORT", "0312345678"),
                           At("ANALOG B PORT", "BUFFER EMPTY"),
                           At("ANALOG C PORT", "GLOBAL ADDRESS"),
                           "OK"};
    // For outgoing calls "BUFFER EMPTY" shows " 発信なし" in both fields, and "GLOBAL ADDRESS" is kept
    // as dialled. A number without the separator leaves the sub-address "" rather than the " なし"
    // of incoming records.
    const struct {
        const char* what;
        Lines lines;
        AdapterPort port;
        std::string separator;
        LastOutgoing shown;
        bool failed = false;
    } cases[] = {
        {"data port", listing, AdapterPort::Data, "/", {" 0311112222", " 9"}},
        {"no separator: the sub-address stays empty",
         listing,
         AdapterPort::A,
         "/",
         {" 0312345678", ""}},
        {"nothing dialled", listing, AdapterPort::B, "/", {" 発信なし", " 発信なし"}},
        {"no substitution here", listing, AdapterPort::C, "/", {" GLOBAL ADDRESS", ""}},
        {"another separator", listing, AdapterPort::Data, "*", {" 0311112222/9", ""}},
        {"labels of fifteen characters",
         {"LAST DIAL INFORMATION", At("ANALOG A PORTS", "1"), "ANALOG A PORT"},
         AdapterPort::A,
         "/",
         {}},
        {"heading missing", {At("DATA PORT", "0311112222")}, AdapterPort::Data, "/", {}},
        {"ERROR", {"ERROR"}, AdapterPort::Data, "/", {}, true},
        {"ERROR after the heading",
         {"LAST DIAL INFORMATION", At("DATA PORT", "1"), "ERROR", At("DATA PORT", "2")},
         AdapterPort::Data,
         "/",
         {" 1", ""},
         true},
    };
    // An ERROR line after the heading keeps the " 1" read before it, ignores the later "2" and
    // reports failure. A label with extra characters, or with nothing after it, is not read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LastOutgoing shown;
        EXPECT_EQ(Read_LastOutgoing(c.lines, c.separator, c.port, shown), c.failed);
        EXPECT_EQ(shown.number, c.shown.number);
        EXPECT_EQ(shown.subAddress, c.shown.subAddress);
    }
}

}  // namespace
}  // namespace r5
