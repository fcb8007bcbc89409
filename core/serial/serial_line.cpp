/*
 * Holds the one open COM port and turns driver error codes into messages for the user. Open_Port
 * opens the port with the variant's queue sizes and sets 9600,N,8,1. Set_CommParams later changes
 * the line from short texts such as "9600" or "X". Both store the resulting speed in Line_Baud,
 * which LineIO uses for its time limits. Every failure goes through Report. For OpenComm and
 * SetCommState, Report picks a message and may set the caller's retry flag from the button
 * pressed; for any other function it shows only a diagnostic line, and only while the diagnostic
 * switch is on.
 */
#include "core/serial/serial_line.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/toolkit.h"

namespace r5 {
namespace {

constexpr char kUnusableText[] =
    "指定されたＣＯＭポートは使用できません。\n"
    "他のポートを選択してください。";
constexpr char kMemoryText[] =
    "メモリーが不足しています。\n"
    "他のプログラムを終了させてください。";
constexpr char kMalfunctionText[] =
    "プログラムの動作が不正です。\n"
    "プログラムを終了してください。";

// How a driver error of the open or of a line setting is told to the user.
enum class RetryRule { Unchanged, OkMeansRetry, YesMeansRetry };
// A null text means the variant's PortInUseText. onlyWithDiagnostics shows the message only while
// the switch is on, and silent never shows it.
struct ErrorMessage {
    const char* text;  // nullptr: the variant's port-in-use question
    int style;
    RetryRule retry;
    bool onlyWithDiagnostics;
    bool silent;
};

// Unknown codes get the malfunction text with no retry. IE_OPEN asks Yes/No with No as the
// default. IE_BAUDRATE is silent, and IE_DEFAULT is shown only with diagnostics.
ErrorMessage MessageFor(int code) {
    switch (code) {
        case IE_BADID:
        case IE_NOPEN:
        case IE_HARDWARE:
            return {kUnusableText, MB_ICONEXCLAMATION, RetryRule::OkMeansRetry, false, false};
        case IE_OPEN:
            return {nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, RetryRule::YesMeansRetry,
                    false, false};
        case IE_MEMORY:
            return {kMemoryText, MB_ICONEXCLAMATION, RetryRule::Unchanged, false, false};
        case IE_DEFAULT:
            return {kMalfunctionText, MB_ICONEXCLAMATION, RetryRule::Unchanged, true, false};
        case IE_BAUDRATE:
            return {nullptr, 0, RetryRule::Unchanged, false, true};
        default:
            return {kMalfunctionText, MB_ICONEXCLAMATION, RetryRule::Unchanged, false, false};
    }
}

std::string DiagnosticLine(const std::string& api, int code) {
    char hex[8];
    // The low 16 bits are shown in hex, so code -2 reads "(-2:FFFE)". Four digits and the
    // terminator fit in the 8 bytes.
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(static_cast<std::uint16_t>(code)));
    return "WINAPI関数(" + api + ")でエラーが発生しました。(" + std::to_string(code) + ":" + hex +
           ")";
}

struct BaudText {
    const char* text;
    std::uint32_t baud;
};
// A baud text must match exactly; an unknown one leaves the current speed in place.
constexpr BaudText kBauds[] = {
    {"1200", 1200},   {"2400", 2400},   {"4800", 4800},   {"9600", 9600},     {"14400", 14400},
    {"19200", 19200}, {"38400", 38400}, {"56000", 56000}, {"128000", 128000},
};

struct FlowText {
    const char* text;
    bool ctsOut, xonOut, xonIn, rts;
};
// The rows give, in order, CTS output flow, XON/XOFF output, XON/XOFF input and RTS flow. "R" is
// "C" with RTS flow added.
constexpr FlowText kFlows[] = {
    {"N", false, false, false, false},
    {"X", false, true, true, false},
    {"C", true, false, false, false},
    {"R", true, false, false, true},
};
// XON/XOFF limits of the 4100-byte read buffer.
constexpr std::uint16_t kXoffLim = 4100 / 10;
// Gives XoffLim 410 and XonLim 3690.
constexpr std::uint16_t kXonLim = kXoffLim * 9;

// A linear search that returns the first row whose text equals `text`, or nullptr when there is
// none.
template <typename Row, std::size_t N>
const Row* Find(const Row (&rows)[N], const std::string& text) {
    auto it = std::find_if(std::begin(rows), std::end(rows),
                           [&](const Row& r) { return text == r.text; });
    return it == std::end(rows) ? nullptr : it;
}

// Each field changes only when its text is recognised; the others keep the value read from the
// driver. For example, parity "E" sets code 2 and "O" sets code 1, while "M" changes nothing.
void ApplyTexts(LineState& st, const std::string& baud, const std::string& parity,
                const std::string& data, const std::string& stop, const std::string& flow) {
    if (const BaudText* b = Find(kBauds, baud)) st.BaudRate = b->baud;
    if (parity == "N") {
        st.Parity = 0;
        st.fParity = false;
    } else if (parity == "E" || parity == "O") {
        st.Parity = parity == "E" ? 2 : 1;
        st.fParity = true;
    }
    if (data == "8" || data == "7") st.ByteSize = static_cast<std::uint8_t>(data[0] - '0');
    if (stop == "1" || stop == "2") st.StopBits = stop == "1" ? 0 : 2;
    if (const FlowText* f = Find(kFlows, flow)) {
        st.fOutxCtsFlow = f->ctsOut;
        st.fOutX = f->xonOut;
        st.fInX = f->xonIn;
        st.fRtsflow = f->rts;
        // Only "X" sets the XON/XOFF limits; the other flows keep the limits that were there
        // before.
        if (flow == "X") {
            st.XoffLim = kXoffLim;
            st.XonLim = kXonLim;
        }
    }
}

}  // namespace

