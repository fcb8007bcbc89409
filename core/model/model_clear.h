// The clear procedures: each resets the groups and texts of one part of the settings model (all
// elements 0, texts empty). A screen calls the one for its groups before it stores a registration.
#pragma once

#include <string>

#include "core/model/settings_model.h"

namespace r5 {

// Everything but the packet groups, the six forwarding texts, BOD_NotAvail, NumDistinct_Mode,
// Ronda_Count and Subaddr_Separator; the BOD items only when FW_Major is not "2".
void Clear_Model(SettingsModel& model, const std::string& FW_Major);

void Clear_NumDistinct(SettingsModel& model);
void Clear_RondaIn(SettingsModel& model);
void Clear_RondaOutA(SettingsModel& model);
void Clear_RondaOutB(SettingsModel& model);
void Clear_RondaOutC(SettingsModel& model);
void Clear_RondaOutD(SettingsModel& model);
void Clear_SubAddrA(SettingsModel& model);
void Clear_SubAddrB(SettingsModel& model);
void Clear_SubAddrC(SettingsModel& model);
void Clear_SubAddrD(SettingsModel& model);
void Clear_AddrA(SettingsModel& model);
void Clear_AddrB(SettingsModel& model);
void Clear_AddrC(SettingsModel& model);
void Clear_AddrD(SettingsModel& model);
void Clear_GlobalAnswer(SettingsModel& model);
void Clear_CommonAddr(SettingsModel& model);
void Clear_AnalogA(SettingsModel& model);
void Clear_AnalogB(SettingsModel& model);
void Clear_AnalogC(SettingsModel& model);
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
