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

#include "tools/r5sim/adapter.h"

namespace r5::sim {
namespace {

std::int64_t NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// How long written bytes may take to reach the program's side of the line.
constexpr std::int64_t kDeliveryUs = 100'000;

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
        ::ptsname_r(master_, name, sizeof name) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0 ||
        ::pipe2(handed_, O_CLOEXEC) != 0) {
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
    CloseFd(handed_[0]);
    CloseFd(handed_[1]);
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

bool Simulator::Idle() {
    if (!running_ || hungUp_) return true;
    if (working_) return false;
    std::lock_guard lock(lineMutex_);
    if (!takenByIdle_.empty()) return false;
    const int fd = master_;
    if (fd < 0) return true;
    if (delivery_) {
        // Written bytes reach the program's side of the line once the kernel's flush work has
        // run. Until more bytes wait there than before the write, they may be on their way; the
        // program may also have taken them already, so a short while ends the doubt.
        int waiting = 0;
        const bool arrived =
            ::ioctl(slaveHold_, FIONREAD, &waiting) != 0 || waiting > delivery_->waitingBefore;
        if (!arrived && NowUs() - delivery_->writtenUs < kDeliveryUs) return false;
        delivery_.reset();
    }
    // The program's bytes reach the master's input only once the kernel's flush work has run,
    // a moment after the program wrote them; counting the input would miss them meanwhile, while
    // a read runs that work at once. What the read takes goes to the adapter's thread.
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    takenByIdle_.append(buffer, static_cast<std::size_t>(n));
    char c = 'h';
    (void)!::write(handed_[1], &c, 1);
    return false;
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

void Simulator::Run() {
    char buffer[4096];
    while (!stop_ && master_ >= 0) {
        pollfd fds[3] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}, {handed_[0], POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) {
            (void)!::read(wake_[0], buffer, sizeof buffer);
            continue;  // the loop condition tells whether to stop
        }
        if (fds[2].revents & POLLIN) (void)!::read(handed_[0], buffer, sizeof buffer);
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !(fds[2].revents & POLLIN)) {
            continue;
        }
        // Marked before the read, so that Idle() sees either the bytes still on the line or
        // the simulator at work.
        working_ = true;
        std::string bytes;
        const bool lineGone = !ReadLine(bytes);
        if (!bytes.empty()) TakeBytes(bytes.data(), static_cast<int>(bytes.size()));
        working_ = false;
        if (lineGone) {
            // The slave side is gone for good; wait for Stop rather than spin.
            SleepUntil(NowUs() + 50'000);
        }
    }
}

bool Simulator::ReadLine(std::string& bytes) {
    std::lock_guard lock(lineMutex_);
    bytes.swap(takenByIdle_);
    char buffer[4096];
    const int fd = master_;
    if (fd < 0) return false;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    return n >= 0 || errno == EAGAIN || errno == EINTR;
}

void Simulator::TakeBytes(const char* data, int count) {
    bytesIn_ += count;
    int rate = Config().bytesPerSecond;
    std::int64_t now = NowUs();
    for (int i = 0; i < count && master_ >= 0 && !stop_; ++i) {
        if (rate > 0) inputFreeUs_ = std::max(inputFreeUs_, now) + 1'000'000 / rate;
        char c = data[i];
        if (c == '\n') continue;
        if (c != '\r') {
            pending_ += c;
            continue;
        }
        std::string cmd;
        cmd.swap(pending_);
        if (cmd.empty()) continue;
        // A paced command is taken once its last byte would have crossed the line.
        if (rate > 0 && !SleepUntil(inputFreeUs_)) return;
        Dispatch(cmd);
    }
}

void Simulator::Dispatch(const std::string& cmd) {
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(cmd);
        reply = Answer(cmd, config_, settings_);
    }
    commandArrived_.notify_all();
    if (reply.echo && !Send(cmd + "\r")) return;
    if (reply.delayMs > 0 && !SleepUntil(NowUs() + reply.delayMs * 1000LL)) return;
    // The answer lines go out back to back, in one write, as the adapter sends them.
    std::string lines;
    int sent = 0;
    for (const std::string& line : reply.lines) {
        if (sent == reply.hangUpAfterLines) break;
        lines += "\r\n" + line + "\r\n";
        ++sent;
    }
    if (!lines.empty() && !Send(lines)) return;
    if (reply.hangUpAfterLines >= 0) CloseLine();
}

bool Simulator::Send(const std::string& bytes) {
    // What waited on the program's side before, to tell when these bytes have arrived there.
    int waiting = 0;
    if (::ioctl(slaveHold_, FIONREAD, &waiting) != 0) waiting = 0;
    int rate = Config().bytesPerSecond;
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
    {
        std::lock_guard lock(lineMutex_);
        delivery_ = {waiting, NowUs()};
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
