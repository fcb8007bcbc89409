// The check of a chosen program image before it is taken: its first 13 bytes must name one of the
// two adapter models the updater serves.
#pragma once

#include <filesystem>
#include <string>

namespace r5 {

enum class ImageCheck {
    Accepted,    // one of the two models; `model` holds its identification
    NotAnImage,  // another identification, or a file shorter than one
    Unreadable,  // the file could not be opened or read
};

ImageCheck Check_ImageFile(const std::filesystem::path& path, std::string& model);

}  // namespace r5
