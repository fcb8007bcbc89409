/*
 * Describes each option listing as a table of OptionRow values bound to the model's group arrays
 * and text fields, then hands the answer lines and the table to ApplyOptionRows. The rows hold
 * spans and pointers into the SettingsModel, so each Parse_ function builds and uses its rows
 * within one call. For numeric fields, WithNumbers turns the catalogue's number range into value
 * texts written the way the listing writes them, so a listed number is matched by text like any
 * fixed choice.
 */
#include "core/model/option_listings.h"

#include <algorithm>
#include <string>

#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

// How a listing writes a number in its value column: zero-padded to `digits` (0: as it is),
// followed by `unit`, the whole padded with spaces to `width`.
struct ListedNumber {
    // Minimum digit count; shorter numbers get leading zeros, longer ones keep all their digits.
    std::size_t digits = 0;
    std::string_view unit = {};
    // Total width after the unit; wider text is not cut.
    std::size_t width = 0;
};

constexpr ListedNumber kHLCColumn{3, "", 6};         // "000   "
constexpr ListedNumber kMinutesColumn{0, "MIN", 6};  // "1MIN  "
constexpr ListedNumber kHoursColumn{0, "H", 6};      // "1H    "

std::string Digits(int value, const ListedNumber& format) {
    std::string text = std::to_string(value);
    // For 7 with 3 digits, "7" becomes "007"; with 0 digits it stays "7".
    if (text.size() < format.digits) text.insert(0, format.digits - text.size(), '0');
    return text;
}

std::string Listed(int value, const ListedNumber& format) {
    std::string text = Digits(value, format) + std::string(format.unit);
    // For 1 with kMinutesColumn, "1MIN" gets two spaces to reach width 6.
    if (text.size() < format.width) text.append(format.width - text.size(), ' ');
    return text;
}

// `choices`, followed by the value texts of the numbers that the setting's field takes: each
// marks `element` and takes its digits into the row's text as `take` says. Value texts compare
// by their characters, so the numbers of each length are a range of texts of their own.
std::vector<ValueChoice> WithNumbers(std::vector<ValueChoice> choices, const SettingEntry& setting,
                                     const ListedNumber& format, int element, TextTake take) {
    const NumberRange range = setting.field.range;
    // For a range 1 to 120 in minutes: low 1 has length 1, so high is min(120, 9) = 9 and the
    // range "1MIN  " to "9MIN  " is added; then 10 to 99 and 100 to 120 follow. A single range
    // "1MIN  " to "120MIN" would miss 9, which sorts after "120MIN".
    for (int low = range.low; low <= range.high;) {
        const std::size_t length = Digits(low, format).size();
        const int high = std::min(range.high, std::stoi(std::string(length, '9')));
        // The outcome's width is the digit count, so the take reads exactly the digits: with
        // kHLCColumn, "007   " yields "007", which a Number take turns into "7".
        const Outcome outcome{element, take, static_cast<int>(length)};
        if (low == high) {
            choices.push_back({Listed(low, format), outcome});
        } else {
            choices.push_back(Range(Listed(low, format), Listed(high, format), outcome));
        }
        low = high + 1;
    }
    return choices;
}

}  // namespace

