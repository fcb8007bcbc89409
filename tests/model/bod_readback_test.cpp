// The read-back of the bandwidth-on-demand parameters: which values a listing gives, and which
// it does not.
#include "core/model/bod_readback.h"

#include <gtest/gtest.h>

namespace r5 {
namespace {

// A listing line with `value` from column 28.
std::string Line(const std::string& label, const std::string& value) {
    // resize pads a short label and cuts a longer one, so the value always starts at index 27.
    std::string line = label;
    line.resize(27, ' ');
    return line + value;
}

const std::string kHeading = "MULTI LINK PPP SETTING";
// kNone is a value the listing never gave. An empty string is different: a line cut inside its
// label yields one.
const std::optional<std::string> kNone;

// BODParams holds add time, delete time, add threshold and delete threshold. Each takes at most
// two characters from column 28 with blanks dropped, and a leading 0 gives 0. Nothing is read
// after ERROR, or under any heading but kHeading.
TEST(BODReadBack, TakesWhatTheListingGives) {
    const struct {
        const char* name;
        Lines lines;
        BODParams expected;
    } cases[] = {
        {"all four",
         {kHeading, Line("(2)RESOURCE BOD", "ON(1) "), Line("(4)LINK ADD TIME", "30"),
          Line("(5)LINK DELETE TIME", "10"), Line("(6)LINK ADD THRESHOLD", "70"),
          Line("(7)LINK DELETE THRESHOLD", "20"), "OK"},
         {"30", "10", "70", "20"}},
        {"a leading zero is zero",
         {kHeading, Line("(4)LINK ADD TIME", "0 "), Line("(6)LINK ADD THRESHOLD", "05"),
          Line("(7)LINK DELETE THRESHOLD", "0")},
         {"0", kNone, "0", "0"}},
        {"only two characters", {kHeading, Line("(5)LINK DELETE TIME", "600")}, {kNone, "60"}},
        {"short line", {kHeading, "(5)LINK DE"}, {kNone, ""}},
        {"labels compared exactly",
         {kHeading, Line("(4)LINK  ADD", "30"), Line("(4)link add time", "30"),
          Line(" (6)LINK ADD", "70")},
         {}},
        {"stops at ERROR",
         {kHeading, Line("(4)LINK ADD TIME", "40"), "ERROR", Line("(5)LINK DELETE TIME", "20")},
         {"40"}},
        {"ERROR alone", {"ERROR"}, {}},
        {"another listing", {"DATA PORT SETTING", Line("(4)LINK ADD TIME", "30")}, {}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read_BODParams(c.lines), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace r5
