/*
 * The download's progress window. The constructor lays out two heading lines, the percentage and
 * remaining-time rows, and a scale from "PC" to "TA" with a marker on it. A timer moves the marker
 * every tick from construction onward. Show_Percent and Show_Remaining are the DownloadView
 * callbacks that update the labels.
 */
#include "updater/frmLoad.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace r5 {
namespace {

// The scale's width in twips: 6300 / 15 = 420 pixels.
constexpr int kScaleWidthTwips = 6300;
constexpr int kScaleHeight = 32;
constexpr int kMarkerWidth = 12;

// The end box for "PC" or "TA", 36 by 32 pixels, framed and centred.
QLabel* Picture(const QString& text, QWidget* parent) {
    auto* picture = new QLabel(text, parent);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::Box);
    picture->setFixedSize(kScaleHeight + 4, kScaleHeight);
    return picture;
}

}  // namespace

frmLoad::frmLoad(UpdaterCore& core, QWidget* owner)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoad")) {
    // Its owner removes it when the download has ended.
    setAttribute(Qt::WA_DeleteOnClose, false);

    QLabel* heading = Add_Line(QStringLiteral("バージョンアップ中です ..."));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    Add_Line(
        QStringLiteral("バージョンアップが終了するまで、ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵの"
                       "電源を切らないでください。"));

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("バージョンアップ"), this), 0, 0);
    lblPercent_ = new QLabel(QStringLiteral("０％終了"), this);
    lblPercent_->setObjectName(QStringLiteral("lblPercent"));
    figures->addWidget(lblPercent_, 0, 1);
    lblSecTitle_ = new QLabel(QStringLiteral("バージョンアップ時間"), this);
    lblSecTitle_->setObjectName(QStringLiteral("lblSecTitle"));
    // The time's title stays hidden until Show_Remaining first gives a time.
    lblSecTitle_->setVisible(false);
    figures->addWidget(lblSecTitle_, 1, 0);
    lblSecond_ = new QLabel(this);
    lblSecond_->setObjectName(QStringLiteral("lblSecond"));
    figures->addWidget(lblSecond_, 1, 1);
    // The stretch in the third column keeps the two figure columns packed at the left.
    figures->setColumnStretch(2, 1);
    Body()->addLayout(figures);

    // The line between the computer and the adapter, with the marker running along it.
    auto* scale = new QWidget(this);
    scale->setObjectName(QStringLiteral("fraScale"));
    scale->setFixedSize(kScaleWidthTwips / kTwipsPerPixel, kScaleHeight);
    auto* line = new QFrame(scale);
    line->setFrameShape(QFrame::HLine);
    // A 2-pixel line at mid-height, 16 pixels down, across the whole 420-pixel scale.
    line->setGeometry(0, kScaleHeight / 2, scale->width(), 2);
    Picture(QStringLiteral("PC"), scale)->move(0, 0);
    QLabel* adapter = Picture(QStringLiteral("TA"), scale);
    // The "TA" box is flush right: its left edge is at 420 - 36 = 384.
    adapter->move(scale->width() - adapter->width(), 0);
    picLoadScale_ = new QFrame(scale);
    picLoadScale_->setObjectName(QStringLiteral("picLoadScale"));
    picLoadScale_->setStyleSheet(QStringLiteral("background: #2a6fb0"));
    picLoadScale_->setFixedSize(kMarkerWidth, kScaleHeight / 2);
    // The marker starts at 600 / 15 = 40 pixels. It is 16 pixels high and 8 pixels down, so it is
    // centred on the 32-pixel scale.
    picLoadScale_->move(markerLeft_ / kTwipsPerPixel, kScaleHeight / 4);
    Body()->addWidget(scale);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(kTickMs);
    connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1_->start();
}

void frmLoad::Show_Percent(const std::string& text) {
    lblPercent_->setText(QString::fromStdString(text));
}

void frmLoad::Show_Remaining(const std::string& text) {
    lblSecTitle_->setVisible(true);
    lblSecond_->setText(QString::fromStdString(text));
}

void frmLoad::Timer1_Timer() {
    // Traced: 600 becomes 700, 800 and so on up to 5600, and the tick after that resets to 600 and
    // adds 100, giving 700 again. One sweep is 50 ticks, or 6.25 s at 125 ms.
    if (markerLeft_ == kMarkerEnd) markerLeft_ = kMarkerStart;
    markerLeft_ += kMarkerStep;
    // The twips are turned into pixels by integer division, so 700 / 15 gives 46 and 5600 / 15
    // gives 373.
    picLoadScale_->move(markerLeft_ / kTwipsPerPixel, picLoadScale_->y());
}

}  // namespace r5
