// The packet screens as the user reaches them: the settings tool started against the simulated
// adapter in a command mode, the main window's packet entry, the chooser and "次へ".
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "tests/gui/support/gui_fixture.h"

class QLineEdit;
class QTabWidget;
class QWidget;

namespace r5::test {

struct PacketFlow {
    // Started in `TA_Mode` 1 (AT), 2 (V.25bis) or 3 (X.28 PAD); `configure` adjusts the simulator
    // further. Start-up notices are forgotten.
    explicit PacketFlow(int TA_Mode, const std::function<void(sim::SimConfig&)>& configure = {});
    // The packet windows still open go with the core they show.
    ~PacketFlow();

    // The chooser, opened from the main window.
    QWidget* Chooser();
    // Chooses the common parameters (profile -1) or a PAD profile and presses "次へ"; the screen
    // that opened, or null. The commands of the read go into `read`.
    QWidget* Next(int profile);
    // Commands the adapter received since the last Next (or the start-up) ended.
    std::vector<std::string> Commands() const;

    std::string Setting(const std::string& section, const std::string& key) const;

    GuiFixture f;
    std::vector<std::string> read;

  private:
    std::size_t mark_ = 0;
};

// The visible top-level window named `name`, or null.
QWidget* VisibleWindow(const QString& name);

// Types `text` into `box` over what it holds, key by key.
void TypeOver(QLineEdit* box, const QString& text);

QTabWidget* Tabs(QWidget* screen);

}  // namespace r5::test
