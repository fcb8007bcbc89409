// Where the programs keep their files.
#pragma once

#include <filesystem>

namespace r5 {

// The folder that holds "R5.INI" and "R5.TEL": $R5_WINDIR, else $XDG_CONFIG_HOME/r5,
// else ~/.config/r5. Not created here; the saves create it.
std::filesystem::path Windows_Dir();

// The folder of the running executable.
std::filesystem::path Program_Dir();

}  // namespace r5
