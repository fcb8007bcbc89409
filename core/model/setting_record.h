// One setting of the model by its catalogue entry: its text, the command that sends a value or a
// choice, and what a screen records once the adapter has accepted that command.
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

// The setting's command in `section` followed by `value`, or by the digit of `choice`.
std::string CommandFor(const SettingEntry& setting, std::string_view section,
                       std::string_view value);
std::string ChoiceCommand(const SettingEntry& setting, std::string_view section, int choice);

// The model takes `value`, or `choice` (the group cleared, its element marked), and the table
// the setting's code.
void Record_Text(const SettingEntry& setting, std::string_view section, std::string value,
                 SettingsModel& model, SettingTable& table);
void Record_Choice(const SettingEntry& setting, std::string_view section, int choice,
                   SettingsModel& model, SettingTable& table);

}  // namespace r5
