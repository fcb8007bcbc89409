// INI ("profile") files with the lookup rules of the Windows profile functions, CP932 on disk.
//
// A ProfileDocument is the whole file decoded into UTF-8 lines. Lookups fold case for ASCII
// letters only, trim blanks around names and values, and take the first match. Writes replace a
// key in place (an unchanged value keeps its line byte for byte), add a missing key at the end of
// its section and a missing section at the end of the file, and leave every other line alone.
// Save() writes a temporary file in the same folder and renames it over the old one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace r5 {

class ProfileDocument {
  public:
    // A missing or unreadable file gives an empty document; a read that failed part-way, the
    // lines read before the failure.
    static ProfileDocument Load(const std::filesystem::path& file);

    // The value, or `def` when the section or key is missing. The result is cut to at most
    // size - 1 bytes of its CP932 form without splitting a character, as the fixed buffer of
    // the original service did.
    std::string Get(std::string_view section, std::string_view key, std::string_view def,
                    int size) const;

    // CR, LF and NUL are dropped from the value so it can never split a line.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    void RemoveSection(std::string_view section);

    // Creates the folder when missing; CR LF line ends, CP932. False when anything failed, and
    // always for a document whose file could not be read whole: saving it would drop the part
    // not read. The old file is then left whole.
    bool Save(const std::filesystem::path& file) const;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    void SetLine(size_t index, std::string text);
    void InsertLine(size_t index, std::string text);

    std::vector<std::string> lines_;
    // Each line's bytes as read, so that an untouched line is written back exactly even where
    // CP932 -> UTF-8 -> CP932 would not give the same bytes (duplicate codes, damaged bytes).
    std::vector<std::string> raw_;
    bool readWhole_ = true;  // a document made in memory holds all it should
};

}  // namespace r5
