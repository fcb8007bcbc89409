// Settings tables for tests: a Set_Setting with a pair the table does not hold fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/settings/setting_table.h"

namespace r5::test {

inline void FailOnUnknownSetting(SettingTable& table) {
    table.OnUnknownSetting = [](const std::string& section, const std::string& key) {
        ADD_FAILURE() << "Set_Setting with a pair the table does not hold: " << section << " / "
                      << key;
    };
}

}  // namespace r5::test
