/*
 * Chooses, for each section of R5.INI, whether to write it, skip it or remove it, from the model
 * types before and after the update and from Restore_Done.
 */
#include "core/updater/save_filter.h"

namespace r5 {

SaveAction Is_SectionForModel(const std::string& section, int Model_TypeOld, int Model_TypeNew,
                              bool Restore_Done) {
    if (section == kBodSection) {
        if (Model_TypeOld > 0) return SaveAction::Skip;
        if (Restore_Done && Model_TypeOld == 0 && Model_TypeNew > 0) {
            return SaveAction::RemoveSection;
        }
        return SaveAction::Write;
    }
    if (Is_PacketSection(section)) {
        if (Model_TypeOld < 2) return SaveAction::Skip;
        // With old type 2, a new type of 0, 1 or still -1 (all below 2) removes the packet
        // sections once the settings are restored.
        if (Restore_Done && Model_TypeOld == 2 && Model_TypeNew < 2) {
            return SaveAction::RemoveSection;
        }
        return SaveAction::Write;
    }
    return SaveAction::Write;
}

}  // namespace r5
