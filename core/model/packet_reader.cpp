#include "core/model/packet_reader.h"

#include <span>
#include <string_view>
#include <vector>

#include "core/model/option_rows.h"
#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

constexpr int kSelectTimeoutSec = 5;
constexpr int kListingTimeoutSec = 10;
constexpr int kWholeLine = -1;
constexpr int kCellWidth = 12;

struct ValueMap {
    long value;
    int element;
};

// One parameter of a listing line. A line holds up to four cells of a tag ("P" three digits
// ":") and a three-digit value; cells 1 to 3 count only when their tag is the expected one.
struct CellRule {
    std::string_view lineTag;
    int cell;  // 0 to 3, or kWholeLine: the text from column 6 to the end of the line
    std::string_view cellTag;
    std::span<std::int16_t> group;  // empty: the value goes into `text` as a number
    std::vector<ValueMap> values;
    int other = kNone;
    // Values in `range` mark `rangeElement` and go into `text`.
    NumberRange range = {};
    int rangeElement = kNone;
    std::string* text = nullptr;
};

void MarkElement(std::span<std::int16_t> group, int element) {
    if (element >= 0 && static_cast<std::size_t>(element) < group.size()) group[element] = 1;
}

void ApplyCell(const CellRule& r, const std::string& line) {
    if (r.cell == kWholeLine) {
        *r.text = MidToEnd(line, 6);
        return;
    }
    if (r.cell > 0 && Mid(line, 1 + kCellWidth * r.cell, 5) != r.cellTag) return;
    long value = ReadNumber(Mid(line, 6 + kCellWidth * r.cell, 3));
    if (r.group.empty()) {
        *r.text = std::to_string(value);
        return;
    }
    for (const ValueMap& v : r.values) {
        if (v.value == value) return MarkElement(r.group, v.element);
    }
    if (r.range.Holds(value)) {
        MarkElement(r.group, r.rangeElement);
        *r.text = std::to_string(value);
        return;
    }
    MarkElement(r.group, r.other);
}

