#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <mutex>
#include <optional>
#include <system_error>

namespace r5 {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Opens a new file beside `file` that no one else uses; -1 on failure.
int CreateTemp(const std::filesystem::path& file, std::filesystem::path& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file;
        temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

struct BytesRead {
    ReadStatus status;
    std::string bytes;  // what was read before the end or the failure
};

BytesRead ReadBytes(const std::filesystem::path& file) {
    // Plain reads: a folder where the file should be is a failed read, never an exception out
    // of the stream library. Non-blocking, so that a pipe or a device cannot stall the program.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? ReadStatus::Missing : ReadStatus::Incomplete, {}};
    }
    BytesRead read{ReadStatus::Whole, {}};
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) read.status = ReadStatus::Incomplete;
        if (n <= 0) break;
        read.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return read;
}

// Lines end at CR LF, LF or a lone CR. The text after the last end is a line of its own only
// when `keepUnended`.
std::vector<std::string> SplitLines(std::string_view bytes, bool keepUnended) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            if (keepUnended) lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

// Saves of this process take turns. So while one sweeps leftovers, no temporary file of this
// process is being written: one that bears our pid was left by an earlier process that had it.
std::mutex& SaveTurn() {
    static std::mutex turn;
    return turn;
}

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in "<name>.<pid>.<n>.tmp", the name CreateTemp gives a temporary file of `name`;
// nothing for any other name.
std::optional<pid_t> TempFilePid(std::string_view entry, std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (entry.size() <= name.size() + kSuffix.size() || !entry.starts_with(name) ||
        entry[name.size()] != '.' || !entry.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const std::string_view numbers =
        entry.substr(name.size() + 1, entry.size() - name.size() - 1 - kSuffix.size());
    const size_t dot = numbers.find('.');
    if (dot == std::string_view::npos || !AllDigits(numbers.substr(0, dot)) ||
        !AllDigits(numbers.substr(dot + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    const auto parsed = std::from_chars(numbers.data(), numbers.data() + dot, pid);
    if (parsed.ec != std::errc() || pid <= 0) return std::nullopt;  // no process has that pid
    return pid;
}

bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the temporary files of `target` that saves killed halfway left behind, except those of
// running processes: another instance may be saving right now.
void RemoveLeftovers(const std::filesystem::path& target) {
    const auto folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string name = target.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto pid = TempFilePid(it->path().filename().native(), name);
        if (!pid || (*pid != ::getpid() && IsRunning(*pid))) continue;
        std::error_code ignored;
        if (it->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// Where `file` leads through symbolic links: a link stays a link, its target is replaced.
// Nothing on a loop or a link that cannot be read.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path file) {
    for (int hop = 0; hop < 40; ++hop) {  // the kernel's own limit
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
        const auto link = std::filesystem::read_symlink(file, ec);
        if (ec) return std::nullopt;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return std::nullopt;
}

// Whether the file at `target` (not a link) may be replaced; `mode` gets its permissions when it
// exists.
bool MayReplace(const std::filesystem::path& target, std::optional<mode_t>& mode) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        // Only a regular file: a device or a pipe (behind a link, say) stays what it is.
        if (!S_ISREG(old.st_mode)) return false;
        // A file marked read-only is not replaced, even where the rename would be allowed.
        if ((old.st_mode & 0222) == 0) return false;
        mode = old.st_mode & 07777;
    }
    // Nor is a file that cannot be read whole: the caller could not have kept what it holds.
    return ReadBytes(target).status != ReadStatus::Incomplete;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes `bytes` to a temporary file beside `target`, with `mode` when given, and renames it
// over `target`.
bool ReplaceWith(const std::filesystem::path& target, std::string_view bytes,
                 std::optional<mode_t> mode) {
    std::filesystem::path temp;
    int fd = CreateTemp(target, temp);
    if (fd < 0) return false;

    // A replaced file keeps its permissions.
    bool ok = (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace

LinesRead ReadLines(const std::filesystem::path& file) {
    BytesRead read = ReadBytes(file);
    // A line cut off by a failed read would pass for a whole one.
    return {read.status, SplitLines(read.bytes, read.status == ReadStatus::Whole)};
}

bool WriteLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    const auto folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return false;

    const std::lock_guard turn(SaveTurn());
    const auto target = FollowLinks(file);
    std::optional<mode_t> mode;
    if (!target || !MayReplace(*target, mode)) return false;
    RemoveLeftovers(*target);
    return ReplaceWith(*target, bytes, mode);
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    }
    return out;
}

}  // namespace r5
