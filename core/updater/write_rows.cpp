/*
 * Turns tables of WriteRow into adapter commands for one section and sends them. Add_Commands
 * looks up each row's place in the section and dispatches on its Send kind. Choice groups go
 * through Add_Choices, and port A's power-failure pair goes through PowerFailDigit. Write_Commands
 * sends the list and reports whether the sending ran to the end.
 */
#include "core/updater/write_rows.h"

#include "core/model/decimal_text.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"

namespace r5 {
namespace {

namespace c = catalogue;

// The adapter takes "/" between a number and its sub-address whatever its listing shows.
constexpr char kSeparator[] = "/";

void Add_Choices(const WriteRow& row, const SettingPlace& place, const SettingsModel& m,
                 AdapterCommands& out) {
    const std::span<const std::int16_t> group = place.group.In(m);
    // Without row prefixes, the place's own command is the only prefix, so each selected element
    // yields one command.
    const std::span<const std::string_view> prefixes =
        row.prefixes.empty() ? std::span<const std::string_view>(&place.command, 1) : row.prefixes;
    for (std::size_t k = 0; k < group.size(); ++k) {
        // Only an element equal to 1 counts as selected; any other value sends nothing.
        if (group[k] != 1) continue;
        const Choice& choice = row.setting->choices[k];
        // Only the last element of a group whose place also holds text is the paired choice.
        const bool paired = place.text && k + 1 == group.size();
        // A paired choice without a digit sends its text as a number under the place's command,
        // and no follow command goes out.
        if (paired && choice.digit.empty()) {
            out.push_back({CommandWith(place, Plain_Number(place.text.In(m))), row.timeoutSec});
            continue;
        }
        // Example: two prefixes and a selected element with digit "1" give two commands, each
        // prefix followed by "1".
        for (std::string_view prefix : prefixes) {
            out.push_back({std::string(prefix) + std::string(choice.digit), row.timeoutSec});
        }
        // After a paired choice that has a digit, pairedFollow sends the text as a number in a
        // command of its own.
        if (paired && !row.pairedFollow.empty()) {
            out.push_back(
                {std::string(row.pairedFollow) + Plain_Number(place.text.In(m)), row.timeoutSec});
        }
    }
}

std::string_view PowerFailDigit(std::string_view section, const SettingsModel& m) {
    // When element 1 of the incoming group is set, the ringer group is not consulted. With neither
    // set, the third digit is used.
    if (PlaceOf(c::DetailA_PowerFailIncoming, section).group.In(m)[1] == 1) {
        return c::kPowerFailRefusedDigit;
    }
    if (PlaceOf(c::DetailA_PowerFailRinger, section).group.In(m)[0] == 1) {
        return c::kPowerFailRingerDigit;
    }
    return c::kPowerFailNeitherDigit;
}

}  // namespace

void Add_Commands(std::span<const WriteRow> rows, std::string_view section, const SettingsModel& m,
                  AdapterCommands& out) {
    for (const WriteRow& row : rows) {
        const SettingPlace* place = PlaceIn(*row.setting, section);
        if (!place) continue;
        switch (row.send) {
            case Send::Choice:
                Add_Choices(row, *place, m, out);
                break;
            case Send::Text:
                out.push_back({CommandWith(*place, place->text.In(m)), row.timeoutSec});
                break;
            case Send::Number:
                out.push_back(
                    {CommandWith(*place, Plain_Number(place->text.In(m))), row.timeoutSec});
                break;
            case Send::OwnAddress: {
                // The sub-address is read from Port_MySubAddress in the same section and joined
                // with "/" whatever the model's separator is.
                const std::string address = Build_Address(
                    place->text.In(m), TextOf(c::Port_MySubAddress, section, m), kSeparator);
                out.push_back({CommandWith(*place, address), row.timeoutSec});
                break;
            }
            case Send::PowerFail:
                // The command comes from the catalogue's fixed prefix rather than the place's
                // command, so the place only decides whether the row is sent.
                out.push_back(
                    {std::string(c::kPowerFailCommand) + std::string(PowerFailDigit(section, m)),
                     row.timeoutSec});
                break;
        }
    }
}

bool Write_Commands(const AskFn& ask, const AdapterCommands& commands) {
    // stopped marks that Send_Commands ended early, so its negation is the success result.
    return !Send_Commands(ask, commands).stopped;
}

}  // namespace r5
