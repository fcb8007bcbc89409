// Which sections of "R5.INI" the updater writes: those of the functions the adapter program has,
// and after a successful re-registration it removes those the new program lacks.
#pragma once

#include <string>

#include "core/settings/setting_table.h"

namespace r5 {

// Bandwidth on demand belongs to model type 0, the packet settings to type 2; a type of -1 (not
// read) writes the bandwidth-on-demand section and skips the packet sections. Every other section
// is written.
SaveAction Is_SectionForModel(const std::string& section, int Model_TypeOld, int Model_TypeNew,
                              bool Restore_Done);

}  // namespace r5
