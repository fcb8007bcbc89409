/*
 * Builds the simulated adapter's settings: the constructor fills every field with values away from
 * the factory ones, FactorySettings() starts from such an object and overwrites most fields with
 * factory values, and StoreInMemory() snapshots the current settings as the stored copy. Fields
 * FactorySettings() does not assign (separator, layer1, layer2, signal_states, selectedProfile,
 * calls, stored) keep what the constructor gave them, so a change to their defaults reaches both
 * sets.
 */
#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {
namespace {

// A plain X.3 profile, the factory's for every profile.
constexpr PadProfile kStandardProfile{0, 1, 1, 2, 0, 0, 1, 2, 0, 0, 0, 14, 1, 0, 0, 0, 8, 24, 18};

// Holds the same keys as kRichOptions, so swapping one map for the other changes values but never
// which options a listing can show.
const std::map<std::string, std::string> kFactoryOptions{
    {"$A1", "0"},  {"$A2", "0"},  {"$A3", "1"}, {"$A4", "0"},  {"$A5", "0"},  {"$A6", "0"},
    {"$A7", "0"},  {"$A8", "1"},  {"$A9", "2"}, {"$A11", "0"}, {"$A12", "0"}, {"$A13", "0"},
    {"$B1", "0"},  {"$B2", "0"},  {"$B3", "1"}, {"$B4", "0"},  {"$B5", "0"},  {"$B6", "0"},
    {"$B7", "0"},  {"$B8", "1"},  {"$B9", "2"}, {"$B11", "0"}, {"$B12", "0"}, {"$B13", "0"},
    {"$C1", "0"},  {"$C2", "0"},  {"$C3", "1"}, {"$C4", "0"},  {"$C5", "0"},  {"$C6", "0"},
    {"$C7", "0"},  {"$C8", "1"},  {"$C9", "2"}, {"$C13", "0"}, {"$D1", "0"},  {"$D2", "1"},
    {"$D3", "0"},  {"$D4", "1"},  {"$D5", "0"}, {"$D6", "1"},  {"$N2", "1"},  {"$N3", "N"},
    {"$N5", "0"},  {"$N6", "0"},  {"$N7", "0"}, {"$N8", "1"},  {"$N9", "0"},  {"$N10", "0"},
    {"$N12", "2"}, {"$N14", "0"}, {"$M2", "0"}, {"$M3", "0"},  {"$M4", "10"}, {"$M5", "10"},
    {"$M6", "50"}, {"$M7", "20"}, {"&D", "0"},  {"&C", "0"},   {"&S", "0"},
};

// Away from the factory values wherever a listing has a choice.
const std::map<std::string, std::string> kRichOptions{
    {"$A1", "1"},  {"$A2", "1"},   {"$A3", "0"}, {"$A4", "1"},  {"$A5", "1"},  {"$A6", "1"},
    {"$A7", "2"},  {"$A8", "2"},   {"$A9", "1"}, {"$A11", "4"}, {"$A12", "1"}, {"$A13", "1"},
    {"$B1", "0"},  {"$B2", "2"},   {"$B3", "1"}, {"$B4", "0"},  {"$B5", "0"},  {"$B6", "0"},
    {"$B7", "3"},  {"$B8", "0"},   {"$B9", "0"}, {"$B11", "2"}, {"$B12", "0"}, {"$B13", "0"},
    {"$C1", "2"},  {"$C2", "0"},   {"$C3", "1"}, {"$C4", "0"},  {"$C5", "1"},  {"$C6", "0"},
    {"$C7", "1"},  {"$C8", "1"},   {"$C9", "2"}, {"$C13", "1"}, {"$D1", "0"},  {"$D2", "0"},
    {"$D3", "2"},  {"$D4", "0"},   {"$D5", "2"}, {"$D6", "0"},  {"$N2", "0"},  {"$N3", "64"},
    {"$N5", "1"},  {"$N6", "1"},   {"$N7", "1"}, {"$N8", "4"},  {"$N9", "5"},  {"$N10", "1"},
    {"$N12", "1"}, {"$N14", "10"}, {"$M2", "1"}, {"$M3", "0"},  {"$M4", "30"}, {"$M5", "15"},
    {"$M6", "80"}, {"$M7", "40"},  {"&D", "2"},  {"&C", "0"},   {"&S", "1"},
};

}  // namespace

