// The program version, the model type it gives, and the full-width texts the updater shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/updater/full_width.h"
#include "core/updater/model_type.h"
#include "core/updater/port_numbers.h"
#include "core/updater/speed_search.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

// One input text and the text expected back, shared by the full-width and the version-label
// suites.
struct TextCase {
    const char* in;
    const char* out;
};

// Lets gtest print a failing case as its quoted input; the expected text shows in the EXPECT_EQ
// failure message instead.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.in << '"';
}

class FullWidthTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FullWidthTest, TurnsPrintableAsciiIntoFullWidth) {
    EXPECT_EQ(To_FullWidth(GetParam().in), GetParam().out);
}

// The printable range is probed at both ends with '!' and '~', and a space turns into the
// full-width space; half-width katakana, a tab, DEL and the empty text come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    FullWidth, FullWidthTest,
    ::testing::Values(TextCase{"100", "１００"}, TextCase{"0123456789", "０１２３４５６７８９"},
                      TextCase{"2.21", "２．２１"}, TextCase{"COM2", "ＣＯＭ２"},
                      TextCase{"a b", "ａ　ｂ"}, TextCase{"!~", "！～"},
                      // Not ASCII, or not printable: kept as it is.
                      TextCase{"ｶﾙﾉ２", "ｶﾙﾉ２"}, TextCase{"\t\x7f", "\t\x7f"}, TextCase{"", ""}));

class VersionLabelTest : public ::testing::TestWithParam<TextCase> {};

