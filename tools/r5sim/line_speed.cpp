/*
 * Reads a descriptor's output speed through the kernel's termios2 call, and 0 when the call fails.
 */
#include "tools/r5sim/line_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace r5::sim {

unsigned LineSpeed(int fd) {
    termios2 tio{};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return 0;
    return tio.c_ospeed;
}

}  // namespace r5::sim
