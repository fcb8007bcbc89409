/*
 * Sends "AT*P?" and reads from its answer lines how many Ronda numbers the adapter holds. The
 * count goes into the old or the new field of UpdaterCore.
 */
#include "core/updater/port_numbers.h"

#include "core/updater/updater_core.h"

namespace r5 {
namespace {

constexpr int kQueryTimeoutSec = 10;

}  // namespace

bool Count_RondaNumbers(const Lines& lines, std::optional<int>& count) {
    if (lines.empty()) return false;
    if (Left(lines[0], 10) == "NUMBERS DI") {
        bool numbers = false;
        for (const std::string& line : lines) {
            // Once the "PORT NUMBE" heading is seen, it and every later line are examined; the
            // lines before it are skipped.
            numbers = numbers || Left(line, 10) == "PORT NUMBE";
            if (!numbers) continue;
            if (line == "ERROR") return true;
            const std::string tag = Left(line, 2);
            if (tag == "2=") count = 2;
            if (tag == "3=") count = 3;
        }
    } else if (lines[0] == "ERROR") {
        count = 0;  // no number distinction: no Ronda numbers
    }
    return false;
}

bool Read_PortNumbers(UpdaterCore& u) {
    RespBuf& resp = u.Resp_Buf();
    const int n = u.Send_Cmd("AT*P?", kQueryTimeoutSec, resp, 20);
    if (Exchange::Failed(n, resp)) return true;
    std::optional<int> count;
    // Only the n lines of the answer are passed on, not the whole buffer.
    const bool failed = Count_RondaNumbers(Lines(resp.begin(), resp.begin() + n), count);
    // A count told before an error line is kept, as the listing told it.
    if (count) (u.VerDisp_Flag ? u.Ronda_CountNew : u.Ronda_CountOld) = *count;
    return failed;
}

}  // namespace r5
