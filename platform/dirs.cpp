/*
 * Finds the configuration folder from environment variables, the first non-empty one winning, and
 * the executable's folder from /proc/self/exe.
 */
#include "platform/dirs.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace r5 {

namespace {

std::filesystem::path FromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path Windows_Dir() {
    if (auto dir = FromEnv("R5_WINDIR"); !dir.empty()) return dir;
    if (auto xdg = FromEnv("XDG_CONFIG_HOME"); !xdg.empty()) return xdg / "r5";
    // With HOME unset as well, this yields the relative path .config/r5.
    return FromEnv("HOME") / ".config" / "r5";
}

std::filesystem::path Program_Dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working folder stands in.
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace r5
