/*
 * Drives the packet screens from a started settings tool and cuts the simulator's command log so a
 * test sees only what one step sent. The constructor starts the fixture with the simulator
 * answering in the chosen command mode. Chooser opens or reuses the chooser, and Next makes a
 * choice, presses the next button and stores that read's commands in `read`. `mark_` is the shared
 * index into the log: Next moves it past each read, and Commands returns everything after it.
 */
#include "tests/gui/support/packet_flow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace r5::test {
namespace {

// Maps the mode to the simulator's command-mode answer: 2 gives "VAL", 3 gives "ACKNOWLEDGED", and
// 1 or any other value gives "OK".
const char* CommandModeAnswer(int TA_Mode) {
    if (TA_Mode == 2) return "VAL";
    if (TA_Mode == 3) return "ACKNOWLEDGED";
    return "OK";
}

}  // namespace

PacketFlow::PacketFlow(int TA_Mode, const std::function<void(sim::SimConfig&)>& configure)
    : f([&](sim::SimConfig& c) {
          c.version = "2.30";  // keeps the command mode of the connection
          c.cmdMode = CommandModeAnswer(TA_Mode);
          // Runs after the defaults, so `configure` can override the version and the command-mode
          // answer.
          if (configure) configure(c);
      }) {
    if (!f.StartUp()) QTest::qFail("start-up failed", __FILE__, __LINE__);
    f.toolkit.shown.clear();
    f.Menu().show();
    // Commands now starts after the start-up's traffic.
    mark_ = f.port.sim.Commands().size();
}

// Deletes the three packet windows by name whether they are shown or hidden.
PacketFlow::~PacketFlow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (name == "frmKanni_DchPacket" || name == "frmKanni_DPacketKyotu" ||
            name == "frmKanni_Profile") {
            delete w;
        }
    }
}

QWidget* PacketFlow::Chooser() {
    if (QWidget* open = VisibleWindow(QStringLiteral("frmKanni_DchPacket"))) return open;
    GuiFixture::Click(f.Menu(), QStringLiteral("picCommand_9"));
    return VisibleWindow(QStringLiteral("frmKanni_DchPacket"));
}

QWidget* PacketFlow::Next(int profile) {
    QWidget* chooser = Chooser();
    if (!chooser) return nullptr;
    if (profile < 0) {
        GuiFixture::Click(*chooser, QStringLiteral("optDchPacket_0"));
    } else {
        GuiFixture::Click(*chooser, QStringLiteral("optDchPacket_1"));
        chooser->findChild<QComboBox*>(QStringLiteral("cmbProfileNo"))->setCurrentIndex(profile);
    }
    // The mark is set just before the click, so Commands returns only what this read sent.
    mark_ = f.port.sim.Commands().size();
    GuiFixture::Click(*chooser, QStringLiteral("cmdNext"));
    read = Commands();
    // Moves past the read, so a later Commands call holds only newer traffic.
    mark_ += read.size();
    // Checks the common-parameter screen first, then the profile screen; null when neither is
    // visible.
    for (const char* name : {"frmKanni_DPacketKyotu", "frmKanni_Profile"}) {
        if (QWidget* screen = VisibleWindow(QString::fromUtf8(name))) return screen;
    }
    return nullptr;
}

std::vector<std::string> PacketFlow::Commands() const {
    const std::vector<std::string> all = f.port.sim.Commands();
    return {all.begin() + static_cast<std::ptrdiff_t>(mark_), all.end()};
}

std::string PacketFlow::Setting(const std::string& section, const std::string& key) const {
    return f.core.Setting_Table.Get_Setting(section, key);
}

QWidget* VisibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

void TypeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QTabWidget* Tabs(QWidget* screen) {
    return screen->findChild<QTabWidget*>();
}

}  // namespace r5::test