// The label is the first character, a full-width point and the last two characters, all in full
// width: "10.05" gives "1", "．", "05", and "2.21 BETA" gives "2", "．", "TA", so whatever lies
// between is dropped.
TEST_P(VersionLabelTest, ShowsFirstCharacterPointAndLastTwo) {
    EXPECT_EQ(Version_Label(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(VersionLabel, VersionLabelTest,
                         ::testing::Values(TextCase{"2.21", "２．２１"},
                                           TextCase{"3.00", "３．００"},
                                           TextCase{"3.0A", "３．０Ａ"},
                                           TextCase{"10.05", "１．０５"},
                                           TextCase{"2.21 BETA", "２．ＴＡ"},
                                           // Too short for the rule: shown whole.
                                           TextCase{"2.2", "２．２"}, TextCase{"3", "３"}));

// A major and a minor version text and the model type Get_ModelType must give for them.
struct ModelCase {
    const char* major;
    const char* minor;
    int type;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << '"' << c.major << "." << c.minor << '"';
}

class ModelTypeTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelTypeTest, FollowsTheVersion) {
    EXPECT_EQ(Get_ModelType(GetParam().major, GetParam().minor), GetParam().type);
}

// In these cases only a major of exactly "2" yields a nonzero type, so "02" gives 0; under it the
// minor decides between 2 and 1, with "021" giving the same as "21" (type 2) and "0020" the same
// as "20" (type 1).
INSTANTIATE_TEST_SUITE_P(ModelType, ModelTypeTest,
                         ::testing::Values(ModelCase{"2", "21", 2}, ModelCase{"2", "20", 1},
                                           ModelCase{"2", "00", 1}, ModelCase{"2", "", 1},
                                           ModelCase{"2", "3", 1}, ModelCase{"2", "021", 2},
                                           ModelCase{"2", "0020", 1}, ModelCase{"2", "99999999", 2},
                                           ModelCase{"2", "2A", 2}, ModelCase{"2", "9Z", 2},
                                           ModelCase{"2", "A1", 1}, ModelCase{"2", "1B", 1},
                                           ModelCase{"2", "0C", 1}, ModelCase{"2", " 5", 1},
                                           ModelCase{"1", "05", 0}, ModelCase{"3", "00", 0},
                                           ModelCase{"", "", 0}, ModelCase{"02", "21", 0}));

// The adapter's answer to ATI3, the result expected from Read_FWVersion, the parts it must leave
// in FW_Major and FW_Minor, what ver must hold, and the type those parts give.
struct ReadCase {
    const char* name;
    const char* answer;
    bool ok;
    const char* major;
    const char* minor;
    const char* ver;  // what ver holds afterwards; it starts as "keep"
    int type;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadVersionTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadVersionTest, SplitsTheFirstTenCharacters) {
    const ReadCase& c = GetParam();
    test::UpdaterOnSim s([&](sim::SimConfig& cfg) { cfg.version = c.answer; });
    ASSERT_TRUE(s.OpenCom1());
    // Non-empty starting parts show that every outcome in the table overwrites them.
    s.core.FW_Major = "old";
    s.core.FW_Minor = "old";
    std::string ver = "keep";
    EXPECT_EQ(Read_FWVersion(s.core, ver), c.ok);
    EXPECT_EQ(s.core.FW_Major, c.major);
    EXPECT_EQ(s.core.FW_Minor, c.minor);
    EXPECT_EQ(ver, c.ver);
    EXPECT_EQ(Get_ModelType(s.core.FW_Major, s.core.FW_Minor), c.type);
    EXPECT_EQ(s.core.VerDisp_Label, "");  // shown only during the re-registration
    // Exactly one command goes out per read.
    EXPECT_EQ(s.port.sim.Commands(), std::vector<std::string>{"ATI3"});
}

INSTANTIATE_TEST_SUITE_P(
    Version, ReadVersionTest,
    ::testing::Values(
        ReadCase{"Packets", "2.21", true, "2", "21", "2.21", 2},
        ReadCase{"NoPackets", "2.20", true, "2", "20", "2.20", 1},
        ReadCase{"Bod", "1.05", true, "1", "05", "1.05", 0},
        ReadCase{"OnlyTenCharactersCount", "2.21 VERSION", true, "2", "21 VERSI", "2.21 VERSI", 2},
        ReadCase{"NoPoint", "221", true, "", "", "221", 0},
        ReadCase{"PointFirst", ".221", true, "", "", ".221", 0},
        ReadCase{"PointPastTenCharacters", "ABCDEFGHIJ.1", true, "", "", "ABCDEFGHIJ", 0},
        ReadCase{"Loader", "Loader Ver.1.00", true, "", "", "keep", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither an error answer nor silence is retried: the read fails, FW_Major is emptied and ver
// keeps its earlier text.
TEST(ReadVersionTest, FailsWithoutAnAnswer) {
    for (bool error : {false, true}) {
        test::UpdaterOnSim s([&](sim::SimConfig& c) {
            // One pass has ATI3 answered with an error, the other leaves it unanswered.
            c.faults["ATI3"].error = error;
            c.faults["ATI3"].silent = !error;
        });
        ASSERT_TRUE(s.OpenCom1());
        s.core.FW_Major = "2";
        std::string ver = "keep";
        EXPECT_FALSE(Read_FWVersion(s.core, ver));
        EXPECT_EQ(s.core.FW_Major, "");
        EXPECT_EQ(ver, "keep");
        EXPECT_EQ(s.port.sim.Commands().size(), 1u);  // one attempt only
    }
}

// With VerDisp_Flag set, a read of the program version fills VerDisp_Label by the version-label
// rule; a later loader answer keeps the earlier label.
TEST(ReadVersionTest, TheReRegistrationShowsTheVersionRead) {
    test::UpdaterOnSim s([](sim::SimConfig& c) { c.version = "2.21"; });
    ASSERT_TRUE(s.OpenCom1());
    s.core.VerDisp_Flag = true;
    std::string ver;
    ASSERT_TRUE(Read_FWVersion(s.core, ver));
    EXPECT_EQ(s.core.VerDisp_Label, "２．２１");
    s.port.Settle();  // the "OK" after the version line is not taken for the next answer
    // The same simulated adapter now answers as the loader for the second read.
    s.port.sim.Configure([](sim::SimConfig& c) { c.loader = true; });
    ASSERT_TRUE(Read_FWVersion(s.core, ver));
    EXPECT_EQ(s.core.VerDisp_Label, "２．２１");  // the loader leaves the label alone
}

struct TailCase {
    const char* name;
    bool loader;
    const char* ver;  // it starts as "keep"
};

void PrintTo(const TailCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerTailTest : public ::testing::TestWithParam<TailCase> {};

// The identification and the version read keep the first line of their answers; at 9600 bit/s
// the final "OK" of each comes later, and the command that follows at once must not take it for
// its own answer.
TEST_P(AnswerTailTest, IsNotTakenForTheNextAnswer) {
    const TailCase& c = GetParam();
    test::UpdaterOnSim s([&](sim::SimConfig& cfg) {
        cfg.version = "2.20";
        cfg.loader = c.loader;
        // At 9600 bit/s each answer arrives at line speed, so the trailing "OK" is still on its
        // way when the next command is sent.
        cfg.bytesPerSecond = sim::BytesPerSecondAt(9600);
    });
    // A known Ronda count in the adapter lets Ronda_CountOld show that the port-number read parsed
    // its own answer.
    s.port.sim.WithSettings([](sim::AdapterSettings& a) { a.rondaCount = 3; });
    ASSERT_TRUE(s.OpenCom1());
    // The identification must succeed with 0 before the version read follows straight after it.
    ASSERT_EQ(Identify_TA(s.core), 0);
    std::string ver = "keep";
    ASSERT_TRUE(Read_FWVersion(s.core, ver));
    EXPECT_EQ(ver, c.ver);
    // The loader's version answer leaves ver untouched, and the port numbers are read only for the
    // program.
    if (!c.loader) {
        EXPECT_FALSE(Read_PortNumbers(s.core));
        EXPECT_EQ(s.core.Ronda_CountOld, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Version, AnswerTailTest,
                         ::testing::Values(TailCase{"Program", false, "2.20"},
                                           TailCase{"Loader", true, "keep"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace r5
