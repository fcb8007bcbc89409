/*
 * Runs a program download. Download_Program opens and checks the image, then builds the protocol
 * machine and the serial-line wrapper. Run_Download hands each answer to the machine and writes
 * whatever bytes it returns. The send lambda stores the time-out and deadline of the last write,
 * and the next wait is given these. Result -2 copies the machine's failure code out.
 */
#include "core/updater/download.h"

#include "core/updater/download_line.h"
#include "core/updater/download_machine.h"
#include "core/updater/program_image.h"
#include "core/updater/updater_core.h"

namespace r5 {

int Run_Download(DownloadMachine& machine, DownloadPort& port, DownloadView& view) {
    int timeoutSec = 0;
    std::int64_t deadlineMs = 0;
    auto send = [&](const Outgoing& out) {
        if (!out.remaining.empty()) view.Show_Remaining(out.remaining);
        // A message that could not be written counts as sent: its missing answer decides.
        const bool written = port.Send_Data(out.bytes, out.timeoutSec);
        if (written && !out.percent.empty()) view.Show_Percent(out.percent);
        timeoutSec = out.timeoutSec;
        // For example, a 30-second time-out written at 1000 ms gives a deadline of 31000 ms.
        deadlineMs = port.Now_Ms() + timeoutSec * 1000LL;
    };
    send(machine.Begin());
    while (machine.Running()) {
        const std::string answer =
            port.Wait_DLResponse(machine.Packet_Buf(), timeoutSec, deadlineMs);
        const Outgoing out = machine.OnAnswer(answer, port.Now_Ms());
        // When no bytes come back, nothing is written, so the next wait keeps the old deadline and
        // time-out.
        if (!out.bytes.empty()) send(out);
    }
    return machine.Result();
}

int Download_Program(UpdaterCore& u, std::string& code, DownloadView& view) {
    ProgramImage image;
    if (!image.Open(u.Image_Path, u.Image_Model)) return -3;
    DownloadMachine machine(image, u.Image_Model == kUsbImageModel);
    DownloadLine line(u.serial, u.exchange);
    const int result = Run_Download(machine, line, view);
    if (result == -2) code = machine.Code();
    return result;
}

}  // namespace r5
