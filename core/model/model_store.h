// The store procedures: copy parts of the settings model into the settings table, one
// Set_Setting per key, a one-hot group as the code of its first marked element.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/model/settings_model.h"

namespace r5 {

class SettingTable;

// The code of a one-hot group: the code of its first element that is 1; the paired text instead
// when that element is the group's last and a text is paired with it; empty when no element is 1
// or the choice has no code.
std::string CodeOf(std::span<const std::int16_t> group, std::span<const std::string_view> codes,
                   const std::string* pairedText = nullptr);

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

// The section names the store procedures write.
std::string SimplePortSection(char port);  // 'A', 'B', 'C', 'D'
std::string DetailPortSection(char port);  // 'A', 'B', 'C', 'D'
std::string PacketProfileSection(int Pkt_ProfileNo);

}  // namespace r5