SerialVariant SettingsToolSerialVariant() {
    return {4096, 256, "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ",
            "指定されたＣＯＭポートは他のプログラムで使用されています。\n"
            "異なるＣＯＭポートに変更する場合には「はい」を選択して\n"
            "ください。\n"
            "ＴＥＬＶＯＸＡＲ－５ カルノセットソフトを終了する場合は「いいえ」を\n"
            "選択してください。"};
}

SerialLine::SerialLine(Toolkit& toolkit, DiagnosticSwitch diagnostics, SerialVariant variant)
    : toolkit_(toolkit), diagnostics_(std::move(diagnostics)), variant_(std::move(variant)) {}

// `retry` is changed only by the message for a failure. Port_Name is left to Use_Port.
bool SerialLine::Open_Port(const std::string& port, bool& retry) {
    int code = SerialPort::OpenComm(port, variant_.RxQueue, variant_.TxQueue, Comm_Id);
    if (code < 0) {
        Comm_ErrMsg("OpenComm", code, retry);
        return false;
    }
    LineState st;
    code = BuildCommDCB(port + ":9600,N,8,1", st);
    if (code < 0) {
        Comm_ErrMsg("BuildCommDCB", code, retry);
        // Closing here leaves Comm_Id empty whenever false is returned after the open succeeded.
        Close_Port();
        return false;
    }
    code = Comm_Id->SetCommState(st);
    if (code < 0) {
        // The first setting is reported by Report_FirstSetting, so silent or diagnostic-only codes
        // still reach the user.
        Report_FirstSetting(code, retry);
        Close_Port();
        return false;
    }
    Line_Baud = st.BaudRate;
    return true;
}

bool SerialLine::Use_Port(const std::string& port, bool& retry) {
    // A matching name returns true without opening or checking anything.
    if (port == Port_Name) return true;
    Close_IfOpen();
    if (!Open_Port(port, retry)) return false;
    // The name is recorded only after a full open, so a failed open leaves Port_Name empty.
    Port_Name = port;
    return true;
}

