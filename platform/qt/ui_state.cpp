/*
 * Keeps one process-wide UiState made on first use; Reset replaces it whole with defaults.
 */
#include "platform/qt/ui_state.h"

#include "core/r5_core.h"

namespace r5 {

UiState& UiState::Instance() {
    static UiState state;
    return state;
}

void UiState::Reset() {
    Instance() = UiState();
}

bool Handlers_Blocked(const R5Core& core) {
    return core.Busy_Flag() != 0 || UiState::Instance().Exit_Begun;
}

}  // namespace r5
