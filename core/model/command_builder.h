// The one builder of the commands that set the adapter to what a settings model holds. The
// screens call it on their working copy (the model with the choices and values taken when
// registration starts), the updater's restore on the rebuilt model. Every rule that makes a
// command other than a prefix and a digit or a text lives here; the texts come from the catalogue.
#pragma once

#include <span>
#include <string_view>

#include "core/model/adapter_command.h"
#include "core/model/setting_description.h"
#include "core/model/settings_model.h"

namespace r5 {

// Appends the commands of `setting` as `model` holds it in `section`, each with the setting's
// time-out and the Stop policy:
// - an option group: one command per element that is 1, in element order: the prefix and the
//   choice's digit. A last choice that stands for its text sends the text as a number instead.
//   Flow control sends its digit after each of the catalogue's kFlowControlCommands; the
//   averaging switched on is followed by kAnswerAverageNumberCommand with its number; port A's
//   power-failure pair goes out as one kPowerFailCommand, made from the incoming-call group.
// - a text: the prefix and the text as held, also when it is empty; a PAD profile's delete and
//   display characters as numbers; the own number followed by the model's separator and the
//   sub-address when there is one; a common address followed by "," and its conversion number
//   when it has one.
// A setting without a command of its own adds nothing. A setting that `section` does not keep is
// a programming error and ends the program.
void Add_Commands(const SettingEntry& setting, std::string_view section, const SettingsModel& model,
                  AdapterCommands& out);
AdapterCommands Commands_Of(const SettingEntry& setting, std::string_view section,
                            const SettingsModel& model);

// The commands of those of `settings` that `section` keeps, in their order.
AdapterCommands Commands_In(std::span<const SettingEntry* const> settings, std::string_view section,
                            const SettingsModel& model);

// Abbreviated number `entry` (0 to 9) as the model holds it: kShortDialCommand, the digit, "=",
// the number and, after the model's separator, the sub-address when there is one.
AdapterCommand ShortDial_Command(int entry, const SettingsModel& model);

// kSelectProfileCommand with the profile's digit, then alone: the profile selected and opened for
// its parameters.
AdapterCommands Profile_Open(int profile);
// kStoreProfileCommand: the adapter stores the profile.
AdapterCommand Profile_Store();
// kCmdModeCommand with the mode's digit.
AdapterCommand CmdMode_Command(int mode);
// kStoreCommand: the adapter stores the settings it holds.
AdapterCommand Store_Command();

}  // namespace r5
