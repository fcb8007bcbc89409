/*
 * Reads at most the first 13 bytes of a regular file and accepts it only when they equal one of
 * the two model identifications; `model` is written only on Accepted.
 */
#include "core/updater/image_check.h"

#include <fstream>

#include "core/updater/program_image.h"

namespace r5 {

ImageCheck Check_ImageFile(const std::filesystem::path& path, std::string& model) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return ImageCheck::Unreadable;
    std::ifstream file(path, std::ios::binary);
    if (!file) return ImageCheck::Unreadable;
    std::string head(kImageModelSize, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (file.bad()) return ImageCheck::Unreadable;
    // A file shorter than 13 bytes leaves a shorter head, which matches neither identification.
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (head != kNormalImageModel && head != kUsbImageModel) return ImageCheck::NotAnImage;
    model = head;
    return ImageCheck::Accepted;
}

}  // namespace r5
