/*
 * An updater fixture built on the window tests' simulator: it builds an updater core over the
 * simulated port and its folder, plus the start window over that core. StartUp loads the start
 * window and marks the command log, so CommandsSinceStartUp gives only later traffic. Image,
 * Choose and Yes script the file choice and confirmation, and Ini reads back what was written.
 */
#include "tests/gui/support/updater_fixture.h"

#include <QApplication>
#include <QtTest>

#include "platform/text_codec.h"
#include "tools/r5sim/sample_image.h"
#include "updater/frmSelFile.h"

namespace r5::test {

UpdaterFixture::UpdaterFixture(const std::function<void(sim::SimConfig&)>& configure)
    : GuiSim(configure), core(toolkit, port.winDir.path()), start(core) {
    Attach(core);
    // Sets `unloaded` when the start window reports it has unloaded.
    QObject::connect(&start, &frmLoadStart::Unloaded, [this] { unloaded = true; });
}

UpdaterFixture::~UpdaterFixture() {
    Close_Screens();
}

bool UpdaterFixture::StartUp() {
    const bool started = start.Form_Load();
    if (started) start.show();
    // The mark is taken whether or not loading succeeded.
    startUpCommands_ = port.sim.Commands().size();
    return started;
}

std::vector<std::string> UpdaterFixture::CommandsSinceStartUp() const {
    const std::vector<std::string> all = port.sim.Commands();
    return {all.begin() + static_cast<std::ptrdiff_t>(startUpCommands_), all.end()};
}

QWidget* UpdaterFixture::Shown(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

std::filesystem::path UpdaterFixture::Image(const std::string& name, std::uint64_t size, bool usb) {
    const std::filesystem::path file = images / name;
    // On failure the test is failed but the path is still returned.
    if (!sim::WriteSampleImage(file.string(), size, usb)) QTest::qFail("image", __FILE__, __LINE__);
    return file;
}

void UpdaterFixture::Choose(const std::filesystem::path& file) {
    // The file menu is expected to show the frmSelFile dialog, which is then found among the
    // visible windows.
    start.mnuFile_Click();
    auto* dialog = qobject_cast<frmSelFile*>(Shown("frmSelFile"));
    if (!dialog) {
        QTest::qFail("no file choice", __FILE__, __LINE__);
        return;
    }
    dialog->selectFile(QString::fromStdString(file.string()));
    dialog->accept();
}

void UpdaterFixture::Yes() {
    Click(start, "cmdYes");
}

std::string UpdaterFixture::Ini() const {
    // The bytes on disk are CP932, so they are converted to UTF-8.
    return Cp932ToUtf8(ReadBytes(port.winDir / "R5.INI"));
}

}  // namespace r5::test
