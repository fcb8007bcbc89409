/*
 * Shows the line's call charge and each port's cumulative charge in five right-aligned labels.
 * Get_Info resets charges_, reads the line's charge with "AT#C" and then the port charges with
 * "AT\C0", and shows charges_ after each step. The clear button sends "AT\C1" and zeroes the port
 * charges on OK. Show is the only place where charges_ reaches the labels.
 */
#include "settings_tool/info/frmJoho_Account.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/r5_core.h"

namespace r5 {

frmJoho_Account::frmJoho_Account(R5Core& core, QWidget* opener)
    : InfoScreen(core, opener, QStringLiteral("通信料金表示"), 7) {
    setObjectName(QStringLiteral("frmJoho_Account"));
    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    // Each amount row is a caption and value from Add_Value, plus a yen label in column 2 of the
    // row just added, which is the grid's last row; the value is at least fourteen digits wide.
    const auto amount = [&](const char* caption, const char* name) {
        QLabel* value = Add_Value(grid, QString::fromUtf8(caption), QString::fromUtf8(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
        grid->addWidget(new QLabel(QStringLiteral("円"), this), grid->rowCount() - 1, 2);
        return value;
    };
    lblTotal_ = amount("・通信料金", "lblTotal");
    lblAnalog_A_ = amount("・ｱﾅﾛｸﾞAﾎﾟｰﾄ累積通信料金", "lblAnalog_A");
    lblAnalog_B_ = amount("・ｱﾅﾛｸﾞBﾎﾟｰﾄ累積通信料金", "lblAnalog_B");
    lblAnalog_C_ = amount("・ｱﾅﾛｸﾞCﾎﾟｰﾄ累積通信料金", "lblAnalog_C");
    lblData_ = amount("・ﾃﾞｰﾀﾎﾟｰﾄ累積通信料金", "lblData");

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdClear"), QStringLiteral("ｸﾘｱ(&C)"), QStringLiteral("ｸ")),
        [this] { cmdClear_Click(); });
    Add_EndButton()->setDefault(true);
    Add_HelpButton();
}

bool frmJoho_Account::Get_Info() {
    charges_ = CallCharges{};
    Show();
    const std::optional<Lines> charge = Ask("AT#C", 10);
    // A true result marks a read that did not complete. The port charges are asked for only after
    // the line's charge was read, so a failure there leaves them at their reset values.
    if (!charge) return true;
    const bool chargeFailed = Read_Charge(*charge, charges_);
    Show();
    if (chargeFailed) return true;
    const std::optional<Lines> ports = Ask("AT\\C0", 10);
    if (!ports) return true;
    const bool failed = Read_PortCharges(*ports, charges_);
    Show();
    return failed;
}

// The cumulative charges go; the line's charge stays as read. There is no question first.
void frmJoho_Account::cmdClear_Click() {
    const int n = core.Send_Cmd("AT\\C1", 5, core.Resp_Buf(), 20);
    if (!Exchange::LastIsOK(n, core.Resp_Buf())) {
        Tell_Failure();
        return;
    }
    // The port charges are zeroed here rather than read back from the adapter.
    charges_.analogA = charges_.analogB = charges_.analogC = charges_.data = "0";
    Show();
}

void frmJoho_Account::Show() {
    lblTotal_->setText(QString::fromStdString(charges_.total));
    lblAnalog_A_->setText(QString::fromStdString(charges_.analogA));
    lblAnalog_B_->setText(QString::fromStdString(charges_.analogB));
    lblAnalog_C_->setText(QString::fromStdString(charges_.analogC));
    lblData_->setText(QString::fromStdString(charges_.data));
}

}  // namespace r5
