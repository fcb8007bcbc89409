/*
 * Handles download mode in two stages: FrameReader cuts the line's bytes, one per Take() call,
 * into DownloadMessages, and DownloadSession answers each message and assembles the image.
 * FrameReader keeps a partial message in buf_ between calls and skipToCr_ after a frame too long;
 * DownloadSession keeps the header, the image and the last block stored. Both need Reset() before
 * a new download.
 */
#include "tools/r5sim/download.h"

namespace r5::sim {
namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEot = 0x04;
constexpr char kEnq = 0x05;
constexpr char kCr = 0x0D;
constexpr char kLf = 0x0A;
constexpr std::uint16_t kHeaderBlock = 0xFFFF;
// Frame layout: STX, block number (2 bytes, low first), data length (2 bytes, low first), data,
// ETX, 16-bit sum, CR.
constexpr std::size_t kFrameHead = 5;  // STX, block number, length

const std::string kAck = "\x06\r\n";
const std::string kNak = "\x15\r\n";

unsigned Byte(const std::string& s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

unsigned Le16(const std::string& s, std::size_t i) {
    return Byte(s, i) | Byte(s, i + 1) << 8;
}

std::string TextLine(const std::string& text) {
    return "\r\n" + text + "\r\n";
}

}  // namespace

void FrameReader::Reset() {
    buf_.clear();
    skipToCr_ = false;
}

bool FrameReader::Complete(DownloadMessage& msg, DownloadMessage::Kind kind) {
    msg = DownloadMessage{};
    msg.kind = kind;
    buf_.clear();
    return true;
}

bool FrameReader::Take(char c, DownloadMessage& msg) {
    // Drops every byte up to and including the next CR; the CR itself only clears the flag.
    if (skipToCr_) {
        skipToCr_ = c != kCr;
        return false;
    }
    if (buf_.empty()) {
        // CR and LF between messages are skipped, so a message always starts with a byte that is
        // neither.
        if (c == kCr || c == kLf) return false;
        buf_ += c;
        return false;
    }
    switch (buf_[0]) {
        case kStx:
            return TakeFrameByte(c, msg);
        case kEnq:
        case kEot:
            // Bytes between ENQ or EOT and the CR are collected but dropped: "\x05X\r" still
            // completes as ENQ.
            if (c == kCr) {
                return Complete(msg, buf_[0] == kEnq ? DownloadMessage::Enq : DownloadMessage::Eot);
            }
            break;
        default:
            break;
    }
    // A text line.
    if (c == kLf) return false;
    if (c != kCr) {
        buf_ += c;
        return false;
    }
    // Moved out first because Complete() clears buf_ and resets msg.
    std::string text = std::move(buf_);
    Complete(msg, DownloadMessage::Command);
    msg.text = std::move(text);
    return true;
}

bool FrameReader::TakeFrameByte(char c, DownloadMessage& msg) {
    buf_ += c;
    // The length field is read only once the five head bytes are in.
    if (buf_.size() < kFrameHead) return false;
    const std::size_t length = Le16(buf_, 3);
    if (length > kMaxData) {
        // If the byte just taken is already a CR there is nothing left to skip.
        skipToCr_ = c != kCr;
        return Complete(msg, DownloadMessage::BadFrame);
    }
    // E.g. a length of 4 makes a frame of 5 + 4 + 4 = 13 bytes.
    const std::size_t total = kFrameHead + length + 4;  // ETX, sum, CR
    if (buf_.size() < total) return false;
    unsigned sum = 0;
    // Sums the block number, length and data bytes, STX excluded; only the low 16 bits are
    // compared.
    for (std::size_t i = 1; i < kFrameHead + length + 1; ++i) sum += Byte(buf_, i);
    const bool ok = buf_[kFrameHead + length] == kEtx &&
                    Le16(buf_, kFrameHead + length + 1) == (sum & 0xFFFF) && buf_[total - 1] == kCr;
    const std::uint16_t block = static_cast<std::uint16_t>(Le16(buf_, 1));
    // Block and data are filled in even for a bad frame; DownloadSession answers a bad frame with
    // NAK without reading them.
    std::string data = buf_.substr(kFrameHead, length);
    Complete(msg, ok ? DownloadMessage::Frame : DownloadMessage::BadFrame);
    msg.block = block;
    msg.text = std::move(data);
    return true;
}

void DownloadSession::Reset() {
    image_.clear();
    header_.clear();
    lastBlock_ = -1;
}

bool DownloadSession::Store(const DownloadMessage& msg) {
    if (msg.block == kHeaderBlock) {
        header_ = msg.text;
        return true;
    }
    // Data blocks must arrive in descending order: after block 7 only 6 is stored, 7 again is
    // acknowledged without storing, and any other block gets NAK. The first block may have any
    // number, and image_ grows in arrival order.
    if (lastBlock_ == msg.block) return true;  // sent again: already stored
    if (lastBlock_ >= 0 && msg.block != lastBlock_ - 1) return false;
    image_ += msg.text;
    lastBlock_ = msg.block;
    return true;
}

DownloadSession::Reply DownloadSession::Take(const DownloadMessage& msg, DownloadConfig& config,
                                             bool numeric) {
    Reply reply;
    switch (msg.kind) {
        case DownloadMessage::Frame: {
            auto fault = config.blockFaults.find(msg.block);
            // times -1 never reaches 0, so such a fault applies to every frame of the block; a
            // positive count is used up one frame at a time.
            if (fault != config.blockFaults.end() && fault->second.times != 0) {
                BlockFault& f = fault->second;
                if (f.times > 0) --f.times;
                // The garbage line goes out even when the fault is silent.
                if (!f.garbage.empty()) reply.sends.push_back(TextLine(f.garbage));
                if (f.silent) return reply;
                if (f.error) {
                    reply.sends.push_back(TextLine(numeric ? "4" : "ERROR"));
                    return reply;
                }
                if (f.nak) {
                    reply.sends.push_back(kNak);
                    return reply;
                }
            }
            reply.sends.push_back(Store(msg) ? kAck : kNak);
            return reply;
        }
        case DownloadMessage::BadFrame:
            reply.sends.push_back(kNak);
            return reply;
        case DownloadMessage::Enq:
            reply.sends.push_back(kAck);
            return reply;
        case DownloadMessage::Eot:
            // The image counts as whole even when this EOT goes unanswered; only an acknowledged
            // EOT asks for a restart.
            reply.imageComplete = true;
            if (config.eotUnanswered > 0) {
                --config.eotUnanswered;
                return reply;
            }
            reply.sends.push_back(kAck);
            reply.restart = true;
            return reply;
        case DownloadMessage::Command:
            // A text line gets no answer here.
            return reply;
    }
    return reply;
}

std::string LogToken(const DownloadMessage& msg) {
    switch (msg.kind) {
        case DownloadMessage::Frame:
            return FrameToken(msg.block, msg.text.size());
        case DownloadMessage::BadFrame:
            return "<BAD>";
        case DownloadMessage::Enq:
            return "<ENQ>";
        case DownloadMessage::Eot:
            return "<EOT>";
        case DownloadMessage::Command:
            return msg.text;
    }
    return "";
}

std::string FrameToken(int block, std::size_t length) {
    return "<STX " + std::to_string(block) + " " + std::to_string(length) + ">";
}

}  // namespace r5::sim