// DTR and RTS are dropped before the close. Comm_Id is emptied even when CloseComm fails, and the
// result is false for a failed close or when no port is open.
bool SerialLine::Close_Port() {
    if (!Comm_Id) return false;
    Comm_Id->EscapeCommFunction(CLRDTR);
    Comm_Id->EscapeCommFunction(CLRRTS);
    bool closed = Comm_Id->CloseComm() >= 0;
    Comm_Id.reset();
    return closed;
}

void SerialLine::Close_IfOpen() {
    if (Port_Name.empty()) return;
    Close_Port();
    Port_Name.clear();
}

bool SerialLine::Set_CommParams(const std::string& baud, const std::string& parity,
                                const std::string& data, const std::string& stop,
                                const std::string& flow) {
    // The user's answer is not handed back to the caller, since the caller receives only true or
    // false.
    bool ownRetry = false;
    LineState st;
    // With no port open, this reports IE_NOPEN as a GetCommState failure, which shows only a
    // diagnostic line.
    int code = Comm_Id ? Comm_Id->GetCommState(st) : IE_NOPEN;
    if (code < 0) {
        Comm_ErrMsg("GetCommState", code, ownRetry);
        return false;
    }
    ApplyTexts(st, baud, parity, data, stop, flow);
    code = Comm_Id->SetCommState(st);
    if (code < 0) {
        // Unlike at the open, a failed speed change goes through MessageFor as it is, so
        // IE_BAUDRATE stays silent and IE_DEFAULT needs diagnostics.
        Comm_ErrMsg("SetCommState", code, ownRetry);
        return false;
    }
    Line_Baud = st.BaudRate;
    return true;
}

bool SerialLine::Clear_RecvBuf() {
    if (Comm_Id) {
        CommStatus stat;
        Comm_Id->GetCommError(stat);
        // Bytes that were queued in the driver and are about to be discarded still count as taken.
        Bytes_Taken += stat.cbInQue;
        Comm_Id->FlushComm(1);
    }
    Recv_Buf.clear();
    return true;
}

void SerialLine::Wait_Time(int ms) {
    Clock& clock = toolkit_.Time();
    clock.Sleep_Until(clock.Now_Ms() + ms);
}

void SerialLine::Comm_ErrMsg(const std::string& api, int code, bool& retry) {
    Report(api, code, code, retry);
}

void SerialLine::Report_FirstSetting(int code, bool& retry) {
    // The first line setting cannot be the user's fault: it is told as an unusable port rather
    // than as the silent or diagnostic-only codes of a later speed change, while the diagnostic
    // line keeps the driver's own code.
    const bool unusable = code == IE_DEFAULT || code == IE_BAUDRATE;
    // For example, IE_BAUDRATE at the open shows the unusable-port message, with OK meaning retry,
    // while its diagnostic line still names IE_BAUDRATE's code.
    Report("SetCommState", unusable ? IE_HARDWARE : code, code, retry);
}

void SerialLine::Report(const std::string& api, int code, int driverCode, bool& retry) {
    const bool diagnostics = diagnostics_();
    // Any other function shows at most the diagnostic line and leaves `retry` untouched.
    if (api != "OpenComm" && api != "SetCommState") {
        if (diagnostics) {
            toolkit_.MsgBox(DiagnosticLine(api, driverCode), MB_ICONEXCLAMATION, variant_.Title);
        }
        return;
    }
    const ErrorMessage msg = MessageFor(code);
    // A message that is not shown leaves `retry` as it was.
    if (msg.silent || (msg.onlyWithDiagnostics && !diagnostics)) return;
    std::string text = msg.text ? msg.text : variant_.PortInUseText;
    if (diagnostics) text += "\n\n" + DiagnosticLine(api, driverCode);
    int answer = toolkit_.MsgBox(text, msg.style, variant_.Title);
    // With RetryRule::Unchanged, `retry` keeps whatever the caller passed in.
    if (msg.retry == RetryRule::OkMeansRetry) retry = answer == IDOK;
    if (msg.retry == RetryRule::YesMeansRetry) retry = answer == IDYES;
}

}  // namespace r5
