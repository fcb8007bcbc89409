// The simulated adapter takes the setting commands of the common analog settings, call
// forwarding, the data port and the abbreviated numbers: each shows in the next listing. "AT$S"
// keeps a copy, and a program refuses the commands of the functions it lacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/listing_parsers.h"
#include "core/model/option_listings.h"
#include "tests/model/model_test_util.h"
#include "tools/r5sim/adapter.h"
#include "tools/r5sim/listings.h"

namespace r5 {
namespace {

using test::Bits;

// The listing `listing` of `s` read into a fresh model with the separator "/".
SettingsModel ReadListing(sim::AdapterSettings& s, const std::string& listing) {
    const auto lines = sim::ListingAnswer(s, listing);
    EXPECT_TRUE(lines.has_value()) << listing;
    SettingsModel m;
    // The short-dial cases depend on this separator: "123/45" is expected back as number "123" and
    // subaddress "45".
    m.Subaddr_Separator = "/";
    const Lines& l = *lines;
    // The listing command chooses the parser. Any listing other than the three named goes to
    // Parse_DataPortOptions, as "AT$N0" does in the cases.
    const bool failed = listing == "AT$H"    ? Parse_Transfer(l, m)
                        : listing == "AT&H"  ? Parse_ShortDial(l, m)
                        : listing == "AT$D0" ? Parse_AnalogCommonOptions(l, m)
                                             : Parse_DataPortOptions(l, m);
    EXPECT_FALSE(failed) << listing;
    return m;
}

// Each case applies one command to fresh settings and checks one field of the listing it shows in.
// An empty value such as "AT$Z0=" is taken and lists as empty. "AT&Z0=0311" with no separator
// lists an empty subaddress, and "AT&Z3=" clears both parts. Slot 9 is the highest short-dial slot
// taken, since "AT&Z10=1" is refused in the next test.
TEST(SimSettings, SettingCommandsShowInTheNextListing) {
    struct Case {
        const char* cmd;
        const char* listing;
        std::function<std::string(const SettingsModel&)> read;
        std::string expected;
    };
    const Case cases[] = {
        {"AT$D5=1", "AT$D0", [](auto& m) { return Bits(m.Common_ThreeWayCall); }, "010"},
        {"AT$D6=1", "AT$D0", [](auto& m) { return Bits(m.Common_TalkingTransfer); }, "10"},
        {"AT$D4=0", "AT$D0", [](auto& m) { return Bits(m.Common_Extension); }, "01"},
        {"AT$D3=3", "AT$D0", [](auto& m) { return Bits(m.Common_PriorityPort); }, "0001"},
        {"AT$X0=1", "AT$H", [](auto& m) { return Bits(m.Common_CallTransfer); }, "010"},
        {"AT$Z5=3", "AT$H", [](auto& m) { return Bits(m.Common_TransferTalkie); }, "0001"},
        {"AT$Z1=0312345680", "AT$H", [](auto& m) { return m.Common_XferSrcDialin1; }, "0312345680"},
        {"AT$Z0=", "AT$H", [](auto& m) { return m.Common_XferSrcMain; }, ""},
        {"AT$Z2=3", "AT$H", [](auto& m) { return m.Common_XferSrcDialin2; }, "3"},
        {"AT$Y2=0455556666", "AT$H", [](auto& m) { return m.Common_XferDstDialin2; }, "0455556666"},
        {"AT$Y0=", "AT$H", [](auto& m) { return m.Common_XferDstMain; }, ""},
        {"AT$N12=0", "AT$N0", [](auto& m) { return Bits(m.DataPort_CallerIdNotify); }, "001"},
        {"AT&Z2=123/45", "AT&H",
         [](auto& m) { return m.ShortDial_No[2] + "|" + m.ShortDial_Sub[2]; }, "123|45"},
        {"AT&Z0=0311", "AT&H", [](auto& m) { return m.ShortDial_No[0] + "|" + m.ShortDial_Sub[0]; },
         "0311|"},
        {"AT&Z3=", "AT&H", [](auto& m) { return m.ShortDial_No[3] + "|" + m.ShortDial_Sub[3]; },
         "|"},
        {"AT&Z9=0399", "AT&H", [](auto& m) { return m.ShortDial_No[9]; }, "0399"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        sim::AdapterSettings s;
        EXPECT_TRUE(sim::ApplySetting(s, c.cmd));
        EXPECT_EQ(c.read(ReadListing(s, c.listing)), c.expected);
    }
}

// A choice the adapter does not have is not taken, and leaves the listing as it was.
TEST(SimSettings, ChoicesOutOfRangeAreNotTaken) {
    // The refused commands are: "$Z5" at 4, one above the 3 accepted above, and with an empty
    // value; "$X0" at 3 and at 12; source index "$Z3", past the $Z0 to $Z2 accepted above; and
    // short-dial slot 10.
    for (const char* cmd : {"AT$Z5=4", "AT$Z5=", "AT$X0=3", "AT$X0=12", "AT$Z3=1", "AT&Z10=1"}) {
        SCOPED_TRACE(cmd);
        sim::AdapterSettings s;
        // A copy taken before the command, so a refused command must leave the four compared
        // fields as they were. Other fields are not compared.
        const sim::AdapterSettings before = s;
        EXPECT_FALSE(sim::ApplySetting(s, cmd));
        EXPECT_EQ(s.transferTalkie, before.transferTalkie);
        EXPECT_EQ(s.callTransfer, before.callTransfer);
        EXPECT_EQ(s.transferSource, before.transferSource);
        EXPECT_EQ(s.shortDialNumber, before.shortDialNumber);
    }
}

// stored stays null until "AT$S" answers "OK" and keeps a copy of the settings at that moment. The
// later "$D3=2" and "&Z4" changes must not reach the copy. After "ATZ1", the live "$D3" reads "0"
// while the stored copy still holds "1".
TEST(SimSettings, StoreKeepsACopyThatFactoryResetLeavesAlone) {
    sim::SimConfig config;
    sim::AdapterSettings s;
    EXPECT_EQ(s.stored, nullptr);
    sim::Answer("AT$D3=1", config, s);
    EXPECT_EQ(sim::Answer("AT$S", config, s).lines, std::vector<std::string>{"OK"});
    sim::Answer("AT$D3=2", config, s);
    sim::Answer("AT&Z4=0300", config, s);
    ASSERT_NE(s.stored, nullptr);
    EXPECT_EQ(s.stored->options.at("$D3"), "1");
    EXPECT_EQ(s.stored->shortDialNumber[4], "");
    sim::Answer("ATZ1", config, s);
    EXPECT_EQ(s.options.at("$D3"), "0");
    ASSERT_NE(s.stored, nullptr);
    EXPECT_EQ(s.stored->options.at("$D3"), "1");
}

TEST(SimSettings, OlderProgramRefusesOnlyTransferWhileTalking) {
    sim::SimConfig config;
    config.oldProgram = true;
    sim::AdapterSettings s;
    const struct {
        const char* cmd;
        const char* answer;
    } cases[] = {{"AT$D6=1", "ERROR"},
                 {"AT$D6=0", "ERROR"},
                 {"AT$D5=1", "OK"},
                 {"AT$D4=1", "OK"},
                 {"AT$D0", "OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(sim::Answer(c.cmd, config, s).lines.back(), c.answer);
    }
    EXPECT_EQ(s.options.at("$D6"), "0");  // as it was
    EXPECT_EQ(s.options.at("$D5"), "1");
}

// The program's functions by model type: bandwidth on demand only in type 0, the packet
// commands only in type 2, both when the type is not told; the Ronda commands only with the
// number-distinction service.
TEST(SimSettings, ProgramRefusesTheCommandsOfFunctionsItLacks) {
    const struct {
        int programType;
        bool numberService;
        const char* cmd;
        const char* answer;
    } cases[] = {
        {-1, true, "AT$M2=1", "OK"},      {-1, true, "ATP30=1", "OK"},
        {0, true, "AT$M4=30", "OK"},      {0, true, "ATP30=1", "ERROR"},
        {0, true, "AT@PR3", "ERROR"},     {0, true, "AT@PAR", "ERROR"},
        {1, true, "AT$M2=1", "ERROR"},    {1, true, "AT@PRS", "ERROR"},
        {2, true, "AT$M0", "ERROR"},      {2, true, "ATP1=35", "OK"},
        {2, true, "AT@PR", "OK"},         {1, true, "AT@CMD1", "OK"},
        {-1, false, "AT*P?", "ERROR"},    {-1, false, "AT*PX1=1", "ERROR"},
        {-1, false, "AT*PCA=1", "ERROR"}, {-1, false, "AT*ZA=0,1", "OK"},
        {-1, false, "AT*Z0=0311", "OK"},  {-1, true, "AT*PN1=0311", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.programType) + " " + c.cmd);
        sim::SimConfig config;
        config.programType = c.programType;
        config.numberService = c.numberService;
        sim::AdapterSettings s;
        EXPECT_EQ(sim::Answer(c.cmd, config, s).lines.back(), c.answer);
    }
}

}  // namespace
}  // namespace r5
