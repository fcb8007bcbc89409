// What the updater's own windows share over the window base: a window of fixed size without
// system menu, lines of text above a centred row of buttons, and no Escape. The start window owns
// every one of them, so that they go with it.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

#include "ui/window_base.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace r5 {

struct UpdaterCore;

class UpdaterWindow : public WindowBase {
    Q_OBJECT
  public:
    UpdaterWindow(UpdaterCore& core, QWidget* owner, const QString& name);

  protected:
    // One line of text, named `name` when it has a name of its own.
    QLabel* Add_Line(const QString& text, const QString& name = QString());
    // Lines of text from top to bottom.
    void Add_Lines(std::initializer_list<const char*> lines);
    QBoxLayout* Body() const { return body_; }
    // A button in the row, pressed by Return when it has the focus; `handler`, when there is
    // one, is guarded.
    QPushButton* Add_Button(const QString& name, const QString& caption,
                            std::function<void()> handler);

    UpdaterCore& core;

  private:
    QBoxLayout* body_;
    QBoxLayout* buttons_;
};

}  // namespace r5
