/*
 * Maps a hand-over text to AdapterPort by its index in kNames, whose order must follow the enum's.
 */
#include "core/model/adapter_port.h"

#include <array>

namespace r5 {

std::optional<AdapterPort> ParseAdapterPort(std::string_view handover) {
    constexpr std::array<std::string_view, 4> kNames = {"A", "B", "C", "Data"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (handover == kNames[i]) return static_cast<AdapterPort>(i);
    }
    return std::nullopt;
}

}  // namespace r5
