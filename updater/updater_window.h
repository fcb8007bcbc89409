// What the updater's own windows share: a window of fixed size without system menu, centred when
// it opens, lines of text above a row of buttons. While an exchange runs its buttons and closing
// do nothing. A window deletes itself once closed; the start window owns every one of them, so
// that they go with it.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace r5 {

struct UpdaterCore;

class UpdaterWindow : public QDialog {
    Q_OBJECT
  public:
    UpdaterWindow(UpdaterCore& core, QWidget* owner, const QString& name);

    // Centred and shown modeless.
    void Open();
    // Centred and shown modal: returns once it has closed.
    void Open_Modal();

  protected:
    // One line of text, named `name` when it has a name of its own.
    QLabel* Add_Line(const QString& text, const QString& name = QString());
    // Lines of text from top to bottom.
    void Add_Lines(std::initializer_list<const char*> lines);
    QBoxLayout* Body() const { return body_; }
    // A button in the row; `handler`, when there is one, runs only while the window is not
    // locked.
    QPushButton* Add_Button(const QString& name, const QString& caption,
                            std::function<void()> handler);

    // True while buttons and closing are to be ignored: while an exchange runs.
    virtual bool Locked() const;
    // Runs when a close is allowed, before the window goes.
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;
    // Escape closes none of these windows.
    void reject() override {}

    UpdaterCore& core;

  private:
    QBoxLayout* body_;
    QBoxLayout* buttons_;
};

}  // namespace r5
