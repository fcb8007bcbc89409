/*
 * The notice shown while the settings are written back: a row of three labels with the version
 * label between the sentence's two halves, then one line below. Show_Version, the
 * ReRegistrationView callback, replaces the placeholder text.
 */
#include "updater/frmAddTry.h"

#include <QHBoxLayout>
#include <QLabel>

namespace r5 {

frmAddTry::frmAddTry(UpdaterCore& core, QWidget* owner)
    : UpdaterWindow(core, owner, QStringLiteral("frmAddTry")) {
    // The version stands where the placeholder is; a program that tells none leaves it.
    auto* versionRow = new QHBoxLayout;
    // Zero spacing makes the three labels read as one sentence.
    versionRow->setSpacing(0);
    versionRow->addWidget(new QLabel(QStringLiteral("プログラムバージョンは"), this));
    lblVerDisp_ = new QLabel(QStringLiteral("ＸＸＸＸ"), this);
    lblVerDisp_->setObjectName(QStringLiteral("lblVerDisp"));
    versionRow->addWidget(lblVerDisp_);
    versionRow->addWidget(new QLabel(QStringLiteral("に更新されました。"), this));
    // The stretch keeps the sentence packed at the left.
    versionRow->addStretch(1);
    Body()->addLayout(versionRow);
    Add_Line(QStringLiteral("設定値をＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵに登録中です．．．"));
}

void frmAddTry::Show_Version(const std::string& label) {
    lblVerDisp_->setText(QString::fromStdString(label));
}

}  // namespace r5