// Element numbers index the group, not the number shown in parentheses: on "(2)CALL WA" OFF marks
// element 2 and ON marks element 0. Rows with kClear as the fallback zero their whole group when
// the value matches no choice.
std::vector<OptionRow> AnalogPortRows(SettingsModel& m, char port) {
    PortGroups p = PortGroupsOf(m, port);
    AnalogDetailGroups d = AnalogDetailOf(m, port);
    std::vector<OptionRow> rows{
        {"(1)ANALOG ", *p.PortUse, {{"TEL(0)    ", 0}, {"FAX/MODEM/", 1}, {"INVALID(2)", 2}}, 0},
        {"(2)CALL WA",
         *p.CallWaiting,
         {{"OFF(0)    ", 2}, {"ON(1)     ", 0}, {"SUSPECTED(", 1}},
         2},
        {"(3)ANALOG ", *d.IdIncome, {{"ON(1) ", 0}, {"OFF(0)", 1}}, 1},
        {"(4)ANALOG ", *d.HLC, {{"OFF(0)    ", 0}, {"ON(1)     ", 1}}, 0},
        {"(5)ANALOG ", *p.GlobalAnswer, {{"ON(1) ", 1}, {"OFF(0)", 0}}, 0},
        {"(6)ANALOG ", *d.NoSubAddrAnswer, {{"ON(1) ", 1}, {"OFF(0)", 0}}, 0},
        {"(7)DIAL IN",
         *d.DialTimer,
         {{"5SEC(0) ", 0}, {"9SEC(1) ", 1}, {"11SEC(2)", 2}, {"13SEC(3)", 3}},
         0},
        {"(8)ANALOG ",
         *d.HookingTimer,
         {{"30-1000MS(", 0}, {"300-1000MS", 1}, {"500-1500MS", 2}},
         kClear},
        {"(9)ANALOG ",
         *p.CallerIdNotify,
         {{"FORBID(0)", 2}, {"PERMIT(1)", 1}, {"NONE(2)  ", 0}},
         kClear},
        {"(13)SEND R", *d.RevPulse, {{"OFF(0)", 0}, {"ON(1) ", 1}}, 0},
    };
    // Port C has neither information service nor sub-address notification: its listing's lines
    // for them, if any, are ignored.
    if (d.InfoNotify) {
        // These rows are added only when d.InfoNotify is set; d.SubAddrNotify is then dereferenced
        // without a check of its own, so the two must be present together.
        rows.push_back({"(11)ANALOG",
                        *d.InfoNotify,
                        {{"OFF(0)   ", 0}, {"ON(1)    ", 1}, {"MODEM(2) ", 2}, {"ON/MODEM(4", 4}},
                        0});
        rows.push_back({"(12)SUBADD", *d.SubAddrNotify, {{"OFF(0)", 0}, {"ON(1) ", 1}}, 0});
    }
    return rows;
}

// The power-failure row marks two groups through Outcome's two elements. "BUZZER(0)" marks
// incoming element 0 and ringer element 1, "REFUSE(3)" marks incoming element 1 only, and any
// unmatched text marks element 0 of both.
std::vector<OptionRow> AnalogCommonRows(SettingsModel& m) {
    return {
        // Power failure marks two groups: incoming calls, and ringer or buzzer (none when calls
        // are refused).
        {"(2)POWER F",
         m.DetailA_PowerFailIncoming,
         {{"BUZZER(0)", {0, 1}}, {"ON(1)    ", {0, 0}}, {"REFUSE(3)", {1, kNone}}},
         {0, 0},
         nullptr,
         m.DetailA_PowerFailRinger},
        {"(3)ANALOG ",
         m.Common_PriorityPort,
         {{"OFF(0)   ", 0}, {"A PORT(1)", 1}, {"B PORT(2)", 2}, {"C PORT(3)", 3}},
         0},
        {"(4)EXTENSI", m.Common_Extension, {{"ON(1) ", 0}, {"OFF(0)", 1}}, 0},
        {"(5)3-WAY C", m.Common_ThreeWayCall, {{"OFF(0)", 0}, {"ON(1) ", 1}, {"SUSPECTED(", 2}}, 0},
        {"(6)TALKING", m.Common_TalkingTransfer, {{"ON(1) ", 0}, {"OFF(0)", 1}}, 1},
    };
}

