/*
 * Writes the rebuilt settings model back to the adapter, section by section. Each constant table
 * lists the catalogue entries of one section. Commands_In turns a table into that section's
 * commands, and Send_All sends them. Write_AllSettingsWith returns false at the first section that
 * fails, so later sections are never sent. It works on a copy of u.model, so the separator set on
 * the copy never reaches the shared model.
 */
#include "core/updater/setting_writers.h"

#include <algorithm>
#include <span>

#include "core/model/command_builder.h"
#include "core/model/setting_catalogue.h"
#include "core/updater/packet_writers.h"
#include "core/updater/updater_core.h"

namespace r5 {
namespace {

namespace c = catalogue;

using Settings = std::span<const SettingEntry* const>;

// The choice, then one number per Ronda number the adapter holds.
constexpr const SettingEntry* kRondaSettings[] = {&c::Ronda_Use, &c::Ronda_RingNo[0],
                                                  &c::Ronda_RingNo[1], &c::Ronda_RingNo[2]};

// All eight Addr_DialinNo entries, written together under kAddressSection.
constexpr const SettingEntry* kAddressSettings[] = {
    &c::Addr_DialinNo[0], &c::Addr_DialinNo[1], &c::Addr_DialinNo[2], &c::Addr_DialinNo[3],
    &c::Addr_DialinNo[4], &c::Addr_DialinNo[5], &c::Addr_DialinNo[6], &c::Addr_DialinNo[7]};

// Ports A, B, C and the data port, each with the settings it keeps; the Ronda lists, the last
// two, only while the adapter holds Ronda numbers.
constexpr const SettingEntry* kPortSettings[] = {
    &c::Port_PortUse,         &c::Port_CallWaiting,        &c::Port_GlobalAnswer,
    &c::Port_CallerIdNotify,  &c::DataPort_CallerIdNotify, &c::Port_MyAddress,
    &c::Port_IncomingCheckNo, &c::Port_RondaOut,           &c::Port_RondaIn};
// Must match the number of Ronda entries at the tail of kPortSettings, because Write_Port cuts off
// exactly that many.
constexpr std::size_t kPortRondaSettings = 2;

constexpr const SettingEntry* kCommonSettings[] = {
    &c::Common_ThreeWayCall,    &c::Common_CallTransfer,   &c::Common_XferSrcMain,
    &c::Common_XferSrcDialin1,  &c::Common_XferSrcDialin2, &c::Common_XferDstMain,
    &c::Common_XferDstDialin1,  &c::Common_XferDstDialin2, &c::Common_TransferTalkie,
    &c::Common_TalkingTransfer, &c::Common_Extension,      &c::Common_PriorityPort,
};

// One list serves ports A, B and C, each written under its own detail section.
constexpr const SettingEntry* kDetailSettings[] = {
    &c::Detail_IdIncome,   &c::Detail_NoSubAddrAnswer, &c::Detail_HLC,
    &c::Detail_DialTimer,  &c::Detail_HookingTimer,    &c::DetailA_PowerFailIncoming,
    &c::Detail_InfoNotify, &c::Detail_SubAddrNotify,   &c::Detail_RevPulse,
};
// The data port shares the first two entries with the analog ports; the rest are its own HLC and
// data-only settings.
constexpr const SettingEntry* kDataDetailSettings[] = {
    &c::Detail_IdIncome,
    &c::Detail_NoSubAddrAnswer,
    &c::DetailData_HLC,
    &c::DetailData_AnswerAverage,
    &c::DetailData_IdleMonitor,
    &c::DetailData_ForcedDisconnect,
    &c::DetailData_StealthCallback,
};

// Sent only when the model type is 0 both before and after the update.
constexpr const SettingEntry* kBODSettings[] = {
    &c::BOD_ResourceBOD, &c::BOD_ThroughputBOD,    &c::BOD_LinkAddTime,
    &c::BOD_LinkDelTime, &c::BOD_LinkAddThreshold, &c::BOD_LinkDelThreshold,
};

constexpr const SettingEntry* kSignalSettings[] = {&c::Signal_ER, &c::Signal_CD, &c::Signal_DR};

// The order in which the analog ports go out, in both port loops below.
constexpr AdapterPort kAnalogPorts[] = {AdapterPort::A, AdapterPort::B, AdapterPort::C};

// Builds the section's commands from the entries and the model, then sends them. False when the
// sending failed.
bool Write_Settings(const AskFn& ask, Settings settings, std::string_view section,
                    const SettingsModel& m) {
    return Send_All(ask, Commands_In(settings, section, m));
}

bool Write_Port(const AskFn& ask, const SettingsModel& m, AdapterPort port, int rondaCount) {
    const Settings settings(kPortSettings);
    // Example: with rondaCount 0, the nine port entries shrink to the first seven, dropping
    // Port_RondaOut and Port_RondaIn.
    return Write_Settings(
        ask, rondaCount != 0 ? settings : settings.first(settings.size() - kPortRondaSettings),
        c::SimplePortSection(port), m);
}

// An entry without number and sub-address is deleted.
bool Write_TelNumbers(const AskFn& ask, const SettingsModel& m) {
    AdapterCommands commands;
    // Every abbreviated-number slot gets a command, by index, whether it is filled or not.
    for (std::size_t k = 0; k < m.ShortDial_No.size(); ++k) {
        commands.push_back(ShortDial_Command(static_cast<int>(k), m));
    }
    return Send_All(ask, commands);
}

}  // namespace

// Asks through u.exchange. A caller that needs another ask function uses Write_AllSettingsWith
// directly.
bool Write_AllSettings(UpdaterCore& u) {
    return Write_AllSettingsWith(AskThrough(u.exchange), u);
}

bool Write_AllSettingsWith(const AskFn& ask, UpdaterCore& u) {
    // The rebuilt model has no listing to tell the separator.
    SettingsModel m = u.model;
    m.Subaddr_Separator = c::kSubAddressSeparator;
    const int ronda = u.Ronda_CountNew;
    if (ronda != 0) {
        // The choice plus one row per Ronda number, capped at the table's four rows. Two numbers
        // give 3 rows and three give 4; a larger count still gives 4.
        const std::size_t rows = std::min<std::size_t>(1 + ronda, std::size(kRondaSettings));
        if (!Write_Settings(ask, Settings(kRondaSettings).first(rows), c::kRondaSection, m)) {
            return false;
        }
    }
    if (!Write_Settings(ask, kAddressSettings, c::kAddressSection, m)) return false;
    // Ports A, B and C go first, then the analog common settings, then the data port.
    for (AdapterPort port : kAnalogPorts) {
        if (!Write_Port(ask, m, port, ronda)) return false;
    }
    if (!Write_Settings(ask, kCommonSettings, c::kCommonSection, m)) return false;
    // The data port takes the same Ronda count, so its Ronda entries are kept or dropped just as
    // for the analog ports.
    if (!Write_Port(ask, m, AdapterPort::Data, ronda)) return false;
    if (!Write_TelNumbers(ask, m)) return false;
    for (AdapterPort port : kAnalogPorts) {
        if (!Write_Settings(ask, kDetailSettings, c::DetailPortSection(port), m)) return false;
    }
    if (!Write_Settings(ask, kDataDetailSettings, c::DetailPortSection(AdapterPort::Data), m)) {
        return false;
    }
    // Both types must be 0. An update that adds or drops bandwidth on demand writes none of these
    // settings.
    if (u.Model_TypeOld == 0 && u.Model_TypeNew == 0 &&
        !Write_Settings(ask, kBODSettings, c::kBODSection, m)) {
        return false;
    }
    if (!Write_Settings(ask, kSignalSettings, c::kSignalSection, m)) return false;
    // The packet settings go out only when the model type is 2 both before and after the update.
    if (u.Model_TypeOld == 2 && u.Model_TypeNew == 2 && !Write_PacketSettings(ask, u)) {
        return false;
    }
    return Send_All(ask, {Store_Command()});
}

}  // namespace r5
