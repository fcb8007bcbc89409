#include "tools/r5sim/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>

#include "tools/r5sim/adapter.h"
#include "tools/r5sim/line_speed.h"

namespace r5::sim {
namespace {

std::int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

void CloseFd(std::atomic<int>& fd) {
    const int old = fd.exchange(-1);
    if (old >= 0) ::close(old);
}

}  // namespace

Simulator::Simulator() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0) return;
    char name[128];
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
        ::ptsname_r(master_, name, sizeof name) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        CloseFd(master_);
        return;
    }
    slavePath_ = name;
    // Without an open slave the master reports a hang-up continuously; holding one open keeps
    // the line up between the programs' opens. Its terminal settings are left alone: raw mode
    // is the program's job.
    slaveHold_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    opened_ = slaveHold_ >= 0;
}

Simulator::~Simulator() {
    Stop();
    CloseLine();
    CloseFd(wake_[0]);
    CloseFd(wake_[1]);
}

void Simulator::Configure(const std::function<void(SimConfig&)>& change) {
    std::lock_guard lock(mutex_);
    change(config_);
}

SimConfig Simulator::Config() const {
    std::lock_guard lock(mutex_);
    return config_;
}

void Simulator::WithSettings(const std::function<void(AdapterSettings&)>& use) {
    std::lock_guard lock(mutex_);
    use(settings_);
}

bool Simulator::Start() {
    if (!opened_ || hungUp_) return false;
    if (running_) return true;
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void Simulator::Stop() {
    if (!running_) return;
    stop_ = true;
    {
        // Taken so that a hold cannot miss the wake-up between its look at stop_ and its wait.
        std::lock_guard lock(mutex_);
    }
    released_.notify_all();
    char c = 's';
    (void)!::write(wake_[1], &c, 1);
    thread_.join();
    running_ = false;
}

void Simulator::HangUp() {
    Stop();
    CloseLine();
}

void Simulator::CloseLine() {
    if (master_ < 0) return;
    CloseFd(master_);
    CloseFd(slaveHold_);
    hungUp_ = true;
}

bool Simulator::Idle(std::uint64_t programWrote, std::uint64_t programHas) const {
    if (!running_ || hungUp_) return true;
    // In this order: bytes counted as taken in were taken by a thread that was working from
    // before its read until it had answered them.
    const std::uint64_t taken = bytesIn_;
    int waiting = 0;
    const int fd = master_;
    if (fd >= 0 && ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0) return false;
    if (taken < programWrote) return false;  // still on its way here
    if (working_) return false;
    return bytesOut_ <= programHas;  // else still on its way there
}

std::vector<std::string> Simulator::Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

void Simulator::ClearCommands() {
    std::lock_guard lock(mutex_);
    commands_.clear();
}

bool Simulator::WaitForCommands(std::size_t count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return commandArrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return commands_.size() >= count; });
}

void Simulator::HoldAnswer(const std::string& logged, int afterLines) {
    std::lock_guard lock(mutex_);
    holds_[logged] = std::max(0, afterLines);
}

bool Simulator::Holding() const {
    std::lock_guard lock(mutex_);
    return holding_;
}

void Simulator::Release() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

int Simulator::TakeHold(const std::string& logged) {
    const auto hold = holds_.find(logged);
    if (hold == holds_.end()) return -1;
    const int afterLines = hold->second;
    holds_.erase(hold);
    return afterLines;
}

void Simulator::Run() {
    char buffer[4096];
    while (!stop_ && master_ >= 0) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) {
            (void)!::read(wake_[0], buffer, sizeof buffer);
            continue;  // the loop condition tells whether to stop
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            // Marked before the read, so that Idle sees either the bytes still on the line or
            // the simulator at work.
            working_ = true;
            ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) TakeBytes(buffer, static_cast<int>(n));
            working_ = false;
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // The slave side is gone for good; wait for Stop rather than spin.
                SleepUntil(NowUs() + 50'000);
            }
        }
    }
}

std::string Simulator::ReceivedImage() const {
    std::lock_guard lock(mutex_);
    return download_.Image();
}

std::string Simulator::ReceivedHeader() const {
    std::lock_guard lock(mutex_);
    return download_.Header();
}

int Simulator::Rate() const {
    const SimConfig config = Config();
    if (!config.paceLineSpeed) return config.bytesPerSecond;
    return BytesPerSecondAt(static_cast<int>(LineSpeed(master_)));
}

void Simulator::TakeBytes(const char* data, int count) {
    bytesIn_ += count;
    const std::vector<unsigned> speeds = Config().answerSpeeds;
    if (!speeds.empty() &&
        std::find(speeds.begin(), speeds.end(), LineSpeed(master_)) == speeds.end()) {
        return;  // sent at a speed the adapter does not run: noise, no command
    }
    const int rate = Rate();
    // Paced input: byte i of this read arrives on the line after the bytes before it.
    const std::int64_t base = std::max(inputFreeUs_, NowUs());
    auto arrival = [&](int i) { return base + (i + 1) * 1'000'000LL / rate; };
    if (rate > 0) inputFreeUs_ = arrival(count - 1);
    for (int i = 0; i < count && master_ >= 0 && !stop_; ++i) {
        if (NowUs() < deafUntilUs_) return;
        char c = data[i];
        if (downloadMode_) {
            DownloadMessage msg;
            if (!frames_.Take(c, msg)) continue;
            // A frame is taken once its last byte would have crossed the line.
            if (rate > 0 && !SleepUntil(arrival(i))) return;
            DispatchDownload(msg);
            continue;
        }
        if (c == '\n') continue;
        if (c != '\r') {
            pending_ += c;
            continue;
        }
        std::string cmd;
        cmd.swap(pending_);
        if (cmd.empty()) continue;
        // A paced command is taken once its last byte would have crossed the line.
        if (rate > 0 && !SleepUntil(arrival(i))) return;
        Dispatch(cmd);
    }
}

