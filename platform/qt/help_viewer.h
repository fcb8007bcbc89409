// The help engine's window: shows the help file (HTML) and scrolls to a context's section.
#pragma once

#include <QString>
#include <QTextBrowser>

namespace r5 {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
  public:
    HelpViewer();

    // Loads `helpFile` unless it is already shown, scrolls to the section of context `context`
    // (the index at the top when `context` is 0), and brings the window up.
    void Show_Context(const QString& helpFile, int context);

  private:
    QString file_;
};

}  // namespace r5
