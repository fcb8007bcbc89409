// The lists of entry numbers that the adapter keeps per port: the common-address entries a port
// answers on ("0" to "7") and the Ronda numbers it rings for ("1" to "3"), each joined by ",";
// and the own-number value that joins a number and its sub-address.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace r5 {

inline constexpr int kFirstAddressEntry = 0;
inline constexpr int kLastAddressEntry = 7;
inline constexpr int kFirstRonda = 1;
inline constexpr int kLastRonda = 3;

// The entries a list names, in its order, each once: the items between "," with their blanks
// trimmed that are one digit from `first` to `last`. An empty item, a stray character or a digit
// out of range names nothing, so text from the adapter never reaches another entry.
std::vector<int> ListEntries(std::string_view list, int first, int last);

// Entries joined by ",".
std::string JoinEntries(std::span<const int> entries);

// An incoming-check list as it can be sent: its entries without blanks or stray items, with
// `entry` added at the end unless the list names it already.
std::string WithCheckEntry(std::string_view list, int entry);

// The name of common-address entry 0 to 7 on the screens: "契約者回線番号" (the subscriber
// line), or "ダイヤルイン" and the full-width digit.
std::string AddressEntryName(int entry);

// The own-number value: the number, then the separator and the sub-address when there is one.
// With neither, the empty text (which clears the own number).
std::string Build_Address(const std::string& own, const std::string& sub,
                          const std::string& separator);

}  // namespace r5
