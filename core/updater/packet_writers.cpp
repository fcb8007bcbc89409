#include "core/updater/packet_writers.h"

#include <string>

#include "core/model/setting_catalogue.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"
#include "core/updater/write_rows.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr int kParameterSec = 1;
constexpr int kTextSec = 5;
constexpr int kStoreProfileSec = 10;

constexpr char kSelectProfile[] = "AT@PR";
constexpr char kStoreProfile[] = "AT@PRS";

constexpr WriteRow kCommonRows[] = {
    {&c::PktCommon_Facility},
    {&c::PktCommon_FirstSelect},
    {&c::PktCommon_ProtocolID},
    {&c::PktCommon_RevCharge},
    {&c::PktCommon_ResetPacket},
    {&c::PktCommon_SendPacketSize},
    {&c::PktCommon_RecvPacketSize},
    {&c::PktCommon_SendWindowSize},
    {&c::PktCommon_RecvWindowSize},
    {&c::PktCommon_MyAddress, kTextSec, Send::Text},
    {&c::PktCommon_MySubAddress, kTextSec, Send::Text},
    {&c::PktCommon_AnswerInfo, kTextSec, Send::Text},
    {&c::PktCommon_IncInfo},
    {&c::PktCommon_CfiabInfo},
};

constexpr WriteRow kProfileRows[] = {
    {&c::Pkt_EscChar},
    {&c::Pkt_Echo},
    {&c::Pkt_DataSendChar},
    {&c::Pkt_IdleTimer},
    {&c::Pkt_FlowControl, kParameterSec, Send::Choice, c::kFlowControlCommands},
    {&c::Pkt_PadService},
    {&c::Pkt_DataDiscard},
    {&c::Pkt_CRPadding, kParameterSec, Send::Text},
    {&c::Pkt_LineLength},
    {&c::Pkt_LFInsert},
    {&c::Pkt_LFPadding},
    {&c::Pkt_Editing},
    {&c::Pkt_CharDelete, kParameterSec, Send::Number},
    {&c::Pkt_LineDelete, kParameterSec, Send::Number},
    {&c::Pkt_LineDisplay, kParameterSec, Send::Number},
};

bool Write_PacketCommon(const AskFn& ask, const SettingsModel& m) {
    AdapterCommands commands;
    Add_Commands(kCommonRows, c::kPacketCommonSection, m, commands);
    return Write_Commands(ask, commands);
}

// Each profile stored by the adapter before the next is selected.
bool Write_PacketProfiles(const AskFn& ask, UpdaterCore& u) {
    for (int n = 0; n < UpdaterCore::kProfiles; ++n) {
        AdapterCommands commands{{kSelectProfile + std::to_string(n), kParameterSec},
                                 {kSelectProfile, kParameterSec}};
        With_Profile(u, n, [&] {
            Add_Commands(kProfileRows, c::kPacketProfileSections[n], u.model, commands);
        });
        commands.push_back({kStoreProfile, kStoreProfileSec});
        if (!Write_Commands(ask, commands)) return false;
    }
    return true;
}

}  // namespace

bool Send_CmdMode(const AskFn& ask, int mode) {
    return Write_Commands(ask, {{"AT@CMD" + std::to_string(mode), kParameterSec}});
}

bool Write_PacketSettings(const AskFn& ask, UpdaterCore& u) {
    return Send_CmdMode(ask, 0) && Write_PacketCommon(ask, u.model) &&
           Write_PacketProfiles(ask, u) && Send_CmdMode(ask, 1);
}

}  // namespace r5