std::vector<CellRule> CommonRules(SettingsModel& m) {
    return {
        // Cells 0 and 1 of this line are profile parameters 17 and 18.
        {"P017:", 2, "P030:", m.PktCommon_Facility, {{0, 0}, {1, 1}}, 1},
        {"P017:", 3, "P031:", m.PktCommon_FirstSelect, {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"P032:", 0, "", m.PktCommon_ProtocolID, {{0, 0}, {1, 1}, {2, 2}}, 1},
        {"P032:", 1, "P033:", m.PktCommon_RevCharge, {{0, 0}, {1, 1}}, 0},
        {"P032:", 2, "P034:", m.PktCommon_ResetPacket, {{0, 0}, {1, 1}}, 0},
        {"P032:", 3, "P043:", m.PktCommon_SendPacketSize, {{7, 0}, {8, 1}}, 1},
        {"P044:", 0, "", m.PktCommon_RecvPacketSize, {{7, 0}, {8, 1}}, 1},
        {"P044:", 1, "P045:", m.PktCommon_SendWindowSize, {{2, 0}, {3, 1}, {4, 2}, {5, 3}}, 2},
        {"P044:", 2, "P046:", m.PktCommon_RecvWindowSize, {{2, 0}, {3, 1}, {4, 2}, {5, 3}}, 2},
        {"P051:", kWholeLine, "", {}, {}, kNone, {}, kNone, &m.PktCommon_MyAddress},
        {"P052:", kWholeLine, "", {}, {}, kNone, {}, kNone, &m.PktCommon_MySubAddress},
        {"P053:", kWholeLine, "", {}, {}, kNone, {}, kNone, &m.PktCommon_AnswerInfo},
        {"P061:", 0, "", m.PktCommon_IncInfo, {{0, 0}, {3, 1}}, 0},
        {"P061:", 1, "P062:", m.PktCommon_CfiabInfo, {{0, 0}, {1, 1}}, 0},
    };
}

// The numbers of the paired texts are those their boxes take.
std::vector<CellRule> ProfileRules(PktProfile& p) {
    const NumberRange esc = catalogue::Pkt_EscChar.field.range;
    const NumberRange idle = catalogue::Pkt_IdleTimer.field.range;
    const NumberRange length = catalogue::Pkt_LineLength.field.range;
    const NumberRange lf = catalogue::Pkt_LFPadding.field.range;
    return {
        {"P001:", 0, "", p.EscChar, {{0, 0}, {1, 1}}, 1, esc, 2, &p.EscCharText},
        {"P001:", 1, "P002:", p.Echo, {{0, 0}, {1, 1}}, 0},
        {"P001:", 2, "P003:", p.DataSendChar, {{0, 0}, {2, 1}, {6, 2}, {18, 3}, {126, 4}}, 1},
        {"P001:", 3, "P004:", p.IdleTimer, {{0, 0}}, 0, idle, 1, &p.IdleTimerText},
        {"P005:", 0, "", p.FlowControl, {{0, 0}, {2, 1}, {3, 2}}, 2},
        {"P005:", 1, "P006:", p.PadService, {{0, 0}, {1, 1}, {5, 2}}, 2},
        {"P005:", 3, "P008:", p.DataDiscard, {{0, 0}, {1, 1}}, 0},
        {"P009:", 0, "", {}, {}, kNone, {}, kNone, &p.CRPadding},
        {"P009:", 1, "P010:", p.LineLength, {{0, 0}}, 0, length, 1, &p.LineLengthText},
        {"P013:", 0, "", p.LFInsert, {{0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}}, 0},
        {"P013:", 1, "P014:", p.LFPadding, {{0, 0}}, 0, lf, 1, &p.LFPaddingText},
        {"P013:", 2, "P015:", p.Editing, {{0, 0}, {1, 1}}, 0},
        {"P013:", 3, "P016:", {}, {}, kNone, {}, kNone, &p.CharDelete},
        {"P017:", 0, "", {}, {}, kNone, {}, kNone, &p.LineDelete},
        {"P017:", 1, "P018:", {}, {}, kNone, {}, kNone, &p.LineDisplay},
    };
}

bool Accepted(const Lines& lines) {
    return !lines.empty() && lines.back() == "OK";
}

}  // namespace

bool Parse_PacketParams(const Lines& lines, SettingsModel& m, int profile) {
    if (lines.empty()) return false;
    if (!HasLabel(lines[0], "PARAMETER ")) {
        // An error instead of the listing must not pass for an empty set, which the caller
        // would store over the saved packet settings.
        return HasLabel(lines[0], "ERROR");
    }
    bool common = profile < 0;
    std::vector<CellRule> rules = common ? CommonRules(m) : ProfileRules(m.Pkt_Profile);
    for (const std::string& line : lines) {
        std::string tag = Left(line, 5);
        if (tag == "ERROR") return true;
        for (const CellRule& rule : rules) {
            if (rule.lineTag == tag) ApplyCell(rule, line);
        }
        // The profile's last parameters are on the "P017:" line; the rest is not read.
        if (!common && tag == "P017:") return false;
    }
    return false;
}

bool Read_PacketParams(Exchange& exchange, SettingsModel& model, int profile) {
    return Read_PacketParamsWith(AskThrough(exchange), model, profile);
}

bool Read_PacketParamsWith(const AskFn& ask, SettingsModel& m, int profile) {
    std::string select = profile < 0 ? "AT@PR0" : "AT@PR" + std::to_string(profile);
    if (!Accepted(ask(select, kSelectTimeoutSec))) return true;
    if (!Accepted(ask("AT@PR", kSelectTimeoutSec))) return true;
    Lines lines = ask("AT@PAR", kListingTimeoutSec);
    if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return true;
    return Parse_PacketParams(lines, m, profile);
}

}  // namespace r5
