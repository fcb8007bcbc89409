/*
 * Steps that screen tests chain around one GuiFixture: Started runs the real start-up and shows
 * the main window, and OpenEntry clicks an entry and finds the screen it opened. Afterwards
 * ReadBack rereads the adapter and Common reads the table. SavedIni ends the program and reloads
 * "R5.INI", and SavedTel must follow it.
 */
#include "tests/gui/support/screen_flow.h"

#include <QApplication>
#include <QWidget>

#include "core/model/listing_reader.h"
#include "core/model/setting_catalogue.h"
#include "platform/toolkit.h"

namespace r5::test {

// Joins the decimal text of each element, e.g. {0,1,0} gives "010".
std::string Bits(std::span<const std::int16_t> group) {
    std::string bits;
    for (const std::int16_t e : group) bits += std::to_string(e);
    return bits;
}

bool Started(GuiFixture& f) {
    if (!f.StartUp()) return false;
    f.toolkit.shown.clear();
    f.Menu().show();
    return true;
}

QWidget* Shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromUtf8(name) && w->isVisible()) return w;
    }
    return nullptr;
}

QWidget* OpenEntry(GuiFixture& f, int entry, const char* name) {
    if (!GuiFixture::Click(f.Menu(), QStringLiteral("picCommand_%1").arg(entry))) return nullptr;
    return Shown(name);
}

std::optional<SettingsModel> ReadBack(GuiFixture& f) {
    SettingsModel model;
    // A nonzero result from the read counts as failure, so nothing is returned.
    if (Read_TASettings(f.core.exchange, model, f.core.FW_Major)) return std::nullopt;
    return model;
}

std::string Common(const GuiFixture& f, const char* key) {
    return f.core.Setting_Table.Get_Setting(std::string(catalogue::kCommonSection), key);
}

SettingTable SavedIni(GuiFixture& f) {
    // The answer is queued before close, so the exit question gets "no" when close asks it.
    f.toolkit.answers.push_back(IDNO);
    f.Menu().close();
    SettingTable saved(f.port.winDir.path() / "R5.INI");
    saved.Load_IniSettings();
    return saved;
}

TelTable SavedTel(const GuiFixture& f) {
    TelTable saved(f.port.winDir.path() / "R5.TEL");
    saved.Load_TelFile();
    return saved;
}

}  // namespace r5::test