void Simulator::Dispatch(const std::string& cmd) {
    Reply reply;
    int holdAfter = -1;
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(cmd);
        reply = Answer(cmd, config_, settings_);
        holdAfter = TakeHold(cmd);
    }
    commandArrived_.notify_all();
    if (reply.echo && !Send(cmd + "\r")) return;
    if (reply.delayMs > 0 && !SleepUntil(NowUs() + reply.delayMs * 1000LL)) return;
    // The answer lines go out back to back, in one write, as the adapter sends them; a held
    // answer in two, before and after its hold.
    std::vector<std::string> parts(2);
    int sent = 0;
    for (const std::string& line : reply.lines) {
        if (sent == reply.hangUpAfterLines) break;
        parts[holdAfter >= 0 && sent >= holdAfter ? 1 : 0] += "\r\n" + line + "\r\n";
        ++sent;
    }
    if (!SendHeld(parts, holdAfter < 0 ? -1 : 1)) return;
    if (reply.hangUpAfterLines >= 0) CloseLine();
    if (reply.startDownload) {
        std::lock_guard lock(mutex_);
        download_.Reset();
        frames_.Reset();
        downloadMode_ = true;
    }
}

void Simulator::DispatchDownload(const DownloadMessage& msg) {
    if (msg.kind == DownloadMessage::Command) {
        Dispatch(msg.text);  // "AT@FWDL" again starts the download anew
        return;
    }
    DownloadSession::Reply reply;
    DownloadConfig download;
    int holdAfter = -1;
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(LogToken(msg));
        reply = download_.Take(msg, config_.download, config_.numeric);
        download = config_.download;
        holdAfter = TakeHold(commands_.back());
    }
    commandArrived_.notify_all();
    if (reply.imageComplete && !download.imageFile.empty()) {
        std::ofstream(download.imageFile, std::ios::binary) << ReceivedImage();
    }
    // The new program is in place before the end is acknowledged: whoever has seen the
    // acknowledgement finds it, however the threads are scheduled.
    if (reply.restart) Restart(download);
    SendHeld(reply.sends, holdAfter);
}

void Simulator::Restart(const DownloadConfig& download) {
    std::lock_guard lock(mutex_);
    downloadMode_ = false;
    pending_.clear();
    deafUntilUs_ = NowUs() + download.restartMs * 1000LL;
    config_.loader = false;
    if (!download.newVersion.empty()) config_.version = download.newVersion;
    if (download.newProgramType) config_.programType = *download.newProgramType;
    // A new program starts from its factory values, with nothing stored.
    settings_ = FactorySettings();
    if (download.newRondaCount) {
        config_.numberService = *download.newRondaCount != 0;
        if (config_.numberService) settings_.rondaCount = *download.newRondaCount;
    }
}

bool Simulator::Send(const std::string& bytes) {
    const int rate = Rate();
    // Paced output goes out in slices of about 10 ms, each when its last byte would arrive.
    std::size_t slice = rate > 0 ? std::max(1, rate / 100) : bytes.size();
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (stop_ || master_ < 0) return false;
        std::size_t n = std::min(slice, bytes.size() - done);
        if (rate > 0) {
            outputFreeUs_ =
                std::max(outputFreeUs_, NowUs()) + static_cast<std::int64_t>(n) * 1'000'000 / rate;
            if (!SleepUntil(outputFreeUs_)) return false;
        }
        while (n > 0) {
            ssize_t w = ::write(master_, bytes.data() + done, n);
            if (w > 0) {
                done += w;
                n -= w;
                bytesOut_ += w;
                continue;
            }
            if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
            // The program is not reading: wait until the pty takes more.
            pollfd fds[2] = {{master_, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
            ::poll(fds, 2, -1);
            if (stop_) return false;
        }
    }
    return true;
}

bool Simulator::SendHeld(const std::vector<std::string>& pieces, int holdAt) {
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i <= count; ++i) {
        if (holdAt >= 0 && i == std::min(static_cast<std::size_t>(holdAt), count)) {
            std::unique_lock lock(mutex_);
            holding_ = true;
            released_.wait(lock, [this] { return !holding_ || stop_; });
            holding_ = false;
            if (stop_) return false;
        }
        if (i < count && !pieces[i].empty() && !Send(pieces[i])) return false;
    }
    return true;
}

bool Simulator::SleepUntil(std::int64_t untilUs) {
    for (;;) {
        if (stop_) return false;
        std::int64_t left = untilUs - NowUs();
        if (left <= 0) return true;
        timespec ts{static_cast<time_t>(left / 1'000'000),
                    static_cast<long>(left % 1'000'000) * 1000};
        pollfd wake{wake_[0], POLLIN, 0};
        // Only Stop writes the wake pipe; the main loop drains it.
        if (::ppoll(&wake, 1, &ts, nullptr) > 0) return !stop_;
    }
}

}  // namespace r5::sim
