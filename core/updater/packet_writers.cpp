/*
 * Sends the packet settings from the model to the adapter as command lists through `ask`. The
 * common parameters go in one list. Each profile goes in a list of its own: opened, filled from
 * the model under that profile's section, then stored. Command mode 0 comes before all of them and
 * command mode 1 after them.
 */
#include "core/updater/packet_writers.h"

#include <algorithm>
#include <iterator>

#include "core/model/command_builder.h"
#include "core/model/setting_catalogue.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"

namespace r5 {
namespace {

namespace c = catalogue;

// The common packet settings, in the order their commands are sent.
constexpr const SettingEntry* kCommonSettings[] = {
    &c::PktCommon_Facility,       &c::PktCommon_FirstSelect,    &c::PktCommon_ProtocolID,
    &c::PktCommon_RevCharge,      &c::PktCommon_ResetPacket,    &c::PktCommon_SendPacketSize,
    &c::PktCommon_RecvPacketSize, &c::PktCommon_SendWindowSize, &c::PktCommon_RecvWindowSize,
    &c::PktCommon_MyAddress,      &c::PktCommon_MySubAddress,   &c::PktCommon_AnswerInfo,
    &c::PktCommon_IncInfo,        &c::PktCommon_CfiabInfo,
};

// The settings of one PAD profile; every profile sends this same list against its own section.
constexpr const SettingEntry* kProfileSettings[] = {
    &c::Pkt_EscChar,     &c::Pkt_Echo,       &c::Pkt_DataSendChar, &c::Pkt_IdleTimer,
    &c::Pkt_FlowControl, &c::Pkt_PadService, &c::Pkt_DataDiscard,  &c::Pkt_CRPadding,
    &c::Pkt_LineLength,  &c::Pkt_LFInsert,   &c::Pkt_LFPadding,    &c::Pkt_Editing,
    &c::Pkt_CharDelete,  &c::Pkt_LineDelete, &c::Pkt_LineDisplay,
};

// Each profile stored by the adapter before the next is selected.
bool Write_PacketProfiles(const AskFn& ask, UpdaterCore& u) {
    for (int n = 0; n < UpdaterCore::kProfiles; ++n) {
        AdapterCommands commands = Profile_Open(n);
        // The profile's commands are built inside With_Profile for profile n, from that profile's
        // section.
        With_Profile(u, n, [&] {
            std::ranges::move(Commands_In(kProfileSettings, c::kPacketProfileSections[n], u.model),
                              std::back_inserter(commands));
        });
        commands.push_back(Profile_Store());
        // A failed profile stops the loop, so the later profiles are not sent.
        if (!Send_All(ask, commands)) return false;
    }
    return true;
}

}  // namespace

bool Send_CmdMode(const AskFn& ask, int mode) {
    return Send_All(ask, {CmdMode_Command(mode)});
}

bool Write_PacketSettings(const AskFn& ask, UpdaterCore& u) {
    // The && chain stops at the first failure, so nothing after it is sent, command mode 1
    // included.
    return Send_CmdMode(ask, 0) &&
           Send_All(ask, Commands_In(kCommonSettings, c::kPacketCommonSection, u.model)) &&
           Write_PacketProfiles(ask, u) && Send_CmdMode(ask, 1);
}

}  // namespace r5
