/*
 * Implements the comm driver calls on a POSIX terminal: a port name maps to a device path, which
 * is opened non-blocking and exclusive, made raw with DTR and RTS raised, and owned by a
 * SerialPort. Line settings move between LineState and termios both ways, with nonstandard speeds
 * set through the custom-speed helpers and read back. Read and write errors build up in an error
 * word that GetCommError returns and clears. CloseComm, also run by the destructor, closes the
 * descriptor once.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/serial_speed.h"

namespace r5 {
namespace {

// Error word bits, as the original driver's CE_ values.
constexpr int CE_IOE = 0x0400;  // I/O error, hang-up included

struct SpeedCode {
    std::uint32_t baud;
    speed_t code;
};
// Speeds with a B-constant; every other speed goes through termios2.
constexpr SpeedCode kStandardSpeeds[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

// Maps an errno from opening or locking to a driver code: a missing or unusable device gives
// IE_BADID, a device held elsewhere IE_OPEN, anything unlisted IE_HARDWARE.
int OpenErrorCode(int err) {
    switch (err) {
        case ENOENT:
        case ENXIO:
        case ENODEV:
        case ENOTDIR:
        case ENOTTY:
        case EACCES:  // no permission: this port cannot be used, another one may
        case EPERM:
            return IE_BADID;
        case EBUSY:  // TIOCEXCL set by another program
        case EWOULDBLOCK:
            return IE_OPEN;
        case ENOMEM:
            return IE_MEMORY;
        default:
            return IE_HARDWARE;
    }
}

// Takes the device for this process alone; 0 or a negative code.
int TakeExclusive(int fd) {
    // Only EBUSY stops the open here; other TIOCEXCL failures fall through to the lock.
    if (::ioctl(fd, TIOCEXCL) != 0 && errno == EBUSY) return IE_OPEN;
    // TIOCEXCL does not stop a privileged process; the lock does.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return OpenErrorCode(errno);
    return 0;
}

int MakeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return OpenErrorCode(errno);
    ::cfmakeraw(&tio);
    // CLOCAL ignores the modem status lines so the port opens without carrier, and CREAD turns the
    // receiver on.
    tio.c_cflag |= CLOCAL | CREAD;
    // VMIN and VTIME of 0 make read return at once with whatever is waiting, possibly nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) return OpenErrorCode(errno);
    return 0;
}

// DTR and RTS lines; a pseudo-terminal has none, which is no error.
int ModemLines(int fd, unsigned long request, int lines) {
    // TIOCMBIS raises and TIOCMBIC lowers the lines given; ENOTTY and EINVAL pass so
    // pseudo-terminals open.
    if (::ioctl(fd, request, &lines) == 0 || errno == ENOTTY || errno == EINVAL) return 0;
    return IE_HARDWARE;
}

}  // namespace

std::string DevicePathFor(const std::string& portName) {
    // Only the exact forms "COM1" to "COM5" pass; "com1", "COM6" and "COM10" give an empty path.
    if (portName.size() != 4 || portName.compare(0, 3, "COM") != 0 || portName[3] < '1' ||
        portName[3] > '5') {
        return "";
    }
    const char* mapped = std::getenv(("R5_" + portName).c_str());
    if (mapped != nullptr && *mapped != '\0') return mapped;
    // The digit minus one names the device: "COM1" gives '1' - 1 = '0', so /dev/ttyS0.
    return std::string("/dev/ttyS") + static_cast<char>(portName[3] - 1);
}

int BuildCommDCB(const std::string& definition, LineState& st) {
    std::string text = definition;
    // Text up to the first colon is dropped, so "COM1:9600,N,8,1" and "9600,N,8,1" read alike.
    if (auto colon = text.find(':'); colon != std::string::npos) text.erase(0, colon + 1);
    char parity = 0;
    unsigned baud = 0, data = 0, stop = 0;
    int used = 0;
    // %n counts the characters consumed; for "9600,N,8,1" that is 10, the whole length, so any
    // trailing text is rejected.
    if (std::sscanf(text.c_str(), "%u,%c,%u,%u%n", &baud, &parity, &data, &stop, &used) != 4 ||
        used != static_cast<int>(text.size())) {
        return IE_DEFAULT;
    }
    switch (parity) {
        case 'N':
        case 'n':
            st.Parity = 0;
            break;
        case 'O':
        case 'o':
            st.Parity = 1;
            break;
        case 'E':
        case 'e':
            st.Parity = 2;
            break;
        default:
            return IE_DEFAULT;
    }
    // Parity is checked first, so "9600,X,9,1" gives IE_DEFAULT rather than IE_BYTESIZE.
    if (data < 5 || data > 8) return IE_BYTESIZE;
    if (stop != 1 && stop != 2) return IE_DEFAULT;
    st.BaudRate = baud;
    st.fParity = st.Parity != 0;
    st.ByteSize = static_cast<std::uint8_t>(data);
    st.StopBits = stop == 1 ? 0 : 2;
    return 0;
}

int SerialPort::OpenComm(const std::string& portName, int rxQueue, int txQueue,
                         std::unique_ptr<SerialPort>& out) {
    out.reset();
    std::string path = DevicePathFor(portName);
    if (path.empty()) return IE_BADID;
    // O_NONBLOCK keeps reads and writes from waiting, and O_NOCTTY keeps the port from becoming
    // the controlling terminal.
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return OpenErrorCode(errno);
    // Each step runs only while code is 0, so the first failure's code is the one returned.
    int code = ::isatty(fd) ? 0 : IE_BADID;
    if (code == 0) code = TakeExclusive(fd);
    if (code == 0) code = MakeRaw(fd);
    if (code == 0) code = ModemLines(fd, TIOCMBIS, TIOCM_DTR | TIOCM_RTS);
    if (code == 0) {
        // With nothrow new a failed allocation becomes IE_MEMORY; on success the object owns fd.
        out.reset(new (std::nothrow) SerialPort(fd, rxQueue, txQueue));
        if (!out) code = IE_MEMORY;
    }
    if (code != 0) {
        // Leave the device as another program would find it.
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
    }
    return code;
}

SerialPort::SerialPort(int fd, int rxQueue, int txQueue)
    : fd_(fd), rxQueue_(rxQueue), txQueue_(txQueue) {}

SerialPort::~SerialPort() {
    CloseComm();
}

int SerialPort::GetCommState(LineState& st) {
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return IE_HARDWARE;
    unsigned baud = GetCustomSpeed(fd_);
    if (baud == 0) return IE_HARDWARE;
    st.BaudRate = baud;
    st.ByteSize = (tio.c_cflag & CSIZE) == CS7   ? 7
                  : (tio.c_cflag & CSIZE) == CS8 ? 8
                  : (tio.c_cflag & CSIZE) == CS6 ? 6
                                                 : 5;
    st.Parity = !(tio.c_cflag & PARENB) ? 0 : (tio.c_cflag & PARODD) ? 1 : 2;
    st.fParity = (tio.c_iflag & INPCK) != 0;
    st.StopBits = (tio.c_cflag & CSTOPB) ? 2 : 0;
    // One flag on Linux stands for both directions of hardware flow control.
    st.fOutxCtsFlow = st.fRtsflow = (tio.c_cflag & CRTSCTS) != 0;
    st.fOutX = (tio.c_iflag & IXON) != 0;
    st.fInX = (tio.c_iflag & IXOFF) != 0;
    // The limits come from the last successful SetCommState, 0 before any.
    st.XonLim = xonLim_;
    st.XoffLim = xoffLim_;
    return 0;
}

int SerialPort::SetCommState(const LineState& st) {
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return IE_HARDWARE;
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    // Checked before indexing kSizes: 5 picks CS5 at index 0, 8 picks CS8 at index 3.
    if (st.ByteSize < 5 || st.ByteSize > 8) return IE_BYTESIZE;
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | kSizes[st.ByteSize - 5];
    tio.c_cflag &= ~(PARENB | PARODD | CSTOPB | CRTSCTS);
    if (st.Parity == 1) tio.c_cflag |= PARENB | PARODD;
    if (st.Parity == 2) tio.c_cflag |= PARENB;
    if (st.StopBits == 2) tio.c_cflag |= CSTOPB;
    if (st.fOutxCtsFlow || st.fRtsflow) tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(INPCK | IXON | IXOFF);
    if (st.fParity) tio.c_iflag |= INPCK;
    if (st.fOutX) tio.c_iflag |= IXON;
    if (st.fInX) tio.c_iflag |= IXOFF;

    auto standard = std::find_if(std::begin(kStandardSpeeds), std::end(kStandardSpeeds),
                                 [&](const SpeedCode& s) { return s.baud == st.BaudRate; });
    // A standard rate goes into tio before tcsetattr; another is set after it, so tcsetattr,
    // carrying the speed read at the start, cannot put the old speed back.
    if (standard != std::end(kStandardSpeeds)) ::cfsetspeed(&tio, standard->code);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return IE_HARDWARE;
    if (standard == std::end(kStandardSpeeds) && !SetCustomSpeed(fd_, st.BaudRate)) {
        // An EINVAL left by the custom-speed call is read as a rate the device refuses.
        return errno == EINVAL ? IE_BAUDRATE : IE_HARDWARE;
    }
    xonLim_ = st.XonLim;
    xoffLim_ = st.XoffLim;
    // A driver may settle on a speed near the one asked for; the line would not work.
    return GetCustomSpeed(fd_) == st.BaudRate ? 0 : IE_BAUDRATE;
}

int SerialPort::WriteComm(const char* data, int count) {
    ssize_t n = ::write(fd_, data, static_cast<std::size_t>(count));
    if (n >= 0) return static_cast<int>(n);
    // EAGAIN and EINTR mean nothing could be written now and give 0; other failures set CE_IOE for
    // GetCommError.
    if (errno == EAGAIN || errno == EINTR) return 0;
    pendingError_ |= CE_IOE;
    return IE_HARDWARE;
}

int SerialPort::ReadComm(char* buffer, int count) {
    ssize_t n = ::read(fd_, buffer, static_cast<std::size_t>(count));
    if (n >= 0) return static_cast<int>(n);
    if (errno == EAGAIN || errno == EINTR) return 0;
    pendingError_ |= CE_IOE;
    return IE_HARDWARE;
}

int SerialPort::GetCommError(CommStatus& stat) {
    stat = CommStatus{};
    // With no events asked, poll still reports POLLHUP, POLLERR and POLLNVAL; the 0 timeout
    // returns at once.
    pollfd p{fd_, 0, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        pendingError_ |= CE_IOE;
    }
    int inQueue = 0, outQueue = 0;
    if (::ioctl(fd_, FIONREAD, &inQueue) != 0) inQueue = 0;
    if (::ioctl(fd_, TIOCOUTQ, &outQueue) != 0) outQueue = 0;
    // Counts are clamped to the 16-bit fields: 70000 queued bytes report as 65535.
    stat.cbInQue = static_cast<std::uint16_t>(std::clamp(inQueue, 0, 0xFFFF));
    stat.cbOutQue = static_cast<std::uint16_t>(std::clamp(outQueue, 0, 0xFFFF));
    int error = pendingError_;
    pendingError_ = 0;
    return error;
}

int SerialPort::FlushComm(int queue) {
    // Queue 0 flushes unsent output, 1 unread input; any other value gives IE_BADID.
    if (queue != 0 && queue != 1) return IE_BADID;
    return ::tcflush(fd_, queue == 0 ? TCOFLUSH : TCIFLUSH) == 0 ? 0 : IE_HARDWARE;
}

int SerialPort::EscapeCommFunction(int function) {
    switch (function) {
        case SETRTS:
            return ModemLines(fd_, TIOCMBIS, TIOCM_RTS);
        case CLRRTS:
            return ModemLines(fd_, TIOCMBIC, TIOCM_RTS);
        case SETDTR:
            return ModemLines(fd_, TIOCMBIS, TIOCM_DTR);
        case CLRDTR:
            return ModemLines(fd_, TIOCMBIC, TIOCM_DTR);
        default:
            return IE_DEFAULT;
    }
}

int SerialPort::CloseComm() {
    // fd_ is -1 after the first close, so later calls, the destructor's included, give IE_NOPEN.
    if (fd_ < 0) return IE_NOPEN;
    // The exclusive flag outlives this descriptor while anyone else holds the device open.
    ::ioctl(fd_, TIOCNXCL);
    int result = ::close(fd_) == 0 ? 0 : IE_HARDWARE;
    fd_ = -1;
    return result;
}

}  // namespace r5
