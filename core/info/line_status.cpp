/*
 * Reads the line status lamps and the last disconnection into LineStatus. Each line is matched
 * against fixed labels, and its value is the 10 characters from column 28, compared exactly with
 * trailing blanks included. An "ERROR" line ends the read as a failure, and what was set before it
 * stays.
 */
#include "core/info/line_status.h"

#include <string_view>

#include "core/forms/cause_table.h"

namespace r5 {
namespace {

constexpr int kValueColumn = 28;
constexpr int kValueWidth = 10;

// By LampIndex.
constexpr std::array<std::string_view, kLamps> kLampLabels = {
    "QNL L1    ", "QNL L2    ", "ER STATUS ", "DR STATUS ",
    "RS STATUS ", "CS STATUS ", "CD STATUS "};

struct Location {
    std::string_view value;
    std::string_view text;
};

// The location codes of ITU-T Q.850.
constexpr Location kLocations[] = {
    {"00", " 00 ユーザ自身"},
    {"01", " 01 ユーザが直接接続する私設網"},
    {"02", " 02 ユーザが直接接続する国内網"},
    {"03", " 03 中継網"},
    {"04", " 04 相手ユーザが直接接続する国内網"},
    {"05", " 05 相手ユーザが直接接続する私設網"},
    {"07", " 07 国際網"},
    {"10", " 10 インターワーキング先の網"},
};

// The value of a line: from column 28 to its end, at most 10 characters, blanks included.
std::string ValueOf(const std::string& line) {
    // A value compared with "UP  " or "ON " matches only when the line ends right after those
    // characters, because up to 10 characters are taken.
    return Mid(line, kValueColumn, kValueWidth);
}

}  // namespace

bool Read_LineLamps(const Lines& lines, LineStatus& status) {
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        for (int lamp = 0; lamp < kLamps; ++lamp) {
            if (!HasLabel(line, kLampLabels[lamp])) continue;
            const std::string value = ValueOf(line);
            // The two ISDN layers are either up or down. Any other value leaves their lamp as it
            // was.
            if (lamp <= Layer2) {
                if (value == "UP  ") status.lamps[lamp] = Lamp::Green;
                if (value == "DOWN") status.lamps[lamp] = Lamp::Red;
            } else if (value == "ON ") {
                status.lamps[lamp] = Lamp::Green;
            }
        }
    }
    return false;
}

bool Read_Disconnect(const Lines& lines, LineStatus& status) {
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        if (HasLabel(line, "CAUSE     ")) {
            CauseTable causes;
            Init_CauseTable(causes);
            // The whole value, with its blanks, goes to Find_Cause. An unknown cause (-1) leaves
            // status.cause unchanged.
            const int found = Find_Cause(causes, ValueOf(line));
            if (found >= 0) status.cause = causes[found];
        } else if (HasLabel(line, "SOURCE    ")) {
            const std::string value = ValueOf(line);
            // The location is cleared first, so a code missing from kLocations leaves it empty
            // rather than stale.
            status.source.clear();
            for (const Location& l : kLocations) {
                if (l.value == value) status.source = l.text;
            }
        }
    }
    return false;
}

}  // namespace r5
