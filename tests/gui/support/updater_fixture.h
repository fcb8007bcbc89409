// The updater's windows over the simulated adapter: the window tests' simulator and toolkit with
// an updater core, its start window, a folder of program images, and the scripted file choice.
#pragma once

#include "tests/gui/support/gui_fixture.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/updater/updater_core.h"
#include "tests/support/temp_dir.h"
#include "updater/frmLoadStart.h"

class QWidget;

namespace r5::test {

struct UpdaterFixture : GuiSim {
    explicit UpdaterFixture(const std::function<void(sim::SimConfig&)>& configure = {});
    ~UpdaterFixture();

    // The start window's loading: true when the start-up succeeded.
    bool StartUp();
    // Commands the adapter received after the start-up.
    std::vector<std::string> CommandsSinceStartUp() const;

    // The window named `name` that is shown now, or null.
    static QWidget* Shown(const QString& name);
    // A sample program image of `size` bytes in the image folder.
    std::filesystem::path Image(const std::string& name, std::uint64_t size, bool usb);
    // "ﾌｧｲﾙ(&F)", then `file` selected and "OK" pressed.
    void Choose(const std::filesystem::path& file);
    // The start window's "はい(&Y)", pressed and run to its end.
    void Yes();

    // "R5.INI" as it is on disk, in UTF-8; empty when it was never written.
    std::string Ini() const;

    UpdaterCore core;
    frmLoadStart start;
    TempDir images;
    bool unloaded = false;

  private:
    std::size_t startUpCommands_ = 0;
};

}  // namespace r5::test
