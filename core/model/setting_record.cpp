/*
 * Reads and writes one catalogue setting in the model by section, and records a choice or a text
 * in both the model and the settings table. Every call resolves the place through PlaceOf. A
 * setting asked for in a section where it is not kept therefore ends the program instead of
 * yielding a null place.
 */
#include "core/model/setting_record.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/model/model_store.h"

namespace r5 {

const SettingPlace& PlaceOf(const SettingEntry& setting, std::string_view section) {
    const SettingPlace* place = PlaceIn(setting, section);
    if (!place) {
        // The key and the section are printed to stderr before aborting, so the faulty catalogue
        // entry can be found.
        std::fprintf(stderr, "%.*s is not kept in %.*s\n", static_cast<int>(setting.key.size()),
                     setting.key.data(), static_cast<int>(section.size()), section.data());
        std::abort();
    }
    return *place;
}

std::string& TextOf(const SettingEntry& setting, std::string_view section, SettingsModel& model) {
    return PlaceOf(setting, section).text.In(model);
}

const std::string& TextOf(const SettingEntry& setting, std::string_view section,
                          const SettingsModel& model) {
    return PlaceOf(setting, section).text.In(model);
}

void Mark_Choice(const SettingEntry& setting, std::string_view section, int choice,
                 SettingsModel& model) {
    const std::span<std::int16_t> elements = PlaceOf(setting, section).group.In(model);
    // Clearing the whole group first keeps it one-hot. With kNoChoice every element stays 0. Any
    // other choice must be below the group's size, because the index is not checked.
    std::ranges::fill(elements, 0);
    if (choice != kNoChoice) elements[choice] = 1;
}

void Record_Text(const SettingEntry& setting, std::string_view section, std::string value,
                 SettingsModel& model, SettingTable& table) {
    // The text is replaced before StoreSetting runs, and the same model is handed on to it.
    TextOf(setting, section, model) = std::move(value);
    StoreSetting(setting, section, model, table);
}

void Record_Choice(const SettingEntry& setting, std::string_view section, int choice,
                   SettingsModel& model, SettingTable& table) {
    Mark_Choice(setting, section, choice, model);
    StoreSetting(setting, section, model, table);
}

}  // namespace r5
