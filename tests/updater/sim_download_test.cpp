// The simulator's download mode is the independent check of the updater's frames: its reader and
// its store are tested on their own, on bytes built here by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/r5sim/download.h"

namespace r5::sim {
namespace {

// STX, block, length, data, ETX, sum, CR; `sumDelta` and `etx` spoil it on purpose.
std::string Frame(unsigned block, const std::string& data, int sumDelta = 0, char etx = 0x03) {
    // The header is STX, then the block and the data length, each as two bytes with the low byte
    // first: block 7 with "ABC" gives 02 07 00 03 00.
    std::string f = {0x02, static_cast<char>(block & 0xFF), static_cast<char>(block >> 8),
                     static_cast<char>(data.size() & 0xFF), static_cast<char>(data.size() >> 8)};
    f += data;
    f += etx;
    // The sum starts at sumDelta, so any nonzero delta spoils it. It adds every byte after STX up
    // to and including ETX, and is appended low byte first.
    unsigned sum = sumDelta;
    for (std::size_t i = 1; i < f.size(); ++i) sum += static_cast<unsigned char>(f[i]);
    f += static_cast<char>(sum & 0xFF);
    f += static_cast<char>((sum >> 8) & 0xFF);
    // CR ends the frame. "ABC" makes a 12-byte frame, so the NoFinalCr case cuts it to 11 bytes
    // and puts an X where the CR was.
    f += '\r';
    return f;
}

// Feeds the reader one byte at a time and logs each message it completes, so the reader must keep
// its state between calls.
std::vector<std::string> Read(const std::string& bytes) {
    FrameReader reader;
    std::vector<std::string> out;
    for (char c : bytes) {
        DownloadMessage msg;
        // Take returns true only once a message is complete. msg is made anew for each byte, so no
        // earlier message leaks into the log.
        if (reader.Take(c, msg)) out.push_back(LogToken(msg));
    }
    return out;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> messages;
};

// Names each parameterised case after its name field in the test output.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FrameReaderTest, CutsMessagesByTheirLength) {
    EXPECT_EQ(Read(GetParam().bytes), GetParam().messages);
}

// The cases show that the reader cuts frames by their length field, not at CR. CRs inside the data
// end nothing, 4086 data bytes are accepted and 4087 are bad and skipped up to the next CR, and
// block 0xFFFF is the header. A bad frame does not stop the reader, since the next frame is still
// read.
INSTANTIATE_TEST_SUITE_P(
    SimDownload, FrameReaderTest,
    ::testing::Values(ReadCase{"Frame", Frame(7, "ABC"), {"<STX 7 3>"}},
                      ReadCase{"CarriageReturnsInTheData",
                               Frame(1, "\r\r\x02\r") + Frame(0, "\r"),
                               {"<STX 1 4>", "<STX 0 1>"}},
                      ReadCase{"LongestFrame", Frame(0, std::string(4086, 'x')), {"<STX 0 4086>"}},
                      ReadCase{"Header", Frame(0xFFFF, "0002"), {"<STX 65535 4>"}},
                      ReadCase{
                          "WrongSum", Frame(3, "ABC", 1) + Frame(3, "ABC"), {"<BAD>", "<STX 3 3>"}},
                      ReadCase{"WrongEtx", Frame(3, "ABC", 0, 0x04), {"<BAD>"}},
                      ReadCase{"NoFinalCr", Frame(3, "ABC").substr(0, 11) + "X", {"<BAD>"}},
                      ReadCase{"TooLongIsBadAndSkippedToItsCr",
                               Frame(3, std::string(4087, 'x')) + "\x05\r",
                               {"<BAD>", "<ENQ>"}},
                      ReadCase{"ControlMessagesAndCommands",
                               "\x05\r\x04\rAT@FWDL\r\n",
                               {"<ENQ>", "<EOT>", "AT@FWDL"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a frame message directly, without the reader, so the session is tested on its own.
DownloadMessage FrameOf(unsigned block, const std::string& data) {
    DownloadMessage msg;
    msg.kind = DownloadMessage::Frame;
    msg.block = static_cast<std::uint16_t>(block);
    msg.text = data;
    return msg;
}

// Blocks count down; one sent again is taken once, one out of its turn is refused.
TEST(SimDownloadTest, StoresEachBlockOnce) {
    // Sends the header, then blocks 2, 2, 0, 1, 0. The repeated 2 is acknowledged again, 0 sent
    // before 1 is refused with NAK, and the image joins the blocks from 2 down to 0.
    DownloadSession session;
    DownloadConfig config;
    std::vector<std::string> answers;
    for (const DownloadMessage& m : {FrameOf(0xFFFF, "0002"), FrameOf(2, "AA"), FrameOf(2, "AA"),
                                     FrameOf(0, "CC"), FrameOf(1, "BB"), FrameOf(0, "CC")}) {
        // Only the first thing sent in each reply is compared here.
        answers.push_back(session.Take(m, config, false).sends.at(0));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"\x06\r\n", "\x06\r\n", "\x06\r\n", "\x15\r\n",
                                                 "\x06\r\n", "\x06\r\n"}));
    EXPECT_EQ(session.Image(), "AABBCC");
    EXPECT_EQ(session.Header(), "0002");
}

TEST(SimDownloadTest, FaultsApplyAsOftenAsTold) {
    DownloadSession session;
    DownloadConfig config;
    // Block 1 is faulted twice. The first two receptions get the garbage wrapped in CR LF and then
    // a NAK, and the third gets a plain ACK.
    config.blockFaults[1].nak = true;
    config.blockFaults[1].times = 2;
    config.blockFaults[1].garbage = "NOISE";
    std::vector<std::vector<std::string>> answers;
    for (int i = 0; i < 3; ++i)
        answers.push_back(session.Take(FrameOf(1, "B"), config, false).sends);
    EXPECT_EQ(answers,
              (std::vector<std::vector<std::string>>{
                  {"\r\nNOISE\r\n", "\x15\r\n"}, {"\r\nNOISE\r\n", "\x15\r\n"}, {"\x06\r\n"}}));
}

TEST(SimDownloadTest, EndsAtTheAcknowledgedEot) {
    DownloadSession session;
    DownloadConfig config;
    // With eotUnanswered at 1, the first EOT already marks the image complete but gets no answer.
    // Only the second, acknowledged EOT asks for a restart.
    config.eotUnanswered = 1;
    DownloadMessage eot;
    eot.kind = DownloadMessage::Eot;
    const DownloadSession::Reply first = session.Take(eot, config, false);
    EXPECT_TRUE(first.imageComplete);
    EXPECT_TRUE(first.sends.empty());
    EXPECT_FALSE(first.restart);
    const DownloadSession::Reply second = session.Take(eot, config, false);
    EXPECT_EQ(second.sends, std::vector<std::string>{"\x06\r\n"});
    EXPECT_TRUE(second.restart);
}

}  // namespace
}  // namespace r5::sim