// Empty strings in these arrays are empty entries; arrays are fixed size, so an initializer
// shorter than the array leaves the rest empty as well.
AdapterSettings::AdapterSettings()
    : options(kRichOptions),
      addrNumber{"0312345678", "0312345679", "0312345680", "", "0312345682", "", "", ""},
      addrExtension{"1234", "", "22", "", "", "", "", ""},
      incomingCheck{"0,1", "2", "", "0,1,2"},
      ownAddress{"0312345678", "0312345679", "", "0312345680"},
      ownSubAddress{"12", "", "", "9876"},
      rondaOut{"1", "2", "1", "3"},
      rondaIn{"1,2", "2", "", "3"},
      rondaOn(true),
      rondaCount(3),
      rondaNumber{"0312340001", "0312340002", ""},
      transferSource{"0312345678/12", "0312345679", ""},
      transferDestination{"0901234567/99", "", "0801112222"},
      transferTalkie(1),
      callTransfer(2),
      shortDialNumber{"0311112222", "", "0333334444", "0355556666", "",
                      "",           "", "",           "",           "0399990000"},
      shortDialSub{"55", "", "", "7", "", "", "", "", "", ""},
      signal_states{{"ER", "ON "}, {"DR", "ON "}, {"RS", "OFF"}, {"CS", "ON "}, {"CD", "OFF"}},
      packetCommon{{30, 1}, {31, 2}, {32, 2}, {33, 1}, {34, 1}, {43, 8},
                   {44, 7}, {45, 3}, {46, 5}, {61, 3}, {62, 1}},
      packetAddress("0312345000"),
      packetSubAddress("77"),
      packetAnswerInfo("ABC  "),
      selectedProfile(0) {
    // The fill must come first: profile 3 is then overwritten with its own values, and reversing
    // the two lines would lose them.
    profiles.fill(kStandardProfile);
    profiles[3] = {0, 35, 1, 18, 20, 3, 5, 21, 1, 5, 80, 14, 1, 4, 10, 1, 127, 24, 65};
}

// Default-constructs first, so the factory object also starts with a null stored copy and default
// call records.
AdapterSettings FactorySettings() {
    AdapterSettings s;
    s.options = kFactoryOptions;
    // Assigning {} value-initializes every element, so each of the 8 entries becomes an empty,
    // unused entry.
    s.addrNumber = {};
    s.addrExtension = {};
    s.incomingCheck = {};
    s.ownAddress = {};
    s.ownSubAddress = {};
    // Unlike the other per-port arrays, this one has no empty value: each port gets "1".
    s.rondaOut = {"1", "1", "1", "1"};
    s.rondaIn = {};
    s.rondaOn = false;
    // With 2, ApplyAddressSetting rejects "AT*PN3=", since it refuses any number above rondaCount.
    s.rondaCount = 2;
    s.rondaNumber = {};
    s.transferSource = {};
    s.transferDestination = {};
    s.transferTalkie = 0;
    s.callTransfer = 0;
    s.shortDialNumber = {};
    s.shortDialSub = {};
    // Also resets profile 3, which the constructor gave its own values.
    s.profiles.fill(kStandardProfile);
    // Replaces the whole map, so the eleven common parameter numbers stay the same set as in the
    // constructor.
    s.packetCommon = {{30, 0}, {31, 0}, {32, 1}, {33, 0}, {34, 0}, {43, 7},
                      {44, 7}, {45, 2}, {46, 2}, {61, 0}, {62, 0}};
    s.packetAddress.clear();
    s.packetSubAddress.clear();
    s.packetAnswerInfo.clear();
    return s;
}

// Copies the settings as they are now; the copy is const through the pointer, so later commands
// cannot change what was stored.
void StoreInMemory(AdapterSettings& settings) {
    auto copy = std::make_shared<AdapterSettings>(settings);
    // The copy still points at the previous snapshot; clearing it keeps snapshots from chaining,
    // and the old one is released once nothing else holds it.
    copy->stored.reset();
    settings.stored = std::move(copy);
}

}  // namespace r5::sim
