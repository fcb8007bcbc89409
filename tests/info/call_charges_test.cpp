// The call charges: amounts from column 29 and how they are shown.
#include "core/info/call_charges.h"

#include <gtest/gtest.h>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

// Builds a listing line with the amount starting at column 29 by passing 29 to test::At; cases
// that call test::At directly place the value at its own column instead.
std::string Amount(const std::string& label, const std::string& amount) {
    return test::At(label, amount, 29);
}

// Leading zeros and surrounding spaces are dropped and a minus sign is kept, so "0000012345"
// becomes "12,345". Text that is not one signed number, such as "12A4" or "--5", comes back
// trimmed but otherwise unchanged. Ten nines check that amounts beyond 32 bits still get their
// commas.
TEST(CallCharges, AmountsAreShownWithCommas) {
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {
        {"1234567", "1,234,567"},
        {"0000012345", "12,345"},
        {"0", "0"},
        {"0000000000", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"9999999999", "9,999,999,999"},  // beyond 32 bits
        {"   120    ", "120"},
        {"-1500", "-1,500"},
        {"", ""},
        {"12A4", "12A4"},
        {" 1 2 ", "1 2"},
        {"--5", "--5"},
    };
    // Streaming the field names the failing case, since the loop has no other trace.
    for (const auto& c : cases) EXPECT_EQ(Format_Amount(c.field), c.shown) << c.field;
}

TEST(CallCharges, LineCharge) {
    const struct {
        const char* what;
        Lines lines;
        const char* total;
        bool failed = false;
    } cases[] = {
        {"charge", {"CALL INFORMATION", Amount("CHARGE", "1234567"), "OK"}, "1,234,567"},
        {"no charge line", {"CALL INFORMATION", test::At("CAUSE", "#016"), "OK"}, "0"},
        // The amount starts at column 29 and is at most 10 characters long.
        {"column 28 is not part of it", {test::At("CHARGE", "912")}, "12"},
        {"cut to ten", {Amount("CHARGE", "12345678901")}, "1,234,567,890"},
        {"label compared whole", {Amount("CHARGES", "55"), Amount(" CHARGE", "66")}, "0"},
        {"ERROR", {"ERROR"}, "0", true},
    };
    // Read_Charge returns true on failure, and a case without a CHARGE line leaves the total at
    // "0". An eleven-digit amount is cut to its first ten digits, "1234567890", before the commas
    // are added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CallCharges charges;
        EXPECT_EQ(Read_Charge(c.lines, charges), c.failed);
        EXPECT_EQ(charges.total, c.total);
    }
}

TEST(CallCharges, PortCharges) {
    const struct {
        const char* what;
        Lines lines;
        const char* amounts[4];  // A, B, C, data port
        bool failed = false;
    } cases[] = {
        {"all ports",
         {"ACCUMULATED CHARGE", Amount("ANALOG A PORT", "120"), Amount("ANALOG B PORT", "0"),
          Amount("ANALOG C PORT", "9876543210"), Amount("DATA PORT", "45000"), "OK"},
         {"120", "0", "9,876,543,210", "45,000"}},
        {"some ports", {Amount("ANALOG B PORT", "0001")}, {"0", "1", "0", "0"}},
        {"unknown lines",
         {Amount("ANALOG D PORT", "5"), Amount("DATAPORT", "5")},
         {"0", "0", "0", "0"}},
        {"stops at ERROR",
         {Amount("DATA PORT", "10"), "ERROR", Amount("ANALOG A PORT", "20")},
         {"0", "0", "0", "10"},
         true},
    };
    // Ports missing from the listing keep "0", and "0001" is shown as "1". Lines after ERROR are
    // not read, so analog A stays "0" while the failure is reported, and the total stays "0"
    // whatever the ports hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CallCharges charges;
        EXPECT_EQ(Read_PortCharges(c.lines, charges), c.failed);
        EXPECT_EQ(charges.analogA, c.amounts[0]);
        EXPECT_EQ(charges.analogB, c.amounts[1]);
        EXPECT_EQ(charges.analogC, c.amounts[2]);
        EXPECT_EQ(charges.data, c.amounts[3]);
        EXPECT_EQ(charges.total, "0");
    }
}

}  // namespace
}  // namespace r5
