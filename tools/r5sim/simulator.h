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
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/r5sim/adapter_settings.h"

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
    // Output pace in bytes per second (9600 bit/s = 960 bytes/s); 0: as fast as the pty takes
    // it. Paced input is taken at the same rate, so a command arrives when its last byte would.
    int bytesPerSecond = 0;
    std::map<std::string, CommandFault> faults;  // by command bytes, without line end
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

    // Every command received (its CP932 bytes without the line end), in order.
    std::vector<std::string> Commands() const;
    void ClearCommands();
    // Waits until at least `count` commands have arrived; false after `timeoutMs`.
    bool WaitForCommands(std::size_t count, int timeoutMs) const;
    // True while the adapter has nothing to do: no command waiting on the line or being answered,
    // no answer on its way. A stopped or hung-up simulator is idle. Tests use it to let their
    // clock skip a time-out that nothing can interrupt. Takes the bytes that the program has
    // written off the line, so call it from the program's thread, not the adapter's.
    bool Idle();
    // Bytes that crossed the line in each direction since Start.
    std::uint64_t BytesReceived() const { return bytesIn_; }
    std::uint64_t BytesSent() const { return bytesOut_; }

  private:
    void Run();
    // Reads what the line holds now, after the bytes that Idle() took off it; false when the
    // line is gone.
    bool ReadLine(std::string& bytes);
    void TakeBytes(const char* data, int count);
    void Dispatch(const std::string& cmd);
    // False when the line was dropped or the simulator is stopping.
    bool Send(const std::string& bytes);
    // Sleeps until `untilUs` on the steady clock; false when woken to stop.
    bool SleepUntil(std::int64_t untilUs);
    void CloseLine();

    std::atomic<int> master_{-1};
    int slaveHold_ = -1;        // keeps the slave side alive while no program has it open
    int wake_[2] = {-1, -1};    // written by Stop
    int handed_[2] = {-1, -1};  // written by Idle when it took bytes off the line
    std::string slavePath_;
    std::thread thread_;
    bool opened_ = false;
    bool running_ = false;
    std::string pending_;            // received bytes of the command not yet ended by CR
    std::int64_t inputFreeUs_ = 0;   // paced input: when the last byte received arrives
    std::int64_t outputFreeUs_ = 0;  // paced output: when the line is free again
    std::atomic<bool> stop_{false};
    std::atomic<bool> working_{false};  // between taking bytes off the line and being done
    std::mutex lineMutex_;              // one reader of the line at a time
    std::string takenByIdle_;           // bytes Idle() read, not yet seen by the adapter
    // The last write to the line, until the program's side shows it.
    struct Delivery {
        int waitingBefore;  // bytes waiting on the program's side before the write
        std::int64_t writtenUs;
    };
    std::optional<Delivery> delivery_;
    std::atomic<bool> hungUp_{false};
    std::atomic<std::uint64_t> bytesIn_{0};
    std::atomic<std::uint64_t> bytesOut_{0};

    mutable std::mutex mutex_;
    mutable std::condition_variable commandArrived_;
    SimConfig config_;
    AdapterSettings settings_;
    std::vector<std::string> commands_;
};

}  // namespace r5::sim
