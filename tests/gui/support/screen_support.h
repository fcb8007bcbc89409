// Helpers for the tests of screens opened from a started program: find controls by name, click
// options, read the adapter back and the profile file back.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "core/model/listing_reader.h"
#include "core/r5_core.h"
#include "core/settings/setting_table.h"
#include "tests/gui/support/gui_fixture.h"

namespace r5::test {

// The named control of `window`; a missing one fails the test where it is used.
template <class T = QWidget>
T* Find(const QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (!child) QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return child;
}

// Clicks each named option or button of `window`, in order.
inline void ClickAll(QWidget* window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (auto* button = Find<QAbstractButton>(window, QString::fromUtf8(name))) button->click();
    }
}

inline QString LabelText(const QWidget* window, const char* name) {
    const auto* label = Find<QLabel>(window, QString::fromUtf8(name));
    return label ? label->text() : QString();
}

inline bool IsChecked(const QWidget* window, const char* name) {
    const auto* button = Find<QAbstractButton>(window, QString::fromUtf8(name));
    return button && button->isChecked();
}

// Types `text` into the box as a user would, one key at a time.
inline void TypeInto(QWidget* window, const char* box, const QString& text) {
    auto* edit = Find<QLineEdit>(window, QString::fromUtf8(box));
    if (!edit) return;
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// The visible top-level window named `name`, or null.
inline QWidget* ShownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    }
    return nullptr;
}

// The program started against the simulator, its main window shown and no message recorded.
inline bool StartShown(GuiFixture& f) {
    if (!f.StartUp()) return false;
    f.toolkit.shown.clear();
    f.Menu().show();
    return true;
}

// The adapter's settings as a fresh full read finds them now.
inline SettingsModel Reread(GuiFixture& f) {
    SettingsModel model;
    Read_TASettings(f.core.exchange, model, f.core.FW_Major);
    return model;
}

// Faults of one command: "ERROR", no answer at all, or these lines.
inline sim::CommandFault Refused() {
    sim::CommandFault fault;
    fault.error = true;
    return fault;
}
inline sim::CommandFault Silent() {
    sim::CommandFault fault;
    fault.silent = true;
    return fault;
}
inline sim::CommandFault Answer(std::vector<std::string> lines) {
    sim::CommandFault fault;
    fault.lines = std::move(lines);
    return fault;
}

// The settings table written to "R5.INI" as the exit writes it, and loaded into a new table.
inline SettingTable SavedAndLoaded(GuiFixture& f) {
    f.core.Setting_Table.Save_IniSettings(IniSectionFilter(f.core.connection.TA_Mode));
    SettingTable loaded(f.port.winDir.path() / "R5.INI");
    loaded.Load_IniSettings();
    return loaded;
}

}  // namespace r5::test
