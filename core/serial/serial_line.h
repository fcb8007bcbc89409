// The serial line: one COM port at a time, its line state, the receive buffer, and the one
// routine that turns a driver error into a message for the user.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/serial_port.h"

namespace r5 {

class Toolkit;

// The diagnostic switch: true when the serial-port messages are to carry the failing driver
// function and its code. Asked at each message, so that a change of the settings counts at once.
using DiagnosticSwitch = std::function<bool()>;

// What differs between the settings tool's build of the layer and the updater's.
struct SerialVariant {
    int RxQueue = 4096;
    int TxQueue = 256;
    std::string Title;          // title of every message box
    std::string PortInUseText;  // the question for a port held by another program (-2)
};
SerialVariant SettingsToolSerialVariant();

class SerialLine {
  public:
    SerialLine(Toolkit& toolkit, DiagnosticSwitch diagnostics, SerialVariant variant);

    bool Open_Port(const std::string& port, bool& retry);
    // Makes `port` the open port: one already open under that name is used as it is; another is
    // closed first. False when the port did not open (retry then carries the user's answer).
    bool Use_Port(const std::string& port, bool& retry);
    bool Close_Port();
    void Close_IfOpen();
    std::string Get_PortName() const { return Port_Name; }
    bool Set_CommParams(const std::string& baud, const std::string& parity, const std::string& data,
                        const std::string& stop, const std::string& flow);
    bool Clear_RecvBuf();
    // Busy wait without events, as the connection check wants; sleeps rather than spins.
    void Wait_Time(int ms);
    void Comm_ErrMsg(const std::string& api, int code, bool& retry);
    // The message for the open's first line setting failing with driver error `code`.
    void Report_FirstSetting(int code, bool& retry);

    Toolkit& UI() { return toolkit_; }

    std::unique_ptr<SerialPort> Comm_Id;  // the open device; empty while none is open
    std::string Port_Name;                // "COM1".."COM5" while open, else ""
    std::string Recv_Buf;                 // received CP932 bytes not yet taken as lines
    std::uint32_t Line_Baud = 9600;       // the speed the open port runs at, bit/s
    // Bytes this program has moved on its lines since it started: written, and taken off the
    // receive side (read, or discarded by a flush).
    std::uint64_t Bytes_Written = 0;
    std::uint64_t Bytes_Taken = 0;

  private:
    // The message for driver error `code`; the diagnostic line names `driverCode`.
    void Report(const std::string& api, int code, int driverCode, bool& retry);

    Toolkit& toolkit_;
    DiagnosticSwitch diagnostics_;
    SerialVariant variant_;
};

}  // namespace r5
