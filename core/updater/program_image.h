// The program image being sent: opened and checked before the adapter is told anything, then read
// one chunk of eight blocks at a time, never whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include "core/updater/download_frame.h"

namespace r5 {

// The identifications (the image's first 13 bytes) of the two adapter models.
inline constexpr char kNormalImageModel[] = "KDW BRIXOLA48";
inline constexpr char kUsbImageModel[] = "USB BRIXOLA48";
inline constexpr std::size_t kImageModelSize = 13;

class ProgramImage {
  public:
    static constexpr std::size_t kChunkSize = 8 * kBlockSize;
    // Blocks are numbered down to 0 from the count less one, in 16 bits; FFFFh is the header's.
    static constexpr std::uint64_t kMaxBlocks = 0xFFFF;

    // Opens the file and takes its size. False when it cannot be opened or read, is empty, has
    // more than kMaxBlocks blocks, or no longer begins with `model`.
    bool Open(const std::filesystem::path& path, const std::string& model);
    // The same over a stream that is to hold `size` bytes.
    bool Open(std::unique_ptr<std::istream> in, std::uint64_t size, const std::string& model);

    std::uint64_t Size() const { return size_; }
    std::uint16_t Block_Count() const { return blocks_; }

    // The next block of the file, in file order. False at the end, and when the file gives fewer
    // bytes than it had when it was opened.
    bool Read_ProgramBlock(std::string& block);

  private:
    std::unique_ptr<std::istream> in_;
    std::uint64_t size_ = 0;
    std::uint16_t blocks_ = 0;
    std::uint64_t read_ = 0;  // bytes of the file read into chunks so far
    std::string chunk_;
    std::size_t chunkUsed_ = 0;  // bytes of the chunk handed out as blocks
};

}  // namespace r5
