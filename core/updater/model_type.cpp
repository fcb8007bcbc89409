/*
 * Asks the adapter for its program version with "ATI3", keeps the major and minor parts in
 * UpdaterCore, and maps them to a model type. Get_ModelType reads the parts Read_FWVersion leaves,
 * so it runs after it.
 */
#include "core/updater/model_type.h"

#include <algorithm>

#include "core/model/listing_text.h"
#include "core/session/identify.h"
#include "core/updater/download_line.h"
#include "core/updater/full_width.h"
#include "core/updater/updater_core.h"

namespace r5 {
namespace {

constexpr int kVersionTimeoutSec = 5;
constexpr int kVersionChars = 10;
constexpr char kLoaderText[] = "Loader Ver.";

int CharCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a character of several bytes counts
        // once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

bool Read_FWVersion(UpdaterCore& u, std::string& ver) {
    // Cleared first, so a loader answer or a version without a usable "." leaves both empty, which
    // Get_ModelType maps to type 0.
    u.FW_Major.clear();
    u.FW_Minor.clear();
    Clear_CommError(u.serial);
    RespBuf& resp = u.Resp_Buf();
    const int n = u.Send_Cmd("ATI3", kVersionTimeoutSec, resp, 0);
    if (Exchange::Failed(n, resp) || resp[0] == "ERROR") return false;
    const std::string first = resp[0];
    u.Take_FinalLine();
    if (first.find(kLoaderText) != std::string::npos) return true;
    ver = Left(first, kVersionChars);
    const int dot = InStr(ver, ".", 1);
    // The position is counted from 1: in "2.21" the dot is at 2, so the major part is "2" and the
    // minor part starts at character 3, "21".
    if (dot >= 2) {
        u.FW_Major = Left(ver, dot - 1);
        u.FW_Minor = MidToEnd(ver, dot + 1);
    }
    if (u.VerDisp_Flag) u.VerDisp_Label = Version_Label(ver);
    return true;
}

int Get_ModelType(const std::string& FW_Major, const std::string& FW_Minor) {
    if (FW_Major != "2") return 0;
    if (!CheckVerNum(FW_Minor)) {
        // By value, without overflow: "021" is 21, and any value of three digits or more is
        // past 2.21.
        const auto first = FW_Minor.find_first_not_of('0');
        const std::string digits = first == std::string::npos ? "" : FW_Minor.substr(first);
        // Example: "0021" strips to "21", not below "21", so type 2; "9" is one digit, so type 1.
        const bool below21 = digits.size() < 2 || (digits.size() == 2 && digits < "21");
        return below21 ? 1 : 2;
    }
    const char lead = FW_Minor[0];
    if (lead >= '2' && lead <= '9') return 2;
    return 1;
}

std::string Version_Label(const std::string& ver) {
    const int chars = CharCount(ver);
    if (chars < 4) return To_FullWidth(ver);
    // Example: "2.21" counts four characters, so the first is "2" and the rest from character 3 is
    // "21".
    return To_FullWidth(Left(ver, 1)) + "．" + To_FullWidth(MidToEnd(ver, chars - 1));
}

}  // namespace r5
