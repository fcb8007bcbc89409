// One setting of the model by its catalogue entry: its text, its choice, and what a screen records
// once the adapter has accepted the setting's command.
#pragma once

#include <string>
#include <string_view>

#include "core/model/setting_description.h"
#include "core/model/settings_model.h"

namespace r5 {

class SettingTable;

// The place of `setting` in `section`. A setting that is not kept there is a programming error
// and ends the program.
const SettingPlace& PlaceOf(const SettingEntry& setting, std::string_view section);

// The model's text of `setting` in `section`.
std::string& TextOf(const SettingEntry& setting, std::string_view section, SettingsModel& model);
const std::string& TextOf(const SettingEntry& setting, std::string_view section,
                          const SettingsModel& model);

// The model takes `choice`: the group cleared and its element marked (none for kNoChoice).
void Mark_Choice(const SettingEntry& setting, std::string_view section, int choice,
                 SettingsModel& model);

// The model takes `value`, or `choice` as Mark_Choice does, and the table the setting's code.
void Record_Text(const SettingEntry& setting, std::string_view section, std::string value,
                 SettingsModel& model, SettingTable& table);
void Record_Choice(const SettingEntry& setting, std::string_view section, int choice,
                   SettingsModel& model, SettingTable& table);

}  // namespace r5