std::vector<OptionRow> DataPortRows(SettingsModel& m) {
    using T = TextTake;
    // A plain element outcome such as "OFF" keeps the row's text unchanged. "(8)MULTIPO" has no
    // group: a listed number sets only DetailData_AnswerAverageText, and any other value sets it
    // to "1". Likewise "(9)NOTHING" falls back to element 1 with the text "10".
    return {
        {"(2)DATA DI", m.DetailData_IdIncome, {{"ON(1) ", 0}, {"OFF(0)", 1}}, 1},
        {"(5)DATA GL", m.DataPort_GlobalAnswer, {{"ON(1) ", 1}, {"OFF(0)", 0}}, 0},
        {"(6)DATA SU", m.DetailData_NoSubAddrAnswer, {{"ON(1) ", 1}, {"OFF(0)", 0}}, 0},
        {"(3)DATA PO", m.DetailData_HLC,
         WithNumbers({{"OFF(N)", 0}}, c::DetailData_HLC, kHLCColumn, 1, T::Number), 0,
         &m.DetailData_HLCText},
        {"(7)AVERAGE", m.DetailData_AnswerAverage, {{"OFF(0)", 0}, {"ON(1) ", 1}}, 0},
        // The multipoint count is only the text; "(7)AVERAGE" gives the choice.
        {"(8)MULTIPO",
         {},
         WithNumbers({}, c::DetailData_AnswerAverage, {}, kNone, T::Column),
         {kNone, T::Fixed, 0, "1"},
         &m.DetailData_AnswerAverageText},
        {"(9)NOTHING",
         m.DetailData_IdleMonitor,
         WithNumbers({{"OFF(0)", 0}}, c::DetailData_IdleMonitor, kMinutesColumn, 1, T::Column),
         {1, T::Fixed, 0, "10"},
         &m.DetailData_IdleMonitorText},
        {"(10)CALL B", m.DetailData_StealthCallback, {{"OFF(0)", 0}, {"ON(1) ", 1}}, 0},
        {"(12)DATA I",
         m.DataPort_CallerIdNotify,
         {{"FORBID(0)", 2}, {"PERMIT(1)", 1}, {"NONE(2)  ", 0}},
         kClear},
        {"(14)DATA T", m.DetailData_ForcedDisconnect,
         WithNumbers({{"OFF(0)", 0}}, c::DetailData_ForcedDisconnect, kHoursColumn, 1, T::Column),
         kClear, &m.DetailData_ForcedDisconnectText},
    };
}

std::vector<OptionRow> BODRows(SettingsModel& m) {
    // Each link row has no group and no choices, so every line carrying its label takes this
    // outcome: two characters from the value column, or "0" when they start with zero. For
    // example, "05" becomes "0" and "30" stays "30".
    const Outcome link{kNone, TextTake::ZeroOrCut, 2};
    return {
        {"(2)RESOURC", m.BOD_ResourceBOD, {{"OFF(0)", 1}, {"ON(1) ", 0}}, 1},
        {"(3)THROUGH", m.BOD_ThroughputBOD, {{"OFF(0)", 1}, {"ON(1) ", 0}}, 1},
        {"(4)LINK AD", {}, {}, link, &m.BOD_LinkAddTime},
        {"(5)LINK DE", {}, {}, link, &m.BOD_LinkDelTime},
        {"(6)LINK AD", {}, {}, link, &m.BOD_LinkAddThreshold},
        {"(7)LINK DE", {}, {}, link, &m.BOD_LinkDelThreshold},
    };
}

// When the value matches no choice, the CD row falls back to element 1 and the ER and DR rows to
// element 0.
std::vector<OptionRow> SignalModeRows(SettingsModel& m) {
    return {
        {"ER MODE   ", m.Signal_ER, {{"FOLLOW ER ", 0}, {"ON HOLD   ", 1}, {"TIMER HOLD", 2}}, 0},
        {"CD MODE   ", m.Signal_CD, {{"FOLLOW ER ", 0}, {"CONNECT ON", 1}}, 1},
        {"DR MODE   ", m.Signal_DR, {{"FOLLOW ER ", 0}, {"CONNECT ON", 1}}, 0},
    };
}

bool Parse_AnalogPortOptions(const Lines& lines, SettingsModel& m, char port) {
    return ApplyOptionRows(lines, AnalogPortRows(m, port));
}

bool Parse_AnalogCommonOptions(const Lines& lines, SettingsModel& m) {
    return ApplyOptionRows(lines, AnalogCommonRows(m));
}

bool Parse_DataPortOptions(const Lines& lines, SettingsModel& m) {
    return ApplyOptionRows(lines, DataPortRows(m));
}

bool Parse_BODOptions(const Lines& lines, SettingsModel& m) {
    return ApplyOptionRows(lines, BODRows(m));
}

bool Parse_SignalModes(const Lines& lines, SettingsModel& m) {
    return ApplyOptionRows(lines, SignalModeRows(m));
}

}  // namespace r5
