/*
 * Finds where a catalogue setting is kept in a section, derives the value the settings table
 * stores for it from the model, and builds an adapter command by appending a choice's digit or a
 * value to the place's command prefix.
 */
#include "core/model/setting_description.h"

namespace r5 {

const SettingPlace* PlaceIn(const SettingEntry& row, std::string_view section) {
    for (const SettingPlace& place : row.places) {
        if (place.section == section) return &place;
    }
    return nullptr;
}

std::string CodeOf(const SettingEntry& row, const SettingPlace& place, const SettingsModel& model) {
    if (!row.IsOption()) return place.text ? place.text.In(model) : std::string();
    const std::span<const std::int16_t> group = place.group.In(model);
    for (std::size_t k = 0; k < group.size(); ++k) {
        if (group[k] != 1) continue;
        // A last element that is 1 stands for the paired text, so a three-element group {0,0,1}
        // with a text stores the text instead of choice 2's code.
        if (place.text && k + 1 == group.size()) return place.text.In(model);
        return k < row.choices.size() ? std::string(row.choices[k].code) : std::string();
    }
    return {};
}

std::string CommandOf(const SettingPlace& place, const Choice& choice) {
    if (choice.digit.empty()) return {};
    return CommandWith(place, choice.digit);
}

std::string CommandWith(const SettingPlace& place, std::string_view value) {
    if (place.command.empty()) return {};
    return std::string(place.command) + std::string(value);
}

}  // namespace r5
