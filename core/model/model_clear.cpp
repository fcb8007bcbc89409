/*
 * Resets parts of the settings model through one helper. Zero assigns a value-initialized group
 * through a pointer and skips a null one, and ZeroAll applies it to each group named. The per-port
 * clears reach a port's groups through PortGroupsOf and AnalogDetailOf, so a group a port lacks is
 * passed over. Clear_Model calls the part clears one after another; the packet clears stand apart
 * from it.
 */
#include "core/model/model_clear.h"

namespace r5 {
namespace {

// The whole group is replaced by a value-initialized one in a single assignment. A null pointer is
// how a port marks a group it does not have.
template <class Group>
void Zero(Group* group) {
    if (group) *group = Group{};
}

template <class... Groups>
void ZeroAll(Groups&... groups) {
    (Zero(&groups), ...);
}

void ClearRondaOut(SettingsModel& m, char port) {
    Zero(PortGroupsOf(m, port).RondaOut);
}
void ClearSubAddr(SettingsModel& m, char port) {
    Zero(PortGroupsOf(m, port).MySubAddress);
}

void ClearAddr(SettingsModel& m, char port) {
    PortGroups g = PortGroupsOf(m, port);
    Zero(g.MyAddress);
    Zero(g.IncomingCheckNo);
}

void ClearAnalog(SettingsModel& m, char port) {
    PortGroups g = PortGroupsOf(m, port);
    Zero(g.PortUse);
    Zero(g.CallWaiting);
    Zero(g.CallerIdNotify);
}

// Groups a port does not have are null and stay so.
void ClearDetail(SettingsModel& m, char port) {
    AnalogDetailGroups g = AnalogDetailOf(m, port);
    Zero(g.IdIncome);
    Zero(g.NoSubAddrAnswer);
    Zero(g.HLC);
    Zero(g.PowerFailRinger);
    Zero(g.PowerFailIncoming);
    Zero(g.DialTimer);
    Zero(g.HookingTimer);
    Zero(g.InfoNotify);
    Zero(g.SubAddrNotify);
    Zero(g.RevPulse);
}

}  // namespace

void Clear_Model(SettingsModel& m, const std::string& FW_Major) {
    Clear_NumDistinct(m);
    Clear_RondaIn(m);
    Clear_CommonAddr(m);
    Clear_GlobalAnswer(m);
    // Only the analog ports loop here; the data port's address, Ronda and sub-address parts are
    // cleared by the calls after it.
    for (char port : {'A', 'B', 'C'}) {
        ClearAnalog(m, port);
        ClearAddr(m, port);
        ClearRondaOut(m, port);
        ClearSubAddr(m, port);
    }
    Clear_AnalogCommon(m);
    Clear_DataCallerId(m);
    Clear_AddrD(m);
    Clear_RondaOutD(m);
    Clear_SubAddrD(m);
    Clear_ShortDial(m);
    Clear_DetailA(m);
    Clear_DetailB(m);
    Clear_DetailC(m);
    Clear_DataDetail(m);
    // Version 2 programs have no bandwidth on demand: its items keep what they held.
    if (FW_Major != "2") Clear_BOD(m);
    Clear_SignalCtl(m);
}

// Parse_NumDistinct sets one of the two Ronda_Use elements to 1 without touching the other. This
// clear must therefore run first, or a stale 1 stays.
void Clear_NumDistinct(SettingsModel& m) {
    ZeroAll(m.Ronda_Use);
}

void Clear_RondaIn(SettingsModel& m) {
    ZeroAll(m.Ronda_RingNo, m.PortA_RondaIn, m.PortB_RondaIn, m.PortC_RondaIn, m.DataPort_RondaIn);
}

void Clear_RondaOutD(SettingsModel& m) {
    ClearRondaOut(m, 'D');
}
void Clear_SubAddrD(SettingsModel& m) {
    ClearSubAddr(m, 'D');
}
void Clear_AddrD(SettingsModel& m) {
    ClearAddr(m, 'D');
}

void Clear_GlobalAnswer(SettingsModel& m) {
    ZeroAll(m.PortA_GlobalAnswer, m.PortB_GlobalAnswer, m.PortC_GlobalAnswer,
            m.DataPort_GlobalAnswer);
}

// Parse_CommonAddr writes only the entries whose lines arrive, and SplitEntry leaves the extension
// alone when a line has no comma. Clearing first keeps old values out.
void Clear_CommonAddr(SettingsModel& m) {
    ZeroAll(m.Addr_DialinNo, m.Addr_ExtNo);
}

void Clear_AnalogCommon(SettingsModel& m) {
    ZeroAll(m.Common_ThreeWayCall, m.Common_CallTransfer, m.Common_TransferTalkie,
            m.Common_TalkingTransfer, m.Common_Extension, m.Common_PriorityPort);
}

void Clear_DataCallerId(SettingsModel& m) {
    ZeroAll(m.DataPort_CallerIdNotify);
}

// Same reason: an entry line without the separator sets only ShortDial_No.
void Clear_ShortDial(SettingsModel& m) {
    ZeroAll(m.ShortDial_No, m.ShortDial_Sub);
}

void Clear_DetailA(SettingsModel& m) {
    ClearDetail(m, 'A');
}
void Clear_DetailB(SettingsModel& m) {
    ClearDetail(m, 'B');
}
void Clear_DetailC(SettingsModel& m) {
    ClearDetail(m, 'C');
}

void Clear_DataDetail(SettingsModel& m) {
    ZeroAll(m.DetailData_IdIncome, m.DetailData_NoSubAddrAnswer, m.DetailData_HLC,
            m.DetailData_AnswerAverage, m.DetailData_IdleMonitor, m.DetailData_ForcedDisconnect,
            m.DetailData_StealthCallback, m.DetailData_HLCText, m.DetailData_AnswerAverageText,
            m.DetailData_IdleMonitorText, m.DetailData_ForcedDisconnectText);
}

void Clear_BOD(SettingsModel& m) {
    ZeroAll(m.BOD_ResourceBOD, m.BOD_ThroughputBOD, m.BOD_LinkAddTime, m.BOD_LinkDelTime,
            m.BOD_LinkAddThreshold, m.BOD_LinkDelThreshold);
}

void Clear_SignalCtl(SettingsModel& m) {
    ZeroAll(m.Signal_ER, m.Signal_CD, m.Signal_DR);
}

void Clear_PacketCommon(SettingsModel& m) {
    ZeroAll(m.PktCommon_Facility, m.PktCommon_RevCharge, m.PktCommon_ResetPacket,
            m.PktCommon_SendPacketSize, m.PktCommon_RecvPacketSize, m.PktCommon_IncInfo,
            m.PktCommon_CfiabInfo, m.PktCommon_FirstSelect, m.PktCommon_ProtocolID,
            m.PktCommon_SendWindowSize, m.PktCommon_RecvWindowSize, m.PktCommon_MyAddress,
            m.PktCommon_MySubAddress, m.PktCommon_AnswerInfo);
}

// The whole profile is replaced by a default PktProfile rather than cleared group by group.
void Clear_PacketProfile(SettingsModel& m) {
    m.Pkt_Profile = PktProfile{};
}

}  // namespace r5
