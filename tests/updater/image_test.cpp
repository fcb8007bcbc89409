// The program image as the choice checks it and the download reads it, and the frames it is sent
// in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/updater/download_frame.h"
#include "core/updater/image_check.h"
#include "core/updater/program_image.h"
#include "tests/support/temp_dir.h"
#include "tools/r5sim/sample_image.h"

namespace r5 {
namespace {

// Each value is narrowed to a char, so bytes above 0x7F such as 0xFF can be written as plain ints
// in the expected packets.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// Both expected packets are nine bytes longer than their data of three and four bytes; the header
// packet is built from kHeaderData under kHeaderBlock.
TEST(FrameTest, PacketsAreFramedAndSummed) {
    EXPECT_EQ(Make_Packet("ABC", 0),
              Bytes({0x02, 0x00, 0x00, 0x03, 0x00, 0x41, 0x42, 0x43, 0x03, 0xCC, 0x00, 0x0D}));
    EXPECT_EQ(
        Make_Packet(kHeaderData, kHeaderBlock),
        Bytes({0x02, 0xFF, 0xFF, 0x04, 0x00, 0x30, 0x30, 0x30, 0x32, 0x03, 0xC7, 0x02, 0x0D}));
}

// A full block of 0xFF bytes pushes the sum past 65535, so only its low 16 bits may remain: 331 +
// 4086 × 255 + 3 = 1,042,264, and 1,042,264 − 15 × 65536 = 59,224, which is 0xE758.
TEST(FrameTest, SumWrapsAtSixteenBits) {
    const std::string data(kBlockSize, '\xFF');
    const std::string packet = Make_Packet(data, 0x1234);
    // The frame overhead is fixed, so a full block grows by kPacketOverhead and no more.
    ASSERT_EQ(packet.size(), kBlockSize + kPacketOverhead);
    // 0x12 + 0x34 + 0xF6 + 0x0F + 4086 x 0xFF + 0x03, modulo 65536.
    const unsigned sum = (0x12 + 0x34 + 0xF6 + 0x0F + 4086u * 0xFF + 0x03) & 0xFFFF;
    // The sum's low byte comes first and its high byte second, just ahead of the closing carriage
    // return.
    EXPECT_EQ(static_cast<unsigned char>(packet[packet.size() - 3]), sum & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(packet[packet.size() - 2]), sum >> 8);
    EXPECT_EQ(packet.back(), '\r');
}

// The image is opened from memory with the normal model. A failed Open is reported by EXPECT_TRUE,
// but the test goes on with the image it gets.
ProgramImage OpenSample(std::uint64_t size) {
    ProgramImage image;
    const std::string bytes = sim::SampleImage(size, false);
    EXPECT_TRUE(image.Open(std::make_unique<std::istringstream>(bytes), size, kNormalImageModel));
    return image;
}

// Holds a file size, the block count it should give and the length its last block should have.
struct BlockCase {
    std::uint64_t size;
    int blocks;
    std::size_t lastBlock;
};

// Names each case after its size, so that 4087 becomes "4087Bytes".
std::string Name(const ::testing::TestParamInfo<BlockCase>& info) {
    return std::to_string(info.param.size) + "Bytes";
}

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.size << " bytes";
}

class BlockTest : public ::testing::TestWithParam<BlockCase> {};

// The blocks come in file order, full but the last, and put back together give the file.
TEST_P(BlockTest, CutsTheFileIntoBlocks) {
    const BlockCase& c = GetParam();
    ProgramImage image = OpenSample(c.size);
    EXPECT_EQ(image.Block_Count(), c.blocks);
    std::string whole;
    std::vector<std::size_t> sizes;
    std::string block;
    for (int i = 0; i < c.blocks; ++i) {
        ASSERT_TRUE(image.Read_ProgramBlock(block)) << "block " << i;
        sizes.push_back(block.size());
        whole += block;
    }
    // Once the last block has been read, a further read fails rather than giving an empty block.
    EXPECT_FALSE(image.Read_ProgramBlock(block));
    EXPECT_EQ(whole, sim::SampleImage(c.size, false));
    EXPECT_EQ(sizes.back(), c.lastBlock);
    // Each block but the last holds exactly kBlockSize bytes. The cases below assume this is 4086.
    EXPECT_EQ(std::count(sizes.begin(), sizes.end() - 1, kBlockSize), c.blocks - 1);
}

// 4086 bytes fill one block exactly, 4087 spill one byte into a second, 32688 is 8 × 4086 and
// 32689 needs a ninth. 300,000 bytes give 73 full blocks and a last one of 300,000 − 298,278 =
// 1,722 bytes.
INSTANTIATE_TEST_SUITE_P(ProgramImage, BlockTest,
                         ::testing::Values(BlockCase{13, 1, 13}, BlockCase{4086, 1, 4086},
                                           BlockCase{4087, 2, 1}, BlockCase{32688, 8, 4086},
                                           BlockCase{32689, 9, 1},
                                           BlockCase{300'000, 74, 300'000 - 73 * 4086}),
                         Name);

// The declared size is kept apart from the bytes, so a case can claim more bytes than its stream
// holds.
struct RefusalCase {
    const char* name;
    std::string bytes;
    std::uint64_t size;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, IsRefusedOnOpening) {
    ProgramImage image;
    const RefusalCase& c = GetParam();
    EXPECT_FALSE(
        image.Open(std::make_unique<std::istringstream>(c.bytes), c.size, kNormalImageModel));
}

// kHead holds only the model identification. With it, Open takes a size of 65535 × 4086 bytes
// without reading the rest, so the two cases built on kHead are refused for their size alone.
const std::string kHead = kNormalImageModel;

INSTANTIATE_TEST_SUITE_P(
    ProgramImage, RefusalTest,
    ::testing::Values(RefusalCase{"Empty", "", 0}, RefusalCase{"ShorterThanItsModel", "KDW", 3},
                      RefusalCase{"OtherModel", sim::SampleImage(100, true), 100},
                      RefusalCase{"TextFile", "This is not a program image.", 28},
                      // The block numbers count down from the count less one in 16 bits, and
                      // FFFFh is the header's.
                      RefusalCase{"MoreBlocksThanNumbers", kHead, 65535ull * 4086 + 1},
                      RefusalCase{"SizeBeyondFourGigabytes", kHead, (1ull << 32) + 13}),
    [](const auto& info) { return std::string(info.param.name); });

// 65535 × 4086 = 267,776,010 bytes is the largest size whose blocks still all have numbers below
// the header's FFFFh.
TEST(ProgramImageTest, TheLargestImageIsTaken) {
    ProgramImage image;
    EXPECT_TRUE(image.Open(std::make_unique<std::istringstream>(kHead), 65535ull * 4086,
                           kNormalImageModel));
    EXPECT_EQ(image.Block_Count(), 65535);
}

// A file that holds fewer bytes than it had when it was opened is never sent short.
TEST(ProgramImageTest, AFileThatShrankFailsAtTheMissingChunk) {
    // The image is declared at 40,000 bytes, which is ten blocks, but the stream holds only
    // 32,788. The eight full blocks read; the ninth would need 4,086 bytes and finds just 100, so
    // the read fails instead of yielding 100 bytes.
    ProgramImage image;
    const std::string bytes = sim::SampleImage(40'000, false);
    ASSERT_TRUE(image.Open(std::make_unique<std::istringstream>(bytes.substr(0, 32'688 + 100)),
                           bytes.size(), kNormalImageModel));
    std::string block;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(image.Read_ProgramBlock(block));
    EXPECT_FALSE(image.Read_ProgramBlock(block));
}

// The file is written with the USB model. Open by path refuses it under the normal model and takes
// its size from the file, 5,000 bytes, which is 4,086 + 914, so two blocks. A file that does not
// exist is refused.
TEST(ProgramImageTest, OpensAFileAndTakesItsSize) {
    test::TempDir dir;
    ASSERT_TRUE(sim::WriteSampleImage((dir / "A.BIN").string(), 5000, true));
    ProgramImage image;
    EXPECT_FALSE(image.Open(dir / "A.BIN", kNormalImageModel));
    ASSERT_TRUE(image.Open(dir / "A.BIN", kUsbImageModel));
    EXPECT_EQ(image.Size(), 5000u);
    EXPECT_EQ(image.Block_Count(), 2);
    EXPECT_FALSE(image.Open(dir / "MISSING.BIN", kUsbImageModel));
}

// The make callback builds whatever should be found at the path. The Missing case builds nothing.
struct CheckCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    ImageCheck result;
    const char* model;  // taken when accepted; "" otherwise
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ImageCheckTest, TakesOnlyTheTwoModels) {
    const CheckCase& c = GetParam();
    test::TempDir dir;
    const std::filesystem::path file = dir / "CHOSEN.BIN";
    c.make(file);
    // The model starts out as "earlier", so the test can see that Check_ImageFile writes it only
    // when it answers Accepted.
    std::string model = "earlier";
    EXPECT_EQ(Check_ImageFile(file, model), c.result);
    EXPECT_EQ(model, c.result == ImageCheck::Accepted ? c.model : "earlier");
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    test::WriteBytes(file, bytes);
}

// A file holding nothing but the identification is accepted, so the check reads no further than
// that. Five bytes of it, a lower-case copy, or text are not images. A missing path and a folder
// are Unreadable rather than NotAnImage.
INSTANTIATE_TEST_SUITE_P(
    ImageCheck, ImageCheckTest,
    ::testing::Values(
        CheckCase{"Normal", [](const auto& f) { Write(f, sim::SampleImage(5000, false)); },
                  ImageCheck::Accepted, kNormalImageModel},
        CheckCase{"Usb", [](const auto& f) { Write(f, sim::SampleImage(5000, true)); },
                  ImageCheck::Accepted, kUsbImageModel},
        CheckCase{"IdentificationAlone", [](const auto& f) { Write(f, kUsbImageModel); },
                  ImageCheck::Accepted, kUsbImageModel},
        CheckCase{"TextFile", [](const auto& f) { Write(f, "This is not a program image.\r\n"); },
                  ImageCheck::NotAnImage, ""},
        CheckCase{"FiveBytes", [](const auto& f) { Write(f, "KDW B"); }, ImageCheck::NotAnImage,
                  ""},
        CheckCase{"Empty", [](const auto& f) { Write(f, ""); }, ImageCheck::NotAnImage, ""},
        CheckCase{"LowerCase", [](const auto& f) { Write(f, "kdw brixola48..."); },
                  ImageCheck::NotAnImage, ""},
        CheckCase{"Missing", [](const auto&) {}, ImageCheck::Unreadable, ""},
        CheckCase{"Folder", [](const auto& f) { std::filesystem::create_directory(f); },
                  ImageCheck::Unreadable, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace r5
