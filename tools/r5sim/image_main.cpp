// r5image: writes a sample program image for the updater.
//
//   r5image FILE SIZE [--usb]
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "tools/r5sim/sample_image.h"

int main(int argc, char** argv) {
    const bool usb = argc == 4 && std::strcmp(argv[3], "--usb") == 0;
    char* end = nullptr;
    const unsigned long long size = argc >= 3 ? std::strtoull(argv[2], &end, 10) : 0;
    if ((argc != 3 && !usb) || end == argv[2] || *end != '\0') {
        std::cerr << "usage: r5image FILE SIZE [--usb]\n";
        return 2;
    }
    if (!r5::sim::WriteSampleImage(argv[1], size, usb)) {
        std::cerr << "r5image: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
