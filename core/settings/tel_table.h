// The abbreviated-number list: ten entries "name,number,subaddress", mirrored by "R5.TEL".
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace r5 {

struct TelRow {
    std::string Key;
    std::string Value;
};

class TelTable {
  public:
    static constexpr int kRows = 11;

    explicit TelTable(std::filesystem::path telFile);

    void Init_TelTable();
    void Set_TelRow(int row, const std::string& key, const std::string& value);
    void Set_TelEntry(const std::string& key, const std::string& value);
    void Get_TelEntry(const std::string& key, std::string& name) const;
    void Get_TelEntry3(const std::string& key, std::string& name, std::string& number,
                       std::string& subaddress) const;

    void Load_TelFile();
    // Ten lines, written to a temporary file and renamed over the old one. False on failure,
    // and when the old file exists but cannot be read whole; it is then left as it was.
    bool Save_TelFile() const;

    const TelRow& Row(int row) const { return rows_.at(row); }

    // True (-1 in the original) until the list screen is closed with its end button.
    bool Tel_Untouched = true;

  private:
    // An entry as the file held it: its bytes, and the text they were read as.
    struct LoadedLine {
        std::string bytes;
        std::string text;
    };

    // The line that the save writes for entry k.
    std::string Saved_Line(int k) const;

    std::array<TelRow, kRows> rows_;
    std::array<LoadedLine, kRows> loaded_;
    std::filesystem::path telFile_;
};

}  // namespace r5
