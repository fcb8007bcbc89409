/*
 * Fills the settings model from the settings table and the telephone table, one section at a time.
 * Each section is paired with a constant table of CodeRules, and every rule goes to Prep_Setting.
 * The Ronda settings of each port are worked out again for the new Ronda count. The BOD parameters
 * depend on whether the stored throughput code is known. The Ronda counts and both model types in
 * UpdaterCore decide which sections run, so they must be set before Prep_AllSettings.
 */
#include "core/updater/prep_settings.h"

#include <span>
#include <string>
#include <string_view>

#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/updater/profile_codes.h"
#include "core/updater/ronda_prep.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"

namespace r5 {
namespace {

namespace c = catalogue;

using Rules = std::span<const CodeRule>;

// The simple settings of the four port sections; each section takes the rules of the settings it
// keeps.
constexpr CodeRule kSimplePort[] = {
    {&c::Port_PortUse, 0},        {&c::Port_CallWaiting, 2},        {&c::Port_GlobalAnswer, 0},
    {&c::Port_CallerIdNotify, 1}, {&c::DataPort_CallerIdNotify, 1}, {&c::Port_MyAddress},
    {&c::Port_MySubAddress},      {&c::Port_IncomingCheckNo},
};

// A number after the setting is its default choice; a rule naming only its setting keeps
// kNoChoice.
constexpr CodeRule kCommon[] = {
    {&c::Common_ThreeWayCall, 0},    {&c::Common_CallTransfer, 0}, {&c::Common_XferSrcMain},
    {&c::Common_XferSrcDialin1},     {&c::Common_XferSrcDialin2},  {&c::Common_XferDstMain},
    {&c::Common_XferDstDialin1},     {&c::Common_XferDstDialin2},  {&c::Common_TransferTalkie, 3},
    {&c::Common_TalkingTransfer, 1}, {&c::Common_Extension, 0},    {&c::Common_PriorityPort, 0},
};

// The detailed settings of the four port sections.
constexpr CodeRule kDetail[] = {
    {&c::Detail_IdIncome, 1},
    {&c::Detail_NoSubAddrAnswer, 0},
    {&c::Detail_HLC, 0},
    {&c::Detail_DialTimer, 0},
    {&c::Detail_HookingTimer, 1},
    {&c::DetailA_PowerFailIncoming, 0},
    {&c::DetailA_PowerFailRinger, 0},
    {&c::Detail_InfoNotify, 0},
    {&c::Detail_SubAddrNotify, 0},
    {&c::Detail_RevPulse, 0},
    {&c::DetailData_HLC, 0},
    {&c::DetailData_AnswerAverage, 0, {}, true},
    {&c::DetailData_IdleMonitor, 1, "10"},
    {&c::DetailData_ForcedDisconnect, 1, "10"},
    {&c::DetailData_StealthCallback, 0},
};

// ER, CD and DR each take the choice shown when their code selects nothing.
constexpr CodeRule kSignal[] = {{&c::Signal_ER, 0}, {&c::Signal_CD, 1}, {&c::Signal_DR, 0}};

// Prep_BOD tests the stored code of kBOD[1], so the throughput rule must stay second.
constexpr CodeRule kBOD[] = {{&c::BOD_ResourceBOD, 1}, {&c::BOD_ThroughputBOD, 1}};
// Taken either as stored or as each field's fallback, never through a CodeRule.
constexpr const SettingEntry* kBODParameters[] = {
    &c::BOD_LinkAddTime, &c::BOD_LinkDelTime, &c::BOD_LinkAddThreshold, &c::BOD_LinkDelThreshold};

// Prepared only when the new Ronda count is not 0; the three ring numbers have no default choice.
constexpr CodeRule kRonda[] = {
    {&c::Ronda_Use, 0},
    {&c::Ronda_RingNo[0]},
    {&c::Ronda_RingNo[1]},
    {&c::Ronda_RingNo[2]},
};

// The eight dial-in and eight extension numbers, none with a default choice.
constexpr CodeRule kCommonAddr[] = {
    {&c::Addr_DialinNo[0]}, {&c::Addr_DialinNo[1]}, {&c::Addr_DialinNo[2]}, {&c::Addr_DialinNo[3]},
    {&c::Addr_DialinNo[4]}, {&c::Addr_DialinNo[5]}, {&c::Addr_DialinNo[6]}, {&c::Addr_DialinNo[7]},
    {&c::Addr_ExtNo[0]},    {&c::Addr_ExtNo[1]},    {&c::Addr_ExtNo[2]},    {&c::Addr_ExtNo[3]},
    {&c::Addr_ExtNo[4]},    {&c::Addr_ExtNo[5]},    {&c::Addr_ExtNo[6]},    {&c::Addr_ExtNo[7]},
};

// The same settings as the writers' kCommonSettings. Used with KeepRead, so a code that selects
// nothing or an empty text keeps what was read from the adapter.
constexpr CodeRule kPacketCommon[] = {
    {&c::PktCommon_Facility, 1},       {&c::PktCommon_FirstSelect, 0},
    {&c::PktCommon_ProtocolID, 1},     {&c::PktCommon_RevCharge, 0},
    {&c::PktCommon_ResetPacket, 1},    {&c::PktCommon_SendPacketSize, 1},
    {&c::PktCommon_RecvPacketSize, 1}, {&c::PktCommon_SendWindowSize, 2},
    {&c::PktCommon_RecvWindowSize, 2}, {&c::PktCommon_MyAddress},
    {&c::PktCommon_MySubAddress},      {&c::PktCommon_AnswerInfo},
    {&c::PktCommon_IncInfo, 0},        {&c::PktCommon_CfiabInfo, 0},
};

// The escape character compares its stored number against kEscCharStoredRange instead of its
// field's range.
constexpr CodeRule kPacketProfile[] = {
    {&c::Pkt_EscChar, 1, {}, false, c::kEscCharStoredRange},
    {&c::Pkt_Echo, 0},
    {&c::Pkt_DataSendChar, 1},
    {&c::Pkt_IdleTimer, 0},
    {&c::Pkt_FlowControl, 2},
    {&c::Pkt_PadService, 2},
    {&c::Pkt_DataDiscard, 0},
    {&c::Pkt_CRPadding},
    {&c::Pkt_LineLength, 0},
    {&c::Pkt_LFInsert, 0},
    {&c::Pkt_LFPadding, 0},
    {&c::Pkt_Editing, 0},
    {&c::Pkt_CharDelete},
    {&c::Pkt_LineDelete},
    {&c::Pkt_LineDisplay},
};

// Simple port settings are prepared for these three first; the data port follows the common
// section.
constexpr AdapterPort kAnalogPorts[] = {AdapterPort::A, AdapterPort::B, AdapterPort::C};
// Detail settings cover all four ports, the data port included.
constexpr AdapterPort kAllPorts[] = {AdapterPort::A, AdapterPort::B, AdapterPort::C,
                                     AdapterPort::Data};

// Each rule of the table is applied to `section` in order. A rule whose setting is not kept there
// does nothing, so one table can serve several sections.
void Prep_Section(UpdaterCore& u, std::string_view section, Rules rules,
                  Unmatched unmatched = Unmatched::Default) {
    for (const CodeRule& rule : rules) {
        Prep_Setting(rule, section, u.Setting_Table, u.model, unmatched);
    }
}

// The raw saved value, for the cases that need the stored code itself rather than a choice.
std::string Stored(const UpdaterCore& u, std::string_view section, const SettingEntry& setting) {
    return u.Setting_Table.Get_Setting(std::string(section), std::string(setting.key));
}

// The simple settings of a port (the data port included), then its Ronda settings when the
// adapter now holds Ronda numbers.
void Prep_KanniPort(UpdaterCore& u, AdapterPort port) {
    const std::string_view section = c::SimplePortSection(port);
    Prep_Section(u, section, kSimplePort);
    // With no Ronda numbers now, the port's Ronda out and in settings stay as the model holds
    // them.
    if (u.Ronda_CountNew == 0) return;
    SettingsModel& m = u.model;
    // Both values come from the raw stored text rather than through a CodeRule, for their meaning
    // depends on the Ronda counts.
    TextOf(c::Port_RondaOut, section, m) =
        Ronda_OutgoingFor(port, Stored(u, section, c::Port_RondaOut), u.Ronda_CountNew);
    // A count of 0 before means the saved list came from a program with no Ronda numbers, so the
    // port's own default list is taken.
    TextOf(c::Port_RondaIn, section, m) = Ronda_IncomingFor(
        port, Stored(u, section, c::Port_RondaIn), u.Ronda_CountOld, u.Ronda_CountNew);
}

// The numbers and sub-addresses of "R5.TEL"; the names are not the adapter's.
void Prep_TelNumbers(UpdaterCore& u) {
    // Slot k is looked up under the key k+1, so the first slot is entry "1".
    for (std::size_t k = 0; k < u.model.ShortDial_No.size(); ++k) {
        // The name is read into a local and dropped.
        std::string name;
        u.Tel_Table.Get_TelEntry3(std::to_string(k + 1), name, u.model.ShortDial_No[k],
                                  u.model.ShortDial_Sub[k]);
    }
}

// The four parameters are taken as stored only with a known throughput setting; else they are
// the adapter's own values.
void Prep_BOD(UpdaterCore& u) {
    // The two BOD choices come first, so their groups are set even when the parameters fall back.
    Prep_Section(u, c::kBODSection, kBOD);
    // Example: an empty stored throughput code matches no code and no range, so all four
    // parameters take their field fallback.
    const bool throughput =
        Select_Choice(kBOD[1], Stored(u, c::kBODSection, c::BOD_ThroughputBOD)).has_value();
    for (const SettingEntry* setting : kBODParameters) {
        TextOf(*setting, c::kBODSection, u.model) =
            throughput ? Stored(u, c::kBODSection, *setting) : std::string(setting->field.fallback);
    }
}

void Prep_PacketProfiles(UpdaterCore& u) {
    for (int n = 0; n < UpdaterCore::kProfiles; ++n) {
        // Profile n uses section kPacketProfileSections[n].
        With_Profile(u, n, [&] {
            // KeepRead, for saved profiles may be empty; the values read before the update then
            // stay.
            Prep_Section(u, c::kPacketProfileSections[n], kPacketProfile, Unmatched::KeepRead);
        });
    }
}

}  // namespace

// Ronda_CountOld, Ronda_CountNew, Model_TypeOld and Model_TypeNew are read here and must already
// hold this attempt's values.
void Prep_AllSettings(UpdaterCore& u) {
    if (u.Ronda_CountNew != 0) Prep_Section(u, c::kRondaSection, kRonda);
    Prep_Section(u, c::kAddressSection, kCommonAddr);
    for (AdapterPort port : kAnalogPorts) Prep_KanniPort(u, port);
    Prep_Section(u, c::kCommonSection, kCommon);
    // The data port uses the same kSimplePort rules, with the defaults of its own port index for
    // the Ronda settings.
    Prep_KanniPort(u, AdapterPort::Data);
    Prep_TelNumbers(u);
    for (AdapterPort port : kAllPorts) Prep_Section(u, c::DetailPortSection(port), kDetail);
    // Only when the major version is not 2 both before and after the update.
    if (u.Model_TypeOld == 0 && u.Model_TypeNew == 0) Prep_BOD(u);
    Prep_Section(u, c::kSignalSection, kSignal);
    // Type 2 both times, the only case where the packet sections exist on both sides.
    if (u.Model_TypeOld == 2 && u.Model_TypeNew == 2) {
        Prep_Section(u, c::kPacketCommonSection, kPacketCommon, Unmatched::KeepRead);
        Prep_PacketProfiles(u);
    }
}

}  // namespace r5
