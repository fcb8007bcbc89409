// Files that cannot be read, or not read whole, even by root: for the tests of the platform's
// file routines and of the settings files that use them.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string_view>

namespace r5::test {

// A named pipe that this process holds open for writing, with `bytes` queued: a reader gets
// them and then a failed read, as from a file whose read fails part-way.
class PipeWithWriter {
  public:
    PipeWithWriter(const std::filesystem::path& path, std::string_view bytes) {
        if (::mkfifo(path.c_str(), 0600) != 0) return;
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ >= 0 && ::write(fd_, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~PipeWithWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    PipeWithWriter(const PipeWithWriter&) = delete;
    PipeWithWriter& operator=(const PipeWithWriter&) = delete;

    bool ok() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// A socket's name in the folder: it exists, and no one can open it, root included.
inline bool MakeSocketFile(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, path.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// While alive, this thread obeys file permission bits even as root: the capabilities that
// override them are out of its effective set. ok() is false when they could not be dropped.
class PermissionsBindRoot {
  public:
    PermissionsBindRoot() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ok_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsBindRoot() {
        if (ok_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

    bool ok() const { return ok_; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

}  // namespace r5::test
