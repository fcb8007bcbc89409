// What the two packet parameter screens share: the tabbed control whose rule enables only the
// controls of the tab shown, the command-mode label, text boxes in their frames, and the texts
// they send and store.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace r5 {

struct SettingEntry;
struct SettingsModel;
class SettingTable;

class PacketTabs : public QObject {
  public:
    // The tabbed control `name`, one page per caption, added to `body`. The rule acts on a switch
    // of tabs only while `ready` holds: not while the chooser is still opening the screen.
    PacketTabs(const QString& name, std::initializer_list<QString> captions, QWidget* screen,
               QBoxLayout* body, std::function<bool()> ready);

    QTabWidget* Widget() const { return tabs_; }
    // The layout of page `tab` (from 0).
    QBoxLayout* Page(int tab) const { return pages_.at(tab); }

    // Lays the frames of page `tab` out in two columns, in their order, and ends each column with
    // a stretch; a page left alone keeps one column.
    void Arrange_Columns(int tab);

    // A control of page `tab`; `when` (none: always) tells whether it may be enabled.
    void Add(int tab, QWidget* control, std::function<bool()> when = {});
    // The option buttons inside `frame`.
    void Add_Options(int tab, const QWidget* frame, std::function<bool()> when = {});

    // The tab rule: enables the controls of `tab` that may be, disables those of the other tabs.
    // Frames and labels are left alone.
    void Apply(int tab);
    // Runs after the rule when the user switches tabs.
    void On_Switch(std::function<void(int)> handler) { onSwitch_ = std::move(handler); }

  private:
    struct Control {
        int tab;
        QWidget* widget;
        std::function<bool()> when;
    };

    QTabWidget* tabs_;
    std::vector<QBoxLayout*> pages_;
    std::vector<Control> controls_;
    std::function<bool()> ready_;
    std::function<void(int)> onSwitch_;
};

// lblPcktFWMode: the adapter's command mode by TA_Mode, in bold on a highlight, at the top of
// `body`.
QLabel* Add_ModeLabel(QWidget* screen, QBoxLayout* body, int TA_Mode);

// A frame with a caption, added to `page`.
QGroupBox* Add_Frame(QWidget* screen, QBoxLayout* page, const char* name, const char* caption);
// A text box on a new row of `frame` after what it holds, followed by labels (name, text); a label
// without a name gets none. A box without labels spans the frame. The screen puts its field's
// checks on it.
QLineEdit* Add_TextBox(QGroupBox* frame, const char* name,
                       std::initializer_list<std::pair<const char*, const char*>> labels = {});

}  // namespace r5
