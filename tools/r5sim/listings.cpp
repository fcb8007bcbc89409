/*
 * Builds the adapter's listing answers from an AdapterSettings and applies its plain option
 * commands. ListingAnswer compares the command against fixed strings and hands it to a builder
 * that returns one string per answer line, most of them labels padded by Line. Option listings
 * walk OptionLine tables that map a key in s.options and its value to the shown text. ApplySetting
 * first tries the packet, number and address appliers, then overwrites only keys already in
 * s.options, so listings and setting commands share those keys. Commands that are no listing here
 * go on to CallRecordAnswer.
 */
#include "tools/r5sim/listings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "tools/r5sim/address_settings.h"
#include "tools/r5sim/number_settings.h"
#include "tools/r5sim/packet_settings.h"

namespace r5::sim {
namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<std::string_view, std::string_view>>;  // value -> text

// Values start at this 1-based column: a 17-character label such as "(4)EXTENSION CALL" gets 10
// blanks.
constexpr std::size_t kValueColumn = 28;
constexpr std::array<char, 4> kPortLetters{'A', 'B', 'C', 'D'};
constexpr std::array<std::string_view, 4> kPortNames{"ANALOG A PORT", "ANALOG B PORT",
                                                     "ANALOG C PORT", "DATA PORT"};

// A label padded so that the value starts at `column`.
std::string Line(std::string_view label, std::string_view value,
                 std::size_t column = kValueColumn) {
    std::string line(label);
    // Padding to column - 1 characters puts the value at `column`; a label already that long still
    // gets one blank before its value.
    line.resize(std::max(line.size() + 1, column - 1), ' ');
    return line + std::string(value);
}

std::string OrEmpty(const std::string& value, std::string_view empty) {
    return value.empty() ? std::string(empty) : value;
}

std::string WithUnit(const std::string& value, std::string_view unit) {
    // A zero reads as OFF(0); any other value gets its unit and is padded to six characters, so
    // "30" becomes "30MIN ".
    if (value == "0") return "OFF(0)";
    std::string text = value + std::string(unit);
    text.resize(std::max<std::size_t>(text.size(), 6), ' ');
    return text;
}

std::string Hlc(const std::string& value) {
    if (value == "N") return "OFF(N)";
    char text[16];
    // Shown as three digits and three blanks, so "7" becomes "007   "; text atoi cannot read
    // becomes "000   ".
    std::snprintf(text, sizeof text, "%03d   ", std::atoi(value.c_str()));
    return text;
}

// One line of an option listing: its label, the stem of its setting, and how a value shows.
struct OptionLine {
    // The full key in s.options; AnalogOptions prefixes "$" and the port letter, so "1" for port B
    // is "$B1".
    std::string_view stem;  // after the port letter for the analog ports
    std::string_view label;
    Texts texts;                                          // value -> text
    // When set, Show uses it and ignores `texts`.
    std::string (*format)(const std::string&) = nullptr;  // numeric values
};

// Texts within a table are padded with blanks to a common width, so "ON(1) " is as wide as
// "OFF(0)".
const Texts kOffOn{{"0", "OFF(0)"}, {"1", "ON(1) "}};
const Texts kOffOnWide{{"0", "OFF(0)    "}, {"1", "ON(1)     "}};
const Texts kCallerId{{"0", "FORBID(0)"}, {"1", "PERMIT(1)"}, {"2", "NONE(2)  "}};
const Texts kSignalMode{{"0", "FOLLOW ER "}, {"1", "CONNECT ON"}};

// Only the stems listed here appear in an analog listing, in this order and only when present in
// s.options.
const std::vector<OptionLine> kAnalogLines{
    {"1",
     "(1)ANALOG PORT MODE",
     {{"0", "TEL(0)    "}, {"1", "FAX/MODEM/DATA(1)"}, {"2", "INVALID(2)"}}},
    {"2", "(2)CALL WAITING", {{"0", "OFF(0)    "}, {"1", "ON(1)     "}, {"2", "SUSPECTED(2)"}}},
    {"3", "(3)ANALOG IDENTIFY CALL", kOffOn},
    {"4", "(4)ANALOG HLC", kOffOnWide},
    {"5", "(5)ANALOG GLOBAL CALL", kOffOn},
    {"6", "(6)ANALOG NO SUBADDRESS", kOffOn},
    {"7",
     "(7)DIAL IN TIMER",
     {{"0", "5SEC(0) "}, {"1", "9SEC(1) "}, {"2", "11SEC(2)"}, {"3", "13SEC(3)"}}},
    {"8",
     "(8)ANALOG HOOKING TIMER",
     {{"0", "30-1000MS(0)"}, {"1", "300-1000MS(1)"}, {"2", "500-1500MS(2)"}}},
    {"9", "(9)ANALOG CALLER ID", kCallerId},
    {"11",
     "(11)ANALOG INFORMATION",
     {{"0", "OFF(0)   "}, {"1", "ON(1)    "}, {"2", "MODEM(2) "}, {"4", "ON/MODEM(4)"}}},
    {"12", "(12)SUBADDRESS NOTIFY", kOffOn},
    {"13", "(13)SEND REVERSE PULSE", kOffOn},
};

// Full keys: the listing adds no prefix.
const std::vector<OptionLine> kCommonLines{
    {"$D1", "(1)RING PATTERN", {{"0", "NORMAL(0)"}}},
    {"$D2", "(2)POWER FAIL MODE", {{"0", "BUZZER(0)"}, {"1", "ON(1)    "}, {"3", "REFUSE(3)"}}},
    {"$D3",
     "(3)ANALOG PRIORITY PORT",
     {{"0", "OFF(0)   "}, {"1", "A PORT(1)"}, {"2", "B PORT(2)"}, {"3", "C PORT(3)"}}},
    {"$D4", "(4)EXTENSION CALL", kOffOn},
    {"$D5", "(5)3-WAY CALL", {{"0", "OFF(0)"}, {"1", "ON(1) "}, {"2", "SUSPECTED(2)"}}},
    {"$D6", "(6)TALKING TRANSFER", kOffOn},
};

const std::vector<OptionLine> kDataLines{
    {"$N2", "(2)DATA DIAL IN", kOffOn},
    {"$N3", "(3)DATA PORT HLC", {}, Hlc},
    {"$N5", "(5)DATA GLOBAL CALL", kOffOn},
    {"$N6", "(6)DATA SUBADDRESS", kOffOn},
    {"$N7", "(7)AVERAGE", kOffOn},
    {"$N8", "(8)MULTIPOINT", {}, [](const std::string& v) { return v; }},
    {"$N9", "(9)NOTHING TIMER", {}, [](const std::string& v) { return WithUnit(v, "MIN"); }},
    {"$N10", "(10)CALL BACK", kOffOn},
    {"$N12", "(12)DATA ID NOTIFY", kCallerId},
    {"$N14", "(14)DATA TIMER", {}, [](const std::string& v) { return WithUnit(v, "H"); }},
};

const std::vector<OptionLine> kBodLines{
    {"$M2", "(2)RESOURCE BOD", kOffOn},
    {"$M3", "(3)THROUGHPUT BOD", kOffOn},
    {"$M4", "(4)LINK ADD TIME", {}, [](const std::string& v) { return v; }},
    {"$M5", "(5)LINK DELETE TIME", {}, [](const std::string& v) { return v; }},
    {"$M6", "(6)LINK ADD THRESHOLD", {}, [](const std::string& v) { return v; }},
    {"$M7", "(7)LINK DELETE THRESHOLD", {}, [](const std::string& v) { return v; }},
};

// Set with the digit form of ApplySetting, as in "AT&D2", whose key is "&D".
const std::vector<OptionLine> kSignalModeLines{
    {"&D", "ER MODE", {{"0", "FOLLOW ER "}, {"1", "ON HOLD   "}, {"2", "TIMER HOLD"}}},
    {"&C", "CD MODE", kSignalMode},
    {"&S", "DR MODE", kSignalMode},
};

// Format first, then the text table; a value in neither shows as "UNKNOWN(value)", so "$B1"
// holding "5" shows "UNKNOWN(5)".
std::string Show(const OptionLine& o, const std::string& value) {
    if (o.format) return o.format(value);
    for (const auto& [v, text] : o.texts) {
        if (v == value) return std::string(text);
    }
    return "UNKNOWN(" + value + ")";
}

void AddOptions(Lines& out, const AdapterSettings& s, const std::vector<OptionLine>& lines,
                const std::string& stemPrefix = "") {
    for (const OptionLine& o : lines) {
        // A key missing from s.options is skipped without a line, so a listing shows only the
        // options the settings hold.
        auto value = s.options.find(stemPrefix + std::string(o.stem));
        if (value != s.options.end()) out.push_back(Line(o.label, Show(o, value->second)));
    }
}

Lines AnalogOptions(const AdapterSettings& s, char port) {
    Lines out{std::string("ANALOG ") + port + " PORT SETTING"};
    AddOptions(out, s, kAnalogLines, std::string("$") + port);
    return out;
}

// `port` indexes kPortNames and the own-address arrays from 0 to 3, where 3 is the data port; both
// parts empty shows "BUFFER EMPTY", and an empty address with a sub-address shows the separator
// and the sub-address.
Lines OwnAddress(const AdapterSettings& s, int port) {
    Lines out{std::string(kPortNames[port]) + " OWN ADDRESS"};
    if (s.ownAddress[port].empty() && s.ownSubAddress[port].empty()) {
        out.push_back("BUFFER EMPTY");
    } else if (s.ownSubAddress[port].empty()) {
        out.push_back(s.ownAddress[port]);
    } else {
        out.push_back(s.ownAddress[port] + s.separator + s.ownSubAddress[port]);
    }
    return out;
}

Lines CommonAddresses(const AdapterSettings& s) {
    Lines out{"ADDRESS, EXTENSION NUMBER"};
    // One line per slot, numbered from 0; the extension is added only when the slot also has a
    // number, so an extension alone still shows "BUFFER EMPTY".
    for (std::size_t k = 0; k < s.addrNumber.size(); ++k) {
        std::string entry = s.addrNumber[k].empty() ? "BUFFER EMPTY" : s.addrNumber[k];
        if (!s.addrNumber[k].empty() && !s.addrExtension[k].empty()) {
            entry += "," + s.addrExtension[k];
        }
        out.push_back(std::to_string(k) + ":" + entry);
    }
    // Then the incoming check of each of the four ports.
    for (std::size_t p = 0; p < kPortNames.size(); ++p) {
        out.push_back(Line(kPortNames[p], OrEmpty(s.incomingCheck[p], "BUFFER EMPTY")));
    }
    return out;
}

Lines NumberDistinction(const AdapterSettings& s) {
    Lines out{"NUMBERS DISTINCTING SERVICE",
              Line("(1)NUMBERS DISTINCTING", s.rondaOn ? "ON(1) " : "OFF(0)"),
              "PORT SELECT FOR CALLING"};
    for (std::size_t p = 0; p < kPortNames.size(); ++p) {
        out.push_back(Line(kPortNames[p], s.rondaOut[p]));
    }
    out.push_back("PORT SELECT FOR RECEIVING");
    for (std::size_t p = 0; p < kPortNames.size(); ++p) {
        out.push_back(Line(kPortNames[p], OrEmpty(s.rondaIn[p], "BUFFER EMPTY")));
    }
    out.push_back("PORT NUMBER");
    // At most three numbers, and fewer when rondaCount is smaller; a count of 0 or below lists
    // none.
    for (int n = 0; n < s.rondaCount && n < 3; ++n) {
        out.push_back(std::to_string(n + 1) + "=" + OrEmpty(s.rondaNumber[n], "BUFFER EMPTY"));
    }
    return out;
}

Lines Transfer(const AdapterSettings& s) {
    constexpr std::array<std::string_view, 3> kEntries{"(0)GLOBAL NUMBER", "(1)DIAL-IN NUMBER 1",
                                                       "(2)DIAL-IN NUMBER 2"};
    constexpr std::array<std::string_view, 4> kTalkie{"OFF:OFF(0)", "ON:OFF(1) ", "OFF:ON(2) ",
                                                      "ON:ON(3)  "};
    constexpr std::array<std::string_view, 3> kState{"OFF(0)", "ON(1) ", "SUSPECTED(2)"};
    Lines out{"CALL TRANSFER INFORMATION", "SOURCE ADDRESS"};
    for (std::size_t e = 0; e < kEntries.size(); ++e) {
        out.push_back(Line(kEntries[e], OrEmpty(s.transferSource[e], "BUFFER EMPTY")));
    }
    // at() throws std::out_of_range outside 0 to 3; "AT$Z5=" accepts only those values.
    out.push_back(Line("(5)TALKIE(ANNOUNCE)", kTalkie.at(s.transferTalkie)));
    out.push_back("DESTINATIONS");
    for (std::size_t e = 0; e < kEntries.size(); ++e) {
        out.push_back(Line(kEntries[e], OrEmpty(s.transferDestination[e], "BUFFER EMPTY")));
    }
    out.push_back("CALL TRANSFER STATUS");
    // Likewise 0 to 2, the range "AT$X0=" accepts.
    out.push_back(Line("(0)CALL TRANSFER", kState.at(s.callTransfer)));
    return out;
}

Lines ShortDial(const AdapterSettings& s) {
    Lines out{"STORE DIAL NUMBER"};
    for (std::size_t k = 0; k < s.shortDialNumber.size(); ++k) {
        std::string entry = s.shortDialNumber[k];
        if (entry.empty()) {
            entry = "BUFFER EMPTY";
        } else if (!s.shortDialSub[k].empty()) {
            entry += s.separator + s.shortDialSub[k];
        }
        out.push_back(std::to_string(k) + ":" + entry);
    }
    return out;
}

Lines Status(const AdapterSettings& s) {
    Lines out{"LINE STATUS", Line("QNL L1", s.layer1), Line("QNL L2", s.layer2)};
    // Fixed order; a signal missing from signal_states gets no line.
    for (const char* signal : {"ER", "DR", "RS", "CS", "CD"}) {
        auto state = s.signal_states.find(signal);
        if (state != s.signal_states.end()) {
            out.push_back(Line(std::string(signal) + " STATUS", state->second));
        }
    }
    // The three signal modes, read from s.options by their keys without a prefix.
    AddOptions(out, s, kSignalModeLines);
    return out;
}

std::string Cell(int parameter, int value) {
    char text[16];
    // Cell(7, 2) gives "P007:002"; a value over 999 widens the cell.
    std::snprintf(text, sizeof text, "P%03d:%03d", parameter, value);
    return text;
}

// Cells of twelve characters: tag, three-digit value, four blanks.
std::string Cells(const std::vector<std::pair<int, int>>& cells) {
    std::string line;
    for (const auto& [parameter, value] : cells) {
        // Cells are joined by four blanks: "P001:000    P002:001".
        if (!line.empty()) line += "    ";
        line += Cell(parameter, value);
    }
    return line;
}

Lines Parameters(const AdapterSettings& s) {
    // The profile chosen by the last "AT@PR" and a digit; it is indexed by the parameter numbers 1
    // to 18.
    const PadProfile& p = s.profiles.at(s.selectedProfile);
    // A common parameter that was never set lists as 0.
    auto common = [&s](int parameter) {
        auto it = s.packetCommon.find(parameter);
        return it == s.packetCommon.end() ? 0 : it->second;
    };
    Lines out{"PARAMETER LIST"};
    // Rows start at 1, 5, 9 and 13, four parameters each, covering 1 to 16; 17 and 18 share the
    // next row with 30 and 31.
    for (int first = 1; first <= 13; first += 4) {
        out.push_back(Cells({{first, p[first]},
                             {first + 1, p[first + 1]},
                             {first + 2, p[first + 2]},
                             {first + 3, p[first + 3]}}));
    }
    out.push_back(Cells({{17, p[17]}, {18, p[18]}, {30, common(30)}, {31, common(31)}}));
    out.push_back(Cells({{32, common(32)}, {33, common(33)}, {34, common(34)}, {43, common(43)}}));
    out.push_back(Cells({{44, common(44)}, {45, common(45)}, {46, common(46)}}));
    // The text parameters are printed as stored, and may be empty.
    out.push_back("P051:" + s.packetAddress);
    out.push_back("P052:" + s.packetSubAddress);
    out.push_back("P053:" + s.packetAnswerInfo);
    out.push_back(Cells({{61, common(61)}, {62, common(62)}}));
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Order matters: "AT#H" with a letter is tried for the analog ports before the bare "AT#H" of the
// data port. "AT@PR" with a digit changes the settings and answers with no lines.
std::optional<Lines> ListingAnswer(AdapterSettings& s, const std::string& cmd) {
    if (cmd == "AT/S0")
        return Lines{"SEPARATOR CHARACTER", Line("(1)CSD SUBADDRESS", s.separator, 29)};
    if (cmd == "AT*H") return CommonAddresses(s);
    if (cmd == "AT*P?") return NumberDistinction(s);
    // Only A to C; the data port's listings are "AT$N0" and "AT#H".
    for (int port = 0; port < 3; ++port) {
        char letter = kPortLetters[port];
        if (cmd == std::string("AT$") + letter + "0") return AnalogOptions(s, letter);
        if (cmd == std::string("AT#H") + letter) return OwnAddress(s, port);
    }
    if (cmd == "AT$D0") {
        Lines out{"ANALOG A/B/C COMMON SETTING"};
        AddOptions(out, s, kCommonLines);
        return out;
    }
    if (cmd == "AT$H") return Transfer(s);
    if (cmd == "AT$N0") {
        Lines out{"DATA PORT SETTING"};
        AddOptions(out, s, kDataLines);
        return out;
    }
    if (cmd == "AT#H") return OwnAddress(s, 3);
    if (cmd == "AT&H") return ShortDial(s);
    if (cmd == "AT$M0") {
        Lines out{"MULTI LINK PPP SETTING"};
        AddOptions(out, s, kBodLines);
        return out;
    }
    if (cmd == "AT\\S0") return Status(s);
    // "AT@PR3" selects profile 3; the digit is not checked here against how many profiles exist.
    if (cmd.size() == 6 && cmd.starts_with("AT@PR") && IsDigit(cmd[5])) {
        s.selectedProfile = cmd[5] - '0';
        return Lines{};
    }
    // A bare "AT@PR" answers with no lines and changes nothing.
    if (cmd == "AT@PR") return Lines{};
    if (cmd == "AT@PAR") return Parameters(s);
    return CallRecordAnswer(s, cmd);
}

bool ApplySetting(AdapterSettings& s, const std::string& cmd) {
    if (ApplyPacketSetting(s, cmd)) return true;
    if (ApplyNumberSetting(s, cmd)) return true;
    if (ApplyAddressSetting(s, cmd)) return true;
    // "AT" stem "=" value, or "AT" stem and one digit ("AT&D2"), for the options the listings
    // show.
    if (!cmd.starts_with("AT") || cmd.size() < 4) return false;
    // "AT$A1=0": the '=' is at 5, the key cmd.substr(2, 3) is "$A1" and the value "0". "AT&D2" has
    // no '=': the last digit is the value and "&D" the key. Only one trailing digit is taken, so
    // "AT&D12" would look up "&D1".
    std::size_t eq = cmd.find('=');
    if (eq == std::string::npos && !IsDigit(cmd.back())) return false;
    std::size_t stemEnd = eq == std::string::npos ? cmd.size() - 1 : eq;
    auto option = s.options.find(cmd.substr(2, stemEnd - 2));
    // An unknown key is refused, so no command can add options.
    if (option == s.options.end()) return false;
    option->second = cmd.substr(eq == std::string::npos ? stemEnd : eq + 1);
    return true;
}

void ResetToFactory(AdapterSettings& s) {
    // The memory keeps what "AT$S" stored until it stores again; the call records are no
    // settings.
    auto stored = std::move(s.stored);
    // Copied here and put back below so that FactorySettings does not clear the stored memory or
    // the call records.
    const CallRecords calls = s.calls;
    s = FactorySettings();
    s.stored = std::move(stored);
    s.calls = calls;
}

}  // namespace r5::sim
