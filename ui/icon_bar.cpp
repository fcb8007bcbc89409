/*
 * Builds a grid of icon buttons and captions from entries, placed by each entry's row and column.
 * Clicks on an icon or a caption, and Alt access keys for each entry's key and kana, all go
 * through Activate. Activate drops hidden or disabled entries before passing the entry's index to
 * the callback. Badge draws each icon as a coloured rounded square with the key letter.
 */
#include "ui/icon_bar.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <map>

#include "ui/access_key.h"

namespace r5 {

IconBar::IconBar(std::span<const IconEntry> entries, std::function<void(int)> activate,
                 QWidget* parent)
    : QWidget(parent), activate_(std::move(activate)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(24);
    // The first entry that carries a key gets it.
    std::map<QString, int> keys;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const IconEntry& e = entries[i];
        auto* pic = new QToolButton(this);
        pic->setObjectName(QStringLiteral("picCommand_%1").arg(i));
        pic->setIcon(Badge(e.colour, QString(e.key)));
        pic->setIconSize(QSize(32, 32));
        pic->setAutoRaise(true);
        pic->setFocusPolicy(Qt::NoFocus);  // tabbing does not walk through the icon bar
        connect(pic, &QToolButton::clicked, this, [this, i] { Activate(i); });
        // The caption shows the entry's key, underlined as a menu's would be. A caption given
        // with blanks in it keeps them and runs over two lines.
        auto* lbl = new QLabel(QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>"
                                              "(<u>%2</u>)")
                                   .arg(e.caption.toHtmlEscaped())
                                   .arg(e.key),
                               this);
        lbl->setTextFormat(Qt::RichText);
        lbl->setObjectName(QStringLiteral("lblCommand_%1").arg(i));
        lbl->setWordWrap(e.caption.contains(QLatin1Char(' ')));
        lbl->installEventFilter(this);
        // Both the Latin key and the kana are recorded; try_emplace keeps an earlier entry's
        // claim, so a key shared by two entries activates the lower index.
        for (const QString& key : {QString(e.key), e.kana}) {
            if (!key.isEmpty()) keys.try_emplace(key, i);
        }
        // Each layout column takes two grid columns: column 1 puts its icon in grid column 2 and
        // its caption in grid column 3.
        grid->addWidget(pic, e.row, e.column * 2);
        grid->addWidget(lbl, e.row, e.column * 2 + 1);
        icons_.push_back(pic);
        captions_.push_back(lbl);
    }
    // Shortcuts are made after the loop so each distinct key gets exactly one, owned by the bar.
    for (const auto& [key, index] : keys) {
        Add_AccessKey(this, key, [this, index = index] { Activate(index); });
    }
}

void IconBar::Activate(int index) {
    const QToolButton* pic = icons_[index];
    // This check covers clicks, caption releases and shortcuts alike, since all three arrive here.
    if (pic->isHidden() || !pic->isEnabled()) return;
    activate_(index);
}

bool IconBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
            // A mouse release on an enabled caption acts like a click on its icon and is consumed;
            // every other event goes on to the base filter.
            if (watched == captions_[i] && captions_[i]->isEnabled()) {
                Activate(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QIcon Badge(QColor colour, const QString& text) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(1, 1, 30, 30, 6, 6);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

}  // namespace r5
