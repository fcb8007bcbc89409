// The writers' commands as data: a row names a setting of the catalogue, its time-out and how its
// value goes out; the command prefixes and the digits sent come from the catalogue.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/adapter_command.h"
#include "core/model/setting_description.h"
#include "core/model/settings_model.h"

namespace r5 {

// How a row's value goes out.
enum class Send {
    // One command per element that is 1, in element order: the prefix and the choice's digit. A
    // paired last choice without a digit sends its text as a number instead.
    Choice,
    Text,    // the prefix and the text as held, also when it is empty
    Number,  // the prefix and the text as a number (Plain_Number)
    // The prefix, the own number, and "/" with the sub-address of the same section when there is
    // one (Build_Address); with neither, the bare prefix.
    OwnAddress,
    // Port A's power-failure pair in its one command.
    PowerFail,
};

struct WriteRow {
    const SettingEntry* setting = nullptr;
    int timeoutSec = 1;
    Send send = Send::Choice;
    // Prefixes that each take a choice's digit, in place of the place's one.
    std::span<const std::string_view> prefixes = {};
    // A command that follows the paired choice, with its text as a number.
    std::string_view pairedFollow = {};
};

// Appends the commands of `rows` for `section` in row order; a row whose setting the section does
// not keep adds nothing, as does a group with no element set.
void Add_Commands(std::span<const WriteRow> rows, std::string_view section,
                  const SettingsModel& model, AdapterCommands& out);

// Sends the commands in turn. False at the first one whose last answer line is not "OK"; nothing
// after it goes out.
bool Write_Commands(const AskFn& ask, const AdapterCommands& commands);

}  // namespace r5
