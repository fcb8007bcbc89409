#include "core/settings/setting_table.h"

#include <utility>

#include "core/settings/setting_rows.h"
#include "platform/profile_file.h"
#include "platform/text_codec.h"

namespace r5 {

namespace {

// The answer the load asks for when a key is missing; a stored "notfound" reads the same.
constexpr const char* kNotFound = "notfound";
// The load's buffer: at most 199 bytes of a value come back.
constexpr int kValueBuffer = 200;

constexpr const char* kPacketCommonSection = "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ";

// The packet profile sections are those whose name lies between the first and the last profile
// name. The bounds are compared as CP932 bytes, the codes the names have in the file; of the
// table's sections exactly the ten profile sections fall in that range.
bool IsPacketProfileRange(const std::string& section) {
    static const std::string first = Utf8ToCp932("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0");
    static const std::string last = Utf8ToCp932("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9");
    const std::string code = Utf8ToCp932(section);
    return code >= first && code <= last;  // std::string compares bytes as unsigned
}

// The first row whose section and key both equal the arguments. Unlike the load and the save,
// lookups go past empty rows.
template <typename Rows>
auto* FindRow(Rows& rows, const std::string& section, const std::string& key) {
    decltype(&rows[0]) found = nullptr;
    for (auto& row : rows) {
        if (row.Section == section && row.Key == key) {
            found = &row;
            break;
        }
    }
    return found;
}

}  // namespace

bool Is_PacketSection(const std::string& section) {
    return section == kPacketCommonSection || IsPacketProfileRange(section);
}

bool Is_IniSection(const std::string& section, int TA_Mode) {
    // Bandwidth on demand exists only in the adapter program of mode -1.
    if (section == kBodSection && TA_Mode >= 0 && TA_Mode <= 3) return false;
    // Modes -1 and 0 offer no packet screens.
    if (Is_PacketSection(section) && (TA_Mode == -1 || TA_Mode == 0)) return false;
    return true;
}

SaveFilter IniSectionFilter(const int& TA_Mode) {
    // By reference: the mode is known only after the connection, long after the filter is made.
    return [&TA_Mode](const std::string& section) {
        return Is_IniSection(section, TA_Mode) ? SaveAction::Write : SaveAction::Skip;
    };
}

SettingTable::SettingTable(std::filesystem::path iniFile) : iniFile_(std::move(iniFile)) {
    Init_SettingTable();
}

void SettingTable::Init_SettingTable() {
    const auto& defs = SettingRows();
    for (size_t row = 0; row < defs.size(); ++row) {
        Set_TblRow(static_cast<int>(row), defs[row].Section, defs[row].Key, defs[row].Default);
    }
}

void SettingTable::Set_TblRow(int row, const std::string& section, const std::string& key,
                              const std::string& value) {
    rows_.at(row) = SettingRow{section, key, value, value};
}

void SettingTable::Set_Setting(const std::string& section, const std::string& key,
                               const std::string& value) {
    if (auto* row = FindRow(rows_, section, key)) {
        row->Value = value;
    } else if (OnUnknownSetting) {
        OnUnknownSetting(section, key);
    }
}

std::string SettingTable::Get_Setting(const std::string& section, const std::string& key) const {
    const auto* row = FindRow(rows_, section, key);
    return row ? row->Value : std::string();
}

void SettingTable::Set_SettingOrig(const std::string& section, const std::string& key,
                                   const std::string& value) {
    if (auto* row = FindRow(rows_, section, key)) row->LoadedValue = value;
}

void SettingTable::Revert_Setting(const std::string& section, const std::string& key) {
    if (auto* row = FindRow(rows_, section, key)) row->Value = row->LoadedValue;
}

bool SettingTable::Diagnostics_On() const {
    return Get_Setting("DEBUG", "COMMERRORMSG") == "Y";
}

std::string SettingTable::Get_SettingOrig(const std::string& section,
                                          const std::string& key) const {
    const auto* row = FindRow(rows_, section, key);
    return row ? row->LoadedValue : std::string();
}

void SettingTable::Load_IniSettings() {
    Init_SettingTable();
    const ProfileDocument doc = ProfileDocument::Load(iniFile_);
    for (auto& row : rows_) {
        if (row.Section.empty()) break;
        std::string answer = doc.Get(row.Section, row.Key, kNotFound, kValueBuffer);
        if (answer == kNotFound) continue;
        row.Value = answer;
        row.LoadedValue = std::move(answer);
    }
}

bool SettingTable::Save_IniSettings(const SaveFilter& filter) {
    // One rewrite of the whole file: read what it holds, apply every row, replace it at once.
    ProfileDocument doc = ProfileDocument::Load(iniFile_);
    for (auto& row : rows_) {
        if (row.Section.empty()) break;
        switch (filter(row.Section)) {
            case SaveAction::Write:
                doc.Set(row.Section, row.Key, row.Value);
                break;
            case SaveAction::Skip:
                break;
            case SaveAction::RemoveSection:
                // The row keeps an empty key for the rest of the run, as the removal left it.
                row.Key.clear();
                doc.RemoveSection(row.Section);
                break;
        }
    }
    return doc.Save(iniFile_);
}

}  // namespace r5
