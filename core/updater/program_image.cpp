/*
 * Opens the image and checks its size and first 13 bytes. It is then handed out block by block
 * from a buffer that holds one chunk of the stream at a time. Read_ProgramBlock gives nothing
 * until Open has succeeded, and each successful Open resets the read count and the buffer.
 */
#include "core/updater/program_image.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace r5 {

bool ProgramImage::Open(const std::filesystem::path& path, const std::string& model) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    // The size comes from seeking to the end; the stream is rewound before the checks both
    // overloads share.
    if (!*file || !file->seekg(0, std::ios::end)) return false;
    const std::streamoff size = file->tellg();
    if (size < 0 || !file->seekg(0)) return false;
    return Open(std::move(file), static_cast<std::uint64_t>(size), model);
}

bool ProgramImage::Open(std::unique_ptr<std::istream> in, std::uint64_t size,
                        const std::string& model) {
    // Rounds up, so a partial last block counts: one block plus one byte gives two blocks.
    const std::uint64_t blocks = (size + kBlockSize - 1) / kBlockSize;
    if (blocks == 0 || blocks > kMaxBlocks || size < kImageModelSize) return false;
    std::string head(kImageModelSize, '\0');
    if (!in->read(head.data(), static_cast<std::streamsize>(head.size())) || head != model ||
        !in->seekg(0)) {
        return false;
    }
    in_ = std::move(in);
    size_ = size;
    blocks_ = static_cast<std::uint16_t>(blocks);
    read_ = 0;
    chunk_.clear();
    chunkUsed_ = 0;
    return true;
}

bool ProgramImage::Read_ProgramBlock(std::string& block) {
    if (!in_) return false;
    // A new chunk is read only when the last one is used up; the final chunk may be shorter than
    // kChunkSize.
    if (chunkUsed_ == chunk_.size()) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, size_ - read_));
        if (want == 0) return false;
        chunk_.resize(want);
        in_->read(chunk_.data(), static_cast<std::streamsize>(want));
        // A file that shrank since it was opened must not be sent short.
        if (static_cast<std::size_t>(in_->gcount()) != want) return false;
        read_ += want;
        chunkUsed_ = 0;
    }
    // The last block of the file may be shorter than kBlockSize.
    const std::size_t n = std::min(kBlockSize, chunk_.size() - chunkUsed_);
    block.assign(chunk_, chunkUsed_, n);
    chunkUsed_ += n;
    return true;
}

}  // namespace r5
