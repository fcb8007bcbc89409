/*
 * Checks how Windows_Dir picks the settings folder from environment variables, and that
 * Program_Dir names the folder holding the running test program. ScopedEnv sets or unsets one
 * variable for a scope and then puts back the value it had before.
 */
#include "platform/dirs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace r5 {
namespace {

// Sets (or, with nullopt, unsets) an environment variable and restores it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The text is copied into old_ before Apply runs, because setenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    // If the variable was unset at construction, old_ is nullopt and the variable is unset again.
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Dirs, WindowsDirComesFromTheFirstVariableThatIsSet) {
    const struct {
        std::optional<std::string> windir, xdg;
        const char* expected;
    } cases[] = {
        {"/data/r5", "/xdg", "/data/r5"},
        {std::nullopt, "/xdg", "/xdg/r5"},
        {"", "/xdg", "/xdg/r5"},  // an empty variable counts as unset
        {std::nullopt, std::nullopt, "/home/user/.config/r5"},
    };
    // HOME is fixed for the whole test so the fallback case gives "/home/user/.config/r5". The two
    // inner ScopedEnv objects end with each iteration, so no case leaks its variables into the
    // next.
    ScopedEnv home("HOME", "/home/user");
    for (const auto& c : cases) {
        ScopedEnv windir("R5_WINDIR", c.windir);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(Windows_Dir(), c.expected);
    }
}

TEST(Dirs, ProgramDirHoldsTheRunningProgram) {
    // "test_platform" must be the name of the program running this test.
    EXPECT_TRUE(std::filesystem::exists(Program_Dir() / "test_platform"));
}

}  // namespace
}  // namespace r5
