// How the setting catalogue describes a setting. An option group lists its choices: choice k is
// element k of the model's one-hot group, sends its digit after the group's command prefix and is
// stored in the settings table as its code. A text is stored as the model holds it. A setting
// lives in one or more sections of the settings table (one per port, or one per PAD profile);
// each such place names the model member and the command prefix that belong to that section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/model/field_rule.h"
#include "core/model/settings_model.h"

namespace r5 {

constexpr int kNoChoice = -1;

// Seconds the adapter has to answer a choice or a parameter: it answers at once. Longer time-outs
// are the catalogue's.
inline constexpr int kOptionSec = 1;

struct Choice {
    // Sent after the command prefix. Empty when the group has no command of its own, and on a last
    // choice that stands for its paired text: the text's value is sent in its place.
    std::string_view digit;
    // Stored in the settings table. Empty when the choice has no code, or stands for its paired
    // text.
    std::string_view code;
};

// Where a one-hot group lives in the settings model.
struct ModelGroup {
    std::span<std::int16_t> (*of)(SettingsModel&) = nullptr;
    std::span<const std::int16_t> (*ofConst)(const SettingsModel&) = nullptr;

    constexpr explicit operator bool() const { return of != nullptr; }
    std::span<std::int16_t> In(SettingsModel& model) const { return of(model); }
    std::span<const std::int16_t> In(const SettingsModel& model) const { return ofConst(model); }
};

// Where a text lives in the settings model.
struct ModelText {
    std::string& (*of)(SettingsModel&) = nullptr;
    const std::string& (*ofConst)(const SettingsModel&) = nullptr;

    constexpr explicit operator bool() const { return of != nullptr; }
    std::string& In(SettingsModel& model) const { return of(model); }
    const std::string& In(const SettingsModel& model) const { return ofConst(model); }
};

template <auto Member>
constexpr ModelGroup Group() {
    return {[](SettingsModel& m) -> std::span<std::int16_t> { return m.*Member; },
            [](const SettingsModel& m) -> std::span<const std::int16_t> { return m.*Member; }};
}

template <auto Member>
constexpr ModelText Text() {
    return {[](SettingsModel& m) -> std::string& { return m.*Member; },
            [](const SettingsModel& m) -> const std::string& { return m.*Member; }};
}

// Element `Index` of a text array.
template <auto Member, std::size_t Index>
constexpr ModelText TextAt() {
    return {[](SettingsModel& m) -> std::string& { return (m.*Member)[Index]; },
            [](const SettingsModel& m) -> const std::string& { return (m.*Member)[Index]; }};
}

// A member of the PAD profile being edited.
template <auto Member>
constexpr ModelGroup ProfileGroup() {
    return {[](SettingsModel& m) -> std::span<std::int16_t> { return m.Pkt_Profile.*Member; },
            [](const SettingsModel& m) -> std::span<const std::int16_t> {
                return m.Pkt_Profile.*Member;
            }};
}

template <auto Member>
constexpr ModelText ProfileText() {
    return {[](SettingsModel& m) -> std::string& { return m.Pkt_Profile.*Member; },
            [](const SettingsModel& m) -> const std::string& { return m.Pkt_Profile.*Member; }};
}

struct SettingPlace {
    std::string_view section;
    ModelGroup group;  // an option group's elements; none for a text
    // A text's value; for an option group, the paired text that its last element stands for.
    // None for a key that is always written empty.
    ModelText text;
    // The setting command's prefix, followed by a choice's digit or by a text's value; empty when
    // the command is not built that way.
    std::string_view command;
};

struct SettingEntry {
    std::string_view key;
    std::span<const SettingPlace> places;
    int timeoutSec = kOptionSec;           // of the setting's commands
    std::span<const Choice> choices = {};  // none for a text
    int designChoice = kNoChoice;          // shown before a screen fills from the model
    // The elements a screen looks at, in this order, when it fills the group from the model: the
    // first one that is 1 is shown.
    std::span<const int> fillOrder = {};
    // The box that shows the text (for an option group, its paired text); none when no box does.
    FieldRule field = {};

    constexpr bool IsOption() const { return !choices.empty(); }
};

// The row's place in `section`; null when the setting is not kept there.
const SettingPlace* PlaceIn(const SettingEntry& row, std::string_view section);

// What the settings table stores for the setting at `place`: a text as it is; for an option
// group, the code of its first element that is 1, or the paired text when that element is the
// last one and has a text; empty when no element is 1 or the choice has no code.
std::string CodeOf(const SettingEntry& row, const SettingPlace& place, const SettingsModel& model);

// The command prefix followed by the choice's digit; empty when the place has no command or the
// choice no digit.
std::string CommandOf(const SettingPlace& place, const Choice& choice);

// The command prefix followed by `value` (a text's value, or the value that a paired choice stands
// for); empty when the place has no command.
std::string CommandWith(const SettingPlace& place, std::string_view value);

// Whether a screen that shows the first `offered` choices offers every choice that has a digit or
// a code (a group may end in elements that are never set).
constexpr bool OffersEveryChoice(const SettingEntry& row, std::size_t offered) {
    if (offered > row.choices.size()) return false;
    for (std::size_t k = offered; k < row.choices.size(); ++k) {
        if (!row.choices[k].digit.empty() || !row.choices[k].code.empty()) return false;
    }
    return true;
}

}  // namespace r5
