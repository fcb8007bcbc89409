// The adapter simulator: a pseudo-terminal whose slave side the programs open as their COM port,
// and an adapter behind its master side that answers the commands from its configuration and its
// settings. Runs in a background thread; every call here is thread-safe.
//
//   r5::sim::Simulator sim;
//   sim.Configure([](r5::sim::SimConfig& c) { c.echo = true; });
//   sim.Start();
//   setenv("R5_COM1", sim.SlavePath().c_str(), 1);
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/r5sim/adapter_settings.h"
#include "tools/r5sim/download.h"

namespace r5::sim {

// What the adapter does to one command in place of its usual answer.
struct CommandFault {
    bool error = false;              // answer "ERROR" ("4" in numeric mode)
    bool silent = false;             // answer nothing at all, not even the echo
    int delayMs = 0;                 // wait this long before answering
    std::vector<std::string> lines;  // when not empty: these lines, no result line added
    int hangUpAfterLines = -1;       // >= 0: drop the line after this many answer lines
    int times = -1;                  // how many more times the fault applies; -1: always
};

struct SimConfig {
    bool echo = false;     // send each command back, ended by CR, before the answer
    bool numeric = false;  // result lines "0" and "4" in place of "OK" and "ERROR"
    bool quiet = false;    // no result lines ("ATQ1" turns it on, "ATQ0" off)
    // Answer to "AT@CMD0": "OK", "VAL" or "ACKNOWLEDGED"; sent as it stands in every result mode.
    std::string cmdMode = "OK";
    std::string padLine;           // when not empty: a PAD line sent before the "ACKNOWLEDGED"
    std::string model = "R-5";     // "ATI10"
    std::string version = "3.00";  // "ATI3"
    std::string maker = "TELVOXAR-5 PWJ";  // "ATI4"
    std::string ident = "960";             // "ATI0"
    // An older adapter program without three-party calling and transfer while talking: it
    // refuses "AT$D6=" with "ERROR".
    bool oldProgram = false;
    // The functions of the adapter program, told apart as the updater's model types do: 0 with
    // bandwidth on demand, 1 with neither, 2 with D-channel packets; -1 with both. The commands
    // of a function the program lacks are refused with "ERROR".
    int programType = -1;
    // False: the program has no number-distinction service; "AT*P?" and every Ronda command are
    // refused with "ERROR".
    bool numberService = true;
    // Only the loader runs: "ATI4" tells "Brixola KDW", "ATI3" "Loader Ver.". A download's
    // restart ends it.
    bool loader = false;
    // Output pace in bytes per second (9600 bit/s = 960 bytes/s); 0: as fast as the pty takes
    // it. Paced input is taken at the same rate, so a command arrives when its last byte would.
    int bytesPerSecond = 0;
    // Pace both ways at the speed the program set on the line, in place of bytesPerSecond.
    bool paceLineSpeed = false;
    // The line speeds (bit/s) the adapter runs at; bytes sent at any other speed are noise to it
    // and get no answer. Empty: every speed.
    std::vector<unsigned> answerSpeeds;
    std::map<std::string, CommandFault> faults;  // by command bytes, without line end
    DownloadConfig download;
};

// Bytes per second on an asynchronous line of 10 bits per character.
constexpr int BytesPerSecondAt(int baud) {
    return baud / 10;
}

class Simulator {
  public:
    // Opens the pseudo-terminal; Ok() tells whether that worked.
    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    bool Ok() const { return opened_; }
    // The device the programs open, e.g. "/dev/pts/7".
    const std::string& SlavePath() const { return slavePath_; }

    void Configure(const std::function<void(SimConfig&)>& change);
    SimConfig Config() const;
    void WithSettings(const std::function<void(AdapterSettings&)>& use);

    // Starts answering in the background. False when the pty could not be opened.
    bool Start();
    // Stops answering; the pty stays open until HangUp or destruction.
    void Stop();
    // Drops the line: closes the master, so the program sees a hang-up.
    void HangUp();

