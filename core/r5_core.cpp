/*
 * Builds the program-wide state, taking both table paths from the data directory and chaining
 * serial line, exchange and connection in declaration order.
 */
#include "core/r5_core.h"

namespace r5 {

R5Core::R5Core(Toolkit& ui, const std::filesystem::path& dataDir, SerialVariant variant)
    : toolkit(ui),
      Setting_Table(dataDir / "R5.INI"),
      Tel_Table(dataDir / "R5.TEL"),
      serial(
          ui, [this] { return Setting_Table.Diagnostics_On(); }, std::move(variant)),
      exchange(serial),
      connection(serial, exchange) {}

}  // namespace r5
