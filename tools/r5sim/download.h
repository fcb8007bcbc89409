// The adapter's download mode, without I/O: the messages cut from the bytes of the line, and what
// the adapter answers to each and keeps of the image.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace r5::sim {

// What the adapter does to one frame of a block in place of taking it.
struct BlockFault {
    bool nak = false;     // NAK; the frame is not stored
    bool silent = false;  // no answer at all
    bool error = false;   // "ERROR"
    std::string garbage;  // a line of text sent first (then the answer, unless silent)
    int times = 1;        // how many more frames of the block it applies to; -1: always
};

struct DownloadConfig {
    std::map<int, BlockFault> blockFaults;  // by block number; 0xFFFF is the USB header
    int eotUnanswered = 0;                  // EOTs that get no answer before one gets ACK
    std::string imageFile;                  // the image received goes here at EOT; "": nowhere
    int restartMs = 0;                      // deaf this long once EOT was acknowledged
    std::string newVersion;                 // "ATI3" after the restart; "": as before
    // The new program's functions (SimConfig::programType) and its Ronda numbers: 2 or 3, or 0
    // for no number-distinction service. Unset: as before.
    std::optional<int> newProgramType;
    std::optional<int> newRondaCount;
};

// One message of the download dialogue as the adapter takes it off the line.
struct DownloadMessage {
    enum Kind { Frame, BadFrame, Enq, Eot, Command };
    Kind kind = BadFrame;
    std::uint16_t block = 0;
    std::string text;  // a frame's data, or a command line
};

// Cuts the bytes into messages: frames by their length field (their data may hold any byte, CR
// included), checked for STX, ETX, sum, final CR and a length of at most 4086; ENQ CR; EOT CR;
// and text lines such as "AT@FWDL". A frame whose length is too long is bad at once, and the
// bytes up to the next CR are dropped with it.
class FrameReader {
  public:
    static constexpr std::size_t kMaxData = 4086;

    // Takes one byte; true when it completes a message, which is then in `msg`.
    bool Take(char c, DownloadMessage& msg);
    void Reset();

  private:
    bool Complete(DownloadMessage& msg, DownloadMessage::Kind kind);
    bool TakeFrameByte(char c, DownloadMessage& msg);

    std::string buf_;
    bool skipToCr_ = false;
};

// The adapter's side of one download.
class DownloadSession {
  public:
    struct Reply {
        std::vector<std::string> sends;  // bytes to send, in order
        bool imageComplete = false;      // EOT arrived: the image is whole
        bool restart = false;            // EOT acknowledged: the adapter restarts
    };

    // A new download from the start ("AT@FWDL").
    void Reset();
    // The answer to a frame, a bad frame, ENQ or EOT. Consumes the faults it applies.
    Reply Take(const DownloadMessage& msg, DownloadConfig& config, bool numeric);

    // The data blocks stored so far, in file order; and the USB header block's data.
    const std::string& Image() const { return image_; }
    const std::string& Header() const { return header_; }

  private:
    // Stores a frame once: the header, the first block, or the block after the last one stored;
    // the last block again is a resend. False for a block out of its turn.
    bool Store(const DownloadMessage& msg);

    std::string image_;
    std::string header_;
    int lastBlock_ = -1;  // -1: no data block yet
};

// How the simulator logs a download message among the commands it received: "<STX 7 4086>",
// "<BAD>", "<ENQ>", "<EOT>".
std::string LogToken(const DownloadMessage& msg);
// The token of a data frame of `block` holding `length` bytes.
std::string FrameToken(int block, std::size_t length);

}  // namespace r5::sim
