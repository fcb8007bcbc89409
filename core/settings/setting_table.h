// The settings table: every setting of the adapter (and four of the tool) under a section and a
// key, mirrored by the profile file "R5.INI". Strings are UTF-8.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace r5 {

struct SettingRow {
    std::string Section;
    std::string Key;
    std::string Value;
    std::string LoadedValue;  // as last read from the file, or set by Set_SettingOrig
};

// What a save does with a row of a section.
enum class SaveAction { Write, Skip, RemoveSection };

// The save filter: the settings tool's is Is_IniSection; the updater plugs in its own.
using SaveFilter = std::function<SaveAction(const std::string& section)>;

// The section of the bandwidth-on-demand settings.
inline constexpr char kBodSection[] = "BOD機能設定";
// True for the sections of the D-channel packet settings: the common parameters and the ten
// PAD profiles.
bool Is_PacketSection(const std::string& section);

// The settings tool's filter: the bandwidth-on-demand section only in TA_Mode -1, the packet
// sections only in TA_Mode 1, 2 and 3.
bool Is_IniSection(const std::string& section, int TA_Mode);
SaveFilter IniSectionFilter(const int& TA_Mode);

class SettingTable {
  public:
    static constexpr int kRows = 301;
    static constexpr int kDefinedRows = 278;

    explicit SettingTable(std::filesystem::path iniFile);

    void Init_SettingTable();
    void Set_TblRow(int row, const std::string& section, const std::string& key,
                    const std::string& value);
    void Set_Setting(const std::string& section, const std::string& key, const std::string& value);
    std::string Get_Setting(const std::string& section, const std::string& key) const;
    void Set_SettingOrig(const std::string& section, const std::string& key,
                         const std::string& value);
    void Revert_Setting(const std::string& section, const std::string& key);
    std::string Get_SettingOrig(const std::string& section, const std::string& key) const;
    // "Y" under "DEBUG" "COMMERRORMSG": the serial-port messages carry the driver's detail.
    bool Diagnostics_On() const;

    // Missing file, section or key: the row keeps its default. A read that fails part-way keeps
    // what was read before the failure.
    void Load_IniSettings();
    // One atomic rewrite of the file. False when the file could not be written, or exists but
    // could not be read whole (its sections and keys the table does not hold would be lost); it
    // then keeps what it had.
    bool Save_IniSettings(const SaveFilter& filter);

    const SettingRow& Row(int row) const { return rows_.at(row); }

    // Called by Set_Setting with a pair no row holds. The program leaves it empty: such a call
    // changes nothing and says nothing. Tests make it fail, since the pair is a typo that would
    // lose a setting without a trace.
    std::function<void(const std::string& section, const std::string& key)> OnUnknownSetting;

  private:
    std::array<SettingRow, kRows> rows_;
    std::filesystem::path iniFile_;
};

}  // namespace r5
