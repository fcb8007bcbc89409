// The simulated adapter takes the number setting commands: common addresses, own numbers with
// their sub-addresses, incoming-check lists and the Ronda settings; each shows in the next
// listing as the reader takes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/listing_parsers.h"
#include "tests/model/model_test_util.h"
#include "tools/r5sim/adapter.h"
#include "tools/r5sim/listings.h"

namespace r5 {
namespace {

using Read = std::function<std::string(const SettingsModel&)>;

// The listing `listing` of `s` read into a fresh model with the separator "/".
SettingsModel ReadListing(sim::AdapterSettings& s, const std::string& listing) {
    // This is the simulator's answer lines for the listing command. The parsers below take exactly
    // these lines, as the reader would receive them.
    const auto lines = sim::ListingAnswer(s, listing);
    EXPECT_TRUE(lines.has_value()) << listing;
    SettingsModel m;
    // Own numbers are split into number and sub-address at "/". This matches commands such as
    // "AT#ZA0311/77", which is read back as "0311" and "77".
    m.Subaddr_Separator = "/";
    bool failed = false;
    if (listing == "AT*H") {
        failed = Parse_CommonAddr(*lines, m);
    } else if (listing == "AT*P?") {
        failed = Parse_NumDistinct(*lines, m);
    } else {
        // The port-letter listings end in their letter, such as "AT#HA" giving 'A'. The bare
        // "AT#H" is the data port, passed as 'D'.
        const char port = listing == "AT#H" ? 'D' : listing.back();
        failed = Parse_OwnAddress(*lines, m, port);
    }
    // The Parse_ functions return true on failure.
    EXPECT_FALSE(failed) << listing;
    return m;
}

std::string Own(const std::string& number, const std::string& sub) {
    // The "|" join compares the number and the sub-address in one string and shows which part is
    // empty. For example, "AT#ZB/45" reads as "|45".
    return number + "|" + sub;
}

TEST(SimAddressSettings, SettingCommandsShowInTheNextListing) {
    const struct {
        const char* cmd;
        const char* listing;
        Read read;
        std::string expected;
    } cases[] = {
        {"AT*Z3=0312345681,55", "AT*H",
         [](auto& m) { return Own(m.Addr_DialinNo[3], m.Addr_ExtNo[3]); }, "0312345681|55"},
        {"AT*Z0=0399999999", "AT*H",
         [](auto& m) { return Own(m.Addr_DialinNo[0], m.Addr_ExtNo[0]); }, "0399999999|"},
        {"AT*Z2=", "AT*H", [](auto& m) { return Own(m.Addr_DialinNo[2], m.Addr_ExtNo[2]); }, "|"},
        {"AT*ZB=0,2,5", "AT*H", [](auto& m) { return m.PortB_IncomingCheckNo; }, "0,2,5"},
        {"AT*ZD=", "AT*H", [](auto& m) { return m.DataPort_IncomingCheckNo; }, ""},
        {"AT#ZA0311/77", "AT#HA",
         [](auto& m) { return Own(m.PortA_MyAddress, m.PortA_MySubAddress); }, "0311|77"},
        {"AT#ZC0311", "AT#HC", [](auto& m) { return Own(m.PortC_MyAddress, m.PortC_MySubAddress); },
         "0311|"},
        {"AT#ZB/45", "AT#HB", [](auto& m) { return Own(m.PortB_MyAddress, m.PortB_MySubAddress); },
         "|45"},
        {"AT#ZA", "AT#HA", [](auto& m) { return Own(m.PortA_MyAddress, m.PortA_MySubAddress); },
         "|"},
        {"AT#Z0312/1", "AT#H",
         [](auto& m) { return Own(m.DataPort_MyAddress, m.DataPort_MySubAddress); }, "0312|1"},
        {"AT#Z", "AT#H", [](auto& m) { return Own(m.DataPort_MyAddress, m.DataPort_MySubAddress); },
         "|"},
        {"AT*PX1=0", "AT*P?", [](auto& m) { return test::Bits(m.Ronda_Use); }, "10"},
        {"AT*PN3=0312340003", "AT*P?", [](auto& m) { return m.Ronda_RingNo[2]; }, "0312340003"},
        {"AT*PN1=", "AT*P?", [](auto& m) { return m.Ronda_RingNo[0]; }, ""},
        {"AT*PRC=1,3", "AT*P?", [](auto& m) { return m.PortC_RondaIn; }, "1,3"},
        {"AT*PRN=", "AT*P?", [](auto& m) { return m.DataPort_RondaIn; }, ""},
        {"AT*PCB=3", "AT*P?", [](auto& m) { return m.PortB_RondaOut; }, "3"},
        {"AT*PCN=", "AT*P?", [](auto& m) { return m.DataPort_RondaOut; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        // Each command starts from a default AdapterSettings, so one case's setting cannot leak
        // into the next case's listing.
        sim::AdapterSettings s;
        EXPECT_TRUE(sim::ApplySetting(s, c.cmd));
        EXPECT_EQ(c.read(ReadListing(s, c.listing)), c.expected);
    }
}

TEST(SimAddressSettings, RondaSwitchedOnAgain) {
    // Unlike the cases above, this test starts from FactorySettings(). After "AT*PX1=1", the read
    // Ronda_Use renders as "01".
    sim::AdapterSettings s = sim::FactorySettings();
    EXPECT_TRUE(sim::ApplySetting(s, "AT*PX1=1"));
    EXPECT_EQ(test::Bits(ReadListing(s, "AT*P?").Ronda_Use), "01");
}

// What the adapter does not have is not taken and leaves its settings as they were.
TEST(SimAddressSettings, CommandsOutOfRangeAreNotTaken) {
    sim::AdapterSettings base;
    // With rondaCount set to 2, Ronda number 3 is past the count, and "AT*PN0" is below the first
    // number, which the listing reads into Ronda_RingNo[0] as "AT*PN1".
    base.rondaCount = 2;
    for (const char* cmd : {"AT*Z8=0311", "AT*ZE=1", "AT*PX1=2", "AT*PX2=1", "AT*PN3=0311",
                            "AT*PN0=0311", "AT*PRD=1", "AT*PCA=4", "AT*PCA=12", "AT*PCD=1"}) {
        SCOPED_TRACE(cmd);
        // A copy of base is made per command, so each rejected command is compared against the
        // same untouched settings.
        sim::AdapterSettings s = base;
        EXPECT_FALSE(sim::ApplySetting(s, cmd));
        EXPECT_EQ(s.addrNumber, base.addrNumber);
        EXPECT_EQ(s.incomingCheck, base.incomingCheck);
        EXPECT_EQ(s.rondaOn, base.rondaOn);
        EXPECT_EQ(s.rondaNumber, base.rondaNumber);
        EXPECT_EQ(s.rondaIn, base.rondaIn);
        EXPECT_EQ(s.rondaOut, base.rondaOut);
    }
}

}  // namespace
}  // namespace r5
