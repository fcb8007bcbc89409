// An icon bar: per entry an icon button with its caption beside it, the caption showing the
// entry's Latin access key. A click on the icon or on its caption, or the Latin or half-width
// kana access key, activates the entry. The icons never take the focus, so an entry opens again
// however often it is clicked, and the focus never brings it back. A disabled or hidden entry
// does nothing; a key that several entries share activates the first of them.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

class QLabel;
class QToolButton;

namespace r5 {

struct IconEntry {
    QString caption;
    QChar key;      // Latin access key
    QString kana;   // half-width kana access key
    QColor colour;  // of the icon
    int column, row;
};

class IconBar : public QWidget {
    Q_OBJECT
  public:
    // Entry i's icon is named "picCommand_<i>", its caption "lblCommand_<i>".
    IconBar(std::span<const IconEntry> entries, std::function<void(int)> activate, QWidget* parent);

    QToolButton* Icon(int index) const { return icons_.at(index); }
    QLabel* Caption(int index) const { return captions_.at(index); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Activate(int index);

    std::function<void(int)> activate_;
    std::vector<QToolButton*> icons_;
    std::vector<QLabel*> captions_;
};

// A rounded tile with a short text: the window icon that every screen copies, and the icons of
// the icon bars.
QIcon Badge(QColor colour, const QString& text);

}  // namespace r5
