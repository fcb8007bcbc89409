// Line speeds in bit/s on a descriptor through Linux termios2, which also runs speeds that have
// no B-constant (14400, 56000, 128000). Kept apart from <termios.h>, which clashes with the
// kernel's termios2 header.
#pragma once

namespace r5 {

// Sets input and output speed to `baud`. False with errno set on failure.
bool SetCustomSpeed(int fd, unsigned baud);
// The output speed in force, or 0 with errno set on failure.
unsigned GetCustomSpeed(int fd);

}  // namespace r5
