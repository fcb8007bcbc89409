/*
 * Keeps a window's caption current through a child object that filters the window's events and
 * calls Set_Caption again on each resize or state change. Because the object is parented to the
 * window, it is deleted with the window, and Keep_Caption needs no handle to it.
 */
#include "ui/window_caption.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "core/forms/caption.h"
#include "ui/form_services.h"

namespace r5 {
namespace {

// Lives as a child of its window and watches its events.
class CaptionKeeper : public QObject {
  public:
    CaptionKeeper(QWidget* window, const ProductTitles& titles, QString areaTitle)
        : QObject(window), window_(window), titles_(titles), areaTitle_(std::move(areaTitle)) {
        window->installEventFilter(this);
        Update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)) {
            Update();
        }
        // Returning false lets the window still handle the event itself.
        return false;
    }

  private:
    void Update() { Set_Caption(window_, titles_, areaTitle_); }

    QWidget* window_;
    // Held by value, so the caller's titles need not outlive the window.
    const ProductTitles titles_;
    const QString areaTitle_;
};

}  // namespace

void Keep_Caption(QWidget* window, const ProductTitles& titles, const QString& areaTitle) {
    new CaptionKeeper(window, titles, areaTitle);
}

}  // namespace r5
