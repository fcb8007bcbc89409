// The clear procedures: each resets the groups and texts of one part of the settings model (all
// elements 0, texts empty). Clear_Model runs before a full read of the adapter, and a packet clear
// before its packet read. A screen that stores one choice of a group has the whole group set by
// Record_Choice; the screens that store whole lists of texts (the common addresses, the
// abbreviated numbers, the common packet parameters) clear them first.
#pragma once

#include <string>

#include "core/model/settings_model.h"

namespace r5 {

// Everything but the packet groups, the six forwarding texts, BOD_NotAvail, NumDistinct_Mode,
// Ronda_Count and Subaddr_Separator; the BOD items only when FW_Major is not "2".
void Clear_Model(SettingsModel& model, const std::string& FW_Major);

void Clear_NumDistinct(SettingsModel& model);
void Clear_RondaIn(SettingsModel& model);
void Clear_RondaOutD(SettingsModel& model);
void Clear_SubAddrD(SettingsModel& model);
void Clear_AddrD(SettingsModel& model);
void Clear_GlobalAnswer(SettingsModel& model);
void Clear_CommonAddr(SettingsModel& model);
void Clear_AnalogCommon(SettingsModel& model);
void Clear_DataCallerId(SettingsModel& model);
void Clear_ShortDial(SettingsModel& model);
void Clear_DetailA(SettingsModel& model);
void Clear_DetailB(SettingsModel& model);
void Clear_DetailC(SettingsModel& model);
void Clear_DataDetail(SettingsModel& model);
void Clear_BOD(SettingsModel& model);
void Clear_SignalCtl(SettingsModel& model);
void Clear_PacketCommon(SettingsModel& model);
void Clear_PacketProfile(SettingsModel& model);

}  // namespace r5
