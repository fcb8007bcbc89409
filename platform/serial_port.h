// The serial driver seam: the operations the core expects of the Windows 3.1 comm driver, on
// POSIX termios. Results and error codes are the driver's: negative codes as listed below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace r5 {

// Driver error codes (the IE_ values of the original driver).
enum CommErrorCode : int {
    IE_BADID = -1,      // no such device, or not a serial device
    IE_OPEN = -2,       // held by another program
    IE_NOPEN = -3,      // not open
    IE_MEMORY = -4,     // no memory for the queues
    IE_DEFAULT = -5,    // error in the default parameters
    IE_HARDWARE = -10,  // I/O error
    IE_BYTESIZE = -11,  // invalid byte size
    IE_BAUDRATE = -12,  // the device cannot run that speed
};

// EscapeCommFunction codes.
enum EscapeCode : int { SETRTS = 3, CLRRTS = 4, SETDTR = 5, CLRDTR = 6 };

// The fields of the device control block that the core reads and writes.
struct LineState {
    std::uint32_t BaudRate = 9600;  // bit/s
    std::uint8_t ByteSize = 8;      // 7 or 8
    std::uint8_t Parity = 0;        // 0 none, 1 odd, 2 even
    std::uint8_t StopBits = 0;      // 0 one, 2 two
    bool fParity = false;           // parity check
    bool fOutxCtsFlow = false;      // CTS output flow control
    bool fOutX = false;             // XON/XOFF output
    bool fInX = false;              // XON/XOFF input
    bool fRtsflow = false;          // RTS flow control
    std::uint16_t XonLim = 0;
    std::uint16_t XoffLim = 0;
};

struct CommStatus {
    std::uint8_t status = 0;
    std::uint16_t cbInQue = 0;   // bytes waiting to be read
    std::uint16_t cbOutQue = 0;  // bytes not yet sent
};

// "COM1" .. "COM5" exactly: the device from $R5_COMn, else /dev/ttyS{n-1}. Any other name gives
// an empty path: a port name is never pasted into a path.
std::string DevicePathFor(const std::string& portName);

// Fills `st` from a definition such as "COM1:9600,N,8,1". Negative on a malformed text.
int BuildCommDCB(const std::string& definition, LineState& st);

class SerialPort {
  public:
    // Opens the port exclusively, raw, non-blocking, DTR and RTS raised. On failure returns a
    // negative code and leaves `out` empty; on success returns 0.
    static int OpenComm(const std::string& portName, int rxQueue, int txQueue,
                        std::unique_ptr<SerialPort>& out);

    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    int GetCommState(LineState& st);
    // Reads the speed back: IE_BAUDRATE when the device cannot run the speed asked for.
    int SetCommState(const LineState& st);
    // Bytes accepted (0 or more), negative on error. Never blocks.
    int WriteComm(const char* data, int count);
    // Bytes read (0 or more), negative on error. Never blocks.
    int ReadComm(char* buffer, int count);
    // The error word (0 = none; non-zero after a hang-up or an I/O error; reading clears it) and
    // the two queue counts.
    int GetCommError(CommStatus& stat);
    // queue 0 = send, 1 = receive.
    int FlushComm(int queue);
    int EscapeCommFunction(int function);
    // Negative on error. The object is unusable afterwards.
    int CloseComm();

    // For waits: readable when received bytes are waiting.
    int Fd() const { return fd_; }
    int RxQueueSize() const { return rxQueue_; }
    int TxQueueSize() const { return txQueue_; }

  private:
    SerialPort(int fd, int rxQueue, int txQueue);
    int fd_;
    int rxQueue_;
    int txQueue_;
    int pendingError_ = 0;
    // termios has no XON/XOFF limits; the device control block's are kept here so that a
    // read-modify-write of the line state gives them back as they were set.
    std::uint16_t xonLim_ = 0;
    std::uint16_t xoffLim_ = 0;
};

}  // namespace r5
