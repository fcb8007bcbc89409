#include "tests/gui/support/gui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include "ui/screen_frame.h"

namespace r5::test {

AnsweredToolkit::AnsweredToolkit(Clock& clock) : QtToolkit(clock) {
    responder = [this](const std::string& text, int style, const std::string& title) {
        shown.push_back({text, style, title});
        if (onMessage) onMessage(shown.back());
        if (answers.empty()) return ScriptedToolkit::EscapeAnswer(style);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    };
}

void AnsweredToolkit::DoEvents() {
    QtToolkit::DoEvents();
    if (!onEvents || inEvents_) return;
    inEvents_ = true;
    onEvents();
    inEvents_ = false;
}

void AnsweredToolkit::WinHelp(const std::string&, int command, int data) {
    helpCalls.emplace_back(command, data);
}

int AnsweredToolkit::CountShown(const std::string& text) const {
    int count = 0;
    for (const ShownMessage& m : shown) count += m.text == text ? 1 : 0;
    return count;
}

GuiSim::GuiSim(const std::function<void(sim::SimConfig&)>& configure)
    : port(configure), toolkit(port.clock) {}

void GuiSim::Attach(R5Core& core) {
    port.Watch(core.serial);
    // A pair the table does not hold is a typo that would lose a setting without a trace.
    core.Setting_Table.OnUnknownSetting = [](const std::string& section, const std::string& key) {
        QTest::qFail(
            ("Set_Setting with a pair the table does not hold: " + section + " / " + key).c_str(),
            __FILE__, __LINE__);
    };
}

void GuiSim::Close_Screens() {
    // Screens a test left open hold its core: they go with it, so that the next test (or the
    // next row of a table) finds only its own.
    // A screen takes its own top-level windows (a list's popup) with it: all are found first.
    std::vector<QPointer<QWidget>> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ScreenFrame*>(window)) screens.emplace_back(window);
    }
    for (const QPointer<QWidget>& screen : screens) delete screen.data();
}

GuiFixture::GuiFixture(const std::function<void(sim::SimConfig&)>& configure)
    : GuiSim(configure), core(toolkit, port.winDir.path()) {
    Attach(core);
}

GuiFixture::~GuiFixture() {
    Close_Screens();
    menu_.reset();
}

frmKanni_menu& GuiFixture::Menu() {
    if (!menu_) {
        menu_ = std::make_unique<frmKanni_menu>(core);
        QObject::connect(menu_.get(), &frmKanni_menu::Unloaded, [this] { unloaded = true; });
    }
    return *menu_;
}

bool GuiFixture::StartUp() {
    const bool started = Menu().Form_Load();
    startUpCommands_ = port.sim.Commands().size();
    return started;
}

std::vector<std::string> GuiFixture::CommandsSinceStartUp() const {
    const std::vector<std::string> all = port.sim.Commands();
    return {all.begin() + static_cast<std::ptrdiff_t>(startUpCommands_), all.end()};
}

bool GuiSim::Click(QWidget& window, const QString& name) {
    auto* button = window.findChild<QAbstractButton*>(name);
    if (!button) return false;
    button->click();
    return true;
}

}  // namespace r5::test
