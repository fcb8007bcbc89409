/*
 * Clears and fills the updater's settings model. ZeroAll resets groups reached through pointers.
 * With_Profile swaps one of the ten saved PAD profiles into the model, so the shared packet reader
 * can fill it. Read_PacketParams runs inside that swap. Clear_AllBuffers empties what the saved
 * settings are rebuilt into.
 */
#include "core/updater/updater_model.h"

#include <utility>

#include "core/model/model_clear.h"
#include "core/model/packet_reader.h"
#include "core/updater/updater_core.h"

namespace r5 {
namespace {

// Resets each group to its value-initialised state. A null pointer is passed over, so a port
// without some group can hand null.
template <class... Groups>
void ZeroAll(Groups*... groups) {
    ((groups ? void(*groups = Groups{}) : void()), ...);
}

void Clear_RondaData(UpdaterCore& u) {
    ZeroAll(&u.model.Ronda_Use, &u.model.Ronda_RingNo);
}

// Every simple setting of one port: 'A' to 'C', or 'D' for the data port (which has no port use
// and no call waiting).
void Clear_PortData(UpdaterCore& u, char port) {
    PortGroups g = PortGroupsOf(u.model, port);
    ZeroAll(g.PortUse, g.CallWaiting, g.GlobalAnswer, g.CallerIdNotify, g.MyAddress, g.MySubAddress,
            g.IncomingCheckNo, g.RondaOut, g.RondaIn);
}

// Clear_AnalogCommon but for the forwarding announcement, which Clear_TransferNumbers has.
void Clear_AnalogCommonButTalkie(UpdaterCore& u) {
    SettingsModel& m = u.model;
    ZeroAll(&m.Common_ThreeWayCall, &m.Common_CallTransfer, &m.Common_TalkingTransfer,
            &m.Common_Extension, &m.Common_PriorityPort);
}

void Clear_TransferNumbers(UpdaterCore& u) {
    SettingsModel& m = u.model;
    ZeroAll(&m.Common_TransferTalkie, &m.Common_XferSrcMain, &m.Common_XferDstMain,
            &m.Common_XferSrcDialin1, &m.Common_XferDstDialin1, &m.Common_XferSrcDialin2,
            &m.Common_XferDstDialin2);
}

}  // namespace

bool Read_PacketParams(UpdaterCore& u, int profile) {
    // -1 goes straight to the model's common packet parameters, with no swap.
    if (profile == -1) return Read_PacketParams(u.exchange, u.model, -1);
    // A number outside 0 to 9 is rejected before at() in With_Profile could throw.
    if (profile < 0 || profile >= UpdaterCore::kProfiles) return false;
    bool failed = false;
    // The reader fills the model's one profile record, which at that moment is
    // Pkt_Profiles[profile].
    With_Profile(u, profile, [&] { failed = Read_PacketParams(u.exchange, u.model, profile); });
    return failed;
}

void With_Profile(UpdaterCore& u, int profile, const std::function<void()>& use) {
    PktProfile& record = u.Pkt_Profiles.at(profile);
    // Swapping in and back again leaves the record holding whatever the reader wrote. The model's
    // own profile is restored afterwards.
    std::swap(u.model.Pkt_Profile, record);
    use();
    std::swap(u.model.Pkt_Profile, record);
}

void Clear_AllPacketProfiles(UpdaterCore& u) {
    u.Pkt_Profiles.fill(PktProfile{});
}

void Clear_AllBuffers(UpdaterCore& u) {
    SettingsModel& m = u.model;
    Clear_RondaData(u);
    Clear_CommonAddr(m);
    Clear_PortData(u, 'A');
    Clear_PortData(u, 'B');
    Clear_PortData(u, 'C');
    Clear_AnalogCommonButTalkie(u);
    Clear_TransferNumbers(u);
    Clear_PortData(u, 'D');
    Clear_ShortDial(m);
    Clear_DetailA(m);
    Clear_DetailB(m);  // port B has no power-failure groups
    Clear_DetailC(m);
    Clear_DataDetail(m);
    // Same condition as the bandwidth-on-demand write in Write_AllSettingsWith, so only groups
    // that will be written are cleared.
    if (u.Model_TypeOld == 0 && u.Model_TypeNew == 0) Clear_BOD(m);
    Clear_SignalCtl(m);
}

}  // namespace r5
