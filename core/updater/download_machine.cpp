#include "core/updater/download_machine.h"

#include "core/updater/download_frame.h"
#include "core/updater/download_port.h"
#include "core/updater/download_progress.h"

namespace r5 {
namespace {

constexpr int kStartRetries = 15;  // "AT@FWDL" goes out 16 times at most
constexpr int kHeaderTries = 2;    // refusals, and silences, of the header before "0300"
constexpr int kEstimateEvery = 8;  // acknowledged blocks between two time estimates

int TimeoutFor(SendState state) {
    switch (state) {
        case SendState::Start:
        case SendState::Header:
            return 30;
        case SendState::Enquiry:
            return 3;
        case SendState::Data:
        case SendState::End:
            return 5;
    }
    return 5;
}

}  // namespace

DownloadMachine::DownloadMachine(ProgramImage& image, bool usbImage)
    : image_(image), usb_(usbImage) {}

int DownloadMachine::Result() const {
    if (fileFailed_) return -3;
    switch (DL_State) {
        case 1:
            return 0;
        case 2:
            return -1;
        case 3:
            return -2;
        default:
            return 0;
    }
}

Outgoing DownloadMachine::Begin() {
    return Send(SendState::Start, kDownloadCommand);
}

Outgoing DownloadMachine::OnAnswer(const std::string& answer, std::int64_t nowMs) {
    if (!Running()) return {};
    if (answer == kAnswerError) {
        DL_State = 2;
        return {};
    }
    if (answer == kAnswerOk) return state_ == SendState::Start ? OnStartOk(nowMs) : Outgoing{};
    if (answer == kAnswerAck) return OnAck(nowMs);
    if (answer == kAnswerNak) return OnNak();
    if (answer.empty()) return OnSilence();
    return {};  // any other line: wait on
}

Outgoing DownloadMachine::Send(SendState state, std::string_view bytes) {
    state_ = state;
    return {std::string(bytes), TimeoutFor(state), "", ""};
}

Outgoing DownloadMachine::Fail(const char* code) {
    DL_State = 3;
    code_ = code;
    return {};
}

Outgoing DownloadMachine::OnStartOk(std::int64_t nowMs) {
    DL_NakCount = 0;
    DL_RetryCount = 0;
    if (!usb_) return First_Block(nowMs);
    packet_ = Make_Packet(kHeaderData, kHeaderBlock);
    return Send(SendState::Header, packet_);
}

Outgoing DownloadMachine::OnAck(std::int64_t nowMs) {
    // An ACK to "AT@FWDL" moves nothing forward, so it must not clear the counts that bound the
    // start and the header either: an adapter answering every "AT@FWDL" with ACK would otherwise
    // be asked again for ever, and header refusals would never reach "0300".
    if (state_ == SendState::Start) return {};
    DL_NakCount = 0;
    DL_RetryCount = 0;
    headerRefusals_ = 0;
    headerSilences_ = 0;
    switch (state_) {
        case SendState::Header:
            return First_Block(nowMs);
        case SendState::Data:
            // The end goes out only once block 0 is acknowledged.
            if (block_ != 0) return Next_Block(nowMs);
            return Send(SendState::End, kEot);
        case SendState::Enquiry:
            if (enquiryResends_ == kMaxEnquiryResends) return Fail("0200");
            ++enquiryResends_;
            return Send(SendState::Data, packet_);
        case SendState::End:
            DL_State = 1;
            return {};
        case SendState::Start:
            break;
    }
    return {};
}

Outgoing DownloadMachine::OnNak() {
    switch (state_) {
        case SendState::Header:
            if (headerRefusals_ == kHeaderTries) return Fail("0300");
            ++headerRefusals_;
            return Send(SendState::Start, kDownloadCommand);  // its "OK" brings the header again
        case SendState::Data:
            if (DL_NakCount == 1) return Fail("0100");
            ++DL_NakCount;
            return Send(SendState::Data, packet_);
        default:
            return {};
    }
}

Outgoing DownloadMachine::OnSilence() {
    switch (state_) {
        case SendState::Start:
            if (DL_RetryCount == kStartRetries) {
                DL_State = 2;
                return {};
            }
            ++DL_RetryCount;
            return Send(SendState::Start, kDownloadCommand);
        case SendState::Header:
            if (headerSilences_ == kHeaderTries) return Fail("0300");
            ++headerSilences_;
            return Send(SendState::Start, kDownloadCommand);
        case SendState::Data:
            return Send(SendState::Enquiry, kEnq);
        case SendState::Enquiry:
            if (DL_RetryCount == 1) return Fail("0200");
            ++DL_RetryCount;
            return Send(SendState::Enquiry, kEnq);
        case SendState::End:
            if (DL_RetryCount == 1) {
                DL_State = 1;  // the adapter restarts without a word: the update counts as done
                return {};
            }
            ++DL_RetryCount;
            return Send(SendState::End, kEot);
    }
    return {};
}

Outgoing DownloadMachine::First_Block(std::int64_t nowMs) {
    block_ = image_.Block_Count() - 1;
    startMs_ = nowMs;
    return Send_Block();
}

Outgoing DownloadMachine::Next_Block(std::int64_t nowMs) {
    ++acknowledged_;
    std::string remaining;
    if (acknowledged_ % kEstimateEvery == 0) {
        // The block just acknowledged is numbered by the blocks still to send.
        remaining = Remaining_Text(Remaining_Seconds(nowMs - startMs_, acknowledged_, block_));
    }
    --block_;
    Outgoing out = Send_Block();
    out.remaining = std::move(remaining);
    return out;
}

Outgoing DownloadMachine::Send_Block() {
    std::string data;
    if (!image_.Read_ProgramBlock(data)) {
        fileFailed_ = true;
        return {};
    }
    packet_ = Make_Packet(data, static_cast<std::uint16_t>(block_));
    enquiryResends_ = 0;
    Outgoing out = Send(SendState::Data, packet_);
    const int total = image_.Block_Count();
    out.percent = Percent_Text(total, total - block_);
    return out;
}

}  // namespace r5
