// The speed the program set on the line, read from the pseudo-terminal: on Linux both sides of a
// pty share one set of terminal settings. Through termios2, so that 14400, 56000 and 128000 bit/s
// read as they are. Kept apart from <termios.h>, which clashes with the kernel's header.
#pragma once

namespace r5::sim {

// Bit/s, or 0 when the descriptor has no terminal settings.
unsigned LineSpeed(int fd);

}  // namespace r5::sim
