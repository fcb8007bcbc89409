/*
 * Reads the adapter's settings by sending the queries of kQueries in table order through an AskFn
 * and handing each answer to its parser. An answer whose first line is not the query's header gets
 * that query's mismatch handling instead, and the read goes on. A failed exchange, or a parser
 * that meets an "ERROR" line, stops the whole read. AskThrough builds the AskFn over an Exchange.
 */
#include "core/model/listing_reader.h"

#include <array>
#include <string_view>

#include "core/model/listing_parsers.h"
#include "core/model/option_listings.h"
#include "core/serial/exchange.h"

namespace r5 {
namespace {

constexpr int kListingTimeoutSec = 10;

// What a query does when the first answer line is not its listing's header.
enum class OnMismatch {
    Skip,
    DefaultSeparator,  // the adapter has no separator listing: "/"
    NoNumberService,   // "ERROR": no number distinction, no Ronda numbers
    NoBOD,             // "ERROR": the program has no bandwidth on demand
};

using Parser = bool (*)(const Lines&, SettingsModel&);

struct Query {
    std::string_view cmd;
    std::string_view header;  // empty: every answer is parsed
    OnMismatch mismatch;
    Parser parse;
};

// Order matters: "AT/S0" comes first because the own-address, forwarding and abbreviated-dial
// parsers split on Subaddr_Separator. An empty header begins every line, so the answer to "AT\S0"
// is always parsed.
const std::array<Query, 16> kQueries{{
    {"AT/S0", "SEPARATOR ", OnMismatch::DefaultSeparator, Parse_Separator},
    {"AT*H", "ADDRESS, E", OnMismatch::Skip, Parse_CommonAddr},
    {"AT*P?", "NUMBERS DI", OnMismatch::NoNumberService, Parse_NumDistinct},
    {"AT$A0", "ANALOG A P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_AnalogPortOptions(l, m, 'A'); }},
    {"AT#HA", "ANALOG A P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'A'); }},
    {"AT$B0", "ANALOG B P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_AnalogPortOptions(l, m, 'B'); }},
    {"AT#HB", "ANALOG B P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'B'); }},
    {"AT$C0", "ANALOG C P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_AnalogPortOptions(l, m, 'C'); }},
    {"AT#HC", "ANALOG C P", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'C'); }},
    {"AT$D0", "ANALOG A/B", OnMismatch::Skip, Parse_AnalogCommonOptions},
    {"AT$H", "CALL TRANSFER INFORM", OnMismatch::Skip, Parse_Transfer},
    {"AT$N0", "DATA PORT ", OnMismatch::Skip, Parse_DataPortOptions},
    {"AT#H", "DATA PORT ", OnMismatch::Skip,
     [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'D'); }},
    {"AT&H", "STORE DIAL", OnMismatch::Skip, Parse_ShortDial},
    {"AT$M0", "MULTI LINK", OnMismatch::NoBOD, Parse_BODOptions},
    {"AT\\S0", "", OnMismatch::Skip, Parse_SignalModes},
}};

// Only a single empty line counts as failure; the caller tests for no lines at all before this.
bool Failed(const Lines& lines) {
    return lines.size() == 1 && lines[0].empty();
}

void OnHeaderMismatch(OnMismatch mismatch, const std::string& first, SettingsModel& m) {
    switch (mismatch) {
        case OnMismatch::DefaultSeparator:
            m.Subaddr_Separator = "/";
            break;
        case OnMismatch::NoNumberService:
            // Only an "ERROR" answer clears the mode and the count; any other first line leaves
            // the model as it was.
            if (first == "ERROR") {
                m.NumDistinct_Mode = 0;
                m.Ronda_Count = 0;
            }
            break;
        case OnMismatch::NoBOD:
            if (first == "ERROR") m.BOD_NotAvail = 1;
            break;
        case OnMismatch::Skip:
            break;
    }
}

}  // namespace

AskFn AskThrough(Exchange& exchange) {
    // The function keeps a reference to the exchange, which must outlive it. The first n answer
    // lines are copied out of Resp_Buf.
    return [&exchange](const std::string& cmd, int timeoutSec) {
        int n = exchange.Send_Cmd(cmd, timeoutSec, exchange.Resp_Buf, 20);
        return Lines(exchange.Resp_Buf.begin(), exchange.Resp_Buf.begin() + n);
    };
}

bool Read_TASettings(Exchange& exchange, SettingsModel& model, const std::string& FW_Major) {
    return Read_TASettingsWith(AskThrough(exchange), model, FW_Major);
}

bool Read_TASettingsWith(const AskFn& ask, SettingsModel& m, const std::string& FW_Major) {
    for (const Query& q : kQueries) {
        // Version 2 programs have no bandwidth on demand.
        if (q.cmd == "AT$M0" && FW_Major == "2") continue;
        Lines lines = ask(std::string(q.cmd), kListingTimeoutSec);
        // The empty test comes first so that lines[0] below exists. On failure the remaining
        // queries are not sent.
        if (lines.empty() || Failed(lines)) return true;
        // For example, "ERROR" in answer to "AT*P?" misses "NUMBERS DI": the number service is
        // zeroed, and the next query follows.
        if (!HasLabel(lines[0], q.header)) {
            OnHeaderMismatch(q.mismatch, lines[0], m);
            continue;
        }
        if (q.parse(lines, m)) return true;
    }
    return false;
}

}  // namespace r5
