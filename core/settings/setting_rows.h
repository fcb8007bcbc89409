// The definition of the settings table: section, key and default of rows 0 to 277.
#pragma once

#include <string>
#include <vector>

namespace r5 {

struct SettingDef {
    std::string Section;
    std::string Key;
    std::string Default;
};

// Row n of the table is element n.
const std::vector<SettingDef>& SettingRows();

}  // namespace r5
