#include "core/model/listing_parsers.h"

#include <array>
#include <functional>
#include <string_view>

#include "core/model/option_rows.h"

namespace r5 {
namespace {

constexpr int kValueColumn = 28;
constexpr std::array<char, 4> kPorts{'A', 'B', 'C', 'D'};
// The labels of the per-port lines, in the order of kPorts.
constexpr std::array<std::string_view, 4> kPortLabels{"ANALOG A P", "ANALOG B P", "ANALOG C P",
                                                      "DATA PORT "};

bool IsError(const std::string& line) {
    return line == "ERROR";
}

// Index into kPorts of a per-port line; -1 when the line is none.
int PortOfLine(const std::string& line) {
    for (std::size_t i = 0; i < kPortLabels.size(); ++i) {
        if (HasLabel(line, kPortLabels[i])) return static_cast<int>(i);
    }
    return -1;
}

// The listings of "AT*P?" and "AT$H" come in sections. They are read in scans over all lines,
// each starting again at the first line, with one section marker that the scans share: a line
// is first tested for the scan's opening heading (which sets the marker, and the line is then
// handled like any other), then for its closing heading (which ends the scan), and it is handled
// only while the marker has the scan's value.
struct Scan {
    std::string_view opening;
    int sets;
    std::string_view closing;  // empty: runs to the last line
    int handles;
    // True when the line ends the parse with a failure.
    std::function<bool(const std::string&)> handle;
};

bool RunScans(const Lines& lines, int marker, const std::vector<Scan>& scans) {
    for (const Scan& scan : scans) {
        for (const std::string& line : lines) {
            if (HasLabel(line, scan.opening)) marker = scan.sets;
            if (!scan.closing.empty() && HasLabel(line, scan.closing)) break;
            if (marker == scan.handles && scan.handle(line)) return true;
        }
    }
    return false;
}

// Number and extension (or sub-address) of an entry line: the number from column 3 up to the
// first `separator` at or after column 3, the rest after it. Without a separator only the number
// is taken, unless the line is "OK".
void SplitEntry(const std::string& line, std::string_view separator, std::string& number,
                std::string& rest) {
    constexpr int kNumberColumn = 3;
    int c = InStr(line, separator, kNumberColumn);
    if (c > 0) {
        number = Mid(line, kNumberColumn, c - kNumberColumn);
        rest = MidToEnd(line, c + 1);
    } else if (line != "OK") {
        number = MidToEnd(line, kNumberColumn);
    }
}

}  // namespace

bool Parse_Separator(const Lines& lines, SettingsModel& m) {
    bool failed = false;
    for (const std::string& line : lines) {
        if (IsError(line)) {
            failed = true;
            break;
        }
        if (HasLabel(line, "(1)CSD SUB")) m.Subaddr_Separator = Mid(line, 29, 1);
    }
    // An empty separator would be found nowhere and join numbers with nothing between them.
    if (m.Subaddr_Separator.empty()) m.Subaddr_Separator = "/";
    return failed;
}

bool Parse_CommonAddr(const Lines& lines, SettingsModel& m) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (IsError(line)) return true;
        if (int port = PortOfLine(line); port >= 0) {
            std::string value = Mid(line, kValueColumn, 15);
            *PortGroupsOf(m, kPorts[port]).IncomingCheckNo =
                value == "BUFFER EMPTY" ? std::string() : value;
            continue;
        }
        // Lines 1 to 8 are the entries; anything after them has no entry to go to.
        if (k < 1 || k > m.Addr_DialinNo.size()) continue;
        std::size_t entry = k - 1;
        if (Mid(line, 3, 32) == "BUFFER EMPTY") {
            m.Addr_DialinNo[entry].clear();
            m.Addr_ExtNo[entry].clear();
        } else {
            SplitEntry(line, ",", m.Addr_DialinNo[entry], m.Addr_ExtNo[entry]);
        }
    }
    return false;
}

bool Parse_NumDistinct(const Lines& lines, SettingsModel& m) {
    auto service = [&m](const std::string& line) {
        if (IsError(line)) return true;
        if (!HasLabel(line, "(1)NUMBERS")) return false;
        if (ValueText(line) == "ON(1) ") {
            m.Ronda_Use[1] = 1;
        } else {
            m.Ronda_Use[0] = 1;
            m.NumDistinct_Mode = 1;
        }
        return false;
    };
    auto outgoing = [&m](const std::string& line) {
        if (IsError(line)) return true;
        if (int port = PortOfLine(line); port >= 0) {
            *PortGroupsOf(m, kPorts[port]).RondaOut = Mid(line, kValueColumn, 1);
        }
        return false;
    };
    auto incoming = [&m](const std::string& line) {
        if (IsError(line)) return true;
        if (int port = PortOfLine(line); port >= 0) {
            *PortGroupsOf(m, kPorts[port]).RondaIn = Mid(line, kValueColumn, 10) == "BUFFER EMP"
                                                         ? std::string()
                                                         : TrimBlanks(Mid(line, kValueColumn, 5));
        }
        return false;
    };
    auto numbers = [&m](const std::string& line) {
        if (IsError(line)) return true;
        std::string label = Left(line, 2);
        if (label != "1=" && label != "2=" && label != "3=") return false;
        int n = label[0] - '0';
        std::string number = Mid(line, 3, 10);
        m.Ronda_RingNo[n - 1] = number == "BUFFER EMP" ? std::string() : number;
        // Two or three number lines tell how many Ronda numbers there are; with the service off
        // the mode stays 1.
        if (n >= 2) {
            if (m.NumDistinct_Mode != 1) m.NumDistinct_Mode = static_cast<std::int16_t>(n);
            m.Ronda_Count = static_cast<std::int16_t>(n);
        }
        return false;
    };
    return RunScans(lines, -1,
                    {{"NUMBERS DISTINCTING SERVI", 0, "PORT SELECT FOR CALL", 0, service},
                     {"PORT SELECT FOR CALL", 1, "PORT SELECT FOR RECE", 1, outgoing},
                     {"PORT SELECT FOR RECE", 0, "PORT NUMBE", 0, incoming},
                     {"PORT NUMBE", 1, "", 1, numbers}});
}

