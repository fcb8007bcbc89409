/*
 * Copies the settings model into the settings table one section at a time. Each Store_ procedure
 * pairs a catalogue section with one of the fixed entry arrays below and hands both to StoreAll,
 * which calls StoreSetting for each entry in array order. StoreSetting writes a key only when
 * PlaceIn finds the setting in that section, so one array can serve several ports whose sections
 * hold different subsets. Store_Model_ToTable runs the procedures in a fixed sequence that leaves
 * out Store_PacketCommon and Store_PacketProfile. The model is only read and the table only
 * written.
 */
#include "core/model/model_store.h"

#include <span>

#include "core/model/setting_catalogue.h"
#include "core/settings/setting_table.h"

namespace r5 {
namespace {

namespace c = catalogue;

using Settings = std::span<const SettingEntry* const>;

// What each store procedure writes, in its order. The detailed settings of the analog ports list
// every group of port A: ports B and C lack some, and their keys are not written.
constexpr const SettingEntry* kAnalog[] = {&c::Port_PortUse, &c::Port_CallWaiting,
                                           &c::Port_GlobalAnswer, &c::Port_CallerIdNotify};
// Own number, sub-address, incoming-check list and the two Ronda lists; the same array is written
// for ports A, B, C and the data port (Store_AddrD).
constexpr const SettingEntry* kAddr[] = {&c::Port_MyAddress, &c::Port_MySubAddress,
                                         &c::Port_IncomingCheckNo, &c::Port_RondaOut,
                                         &c::Port_RondaIn};
// The data port reuses the port entry for global answer but has a caller-ID entry of its own.
constexpr const SettingEntry* kDataPort[] = {&c::Port_GlobalAnswer, &c::DataPort_CallerIdNotify};
constexpr const SettingEntry* kRonda[] = {&c::Ronda_Use, &c::Ronda_RingNo[0], &c::Ronda_RingNo[1],
                                          &c::Ronda_RingNo[2]};
// Dial-in number and extension alternate for each common-address entry 0 to 7, so the table
// receives 16 keys in the order 0 dial-in, 0 extension, 1 dial-in, and so on.
constexpr const SettingEntry* kCommonAddr[] = {
    &c::Addr_DialinNo[0], &c::Addr_ExtNo[0], &c::Addr_DialinNo[1], &c::Addr_ExtNo[1],
    &c::Addr_DialinNo[2], &c::Addr_ExtNo[2], &c::Addr_DialinNo[3], &c::Addr_ExtNo[3],
    &c::Addr_DialinNo[4], &c::Addr_ExtNo[4], &c::Addr_DialinNo[5], &c::Addr_ExtNo[5],
    &c::Addr_DialinNo[6], &c::Addr_ExtNo[6], &c::Addr_DialinNo[7], &c::Addr_ExtNo[7]};
constexpr const SettingEntry* kAnalogCommon[] = {
    &c::Common_ThreeWayCall,     &c::Common_CallTransfer,      &c::Common_XferSrcMain,
    &c::Common_XferSrcDialin1,   &c::Common_XferSrcDialin2,    &c::Common_XferDstMain,
    &c::Common_XferDstDialin1,   &c::Common_XferDstDialin2,    &c::Common_TalkingTransfer,
    &c::Common_PriorityPort,     &c::Common_TransferTalkie,    &c::Common_Extension,
    &c::Common_NumberDisplayA,   &c::Common_NumberDisplaySubA, &c::Common_NumberDisplayB,
    &c::Common_NumberDisplaySubB};
// Shared by Store_DetailA, B and C; the DetailA_ power-failure entries are in it for every port
// and are written only where PlaceIn finds them in that port's detail section.
constexpr const SettingEntry* kDetail[] = {
    &c::Detail_IdIncome,         &c::Detail_NoSubAddrAnswer, &c::Detail_HLC,
    &c::Detail_DialTimer,        &c::Detail_HookingTimer,    &c::DetailA_PowerFailIncoming,
    &c::DetailA_PowerFailRinger, &c::Detail_InfoNotify,      &c::Detail_SubAddrNotify,
    &c::Detail_RevPulse};
// The data port's detail section shares the first two entries with the analog ports and uses
// DetailData_ entries for the rest.
constexpr const SettingEntry* kDataDetail[] = {
    &c::Detail_IdIncome,           &c::Detail_NoSubAddrAnswer, &c::DetailData_HLC,
    &c::DetailData_AnswerAverage,  &c::DetailData_IdleMonitor, &c::DetailData_ForcedDisconnect,
    &c::DetailData_StealthCallback};
// Used only by Store_BOD, which Store_Model_ToTable skips when FW_Major is "2".
constexpr const SettingEntry* kBOD[] = {&c::BOD_ResourceBOD,      &c::BOD_ThroughputBOD,
                                        &c::BOD_LinkAddTime,      &c::BOD_LinkDelTime,
                                        &c::BOD_LinkAddThreshold, &c::BOD_LinkDelThreshold};
constexpr const SettingEntry* kSignalCtl[] = {&c::Signal_ER, &c::Signal_CD, &c::Signal_DR};
constexpr const SettingEntry* kPacketCommon[] = {
    &c::PktCommon_Facility,       &c::PktCommon_FirstSelect,    &c::PktCommon_ProtocolID,
    &c::PktCommon_RevCharge,      &c::PktCommon_ResetPacket,    &c::PktCommon_SendPacketSize,
    &c::PktCommon_RecvPacketSize, &c::PktCommon_SendWindowSize, &c::PktCommon_RecvWindowSize,
    &c::PktCommon_MyAddress,      &c::PktCommon_MySubAddress,   &c::PktCommon_AnswerInfo,
    &c::PktCommon_IncInfo,        &c::PktCommon_CfiabInfo};
constexpr const SettingEntry* kPacketProfile[] = {
    &c::Pkt_EscChar,     &c::Pkt_Echo,       &c::Pkt_DataSendChar, &c::Pkt_IdleTimer,
    &c::Pkt_FlowControl, &c::Pkt_PadService, &c::Pkt_DataDiscard,  &c::Pkt_CRPadding,
    &c::Pkt_LineLength,  &c::Pkt_LFInsert,   &c::Pkt_LFPadding,    &c::Pkt_Editing,
    &c::Pkt_CharDelete,  &c::Pkt_LineDelete, &c::Pkt_LineDisplay};

// Takes any of the arrays above through the span; an empty span writes nothing.
void StoreAll(const SettingsModel& m, SettingTable& t, std::string_view section,
              Settings settings) {
    for (const SettingEntry* setting : settings) StoreSetting(*setting, section, m, t);
}

}  // namespace

void StoreSetting(const SettingEntry& setting, std::string_view section, const SettingsModel& m,
                  SettingTable& t) {
    const SettingPlace* place = PlaceIn(setting, section);
    // A setting absent from the section is skipped without writing or reporting anything.
    if (!place) return;
    // The key comes from the entry, and the value is CodeOf's code for the setting at that place.
    t.Set_Setting(std::string(section), std::string(setting.key), CodeOf(setting, *place, m));
}

std::string PacketProfileSection(int Pkt_ProfileNo) {
    const auto& sections = c::kPacketProfileSections;
    // A negative number is rejected before the cast, so -1 cannot wrap to a huge size_t; a number
    // equal to the catalogue's section count also yields the empty string.
    if (Pkt_ProfileNo < 0 || static_cast<std::size_t>(Pkt_ProfileNo) >= sections.size()) return {};
    return std::string(sections[Pkt_ProfileNo]);
}

// Ronda and common addresses come first, then each analog port's simple settings followed by its
// address settings, the common analog and data-port groups, all detail sections, BOD and signal
// control.
void Store_Model_ToTable(const SettingsModel& m, SettingTable& t, const std::string& FW_Major) {
    Store_Ronda(m, t);
    Store_CommonAddr(m, t);
    Store_AnalogA(m, t);
    Store_AddrA(m, t);
    Store_AnalogB(m, t);
    Store_AddrB(m, t);
    Store_AnalogC(m, t);
    Store_AddrC(m, t);
    Store_AnalogCommon(m, t);
    Store_DataPort(m, t);
    Store_AddrD(m, t);
    Store_DetailA(m, t);
    Store_DetailB(m, t);
    Store_DetailC(m, t);
    Store_DataDetail(m, t);
    // Version 2 programs have no bandwidth on demand: the table keeps what it held.
    if (FW_Major != "2") Store_BOD(m, t);
    Store_SignalCtl(m, t);
}

void Store_Ronda(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kRondaSection, kRonda);
}
void Store_CommonAddr(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kAddressSection, kCommonAddr);
}
void Store_AnalogA(const SettingsModel& m, SettingTable& t) {
    // The three analog ports share kAnalog and kAddr; only the section from SimplePortSection
    // changes.
    StoreAll(m, t, c::SimplePortSection(AdapterPort::A), kAnalog);
}
void Store_AnalogB(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::B), kAnalog);
}
void Store_AnalogC(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::C), kAnalog);
}
void Store_AddrA(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::A), kAddr);
}
void Store_AddrB(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::B), kAddr);
}
void Store_AddrC(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::C), kAddr);
}
void Store_AddrD(const SettingsModel& m, SettingTable& t) {
    // The data port's address settings use the same array as the analog ports and go to the same
    // section as Store_DataPort.
    StoreAll(m, t, c::SimplePortSection(AdapterPort::Data), kAddr);
}
void Store_AnalogCommon(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kCommonSection, kAnalogCommon);
}
void Store_DataPort(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::SimplePortSection(AdapterPort::Data), kDataPort);
}
void Store_DetailA(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::DetailPortSection(AdapterPort::A), kDetail);
}
void Store_DetailB(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::DetailPortSection(AdapterPort::B), kDetail);
}
void Store_DetailC(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::DetailPortSection(AdapterPort::C), kDetail);
}
void Store_DataDetail(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::DetailPortSection(AdapterPort::Data), kDataDetail);
}
void Store_BOD(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kBODSection, kBOD);
}
void Store_SignalCtl(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kSignalSection, kSignalCtl);
}
void Store_PacketCommon(const SettingsModel& m, SettingTable& t) {
    StoreAll(m, t, c::kPacketCommonSection, kPacketCommon);
}
// An out-of-range profile number gives the empty section name, which StoreAll passes on to
// StoreSetting as it is.
void Store_PacketProfile(const SettingsModel& m, SettingTable& t, int Pkt_ProfileNo) {
    StoreAll(m, t, PacketProfileSection(Pkt_ProfileNo), kPacketProfile);
}

}  // namespace r5