    // Every command received (its CP932 bytes without the line end), in order; in download mode
    // also the download messages as LogToken gives them ("<STX 7 4086>", "<ENQ>", ...).
    std::vector<std::string> Commands() const;
    void ClearCommands();
    // Waits until at least `count` commands have arrived; false after `timeoutMs`.
    bool WaitForCommands(std::size_t count, int timeoutMs) const;
    // Holds the answer to the next command or download message that Commands() logs as
    // `logged`: its echo and its first `afterLines` lines (or sends) go out, the rest waits for
    // Release(). A test can thus be sure that the program waits for that answer, however the
    // threads are scheduled. While an answer is held the simulator is not Idle.
    void HoldAnswer(const std::string& logged, int afterLines = 0);
    // True from the moment an answer is held until Release().
    bool Holding() const;
    // Lets the held answer go on.
    void Release();
    // True while nothing is under way between the program and the adapter: everything the
    // program has written (`programWrote` bytes) has been taken in and answered, and everything
    // sent has reached the program (`programHas` bytes read or waiting to be read). A pty moves
    // bytes asynchronously, so a byte can be on neither side for a while; counting both ends sees
    // it. A stopped or hung-up simulator is idle. Tests use it to let their clock skip a time-out
    // that nothing can interrupt.
    bool Idle(std::uint64_t programWrote, std::uint64_t programHas) const;
    // Bytes that crossed the line in each direction since Start.
    std::uint64_t BytesReceived() const { return bytesIn_; }
    std::uint64_t BytesSent() const { return bytesOut_; }
    // The program image of the last download as far as it was stored, and its USB header data.
    std::string ReceivedImage() const;
    std::string ReceivedHeader() const;

  private:
    void Run();
    void TakeBytes(const char* data, int count);
    void Dispatch(const std::string& cmd);
    void DispatchDownload(const DownloadMessage& msg);
    // The end of a download was taken: the new program, deaf for a while.
    void Restart(const DownloadConfig& download);
    // Bytes per second both ways at the line's present speed; 0: unpaced.
    int Rate() const;
    // False when the line was dropped or the simulator is stopping.
    bool Send(const std::string& bytes);
    // Sleeps until `untilUs` on the steady clock; false when woken to stop.
    bool SleepUntil(std::int64_t untilUs);
    // Where the answer to `logged` stops until released: after this many of its pieces; -1 it
    // is not held. Called with the mutex held.
    int TakeHold(const std::string& logged);
    // Sends `pieces` in order, waiting for Release() before piece `holdAt` (past the last one:
    // after it; -1: never). False when the line was dropped or the simulator is stopping.
    bool SendHeld(const std::vector<std::string>& pieces, int holdAt);
    void CloseLine();

    std::atomic<int> master_{-1};
    int slaveHold_ = -1;  // keeps the slave side alive while no program has it open
    int wake_[2] = {-1, -1};
    std::string slavePath_;
    std::thread thread_;
    bool opened_ = false;
    bool running_ = false;
    std::string pending_;        // received bytes of the command not yet ended by CR
    bool downloadMode_ = false;  // after "AT@FWDL": frames, until the end is acknowledged
    FrameReader frames_;
    std::int64_t deafUntilUs_ = 0;   // restarting after a download
    std::int64_t inputFreeUs_ = 0;   // paced input: when the last byte received arrives
    std::int64_t outputFreeUs_ = 0;  // paced output: when the line is free again
    std::atomic<bool> stop_{false};
    std::atomic<bool> working_{false};  // between taking bytes off the line and being done
    std::atomic<bool> hungUp_{false};
    std::atomic<std::uint64_t> bytesIn_{0};
    std::atomic<std::uint64_t> bytesOut_{0};

    mutable std::mutex mutex_;
    mutable std::condition_variable commandArrived_;
    SimConfig config_;
    AdapterSettings settings_;
    DownloadSession download_;
    std::vector<std::string> commands_;
    std::map<std::string, int> holds_;  // by logged command: lines let through before the hold
    bool holding_ = false;
    std::condition_variable released_;
};

}  // namespace r5::sim