bool Parse_OwnAddress(const Lines& lines, SettingsModel& m, char port) {
    PortGroups g = PortGroupsOf(m, port);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        // The tests exclude each other: an empty buffer is never taken for an address.
        if (HasLabel(line, "BUFFER EMP")) {
            g.MyAddress->clear();
            g.MySubAddress->clear();
        } else if (IsError(line)) {
            return true;
        } else if (k >= 1 && line != "OK") {
            // The final "OK" is never an address, whatever the separator.
            int c = InStr(line, m.Subaddr_Separator, 1);
            if (c > 0) {
                *g.MyAddress = Left(line, c - 1);
                *g.MySubAddress = MidToEnd(line, c + 1);
            } else {
                *g.MyAddress = line;
            }
        }
    }
    return false;
}

bool Parse_Transfer(const Lines& lines, SettingsModel& m) {
    std::array<std::string*, 3> sources{&m.Common_XferSrcMain, &m.Common_XferSrcDialin1,
                                        &m.Common_XferSrcDialin2};
    std::array<std::string*, 3> destinations{&m.Common_XferDstMain, &m.Common_XferDstDialin1,
                                             &m.Common_XferDstDialin2};
    constexpr std::array<std::string_view, 3> kEntryLabels{"(0)GLOBAL ", "(1)DIAL-IN",
                                                           "(2)DIAL-IN"};
    auto entryOf = [&](const std::string& line) {
        for (std::size_t i = 0; i < kEntryLabels.size(); ++i) {
            if (HasLabel(line, kEntryLabels[i])) return static_cast<int>(i);
        }
        return -1;
    };
    auto empty = [](const std::string& line) {
        return Mid(line, kValueColumn, 10) == "BUFFER EMP";
    };
    const std::vector<OptionRow> talkie{
        {"(5)TALKIE(",
         m.Common_TransferTalkie,
         {{"OFF:OFF(0)", 0}, {"ON:OFF(1) ", 1}, {"OFF:ON(2) ", 2}, {"ON:ON(3)  ", 3}},
         kClear}};
    const std::vector<OptionRow> state{{"(0)CALL TR",
                                        m.Common_CallTransfer,
                                        {{"OFF(0)", 0}, {"ON(1) ", 1}, {"SUSPECTED(", 2}},
                                        0}};

    auto source = [&](const std::string& line) {
        if (IsError(line)) return true;
        if (int e = entryOf(line); e >= 0) {
            // The number alone: a sub-address after the separator is left out.
            int c = InStr(line, m.Subaddr_Separator, kValueColumn);
            std::string number =
                c > 0 ? Mid(line, kValueColumn, c - kValueColumn) : MidToEnd(line, kValueColumn);
            *sources[e] = empty(line) ? std::string() : number;
        }
        ApplyOptionRow(talkie, line);
        return false;
    };
    auto destination = [&](const std::string& line) {
        if (IsError(line)) return true;
        if (int e = entryOf(line); e >= 0) {
            *destinations[e] = empty(line) ? std::string() : Mid(line, kValueColumn, 32);
        }
        return false;
    };
    auto status = [&](const std::string& line) {
        if (IsError(line)) return true;
        ApplyOptionRow(state, line);
        return false;
    };
    return RunScans(lines, 0,
                    {{"SOURCE ADD", 0, "DESTINATIO", 0, source},
                     {"DESTINATIO", 1, "CALL TRANSFER STATUS", 1, destination},
                     {"CALL TRANSFER STATUS", 0, "", 0, status}});
}

bool Parse_ShortDial(const Lines& lines, SettingsModel& m) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        if (IsError(line)) return true;
        // Lines 1 to 10 are the entries; anything after them has no entry to go to.
        if (k < 1 || k > m.ShortDial_No.size()) continue;
        std::size_t entry = k - 1;
        if (Mid(line, 3, 15) == "BUFFER EMPTY") {
            m.ShortDial_No[entry].clear();
            m.ShortDial_Sub[entry].clear();
        } else {
            SplitEntry(line, m.Subaddr_Separator, m.ShortDial_No[entry], m.ShortDial_Sub[entry]);
        }
    }
    return false;
}

}  // namespace r5
