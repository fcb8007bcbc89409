/*
 * Turns the call records into the lines of the information listings. CallRecordAnswer() picks a
 * listing by the exact command text; each listing is a heading followed by label and value lines
 * made by Line(), with Joined() adding a sub-address by the settings' separator. Only "AT\C1"
 * changes the records.
 */
#include "tools/r5sim/call_records.h"

#include <string_view>

#include "tools/r5sim/adapter_settings.h"

namespace r5::sim {
namespace {

using Lines = std::vector<std::string>;

constexpr std::array<std::string_view, 4> kPorts{"ANALOG A PORT", "ANALOG B PORT", "ANALOG C PORT",
                                                 "DATA PORT"};

// A label padded so that the value starts at `column`.
std::string Line(std::string_view label, const std::string& value, std::size_t column = 28) {
    std::string line(label);
    line.resize(column - 1, ' ');
    return line + (value.empty() ? "BUFFER EMPTY" : value);
}

std::string Joined(const std::string& number, const std::string& subAddress,
                   const std::string& separator) {
    // A sub-address is shown only with a number: with the separator "/", number "0451112222" and
    // sub-address "7" give "0451112222/7", while an empty number gives "" and so "BUFFER EMPTY"
    // whatever the sub-address.
    if (number.empty() || subAddress.empty()) return number;
    return number + separator + subAddress;
}

Lines Disconnection(const CallRecords& r) {
    // The charge value starts one column further right than the cause and source.
    return {"LAST CALL INFORMATION", Line("CAUSE", r.cause), Line("SOURCE", r.source),
            Line("CHARGE", r.charge, 29)};
}

Lines PortCharges(const CallRecords& r) {
    Lines out{"ACCUMULATED CHARGE"};
    for (std::size_t p = 0; p < kPorts.size(); ++p) {
        out.push_back(Line(kPorts[p], r.portCharges[p], 29));
    }
    return out;
}

Lines LastIncoming(const CallRecords& r, const std::string& separator) {
    Lines out{
        "RECEIVE INFORMATION",
        Line("RECEIVE CALLED PARTY", Joined(r.calledNumber, r.calledSubAddress, separator)),
        Line("RECEIVE CALLING PARTY", Joined(r.callingNumber, r.callingSubAddress, separator))};
    for (std::size_t p = 0; p < kPorts.size(); ++p) {
        out.push_back(Line("DIAGNOSIS " + std::string(kPorts[p]), r.diagnosis[p]));
    }
    out.push_back(Line("SEND CAUSE", r.sendCause));
    return out;
}

Lines LastDialled(const CallRecords& r, const std::string& separator) {
    Lines out{"LAST DIAL INFORMATION"};
    for (std::size_t p = 0; p < kPorts.size(); ++p) {
        out.push_back(Line(kPorts[p], Joined(r.dialNumber[p], r.dialSubAddress[p], separator)));
    }
    return out;
}

}  // namespace

std::optional<Lines> CallRecordAnswer(AdapterSettings& s, const std::string& cmd) {
    CallRecords& r = s.calls;
    if (cmd == "AT#C") return Disconnection(r);
    if (cmd == "AT\\C0") return PortCharges(r);
    if (cmd == "AT\\C1") {
        // Cleared to "0" rather than empty, so the next "AT\C0" shows 0 per port, not "BUFFER
        // EMPTY"; the empty vector, unlike nullopt, marks the command as handled.
        r.portCharges.fill("0");
        return Lines{};
    }
    if (cmd == "AT\\L1") return LastIncoming(r, s.separator);
    if (cmd == "AT\\L0") return LastDialled(r, s.separator);
    // nullopt tells the caller the command is not one of these listings.
    return std::nullopt;
}

}  // namespace r5::sim
