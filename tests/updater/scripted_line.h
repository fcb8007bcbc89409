// A download line for protocol tests: it answers each wait from a script and keeps a transcript
// of the dialogue: "> B7" for a message written, "< ACK" for an answer, "< -" for none. Its time
// moves only by the script: an answer takes answerMs, a wait without one ends at its deadline.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/updater/download.h"
#include "core/updater/download_port.h"

namespace r5::test {

// What a message on the line is: "FWDL", "ENQ", "EOT", "HDR" or "B" and the block number.
std::string Token(const std::string& bytes);

class ScriptedLine : public DownloadPort {
  public:
    std::deque<std::string> answers;  // "" or an empty script: nothing comes in time
    std::vector<std::string> transcript;
    std::vector<std::string> packets;     // the bytes of each write
    std::vector<std::int64_t> deadlines;  // of each wait
    std::vector<int> waitTimeouts;        // the time-out each wait was given
    std::int64_t now = 0;
    std::int64_t answerMs = 10;
    bool writesFail = false;

    std::int64_t Now_Ms() override { return now; }
    bool Send_Data(std::string_view bytes, int timeoutSec) override;
    std::string Wait_DLResponse(std::string_view sent, int timeoutSec,
                                std::int64_t deadlineMs) override;
};

// The labels the download would show, in order.
class RecordingView : public DownloadView {
  public:
    std::vector<std::string> percents;
    std::vector<std::string> remainings;
    void Show_Percent(const std::string& text) override { percents.push_back(text); }
    void Show_Remaining(const std::string& text) override { remainings.push_back(text); }
};

}  // namespace r5::test
