// The settings tool's picture of the adapter's settings, shared by every screen. A setting with a
// fixed set of choices is a one-hot group (element k is 1 when choice k is in force, all 0 when
// none is); a free value is a text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace r5 {

template <std::size_t N>
using OneHot = std::array<std::int16_t, N>;

// The one PAD profile being read or edited.
struct PktProfile {
    OneHot<3> EscChar{};
    std::string EscCharText;
    OneHot<2> Echo{};
    OneHot<5> DataSendChar{};
    OneHot<2> IdleTimer{};
    std::string IdleTimerText;
    OneHot<3> FlowControl{};
    OneHot<3> PadService{};
    OneHot<2> DataDiscard{};
    std::string CRPadding;
    OneHot<2> LineLength{};
    std::string LineLengthText;
    OneHot<6> LFInsert{};
    OneHot<2> LFPadding{};
    std::string LFPaddingText;
    OneHot<2> Editing{};
    std::string CharDelete;
    std::string LineDelete;
    std::string LineDisplay;
};

struct SettingsModel {
    // Simple port settings.
    OneHot<3> PortA_PortUse{}, PortB_PortUse{}, PortC_PortUse{};
    OneHot<3> PortA_CallWaiting{}, PortB_CallWaiting{}, PortC_CallWaiting{};
    OneHot<2> PortA_GlobalAnswer{}, PortB_GlobalAnswer{}, PortC_GlobalAnswer{},
        DataPort_GlobalAnswer{};
    OneHot<3> PortA_CallerIdNotify{}, PortB_CallerIdNotify{}, PortC_CallerIdNotify{},
        DataPort_CallerIdNotify{};
    std::string PortA_MyAddress, PortB_MyAddress, PortC_MyAddress, DataPort_MyAddress;
    std::string PortA_MySubAddress, PortB_MySubAddress, PortC_MySubAddress, DataPort_MySubAddress;
    std::string PortA_IncomingCheckNo, PortB_IncomingCheckNo, PortC_IncomingCheckNo,
        DataPort_IncomingCheckNo;
    std::string PortA_RondaOut, PortB_RondaOut, PortC_RondaOut, DataPort_RondaOut;
    std::string PortA_RondaIn, PortB_RondaIn, PortC_RondaIn, DataPort_RondaIn;

    // Settings common to the analog ports.
    OneHot<3> Common_ThreeWayCall{};
    OneHot<3> Common_CallTransfer{};
    OneHot<4> Common_TransferTalkie{};
    OneHot<2> Common_TalkingTransfer{};
    OneHot<2> Common_Extension{};
    OneHot<4> Common_PriorityPort{};
    std::string Common_XferSrcMain, Common_XferSrcDialin1, Common_XferSrcDialin2;
    std::string Common_XferDstMain, Common_XferDstDialin1, Common_XferDstDialin2;

    // Detailed settings of the analog ports.
    OneHot<2> DetailA_IdIncome{}, DetailB_IdIncome{}, DetailC_IdIncome{};
    OneHot<2> DetailA_NoSubAddrAnswer{}, DetailB_NoSubAddrAnswer{}, DetailC_NoSubAddrAnswer{};
    OneHot<2> DetailA_HLC{}, DetailB_HLC{}, DetailC_HLC{};
    OneHot<4> DetailA_DialTimer{}, DetailB_DialTimer{}, DetailC_DialTimer{};
    OneHot<3> DetailA_HookingTimer{}, DetailB_HookingTimer{}, DetailC_HookingTimer{};
    OneHot<2> DetailA_PowerFailIncoming{};
    OneHot<2> DetailA_PowerFailRinger{};
    OneHot<5> DetailA_InfoNotify{}, DetailB_InfoNotify{};  // element 3 is never set
    OneHot<2> DetailA_SubAddrNotify{}, DetailB_SubAddrNotify{};
    OneHot<2> DetailA_RevPulse{}, DetailB_RevPulse{}, DetailC_RevPulse{};

    // Detailed settings of the data port.
    OneHot<2> DetailData_IdIncome{};
    OneHot<2> DetailData_NoSubAddrAnswer{};
    OneHot<2> DetailData_HLC{};
    std::string DetailData_HLCText;
    OneHot<2> DetailData_AnswerAverage{};
    std::string DetailData_AnswerAverageText;
    OneHot<2> DetailData_IdleMonitor{};
    std::string DetailData_IdleMonitorText;
    OneHot<2> DetailData_ForcedDisconnect{};
    std::string DetailData_ForcedDisconnectText;
    OneHot<2> DetailData_StealthCallback{};

