// What every dialog window of both programs shares: it is centred when it opens, modeless or
// modal, and deletes itself once closed; while an exchange runs (or the window locks itself) its
// guarded buttons do nothing and a close is refused; Escape closes it only through the button it
// is bound to.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QAbstractButton;

namespace r5 {

struct R5Core;

class WindowBase : public QDialog {
    Q_OBJECT
  public:
    // Centred, On_Load, shown modeless.
    virtual void Open();
    // The same, shown modal: returns once the window has closed.
    void Open_Modal();

  protected:
    WindowBase(R5Core& core, QWidget* parent, Qt::WindowFlags flags);

    // Runs when the window opens, after it is centred and before it is shown.
    virtual void On_Load() {}
    // The window's own lock, besides a running exchange: its buttons and closing are ignored.
    virtual bool Locked() const { return false; }
    // Runs when a close is allowed, before the window goes.
    virtual void Form_Unload() {}

    // True while guarded buttons do nothing: an exchange runs, the exit has begun, or Locked().
    bool Handlers_Blocked() const;
    // True while a close is refused (without a message): an exchange runs, or Locked().
    bool Close_Refused() const;
    // Connects `button` so that `handler` runs only while the handlers are not blocked.
    void Connect_Guarded(QAbstractButton* button, std::function<void()> handler);
    // Escape presses `button` (as a click would, so only while it is enabled and not guarded).
    void Bind_Escape(QAbstractButton* button);

    void closeEvent(QCloseEvent* event) override;
    // Escape closes no window unless the window binds it to a button.
    void reject() override;

  private:
    void Load();

    const R5Core& program_;
    QPointer<QAbstractButton> escapeButton_;
};

}  // namespace r5
