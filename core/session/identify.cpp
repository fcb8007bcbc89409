/*
 * Runs the two identification exchanges that follow a connection, each through R5Core's Send_Cmd
 * and its shared response buffer. Check_ResultCode sets m_ResultCode from the final line left
 * unread. Get_FWVersion splits the "ATI3" answer into FW_Major and FW_Minor and sets
 * connection.TA_Mode from them. Both return true for failure.
 */
#include "core/session/identify.h"

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"

namespace r5 {

bool Check_ResultCode(R5Core& core) {
    RespBuf& resp = core.Resp_Buf();
    // Nothing is sent: the answer is the "OK" that "ATI10" left behind, or nothing.
    const int n = core.Send_Cmd("", 1, resp, 0);
    // A refused exchange returns false, not failure, and leaves m_ResultCode unchanged.
    if (n == Exchange::kRefused) return false;
    if (resp[0] == "OK") {
        core.m_ResultCode = "Y";
    } else if (resp[0].empty()) {
        core.m_ResultCode = "N";
        const int m = core.Send_Cmd("ATQ0", 1, resp, 20);
        if (!Exchange::LastIsOK(m, resp)) {
            core.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
            return true;
        }
    }
    return false;
}

bool CheckVerNum(const std::string& text) {
    return text.find_first_not_of("0123456789") != std::string::npos;
}

bool Get_FWVersion(R5Core& core) {
    RespBuf& resp = core.Resp_Buf();
    const int n = core.Send_Cmd("ATI3", 1, resp, 20);
    if (Exchange::Failed(n, resp) || resp[0] == "ERROR") return true;
    const std::string& line = resp[0];
    const auto dot = line.find('.');
    // A dot at position 0 leaves no major version, so it fails.
    if (dot == std::string::npos || dot == 0) return true;
    core.FW_Major = line.substr(0, dot);
    core.FW_Minor = line.substr(dot + 1);
    if (CheckVerNum(core.FW_Major)) return true;
    // Any other major version sets mode -1 without looking at the minor.
    if (core.FW_Major != "2") {
        core.connection.TA_Mode = -1;
        return false;
    }
    const std::string& minor = core.FW_Minor;
    // A minor that is not made only of digits is not a failure; TA_Mode is left as it was.
    if (CheckVerNum(minor)) return false;
    // By value: "3" and "03" are both below 21; long digit strings are not.
    const auto first = minor.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "" : minor.substr(first);
    // For example, "2.5" gives "5", so mode 0. "2.000" gives "", so mode 0. "2.21" and "2.123"
    // leave TA_Mode unchanged.
    if (digits.size() <= 2 && (digits.empty() || std::stoi(digits) < 21)) {
        core.connection.TA_Mode = 0;
    }
    return false;
}

}  // namespace r5