    // Bandwidth on demand and signal control.
    OneHot<2> BOD_ResourceBOD{};
    OneHot<2> BOD_ThroughputBOD{};
    std::string BOD_LinkAddTime, BOD_LinkDelTime, BOD_LinkAddThreshold, BOD_LinkDelThreshold;
    OneHot<3> Signal_ER{};
    OneHot<2> Signal_CD{};
    OneHot<2> Signal_DR{};

    // Common addresses (entry 0 the subscriber line, 1 to 7 the dial-in numbers), Ronda,
    // abbreviated dialling as the adapter holds it.
    std::array<std::string, 8> Addr_DialinNo;
    std::array<std::string, 8> Addr_ExtNo;
    OneHot<2> Ronda_Use{};
    std::array<std::string, 3> Ronda_RingNo;
    std::array<std::string, 10> ShortDial_No;
    std::array<std::string, 10> ShortDial_Sub;

    // Common packet parameters.
    OneHot<2> PktCommon_Facility{};
    OneHot<3> PktCommon_FirstSelect{};
    OneHot<3> PktCommon_ProtocolID{};
    OneHot<2> PktCommon_RevCharge{};
    OneHot<2> PktCommon_ResetPacket{};
    OneHot<2> PktCommon_SendPacketSize{};
    OneHot<2> PktCommon_RecvPacketSize{};
    OneHot<5> PktCommon_SendWindowSize{};  // element 4 is never set
    OneHot<5> PktCommon_RecvWindowSize{};
    std::string PktCommon_MyAddress;
    std::string PktCommon_MySubAddress;
    std::string PktCommon_AnswerInfo;
    OneHot<2> PktCommon_IncInfo{};
    OneHot<2> PktCommon_CfiabInfo{};

    PktProfile Pkt_Profile;

    // Not stored in the settings table.
    std::int16_t BOD_NotAvail = 0;      // 1 once the adapter is known to have no BOD settings
    std::int16_t NumDistinct_Mode = 0;  // 0 no service, 1 Ronda off, 2/3 Ronda on
    std::int16_t Ronda_Count = 0;       // 2 or 3 Ronda numbers, 0 when none
    std::string Subaddr_Separator;      // between a number and its sub-address
};

// The simple settings of one port, by letter: 'A', 'B', 'C' or 'D' (the data port). Members the
// port does not have (port use and call waiting of the data port) are null, as is everything
// for an unknown letter.
template <class Model>
struct BasicPortGroups {
    template <class T>
    using Ptr = std::conditional_t<std::is_const_v<Model>, const T*, T*>;

    Ptr<OneHot<3>> PortUse = nullptr;
    Ptr<OneHot<3>> CallWaiting = nullptr;
    Ptr<OneHot<2>> GlobalAnswer = nullptr;
    Ptr<OneHot<3>> CallerIdNotify = nullptr;
    Ptr<std::string> MyAddress = nullptr;
    Ptr<std::string> MySubAddress = nullptr;
    Ptr<std::string> IncomingCheckNo = nullptr;
    Ptr<std::string> RondaOut = nullptr;
    Ptr<std::string> RondaIn = nullptr;
};
using PortGroups = BasicPortGroups<SettingsModel>;
using ConstPortGroups = BasicPortGroups<const SettingsModel>;

PortGroups PortGroupsOf(SettingsModel& model, char port);
ConstPortGroups PortGroupsOf(const SettingsModel& model, char port);

// The detailed settings of analog port 'A', 'B' or 'C'. Port C has no information service and no
// sub-address notification, and only port A has the power-failure groups: those are null.
template <class Model>
struct BasicAnalogDetailGroups {
    template <class T>
    using Ptr = std::conditional_t<std::is_const_v<Model>, const T*, T*>;

    Ptr<OneHot<2>> IdIncome = nullptr;
    Ptr<OneHot<2>> NoSubAddrAnswer = nullptr;
    Ptr<OneHot<2>> HLC = nullptr;
    Ptr<OneHot<4>> DialTimer = nullptr;
    Ptr<OneHot<3>> HookingTimer = nullptr;
    Ptr<OneHot<2>> PowerFailIncoming = nullptr;
    Ptr<OneHot<2>> PowerFailRinger = nullptr;
    Ptr<OneHot<5>> InfoNotify = nullptr;
    Ptr<OneHot<2>> SubAddrNotify = nullptr;
    Ptr<OneHot<2>> RevPulse = nullptr;
};
using AnalogDetailGroups = BasicAnalogDetailGroups<SettingsModel>;
using ConstAnalogDetailGroups = BasicAnalogDetailGroups<const SettingsModel>;

AnalogDetailGroups AnalogDetailOf(SettingsModel& model, char port);
ConstAnalogDetailGroups AnalogDetailOf(const SettingsModel& model, char port);

}  // namespace r5
