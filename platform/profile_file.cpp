#include "platform/profile_file.h"

#include <optional>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace r5 {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters fold: every byte of a multi-byte UTF-8 character is above 0x7F.
bool SameName(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// "[name]": the name between the bracket and the last closing bracket, trimmed.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    if (SectionName(line)) return std::nullopt;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// Lines [header, end) of a section: its header line up to the next header or the end of file.
struct SectionSpan {
    size_t header;
    size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
    section = Trim(section);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i]);
        if (!name || !SameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end])) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                              std::string_view key) {
    key = Trim(key);
    for (size_t i = span.header + 1; i < span.end; ++i) {
        auto parsed = ParseKeyLine(lines[i]);
        if (parsed && SameName(parsed->key, key)) return i;
    }
    return std::nullopt;
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

// At most `maxBytes` bytes in CP932, never half of a double-byte character.
std::string CutToCp932Bytes(std::string_view utf8, int maxBytes) {
    if (maxBytes <= 0) return {};
    // No character is longer in CP932 than in UTF-8.
    if (utf8.size() <= static_cast<size_t>(maxBytes)) return std::string(utf8);
    size_t used = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t next = pos + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) {
            ++next;
        }
        used += Utf8ToCp932(utf8.substr(pos, next - pos)).size();
        if (used > static_cast<size_t>(maxBytes)) break;
        pos = next;
    }
    return std::string(utf8.substr(0, pos));
}

}  // namespace

ProfileDocument ProfileDocument::Load(const std::filesystem::path& file) {
    ProfileDocument doc;
    // CR and LF never occur inside a CP932 character, so cutting the bytes into lines first and
    // decoding each line gives the same text as decoding the whole file.
    LinesRead read = ReadLines(file);
    for (auto& line : read.lines) doc.lines_.push_back(Cp932ToUtf8(line));
    doc.raw_ = std::move(read.lines);
    doc.readWhole_ = read.status != ReadStatus::Incomplete;
    return doc;
}

std::string ProfileDocument::Get(std::string_view section, std::string_view key,
                                 std::string_view def, int size) const {
    std::string_view found = def;
    if (auto span = FindSection(lines_, section)) {
        if (auto at = FindKey(lines_, *span, key)) found = ParseKeyLine(lines_[*at])->value;
    }
    return CutToCp932Bytes(found, size - 1);
}

void ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string clean = WithoutLineBreaks(value);
    auto span = FindSection(lines_, section);
    if (!span) {
        // A blank line sets the new section apart, as the other sections usually are.
        if (!lines_.empty() && !IsBlank(lines_.back())) InsertLine(lines_.size(), "");
        InsertLine(lines_.size(), "[" + std::string(Trim(section)) + "]");
        InsertLine(lines_.size(), std::string(Trim(key)) + "=" + clean);
        return;
    }
    if (auto at = FindKey(lines_, *span, key)) {
        KeyLine parsed = *ParseKeyLine(lines_[*at]);
        if (parsed.value == clean) return;
        SetLine(*at, std::string(parsed.key) + "=" + clean);
        return;
    }
    // After the section's last line that holds anything, not after the blank lines that part
    // it from the next section.
    size_t insertAt = span->header + 1;
    for (size_t i = span->header + 1; i < span->end; ++i) {
        if (!IsBlank(lines_[i])) insertAt = i + 1;
    }
    InsertLine(insertAt, std::string(Trim(key)) + "=" + clean);
}

void ProfileDocument::RemoveSection(std::string_view section) {
    auto span = FindSection(lines_, section);
    if (!span) return;
    lines_.erase(lines_.begin() + span->header, lines_.begin() + span->end);
    raw_.erase(raw_.begin() + span->header, raw_.begin() + span->end);
}

bool ProfileDocument::Save(const std::filesystem::path& file) const {
    return readWhole_ && WriteLinesAtomic(file, raw_);
}

void ProfileDocument::SetLine(size_t index, std::string text) {
    raw_[index] = Utf8ToCp932(text);
    lines_[index] = std::move(text);
}

void ProfileDocument::InsertLine(size_t index, std::string text) {
    raw_.insert(raw_.begin() + index, Utf8ToCp932(text));
    lines_.insert(lines_.begin() + index, std::move(text));
}

}  // namespace r5
