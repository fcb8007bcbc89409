// The simulated adapter's listings as the readers see them: setting commands show in later
// listings, and the factory values differ from the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/listing_parsers.h"
#include "core/model/option_listings.h"
#include "core/model/packet_reader.h"
#include "tests/model/model_test_util.h"
#include "tools/r5sim/listings.h"

namespace r5 {
namespace {

using test::Bits;

// Answer wraps ListingAnswer so that a command with no listing fails the test and names the
// command in the message. The caller still gets an empty Lines to parse, so later expectations run
// instead of the test stopping on an empty optional.
Lines Answer(sim::AdapterSettings& s, const std::string& cmd) {
    auto lines = sim::ListingAnswer(s, cmd);
    EXPECT_TRUE(lines.has_value()) << cmd;
    return lines.value_or(Lines{});
}

// Each case applies one setting command to fresh settings and reads the port's listing back
// through Parse_AnalogPortOptions with the case's port letter. It then compares one field of the
// parsed model. After the cases, an unknown command must be refused, and "AT@PRS" must give no
// listing.
TEST(SimListings, RegistrationsShowInLaterListings) {
    struct Case {
        const char* cmd;
        const char* listing;
        char port;
        // read picks the one field of the parsed model that the case checks, and its result is
        // compared with expected.
        std::function<std::string(const SettingsModel&)> read;
        std::string expected;
    };
    const Case cases[] = {
        {"AT$A1=2", "AT$A0", 'A', [](auto& m) { return Bits(m.PortA_PortUse); }, "001"},
        {"AT$B2=1", "AT$B0", 'B', [](auto& m) { return Bits(m.PortB_CallWaiting); }, "100"},
        {"AT$C9=0", "AT$C0", 'C', [](auto& m) { return Bits(m.PortC_CallerIdNotify); }, "001"},
        {"AT$A9=2", "AT$A0", 'A', [](auto& m) { return Bits(m.PortA_CallerIdNotify); }, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        // Fresh settings for each case, so a change made by one command cannot show in another
        // case's listing.
        sim::AdapterSettings s;
        EXPECT_TRUE(sim::ApplySetting(s, c.cmd));
        SettingsModel m;
        // The parsers return true when they fail, so a good parse is expected to return false.
        EXPECT_FALSE(Parse_AnalogPortOptions(Answer(s, c.listing), m, c.port));
        EXPECT_EQ(c.read(m), c.expected);
    }
    sim::AdapterSettings s;
    EXPECT_FALSE(sim::ApplySetting(s, "AT$Q7=1"));
    // "AT@PRS" is taken by ApplySetting in the packet test below, yet it answers no listing here.
    EXPECT_FALSE(sim::ListingAnswer(s, "AT@PRS").has_value());
}

// Only the fields are checked, not the parsers' results. A fresh AdapterSettings lists port use
// "010" and Ronda_Use "01". After ResetToFactory, those become "100" and "10", NumDistinct_Mode is
// 1, and the first dial-in address is empty.
TEST(SimListings, FactoryResetIsVisible) {
    sim::AdapterSettings s;
    SettingsModel before;
    Parse_AnalogPortOptions(Answer(s, "AT$A0"), before, 'A');
    Parse_NumDistinct(Answer(s, "AT*P?"), before);
    sim::ResetToFactory(s);
    SettingsModel after;
    Parse_AnalogPortOptions(Answer(s, "AT$A0"), after, 'A');
    Parse_NumDistinct(Answer(s, "AT*P?"), after);
    // Only the model read after the reset reads the "AT*H" listing, for Addr_DialinNo.
    Parse_CommonAddr(Answer(s, "AT*H"), after);
    EXPECT_EQ(Bits(before.PortA_PortUse), "010");
    EXPECT_EQ(Bits(after.PortA_PortUse), "100");
    EXPECT_EQ(Bits(before.Ronda_Use), "01");
    EXPECT_EQ(Bits(after.Ronda_Use), "10");
    EXPECT_EQ(after.NumDistinct_Mode, 1);
    EXPECT_EQ(after.Addr_DialinNo[0], "");
}

// No packet parameter is set in this test. So "35" for profile 3 and "010" for profile 0 are the
// values each profile lists on its own, which shows that "AT@PAR" lists the set chosen by the last
// "AT@PRn".
TEST(SimListings, ProfileSelectionChoosesTheListedSet) {
    sim::AdapterSettings s;
    Answer(s, "AT@PR3");
    Answer(s, "AT@PR");
    SettingsModel m;
    EXPECT_FALSE(Parse_PacketParams(Answer(s, "AT@PAR"), m, 3));
    EXPECT_EQ(m.Pkt_Profile.EscCharText, "35");
    Answer(s, "AT@PR0");
    SettingsModel standard;
    EXPECT_FALSE(Parse_PacketParams(Answer(s, "AT@PAR"), standard, 0));
    EXPECT_EQ(Bits(standard.Pkt_Profile.EscChar), "010");
}

// Packet setting commands show in the next parameter listing: PAD parameters in the profile
// chosen, common parameters and texts in the common set.
TEST(SimListings, PacketSettingsShowInTheParameterListing) {
    sim::AdapterSettings s;
    // Profile 4 is chosen first, so the PAD parameter commands below land in it and not in the
    // others.
    Answer(s, "AT@PR4");
    for (const char* cmd : {"ATP1=35", "ATP4=20", "ATP16=65", "ATP43=7", "ATP61=3",
                            "ATP51=0312349999", "ATP53=HELLO", "AT@PRS"}) {
        EXPECT_TRUE(sim::ApplySetting(s, cmd)) << cmd;
    }
    // Refused forms: no parameter number, an empty value, a value that is not a number, parameter
    // 19, and no "=" at all.
    for (const char* cmd : {"ATP=1", "ATP1=", "ATP1=x", "ATP19=1", "ATP2"}) {
        EXPECT_FALSE(sim::ApplySetting(s, cmd)) << cmd;
    }
    SettingsModel profile;
    EXPECT_FALSE(Parse_PacketParams(Answer(s, "AT@PAR"), profile, 4));
    EXPECT_EQ(profile.Pkt_Profile.EscCharText, "35");
    EXPECT_EQ(profile.Pkt_Profile.IdleTimerText, "20");
    EXPECT_EQ(profile.Pkt_Profile.CharDelete, "65");
    SettingsModel common;
    // A profile index of -1 makes Parse_PacketParams read the common set instead of a profile's.
    EXPECT_FALSE(Parse_PacketParams(Answer(s, "AT@PAR"), common, -1));
    EXPECT_EQ(Bits(common.PktCommon_SendPacketSize), "10");
    EXPECT_EQ(Bits(common.PktCommon_IncInfo), "01");
    EXPECT_EQ(common.PktCommon_MyAddress, "0312349999");
    EXPECT_EQ(common.PktCommon_AnswerInfo, "HELLO");
    // The other profiles keep theirs.
    Answer(s, "AT@PR5");
    // Profile 5 still lists "010", the same value profile 0 lists in the test above.
    SettingsModel other;
    EXPECT_FALSE(Parse_PacketParams(Answer(s, "AT@PAR"), other, 5));
    EXPECT_EQ(Bits(other.Pkt_Profile.EscChar), "010");
}

}  // namespace
}  // namespace r5
