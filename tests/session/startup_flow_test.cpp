// The start-up flow of the core over the simulated adapter: how often a failing pass is repeated
// before the user is asked, and what the version query makes of the program version.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "core/forms/form_texts.h"
#include "core/session/identify.h"
#include "core/session/startup.h"
#include "tests/support/core_fixture.h"

namespace r5 {
namespace {

using test::CoreOnSim;

constexpr char kNotConnected[] =
    "COM1ポートにはＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが正しく接続されていません。";

int Count(const std::vector<std::string>& all, const std::string& one) {
    return static_cast<int>(std::count(all.begin(), all.end(), one));
}

int CountStarting(const std::vector<test::ShownMessage>& shown, const std::string& head) {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                          [&](const auto& m) { return m.text.starts_with(head); }));
}

struct PassCase {
    const char* name;
    int failures;  // passes whose "ATI3" is refused; -1: every pass
    std::deque<int> answers;
    bool dialogRepairs;  // the COM port dialog is answered once the adapter works again
    bool started;
    int passes;  // "AT@CMD0" sent
    int failureMessages;
    int questions;
    int dialogs;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class PassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassTest, FailingPassIsRepeatedThenAsked) {
    const PassCase& c = GetParam();
    CoreOnSim s([&](sim::SimConfig& config) {
        config.faults["ATI3"].error = true;
        config.faults["ATI3"].times = c.failures;
    });
    s.core.Com_Port = "COM1";
    s.toolkit.answers = c.answers;
    int dialogs = 0;
    const bool started = Connect_And_Read(s.core, [&] {
        ++dialogs;
        if (c.dialogRepairs)
            s.port.sim.Configure([](sim::SimConfig& config) { config.faults.clear(); });
    });
    EXPECT_EQ(started, c.started);
    const auto commands = s.port.sim.Commands();
    EXPECT_EQ(Count(commands, "AT@CMD0"), c.passes);
    EXPECT_EQ(CountStarting(s.toolkit.shown, kCmdFailedMsg), c.failureMessages);
    EXPECT_EQ(CountStarting(s.toolkit.shown, kNotConnected), c.questions);
    EXPECT_EQ(dialogs, c.dialogs);
}

// Each failed pass answers its message with OK (answers left over answer the questions).
const PassCase kPasses[] = {
    {"OnceThenStarts", 1, {}, false, true, 2, 1, 0, 0},
    {"TwiceThenStarts", 2, {}, false, true, 3, 2, 0, 0},
    {"AlwaysThenNo", -1, {IDOK, IDOK, IDOK, IDNO}, false, false, 3, 3, 1, 0},
    {"AlwaysThenOtherPort", -1, {IDOK, IDOK, IDOK, IDYES}, true, true, 4, 3, 1, 1},
    // The count starts again on the port the dialog gave.
    {"AlwaysTwiceAsked",
     -1,
     {IDOK, IDOK, IDOK, IDYES, IDOK, IDOK, IDOK, IDNO},
     false,
     false,
     6,
     6,
     2,
     1},
};

INSTANTIATE_TEST_SUITE_P(Startup, PassTest, ::testing::ValuesIn(kPasses),
                         [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
    const char* version;
    bool fails;
    int taMode;  // after a connection in command mode 1
    const char* major;
    const char* minor;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.version;
}

class VersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, SplitsTheVersionAndSetsTheMode) {
    const VersionCase& c = GetParam();
    CoreOnSim s([&](sim::SimConfig& config) { config.version = c.version; });
    bool retry = false;
    ASSERT_EQ(s.core.connection.Connect_TA("COM1", retry), -1);
    ASSERT_FALSE(Check_ResultCode(s.core));  // takes the "OK" the model check left behind
    ASSERT_EQ(s.core.TA_Mode(), 1);
    EXPECT_EQ(Get_FWVersion(s.core), c.fails);
    EXPECT_EQ(s.core.TA_Mode(), c.taMode);
    if (!c.fails) {
        EXPECT_EQ(s.core.FW_Major, c.major);
        EXPECT_EQ(s.core.FW_Minor, c.minor);
    }
    EXPECT_TRUE(s.toolkit.shown.empty());
}

const VersionCase kVersions[] = {
    {"3.00", false, -1, "3", "00"},
    {"2.10", false, 0, "2", "10"},
    {"2.3", false, 0, "2", "3"},
    {"2.20", false, 0, "2", "20"},
    {"2.21", false, 1, "2", "21"},
    {"2.2a", false, 1, "2", "2a"},
    {"2.0000000000000000000005", false, 0, "2", "0000000000000000000005"},
    {"2.123456789012", false, 1, "2", "123456789012"},
    {"300", true, 1, "", ""},
    {".30", true, 1, "", ""},
    {"3a.00", true, 1, "", ""},
    {"1.2.3", false, -1, "1", "2.3"},
};

INSTANTIATE_TEST_SUITE_P(Startup, VersionTest, ::testing::ValuesIn(kVersions));

}  // namespace
}  // namespace r5
