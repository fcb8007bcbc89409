// End-to-end steps of the screen tests: the real start-up against the simulated adapter, a
// screen opened from the main window, and afterwards what the adapter lists, what the table holds
// and what the exit writes to "R5.INI" and "R5.TEL".
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/model/settings_model.h"
#include "core/settings/setting_table.h"
#include "core/settings/tel_table.h"
#include "tests/gui/support/gui_fixture.h"

class QWidget;

namespace r5::test {

// A one-hot group as its elements, e.g. "010".
std::string Bits(std::span<const std::int16_t> group);

// A one-hot group of a model, by member.
using GroupOf = std::span<const std::int16_t> (*)(const SettingsModel&);
template <auto Member>
std::span<const std::int16_t> GroupIn(const SettingsModel& model) {
    return model.*Member;
}

// The start-up has run (false when it failed), its notices are forgotten, the main window shows.
bool Started(GuiFixture& f);

// The visible top-level window named `name`; null when there is none.
QWidget* Shown(const char* name);

// Opens entry `entry` of the main window and returns the screen named `name` it showed.
QWidget* OpenEntry(GuiFixture& f, int entry, const char* name);

// Every setting as the adapter now lists it, read as the start-up reads it; none when the read
// failed.
std::optional<SettingsModel> ReadBack(GuiFixture& f);

// The value of `key` in the section of the common analog settings.
std::string Common(const GuiFixture& f, const char* key);

// Ends the program with "いいえ" (the files are written, the adapter's memory is not) and
// returns what it wrote.
SettingTable SavedIni(GuiFixture& f);
// The list file as the exit left it (load it after SavedIni).
TelTable SavedTel(const GuiFixture& f);

}  // namespace r5::test
