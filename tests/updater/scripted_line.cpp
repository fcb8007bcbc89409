/*
 * Implements the scripted line: each write is kept whole and logged by its token, and each wait
 * takes the next scripted answer, logs it and moves the clock as the header describes.
 */
#include "tests/updater/scripted_line.h"

#include "core/updater/download_frame.h"

namespace r5::test {

std::string Token(const std::string& bytes) {
    if (bytes == kDownloadCommand) return "FWDL";
    if (bytes == kEnq) return "ENQ";
    if (bytes == kEot) return "EOT";
    // Anything that is not a known command and is shorter than a frame, or that does not start
    // with STX, reads as "?".
    if (bytes.size() < kPacketOverhead || bytes[0] != '\x02') return "?";
    const unsigned block =
        static_cast<unsigned char>(bytes[1]) | static_cast<unsigned char>(bytes[2]) << 8;
    return block == kHeaderBlock ? "HDR" : "B" + std::to_string(block);
}

bool ScriptedLine::Send_Data(std::string_view bytes, int /*timeoutSec*/) {
    packets.emplace_back(bytes);
    transcript.push_back("> " + Token(packets.back()));
    return !writesFail;
}

std::string ScriptedLine::Wait_DLResponse(std::string_view /*sent*/, int timeoutSec,
                                          std::int64_t deadlineMs) {
    deadlines.push_back(deadlineMs);
    waitTimeouts.push_back(timeoutSec);
    std::string answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // A wait without an answer moves the clock past its deadline but never back: with now at 500
    // and a deadline of 300, now stays 500.
    now = answer.empty() ? std::max(now, deadlineMs + 1) : now + answerMs;
    transcript.push_back("< " + (answer.empty() ? "-" : answer));
    return answer;
}

}  // namespace r5::test
