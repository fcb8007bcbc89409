/*
 * Parses and rebuilds comma-joined lists of one-digit entry numbers. ListEntries splits on commas,
 * trims blanks and keeps each in-range digit once. JoinEntries writes entries back without blanks,
 * and WithCheckEntry chains the two over entries 0 to 7.
 */
#include "core/model/number_lists.h"

#include <algorithm>

#include "core/forms/zen_digit.h"

namespace r5 {
namespace {

std::string_view TrimBlanks(std::string_view item) {
    const std::size_t begin = item.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    // For " 3 " begin is 1 and the last non-blank is also 1, giving length 1 and "3"; an all-blank
    // item returns empty.
    return item.substr(begin, item.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

std::vector<int> ListEntries(std::string_view list, int first, int last) {
    std::vector<int> entries;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = TrimBlanks(list.substr(0, comma));
        // With first 1 and last 3, "2" gives entry 2, while "4", "12" and "" name nothing.
        if (item.size() == 1 && item[0] >= '0' + first && item[0] <= '0' + last) {
            const int entry = item[0] - '0';
            if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
        }
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return entries;
}

std::string JoinEntries(std::span<const int> entries) {
    std::string list;
    for (const int entry : entries) {
        if (!list.empty()) list += ',';
        // Each entry becomes one character, so entries must lie from 0 to 9.
        list += static_cast<char>('0' + entry);
    }
    return list;
}

std::string WithCheckEntry(std::string_view list, int entry) {
    std::vector<int> entries = ListEntries(list, kFirstAddressEntry, kLastAddressEntry);
    if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
    return JoinEntries(entries);
}

std::string AddressEntryName(int entry) {
    if (entry == 0) return "契約者回線番号";
    std::string digit;
    To_ZenDigit(std::to_string(entry), digit);
    return "ダイヤルイン" + digit.substr(1, digit.size() - 2);
}

std::string Build_Address(const std::string& own, const std::string& sub,
                          const std::string& separator) {
    return sub.empty() ? own : own + separator + sub;
}

}  // namespace r5
