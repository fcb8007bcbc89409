// The ports of the adapter that the screens hand over to each other: the analog ports A, B and C
// and the data port. The main window names the port in its hand-over label.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace r5 {

enum class AdapterPort { A, B, C, Data };

// "A", "B", "C" or "Data", exactly; any other text names no port.
std::optional<AdapterPort> ParseAdapterPort(std::string_view handover);

// The port's position in lists kept per port (A, B, C, then the data port).
constexpr std::size_t PortIndex(AdapterPort port) {
    return static_cast<std::size_t>(port);
}

}  // namespace r5
