/*
 * Builds the updater core on the updater's serial variant. Drains a leftover answer line, and
 * saves R5.INI filtered by the model types.
 */
#include "core/updater/updater_core.h"

#include "core/updater/save_filter.h"
#include "core/updater/updater_texts.h"

namespace r5 {

UpdaterCore::UpdaterCore(Toolkit& ui, const std::filesystem::path& dataDir)
    : R5Core(ui, dataDir, UpdaterSerialVariant()) {}

void UpdaterCore::Take_FinalLine() {
    // An empty command sends nothing and reads what comes.
    Send_Cmd("", 1, Resp_Buf(), 0);
}

bool UpdaterCore::Save_IniSettings() {
    // The lambda reads the model types and Restore_Done at each call, so they must be set before
    // the save.
    return Setting_Table.Save_IniSettings([this](const std::string& section) {
        return Is_SectionForModel(section, Model_TypeOld, Model_TypeNew, Restore_Done);
    });
}

}  // namespace r5
