// Line-oriented files with CR LF line ends, replaced whole and never left half-written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace r5 {

// The lines of the file as bytes, without their CR LF (or bare LF) ends; the last line may lack
// an end. Empty when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file);

// Creates the folder when missing, writes the lines with CR LF ends to a temporary file beside
// `file`, flushes it to disk and renames it over `file`. False when any step failed or `file` is
// read-only (no write permission for anyone); `file` then keeps what it had.
bool WriteLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The text without CR, LF and NUL, so that it stays on its one line.
std::string WithoutLineBreaks(std::string_view text);

}  // namespace r5
