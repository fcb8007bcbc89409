#include "core/settings/tel_table.h"

#include <utility>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace r5 {

namespace {

constexpr int kEntries = 10;
// A line that stands for an empty entry.
constexpr const char* kNullEntry = "#NULL#";

}  // namespace

TelTable::TelTable(std::filesystem::path telFile) : telFile_(std::move(telFile)) {
    Init_TelTable();
}

void TelTable::Init_TelTable() {
    for (int row = 0; row < kEntries; ++row) Set_TelRow(row, std::to_string(row + 1), "");
    loaded_ = {};
}

void TelTable::Set_TelRow(int row, const std::string& key, const std::string& value) {
    rows_.at(row) = TelRow{key, value};
}

void TelTable::Set_TelEntry(const std::string& key, const std::string& value) {
    for (auto& row : rows_) {
        if (row.Key == key) {
            row.Value = value;
            return;
        }
    }
}

void TelTable::Get_TelEntry(const std::string& key, std::string& name) const {
    std::string number, subaddress;
    Get_TelEntry3(key, name, number, subaddress);
}

void TelTable::Get_TelEntry3(const std::string& key, std::string& name, std::string& number,
                             std::string& subaddress) const {
    for (const auto& row : rows_) {
        if (row.Key != key) continue;
        const std::string& v = row.Value;
        size_t first = v.find(',');
        if (first == std::string::npos) {
            name.clear();
            number.clear();
            subaddress.clear();
            return;
        }
        name = v.substr(0, first);
        const std::string rest = v.substr(first + 1);
        size_t second = rest.find(',');
        number = rest.substr(0, second);
        subaddress = second == std::string::npos ? std::string() : rest.substr(second + 1);
        return;
    }
}

void TelTable::Load_TelFile() {
    Init_TelTable();
    // After a read error the entries read before it are kept; the save then refuses to
    // replace the file, so the rest is not lost either.
    const auto lines = ReadLines(telFile_).lines;
    for (int k = 0; k < kEntries && k < static_cast<int>(lines.size()); ++k) {
        if (lines[k] == kNullEntry) continue;
        rows_[k].Value = Cp932ToUtf8(lines[k]);
        loaded_[k] = {lines[k], rows_[k].Value};
    }
}

std::string TelTable::Saved_Line(int k) const {
    // What nobody changed goes back as the bytes it was read from: a name that CP932 cannot
    // decode (or that another program wrote in another code) would otherwise come back as
    // stand-in characters. The list screen rewrites every entry with its name and the adapter's
    // number, so a name it kept keeps its bytes even when the number beside it changed.
    // A line break inside a value would shift every later entry: it is dropped.
    const std::string& value = rows_[k].Value;
    const LoadedLine& loaded = loaded_[k];
    if (value == loaded.text) return loaded.bytes;
    const size_t comma = value.find(',');
    const size_t loadedComma = loaded.text.find(',');
    if (comma != std::string::npos && loadedComma != std::string::npos &&
        value.compare(0, comma, loaded.text, 0, loadedComma) == 0) {
        // A comma is one byte in CP932 and never part of a two-byte character.
        return loaded.bytes.substr(0, loaded.bytes.find(',')) +
               Utf8ToCp932(WithoutLineBreaks(value.substr(comma)));
    }
    return Utf8ToCp932(WithoutLineBreaks(value));
}

bool TelTable::Save_TelFile() const {
    std::vector<std::string> lines;
    for (int k = 0; k < kEntries && !rows_[k].Key.empty(); ++k) {
        lines.push_back(Saved_Line(k));
    }
    return WriteLinesAtomic(telFile_, lines);
}

}  // namespace r5
