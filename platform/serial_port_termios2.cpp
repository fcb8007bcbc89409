/*
 * Sets and reads line speeds through the termios2 ioctls. The speed goes into c_ospeed and
 * c_ispeed with BOTHER in place of a B-constant. Current settings are fetched first so every other
 * flag stays as it was.
 */
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include "platform/serial_speed.h"

namespace r5 {

bool SetCustomSpeed(int fd, unsigned baud) {
    termios2 tio{};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return false;
    tio.c_cflag &= ~CBAUD;
    tio.c_cflag |= BOTHER;
    tio.c_cflag &= ~(CBAUD << IBSHIFT);  // input speed follows the output speed
    tio.c_ospeed = baud;
    tio.c_ispeed = baud;
    return ::ioctl(fd, TCSETS2, &tio) == 0;
}

unsigned GetCustomSpeed(int fd) {
    termios2 tio{};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return 0;
    return tio.c_ospeed;
}

}  // namespace r5
