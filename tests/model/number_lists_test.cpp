// The per-port entry lists as the adapter lists them and as the screens send them: only whole
// entries in range count, and a list that is extended is sent without blanks or stray items.
#include "core/model/number_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace r5 {
namespace {

using Entries = std::vector<int>;

TEST(NumberLists, IncomingCheckEntries) {
    const struct {
        const char* list;
        Entries entries;
    } cases[] = {
        {"0,3,5", {0, 3, 5}},
        {"", {}},
        {"0,1            ", {0, 1}},  // as the listing's column holds it
        {" 2 , 4", {2, 4}},
        {"8", {}},
        {"x", {}},
        {"1,,2", {1, 2}},
        {"0,1,2,3,4,5,6,7", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"7,0", {7, 0}},
        {"12", {}},
        {"0,8,7", {0, 7}},
        {"-1,3", {3}},
        {"3,1,3", {3, 1}},
        {"BUFFER EMPTY", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ListEntries(c.list, kFirstAddressEntry, kLastAddressEntry), c.entries);
    }
}

// A digit outside 1 to 3 would reach another port's column, or past the last one.
TEST(NumberLists, RondaEntries) {
    const struct {
        const char* list;
        Entries entries;
    } cases[] = {
        {"1,3", {1, 3}},        {"2", {2}},   {"", {}},      {"0", {}},  {"4", {}}, {"9", {}},
        {"1,2,3,4", {1, 2, 3}}, {"1,x", {1}}, {"BUFFE", {}}, {"13", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ListEntries(c.list, kFirstRonda, kLastRonda), c.entries);
    }
}

TEST(NumberLists, JoinEntries) {
    EXPECT_EQ(JoinEntries(Entries{}), "");
    EXPECT_EQ(JoinEntries(Entries{2}), "2");
    EXPECT_EQ(JoinEntries(Entries{0, 3, 5}), "0,3,5");
}

TEST(NumberLists, ExtendedCheckListIsWellFormed) {
    const struct {
        const char* list;
        int entry;
        const char* sent;
    } cases[] = {
        {"", 0, "0"},
        {"2", 0, "2,0"},
        {"0,1", 1, "0,1"},
        {"0,1            ", 3, "0,1,3"},
        {"0,1            ", 1, "0,1"},
        {" 5 ", 5, "5"},
        {"1,,2", 3, "1,2,3"},
        {"x", 4, "4"},
        {"8", 7, "7"},
        {"11", 1, "1"},
        {"0,1,2,3,4,5,6,7", 7, "0,1,2,3,4,5,6,7"},
        {"0,1,2,3,4,5,6", 7, "0,1,2,3,4,5,6,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.list + "\" + " + std::to_string(c.entry));
        EXPECT_EQ(WithCheckEntry(c.list, c.entry), c.sent);
    }
}

TEST(NumberLists, AddressEntryNames) {
    EXPECT_EQ(AddressEntryName(0), "契約者回線番号");
    EXPECT_EQ(AddressEntryName(1), "ダイヤルイン１");
    EXPECT_EQ(AddressEntryName(7), "ダイヤルイン７");
}

TEST(NumberLists, OwnNumberValue) {
    const struct {
        const char* own;
        const char* sub;
        const char* value;
    } cases[] = {
        {"0312345678", "12", "0312345678*12"},
        {"0312345678", "", "0312345678"},
        {"", "12", "*12"},
        {"", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Build_Address(c.own, c.sub, "*"), c.value);
}

}  // namespace
}  // namespace r5
