// Stored profile codes back into the settings model, the reverse of the store procedures: a code
// selects the choice whose catalogue code it is; a text is taken as stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/setting_description.h"
#include "core/model/settings_model.h"

namespace r5 {

class SettingTable;

// How one setting's stored value goes back into the model. A stored number in the range of the
// paired text's field selects the group's last choice, and the text takes the number: without
// leading zeros, or as stored. With a range, a stored number is compared with the numeric codes
// and the range by its value: "001" is the code "1", and "0064" is 64.
struct CodeRule {
    const SettingEntry* setting = nullptr;
    int defaultChoice = kNoChoice;      // taken by a value that selects nothing (option groups)
    std::string_view defaultText = {};  // the paired text that goes with the default, if any
    bool asStored = false;
    NumberRange range = {};  // in place of the field's range, where the two differ
};

// The range of stored numbers that select the last choice; none for a group without a paired
// text.
NumberRange StoredRange(const CodeRule& rule);

// What a value that selects no choice, or an empty text, leaves in the model.
enum class Unmatched {
    Default,  // the default choice; a text as stored, empty included
    // What the model already holds, read from the adapter before the update; the default when a
    // group holds no choice. A known code still replaces the whole group.
    KeepRead,
};

struct Selection {
    int choice;
    std::optional<std::string> text;  // for the paired text
};

// The choice that `stored` selects; nullopt when it matches no code (the empty value included)
// and no range.
std::optional<Selection> Select_Choice(const CodeRule& rule, const std::string& stored);

// Takes the value stored under the setting's key in `section` into the model. Nothing happens
// when the setting is not kept in `section`.
void Prep_Setting(const CodeRule& rule, std::string_view section, const SettingTable& table,
                  SettingsModel& model, Unmatched unmatched = Unmatched::Default);

}  // namespace r5
