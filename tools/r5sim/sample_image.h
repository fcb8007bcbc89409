// Sample program images for tests and the demo: the 13-byte identification of either model, then
// bytes of every value in a fixed order (CR, STX, ETX, ACK and NAK among them).
#pragma once

#include <cstdint>
#include <string>

namespace r5::sim {

// `size` bytes; a size under 13 holds only the start of the identification.
std::string SampleImage(std::uint64_t size, bool usb);

// Writes SampleImage(size, usb) to `path`; false when the file could not be written.
bool WriteSampleImage(const std::string& path, std::uint64_t size, bool usb);

}  // namespace r5::sim
