// The frame that every settings and information screen is built on, over the window base (busy
// guard, centring, Escape): title label and rule, the main window's icon, the caption (also when
// minimised), hiding the opener on load and showing it again on unload, the help button, and the
// registration pattern.
//
// A screen builds its controls in its constructor (into Body() and by Add_Button), then the opener
// calls Open() (modeless) or Open_Modal(). Screens delete themselves when closed. A screen is
// known by its object name and its title, and is open at most once.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <span>
#include <string>

#include "core/forms/window_texts.h"
#include "core/model/adapter_command.h"
#include "ui/input_check.h"
#include "ui/window_base.h"

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace r5 {

struct R5Core;

struct FrameConfig {
    QString formTitle;        // lblFormTitle; empty for none
    QString areaTitle;        // Set_Caption's area title; empty leaves the caption alone
    int helpContext = 0;      // context of cmdHelp
    bool hidesOpener = true;  // hide the opener on load and show it again on unload
    ProductTitles titles = kSettingsToolTitles;  // of the caption and the message boxes
};

class ScreenFrame : public WindowBase {
    Q_OBJECT
  public:
    ScreenFrame(R5Core& core, QWidget* opener, FrameConfig config);

    // Form_Load: centre, the main window's icon, Form_Fill, hide the opener, show modeless.
    // When a screen of the same name and title is already open over the same core, that window
    // comes to the front instead, and this one, never loaded, is deleted. Open_Modal does the
    // same, modal, without looking for an open twin.
    void Open() override;

    QWidget* Opener() const { return opener_; }
    // The window at the start of the chain of openers (the main window): every screen shows its
    // icon.
    QWidget* Main_Window() const;

  protected:
    // Fills the controls from the settings model (or the adapter); runs on load.
    virtual void Form_Fill() {}
    // From Form_Fill: the load failed, and the opener stays shown beside the screen.
    void Leave_OpenerShown() { keepOpener_ = true; }
    // Runs when a close is allowed; shows the opener again when the screen hid it.
    void Form_Unload() override;

    // The screen's own controls go in Body(); its buttons come from Add_Button.
    QBoxLayout* Body() const { return body_; }

    // A command button named `name` in the button row. Enter does not press it unless the
    // screen makes it the default button.
    // `kana` is the caption's second access key, in half-width kana; empty for none.
    QPushButton* Add_Button(const QString& name, const QString& caption,
                            const QString& kana = QString());
    // The usual row: "登録" running `onRegister` (guarded), "ｷｬﾝｾﾙ" closing the screen, pressed by
    // Escape too when `escapeCancels`, and "ﾍﾙﾌﾟ". Returns the register button.
    QPushButton* Add_RegisterButtons(std::function<void()> onRegister, bool escapeCancels = true);
    // The help button at this screen's help context, guarded.
    QPushButton* Add_HelpButton(const QString& caption = QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    // A guarded button that closes the screen ("ｷｬﾝｾﾙ" or "終了").
    QPushButton* Add_CloseButton(const QString& name, const QString& caption,
                                 const QString& kana = QString());

    // The text-box checks of the key filter, for every change of `box`'s text, and the
    // screen's own `rule` when it has one.
    void Install_InputCheck(QLineEdit* box, int limit, int mode, TextRule rule = {});

    // Registration: sends the commands (one per setting group, built from the choices taken
    // once when registration starts) in order through Send_Cmd. A command whose last answer line
    // is not "OK" is taken as its policy says; at a failed Stop command the registration ends
    // with the screen open: commands already accepted stay applied and nothing is stored.
    // Otherwise runs `store` with the outcome of each command and closes the screen. Returns the
    // outcomes.
    CmdOutcomes Register(const AdapterCommands& commands,
                         const std::function<void(const CmdOutcomes&)>& store);
    // The commands of one setting outside a registration: true when all were accepted; otherwise
    // the failure message has been shown. The screen stays open either way.
    bool Send_Command(const AdapterCommands& commands);

    // Shows a message with the program's title.
    int Message(const std::string& text, int style);

    void closeEvent(QCloseEvent* event) override;

    R5Core& core;
    QLabel* lblFormTitle = nullptr;
    QFrame* linTitle = nullptr;

  private:
    // The main window's icon, Form_Fill, the opener hidden.
    void On_Load() override;
    // Sends the commands with the failure message for each failure that is told.
    SendResult Send_Told(std::span<const AdapterCommand> commands);
    // The loaded screen of this one's name, other than this one; null when there is none.
    ScreenFrame* Open_Twin() const;
    void Bring_To_Front();

    FrameConfig config_;
    QPointer<QWidget> opener_;
    bool keepOpener_ = false;
    bool loaded_ = false;  // from Open until its close is accepted
    QBoxLayout* body_;
    QBoxLayout* buttons_;
};

}  // namespace r5
