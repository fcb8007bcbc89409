// What every window test needs: the adapter simulator on a pseudo-terminal as COM1, a fresh
// folder for "R5.INI" and "R5.TEL", a Qt toolkit whose message boxes are answered from a queue
// and recorded, and a fresh program core (GuiFixture for the settings tool; the updater's is in
// updater_fixture.h).
#pragma once

#include "tests/support/sim_fixture.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/r5_core.h"
#include "platform/qt/qt_toolkit.h"
#include "settings_tool/main/frmKanni_menu.h"
#include "tests/support/scripted_toolkit.h"

class QWidget;

namespace r5::test {

struct AnsweredToolkit : QtToolkit {
    explicit AnsweredToolkit(Clock& clock);

    // How many message boxes with exactly this text were shown.
    int CountShown(const std::string& text) const;

    // Answers for the next message boxes, in order; with none left a box answers as Esc would.
    std::deque<int> answers;
    std::vector<ShownMessage> shown;
    // Runs while a message box is up, before it is answered.
    std::function<void(const ShownMessage&)> onMessage;
    // Runs each time the window events are let run, as an event would in the middle of an
    // exchange; not inside itself. A wait that finds its answer already there lets none run: a
    // test that must act inside a given wait has the simulator hold that answer
    // (tests/support/held_answer.h).
    std::function<void()> onEvents;
    // The help requests (command, context), in order; no help window opens.
    std::vector<std::pair<int, int>> helpCalls;

    void DoEvents() override;
    void WinHelp(const std::string& helpPath, int command, int data) override;

  private:
    bool inEvents_ = false;
};

// The simulator and the toolkit, for a core that the fixture adds.
struct GuiSim {
    // `configure` adjusts the simulator before it starts.
    explicit GuiSim(const std::function<void(sim::SimConfig&)>& configure = {});

    // The clock skips the core's idle waits; a Set_Setting with a pair the table does not hold
    // fails the test.
    void Attach(R5Core& core);

    // Clicks the button (or option) named `name` inside `window`; false when there is none.
    static bool Click(QWidget& window, const QString& name);
    // Deletes the screens a test left open, before the core they hold goes.
    static void Close_Screens();

    SimPort port;
    AnsweredToolkit toolkit;
};

struct GuiFixture : GuiSim {
    explicit GuiFixture(const std::function<void(sim::SimConfig&)>& configure = {});
    ~GuiFixture();

    // The main window over this core, made on first use; `unloaded` tells whether it has been
    // unloaded since.
    frmKanni_menu& Menu();
    // Made and started: true when the start-up succeeded.
    bool StartUp();
    // Commands the adapter received after the start-up.
    std::vector<std::string> CommandsSinceStartUp() const;

    R5Core core;
    bool unloaded = false;

  private:
    std::unique_ptr<frmKanni_menu> menu_;
    std::size_t startUpCommands_ = 0;
};

}  // namespace r5::test
