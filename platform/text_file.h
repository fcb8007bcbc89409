// Line-oriented files with CR LF line ends, replaced whole and never left half-written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace r5 {

enum class ReadStatus {
    Missing,     // no file by that name (nor a folder on the way to it)
    Whole,       // every byte of the file was read
    Incomplete,  // it exists but could not be opened, or a read failed part-way
};

struct LinesRead {
    ReadStatus status = ReadStatus::Missing;
    // The lines as bytes, without their ends. A line ends at CR LF, LF or a lone CR; the last
    // line may lack an end. When the read was incomplete, only the lines read to their end.
    std::vector<std::string> lines;
};

// Never blocks: a pipe where the file should be gives what it holds now.
LinesRead ReadLines(const std::filesystem::path& file);

// Creates the folder when missing, writes the lines with CR LF ends to a temporary file beside
// `file`, flushes it to disk and renames it over `file`. A symbolic link stays a link: the file
// it leads to is replaced. Temporary files of `file` that earlier saves left behind are removed,
// unless their process still runs. False when any step failed, or when `file` exists and is no
// regular file, is read-only (no write permission for anyone) or cannot be read whole (what
// could not be read would be lost); `file` then keeps what it had.
bool WriteLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The text without CR, LF and NUL, so that it stays on its one line.
std::string WithoutLineBreaks(std::string_view text);

}  // namespace r5
