// The download protocol as a state machine: told each answer of the adapter, it says what to send
// next. It does no I/O and reads no clock; Run_Download (download.h) drives it over a line.
//
// start --OK--> [header --ACK-->] data N-1 --ACK--> ... data 0 --ACK--> end --ACK--> done
// A refused packet is sent once more; a missing answer is asked for with ENQ, whose ACK brings the
// same packet again; "ERROR" ends everything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/updater/program_image.h"

namespace r5 {

// What was sent last, which sets the time-out of its answer.
enum class SendState { Start, Header, Data, Enquiry, End };

// What the driver does after an answer.
struct Outgoing {
    std::string bytes;      // to write now; empty: nothing, the wait goes on to its deadline
    int timeoutSec = 0;     // for the answer to `bytes`
    std::string percent;    // the percentage label, shown once `bytes` were written; "" none
    std::string remaining;  // the remaining-time label, shown at once; "" none
};

class DownloadMachine {
  public:
    // How often ENQ may bring the same block again before the download gives up with "0200":
    // an adapter that keeps losing one block would otherwise hold the updater, whose progress
    // window has no controls, for ever.
    static constexpr int kMaxEnquiryResends = 16;

    DownloadMachine(ProgramImage& image, bool usbImage);

    // The first message: "AT@FWDL" CR.
    Outgoing Begin();
    // Acts on one answer at `nowMs`: "OK", "ERROR", "ACK", "NAK", "" when none came in time, or
    // any other text.
    Outgoing OnAnswer(const std::string& answer, std::int64_t nowMs);

    bool Running() const { return DL_State == 0 && !fileFailed_; }
    // 0 sent and its end acknowledged (or the end unanswered twice); -1 "ERROR", or no answer to
    // "AT@FWDL"; -2 protocol failure, see Code(); -3 the image file could not be read.
    int Result() const;
    // "0100" a data packet refused twice, "0200" ENQ unanswered twice or the same block asked
    // for too often, "0300" the header refused or unanswered a third time.
    const std::string& Code() const { return code_; }
    // The last packet built; a wait passes over its echo.
    const std::string& Packet_Buf() const { return packet_; }

  private:
    Outgoing Send(SendState state, std::string_view bytes);
    Outgoing Fail(const char* code);
    Outgoing OnStartOk(std::int64_t nowMs);
    Outgoing OnAck(std::int64_t nowMs);
    Outgoing OnNak();
    Outgoing OnSilence();
    Outgoing First_Block(std::int64_t nowMs);
    Outgoing Next_Block(std::int64_t nowMs);
    // Reads block b, builds its packet and sends it with the percentage.
    Outgoing Send_Block();

    ProgramImage& image_;
    const bool usb_;
    SendState state_ = SendState::Start;
    int DL_State = 0;  // 0 running, 1 done, 2 no answer or "ERROR", 3 protocol failure
    bool fileFailed_ = false;
    int DL_NakCount = 0;    // the current data packet sent again after NAK
    int DL_RetryCount = 0;  // "AT@FWDL", ENQ or EOT sent again for want of an answer
    int headerRefusals_ = 0;
    int headerSilences_ = 0;
    int enquiryResends_ = 0;  // the current block sent again after an acknowledged ENQ
    int block_ = 0;           // b, the current block number
    int acknowledged_ = 0;    // data blocks acknowledged
    std::int64_t startMs_ = 0;
    std::string packet_;
    std::string code_;
};

}  // namespace r5
