// A lamp of the line status screen: a small filled circle whose colour carries the state.
#pragma once

#include <QColor>
#include <QWidget>

namespace r5 {

class StatusLamp : public QWidget {
    Q_OBJECT
  public:
    explicit StatusLamp(const QString& name, QWidget* parent);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

    QSize sizeHint() const override { return {16, 16}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace r5
