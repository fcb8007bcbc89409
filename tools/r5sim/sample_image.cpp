#include "tools/r5sim/sample_image.h"

#include <fstream>

namespace r5::sim {

std::string SampleImage(std::uint64_t size, bool usb) {
    std::string image = usb ? "USB BRIXOLA48" : "KDW BRIXOLA48";
    image.resize(static_cast<std::size_t>(size));
    // A step prime to 256 runs through every byte value; the index keeps blocks apart.
    for (std::size_t i = 13; i < image.size(); ++i) {
        image[i] = static_cast<char>((i * 167 + i / 4086) & 0xFF);
    }
    return image;
}

bool WriteSampleImage(const std::string& path, std::uint64_t size, bool usb) {
    std::ofstream out(path, std::ios::binary);
    const std::string image = SampleImage(size, usb);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace r5::sim
