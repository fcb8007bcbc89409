// The store procedures: copy parts of the settings model into the settings table, one
// Set_Setting per key, in the order of the keys each one lists, with the code that the setting
// catalogue gives for the model's value.
#pragma once

#include <string>
#include <string_view>

#include "core/model/setting_description.h"
#include "core/model/settings_model.h"

namespace r5 {

class SettingTable;

// Stores one setting kept in `section`: Set_Setting with its code (CodeOf). Nothing is stored
// when the setting is not kept in that section.
void StoreSetting(const SettingEntry& setting, std::string_view section, const SettingsModel& model,
                  SettingTable& table);

// Everything Clear_Model clears but the packet groups; the BOD section only when FW_Major is
// not "2".
void Store_Model_ToTable(const SettingsModel& model, SettingTable& table,
                         const std::string& FW_Major);

void Store_Ronda(const SettingsModel& model, SettingTable& table);
void Store_CommonAddr(const SettingsModel& model, SettingTable& table);
void Store_AnalogA(const SettingsModel& model, SettingTable& table);
void Store_AnalogB(const SettingsModel& model, SettingTable& table);
void Store_AnalogC(const SettingsModel& model, SettingTable& table);
void Store_AddrA(const SettingsModel& model, SettingTable& table);
void Store_AddrB(const SettingsModel& model, SettingTable& table);
void Store_AddrC(const SettingsModel& model, SettingTable& table);
void Store_AddrD(const SettingsModel& model, SettingTable& table);
void Store_AnalogCommon(const SettingsModel& model, SettingTable& table);
void Store_DataPort(const SettingsModel& model, SettingTable& table);
void Store_DetailA(const SettingsModel& model, SettingTable& table);
void Store_DetailB(const SettingsModel& model, SettingTable& table);
void Store_DetailC(const SettingsModel& model, SettingTable& table);
void Store_DataDetail(const SettingsModel& model, SettingTable& table);
void Store_BOD(const SettingsModel& model, SettingTable& table);
void Store_SignalCtl(const SettingsModel& model, SettingTable& table);
void Store_PacketCommon(const SettingsModel& model, SettingTable& table);
// Writes only the section of profile Pkt_ProfileNo (0 to 9).
void Store_PacketProfile(const SettingsModel& model, SettingTable& table, int Pkt_ProfileNo);

// The section of PAD profile Pkt_ProfileNo (0 to 9); empty for any other number.
std::string PacketProfileSection(int Pkt_ProfileNo);

}  // namespace r5
