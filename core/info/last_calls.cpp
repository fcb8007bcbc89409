/*
 * Fills LastIncoming and LastOutgoing from the "AT\L1" and "AT\L0" listings. Each reader first
 * judges the first line: "ERROR" is a failure, and a line without the heading leaves the fields
 * untouched. It then walks every line and matches fixed labels. Values are taken from column 28,
 * and a number is split from its sub-address at the adapter's separator. A "BUFFER EMP" record
 * stands for no call.
 */
#include "core/info/last_calls.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/forms/cause_table.h"

namespace r5 {
namespace {

constexpr int kValueColumn = 28;
constexpr std::string_view kEmpty = "BUFFER EMP";

struct Split {
    std::string number;
    std::optional<std::string> subAddress;  // none when the line has no separator
};

// The value from column 28, split at the first separator at or after that column.
Split SplitValue(const std::string& line, const std::string& separator) {
    // InStr gives 0 when the separator is absent. Otherwise the number runs from column 28 up to
    // the separator, and the sub-address starts one column after it: with the separator at 35, the
    // number is columns 28 to 34 and the sub-address starts at 36.
    const int at = InStr(line, separator, kValueColumn);
    if (at == 0) return {MidToEnd(line, kValueColumn), std::nullopt};
    return {Mid(line, kValueColumn, at - kValueColumn), MidToEnd(line, at + 1)};
}

bool IsEmptyRecord(const std::string& line) {
    return HasLabel(MidToEnd(line, kValueColumn), kEmpty);
}

// A number or sub-address of an incoming call: the network's own number has a name of its own.
std::string Party(const std::string& part) {
    // Every other part gets only the leading blank that the screens show.
    return part == "GLOBAL ADDRESS" ? " グローバル番号" : " " + part;
}

void ReadParty(const std::string& line, const std::string& separator, std::string& number,
               std::string& subAddress) {
    if (IsEmptyRecord(line)) {
        number = subAddress = " なし";
        return;
    }
    const Split split = SplitValue(line, separator);
    number = Party(split.number);
    // A line without a separator has no sub-address, and it shows " なし".
    subAddress = split.subAddress ? Party(*split.subAddress) : " なし";
}

// The answer is told as a failure when it is "ERROR"; without its heading it says nothing.
enum class Answer { Listing, Failed, Other };

Answer AnswerOf(const Lines& lines, std::string_view heading) {
    if (lines.empty()) return Answer::Other;
    // Only the first line decides between a failure and a missing heading. An "ERROR" further down
    // is caught by the readers' own loops.
    if (lines.front() == "ERROR") return Answer::Failed;
    return HasLabel(lines.front(), heading) ? Answer::Listing : Answer::Other;
}

}  // namespace

bool Read_LastIncoming(const Lines& lines, const std::string& separator, LastIncoming& shown) {
    const Answer answer = AnswerOf(lines, "RECEIVE INFORMATION");
    // Failed gives true, and Other gives false with `shown` left as it was.
    if (answer != Answer::Listing) return answer == Answer::Failed;
    const std::array<std::pair<std::string_view, std::string*>, 4> diagnoses = {{
        {"DIAGNOSIS DATA PORT      ", &shown.dataPort},
        {"DIAGNOSIS ANALOG A PORT  ", &shown.analogA},
        {"DIAGNOSIS ANALOG B PORT  ", &shown.analogB},
        {"DIAGNOSIS ANALOG C PORT  ", &shown.analogC},
    }};
    for (const std::string& line : lines) {
        // Fields filled before this line keep their values.
        if (line == "ERROR") return true;
        if (HasLabel(line, "RECEIVE CALLED PARTY     ")) {
            ReadParty(line, separator, shown.calledNumber, shown.calledSubAddress);
        } else if (HasLabel(line, "RECEIVE CALLING PARTY    ")) {
            ReadParty(line, separator, shown.callingNumber, shown.callingSubAddress);
        } else if (HasLabel(line, "SEND CAUSE               ")) {
            // The table is built afresh for each cause line. A code that Find_Cause does not know
            // (-1) leaves the cause as it was.
            CauseTable causes;
            Init_CauseTable(causes);
            const int found = Find_Cause(causes, Mid(line, kValueColumn, 4));
            if (found >= 0) shown.cause = causes[found];
        }
        // The diagnosis labels are tried on every line, whichever party branch ran above.
        for (const auto& [label, text] : diagnoses) {
            if (!HasLabel(line, label)) continue;
            *text = IsEmptyRecord(line) ? " なし" : " " + MidToEnd(line, kValueColumn);
        }
    }
    return false;
}

bool Read_LastOutgoing(const Lines& lines, const std::string& separator, AdapterPort port,
                       LastOutgoing& shown) {
    // By AdapterPort.
    constexpr std::array<std::string_view, 4> kPortLabels = {"ANALOG A PORT  ", "ANALOG B PORT  ",
                                                             "ANALOG C PORT  ", "DATA PORT      "};
    const Answer answer = AnswerOf(lines, "LAST DIAL INFORMATION");
    if (answer != Answer::Listing) return answer == Answer::Failed;
    for (const std::string& line : lines) {
        if (line == "ERROR") return true;
        // PortIndex follows the order A, B, C, Data, which is the order of kPortLabels.
        if (!HasLabel(line, kPortLabels[PortIndex(port)])) continue;
        if (IsEmptyRecord(line)) {
            shown.number = shown.subAddress = " 発信なし";
            continue;
        }
        const Split split = SplitValue(line, separator);
        shown.number = " " + split.number;
        // Without a separator only the number changes, and the sub-address keeps what it held
        // before.
        if (split.subAddress) shown.subAddress = " " + *split.subAddress;
    }
    return false;
}

}  // namespace r5
