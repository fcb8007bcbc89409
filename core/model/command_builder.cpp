/*
 * Turns settings held in a SettingsModel into adapter commands. Settings are told apart by their
 * address against the catalogue's entries, so only the catalogue's own objects match. Add_Commands
 * sends the power-failure pair through PowerFailDigit, options through Add_Choices and texts
 * through TextValue. Commands_In keeps only the settings that the section holds. The profile,
 * store and abbreviated-number commands are fixed prefixes from the catalogue, with a digit or a
 * value appended.
 */
#include "core/model/command_builder.h"

#include <string>

#include "core/model/decimal_text.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"

namespace r5 {
namespace {

namespace c = catalogue;

// The texts a PAD profile sends as numbers.
bool SentAsNumber(const SettingEntry& setting) {
    // These are compared by address, so a copy of a catalogue entry would be sent as plain text.
    return &setting == &c::Pkt_CharDelete || &setting == &c::Pkt_LineDelete ||
           &setting == &c::Pkt_LineDisplay;
}

// The common-address entry that `setting` is; -1 when it is none.
int AddressEntry(const SettingEntry& setting) {
    // The index found here also picks the matching Addr_ExtNo entry in TextValue.
    for (std::size_t k = 0; k < std::size(c::Addr_DialinNo); ++k) {
        if (&setting == &c::Addr_DialinNo[k]) return static_cast<int>(k);
    }
    return -1;
}

std::string_view PowerFailDigit(std::string_view section, const SettingsModel& m) {
    // A refused incoming call wins over the ringer: when both groups hold 1, the refused digit is
    // sent.
    if (PlaceOf(c::DetailA_PowerFailIncoming, section).group.In(m)[1] == 1) {
        return c::kPowerFailRefusedDigit;
    }
    if (PlaceOf(c::DetailA_PowerFailRinger, section).group.In(m)[0] == 1) {
        return c::kPowerFailRingerDigit;
    }
    return c::kPowerFailNeitherDigit;
}

// The value that follows a text's prefix.
std::string TextValue(const SettingEntry& setting, const SettingPlace& place,
                      std::string_view section, const SettingsModel& m) {
    const std::string& text = place.text.In(m);
    if (&setting == &c::Port_MyAddress) {
        // The own number is joined with the model's separator, while a common address is joined
        // with the catalogue's conversion separator.
        return Build_Address(text, TextOf(c::Port_MySubAddress, section, m), m.Subaddr_Separator);
    }
    if (const int entry = AddressEntry(setting); entry >= 0) {
        return Build_Address(text, TextOf(c::Addr_ExtNo[entry], section, m),
                             std::string(c::kConversionSeparator));
    }
    return SentAsNumber(setting) ? Plain_Number(text) : text;
}

void Add_Choices(const SettingEntry& setting, const SettingPlace& place, const SettingsModel& m,
                 AdapterCommands& out) {
    // A command that comes out empty is dropped rather than sent.
    const auto add = [&](std::string text) {
        if (!text.empty()) out.push_back({std::move(text), setting.timeoutSec});
    };
    const std::span<const std::int16_t> group = place.group.In(m);
    for (std::size_t k = 0; k < group.size(); ++k) {
        if (group[k] != 1) continue;
        const Choice& choice = setting.choices[k];
        // Only the last element of a group that also has a text counts as paired with that text.
        const bool paired = place.text && k + 1 == group.size();
        // A paired choice without a digit stands for its text, which is sent as a number, for
        // example "05" as 5.
        if (paired && choice.digit.empty()) {
            add(CommandWith(place, Plain_Number(place.text.In(m))));
        } else if (&setting == &c::Pkt_FlowControl) {
            // Flow control sends one command for each prefix in kFlowControlCommands, all with the
            // same digit.
            for (std::string_view prefix : c::kFlowControlCommands) {
                add(std::string(prefix) + std::string(choice.digit));
            }
        } else {
            add(CommandOf(place, choice));
        }
        // The number command follows the averaging's own command, and only when its last element
        // is selected.
        if (paired && &setting == &c::DetailData_AnswerAverage) {
            add(std::string(c::kAnswerAverageNumberCommand) + Plain_Number(place.text.In(m)));
        }
    }
}

AdapterCommand Command(std::string_view prefix, std::string_view value, int timeoutSec) {
    return {std::string(prefix) + std::string(value), timeoutSec};
}

}  // namespace

void Add_Commands(const SettingEntry& setting, std::string_view section, const SettingsModel& m,
                  AdapterCommands& out) {
    const SettingPlace& place = PlaceOf(setting, section);
    // This check comes before IsOption, so the power-failure groups never pass through Add_Choices
    // and give exactly one command.
    if (&setting == &c::DetailA_PowerFailIncoming) {
        out.push_back(
            Command(c::kPowerFailCommand, PowerFailDigit(section, m), setting.timeoutSec));
    } else if (setting.IsOption()) {
        Add_Choices(setting, place, m, out);
    } else if (!place.command.empty()) {
        out.push_back(
            Command(place.command, TextValue(setting, place, section, m), setting.timeoutSec));
    }
}

AdapterCommands Commands_Of(const SettingEntry& setting, std::string_view section,
                            const SettingsModel& model) {
    AdapterCommands commands;
    Add_Commands(setting, section, model, commands);
    return commands;
}

AdapterCommands Commands_In(std::span<const SettingEntry* const> settings, std::string_view section,
                            const SettingsModel& model) {
    AdapterCommands commands;
    for (const SettingEntry* setting : settings) {
        // The PlaceIn check lets Add_Commands call PlaceOf without hitting a section that lacks
        // the setting.
        if (PlaceIn(*setting, section)) Add_Commands(*setting, section, model, commands);
    }
    return commands;
}

AdapterCommand ShortDial_Command(int entry, const SettingsModel& m) {
    const std::string address =
        Build_Address(m.ShortDial_No.at(entry), m.ShortDial_Sub.at(entry), m.Subaddr_Separator);
    // For entry 3 this sends kShortDialCommand, then "3=", then the number with any sub-address.
    return Command(std::string(c::kShortDialCommand) + std::to_string(entry) + "=", address,
                   c::kNumberSec);
}

AdapterCommands Profile_Open(int profile) {
    // The first command selects the profile by its digit, and the second, without a digit, opens
    // it. Both use kOptionSec.
    return {Command(c::kSelectProfileCommand, std::to_string(profile), kOptionSec),
            Command(c::kSelectProfileCommand, "", kOptionSec)};
}

AdapterCommand Profile_Store() {
    return Command(c::kStoreProfileCommand, "", c::kStoreSec);
}

AdapterCommand CmdMode_Command(int mode) {
    return Command(c::kCmdModeCommand, std::to_string(mode), kOptionSec);
}

AdapterCommand Store_Command() {
    return Command(c::kStoreCommand, "", c::kStoreSec);
}

}  // namespace r5
