// What the main windows of both programs share: the caption (also when minimised), the modal
// windows they run through Exec_Modal, the lock of their buttons, menus and closing, and the
// unload that ends the program.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

namespace r5 {

struct ProductTitles;
struct R5Core;
class ScreenFrame;

class MainWindowBase : public QMainWindow {
    Q_OBJECT
  public:
    // Runs a modal window (the COM port dialog, the version window); tests answer them here.
    std::function<void(ScreenFrame&)> Exec_Modal;

  signals:
    // The window has been unloaded: the program ends.
    void Unloaded();

  protected:
    MainWindowBase(R5Core& core, const QString& name, const ProductTitles& titles,
                   const QString& areaTitle);

    // The window's own lock, besides a running exchange.
    virtual bool Locked() const { return false; }
    // Whether buttons, menus and closing are to be ignored now: while an exchange runs, once the
    // exit has begun, while Locked(), and once the window is gone.
    bool Handlers_Blocked() const;
    // The unload asked by a close that the lock lets through. `cancel` comes back true when the
    // window stays.
    virtual void Form_Unload(bool& cancel) = 0;
    // Unloads whatever Form_Unload says: the window is gone for good, every later close is let
    // through, and the program ends.
    void Unload_Now();

    void closeEvent(QCloseEvent* event) override;

  private:
    void Mark_Unloaded();

    const R5Core& program_;
    bool unloaded_ = false;
};

}  // namespace r5
