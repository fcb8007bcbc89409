/*
 * Builds a grid of three Ronda rows, each a telephone-number field and one check box per port A,
 * B, C and the data port. Form_Fill loads the numbers and each port's Ronda-in list from the
 * model. It hides the third row when the adapter reports two Ronda. Registering validates and then
 * snapshots the screen. It sends, in order, Ronda use switched on, the numbers of the rows the
 * adapter has, and each port's list. Finally it records all of it in the settings table and
 * closes. The first failed send stops the remaining sends, nothing is recorded in the table, and
 * the screen stays open.
 */
#include "settings_tool/simple/frmKanni_RondaInfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "core/model/command_builder.h"
#include "core/model/model_store.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/forwarding_note.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr std::array kPorts = {AdapterPort::A, AdapterPort::B, AdapterPort::C, AdapterPort::Data};
constexpr std::array<const char*, 4> kPortCaptions = {"A", "B", "C", "ﾃﾞｰﾀ"};
constexpr std::array<const char*, 3> kRowNames = {"ロンダ情報１：", "ロンダ情報２：",
                                                  "ロンダ情報３："};
constexpr int kRondaOn = 1;  // element of Ronda_Use
// Elements of the information service that mean modem dial-in.
constexpr int kModem = 2;
constexpr int kNumberAndModem = 4;

// Either element alone is enough; a service with only element 0 set, for example, is not modem
// dial-in.
bool ModemDialin(const OneHot<5>& service) {
    return service[kModem] == 1 || service[kNumberAndModem] == 1;
}

}  // namespace

frmKanni_RondaInfo::frmKanni_RondaInfo(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("共通アドレス登録（ロンダ使用）"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 12}) {
    setObjectName(QStringLiteral("frmKanni_RondaInfo"));
    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("電話番号"), this), 0, 1);
    // The header spans the kColumns port columns, which start at grid column 2.
    grid->addWidget(new QLabel(QStringLiteral("着信ポート"), this), 0, 2, 1, kColumns,
                    Qt::AlignHCenter);
    for (int column = 0; column < kColumns; ++column) {
        grid->addWidget(new QLabel(QString::fromUtf8(kPortCaptions[column]), this), 1, 2 + column,
                        Qt::AlignHCenter);
    }
    for (int row = 0; row < kRows; ++row) {
        lblPortNo[row] = new QLabel(QString::fromUtf8(kRowNames[row]), this);
        lblPortNo[row]->setObjectName(QStringLiteral("lblPortNo%1").arg(row + 1));
        grid->addWidget(lblPortNo[row], 2 + row, 0);
        const std::string name = "txtNariwakeBango_" + std::to_string(row);
        QLineEdit* number = New_Field(this, name.c_str(), core.toolkit, c::Ronda_RingNo[row].field);
        grid->addWidget(number, 2 + row, 1);
        txtNariwakeBango[row] = number;
        for (int column = 0; column < kColumns; ++column) {
            auto* box = new QCheckBox(this);
            // Box index is kRows × column + row, so port B (column 1) in row 2 is box 3 × 1 + 2 =
            // 5.
            box->setObjectName(QStringLiteral("chkRecvPortNo_%1").arg(kRows * column + row));
            grid->addWidget(box, 2 + row, 2 + column, Qt::AlignHCenter);
            chkRecvPortNo[kRows * column + row] = box;
        }
    }

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

int frmKanni_RondaInfo::Rows() const {
    const int count = core.model.Ronda_Count;
    // Any count other than 2 or 3, such as 0 or 4, yields one row.
    return count == 2 || count == 3 ? count : 1;
}

void frmKanni_RondaInfo::Form_Fill() {
    const SettingsModel& m = core.model;
    for (int row = 0; row < kRows; ++row) {
        // All three rows are filled, even one the adapter does not have.
        txtNariwakeBango[row]->setText(QString::fromStdString(m.Ronda_RingNo[row]));
    }
    for (int column = 0; column < kColumns; ++column) {
        const std::string& list = TextOf(c::Port_RondaIn, c::SimplePortSection(kPorts[column]), m);
        // The entry kFirstRonda ticks row 0, the next one row 1, and so on.
        for (const int ronda : ListEntries(list, kFirstRonda, kLastRonda)) {
            Box(column, ronda - kFirstRonda)->setChecked(true);
        }
    }
    // Only a count of exactly 2 hides the third row. adjustSize then shrinks the window to what
    // remains visible.
    if (m.Ronda_Count == 2) {
        constexpr int kThird = 2;
        lblPortNo[kThird]->setVisible(false);
        txtNariwakeBango[kThird]->setVisible(false);
        for (int column = 0; column < kColumns; ++column) Box(column, kThird)->setVisible(false);
        adjustSize();
    }
}

// A port with modem dial-in needs the number of each Ronda it rings for. Ronda coming on also
// changes what the forwarding sources are.
bool frmKanni_RondaInfo::Validate_RondaInfo() {
    const SettingsModel& m = core.model;
    bool portA = false;
    bool portB = false;
    // Only the adapter's rows, and only ports A and B, are checked. A row with an empty number and
    // a ticked box flags that port if its information service is modem dial-in.
    for (int row = 0; row < Rows(); ++row) {
        if (!txtNariwakeBango[row]->text().isEmpty()) continue;
        portA = portA || (Box(0, row)->isChecked() && ModemDialin(m.DetailA_InfoNotify));
        portB = portB || (Box(1, row)->isChecked() && ModemDialin(m.DetailB_InfoNotify));
    }
    // Gives "Ａ", "Ｂ" or "Ａ，Ｂ" for the message.
    std::string ports = portA ? "Ａ" : "";
    if (portB) ports += portA ? "，Ｂ" : "Ｂ";
    if (!ports.empty()) {
        Message("　　アナログ" + ports +
                    "ポートの情報通知サービス設定でポルジオ\n"
                    "　　が選択されています。\n"
                    "　　ロンダ使用時に、ポルジオが選択されている場合\n"
                    "　　は、電話番号の指定が必要です。",
                MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // This note only informs: validation still succeeds, and registration goes on.
    if (m.Ronda_Use[0] == 1 && Forwarding_DestinationSet(m, m.Ronda_Count == 3)) {
        Message(kForwardingAgainNote, MB_OK | MB_ICONINFORMATION);
    }
    return true;
}

void frmKanni_RondaInfo::cmdAdd_Click() {
    if (!Validate_RondaInfo()) return;
    SettingsModel& m = core.model;
    // What is shown now goes out, whatever is clicked meanwhile.
    const int rows = Rows();
    std::array<std::string, kRows> numbers;
    for (int row = 0; row < kRows; ++row)
        numbers[row] = txtNariwakeBango[row]->text().toStdString();
    std::array<std::string, kColumns> lists;
    for (int column = 0; column < kColumns; ++column) {
        std::vector<int> rondas;
        // Ticks in rows the adapter lacks are dropped. With Rows() = 2, column A ticked in rows 0
        // and 2 sends only kFirstRonda.
        for (int row = 0; row < rows; ++row) {
            if (Box(column, row)->isChecked()) rondas.push_back(row + kFirstRonda);
        }
        lists[column] = JoinEntries(rondas);
    }

    // Commands are built from a copy, so a failed send leaves the model's Ronda use and numbers
    // untouched.
    SettingsModel working = m;
    Mark_Choice(c::Ronda_Use, c::kRondaSection, kRondaOn, working);
    working.Ronda_RingNo = numbers;
    // Ronda use goes first; if it fails, no number or port list is sent.
    if (!Send_Command(Commands_Of(c::Ronda_Use, c::kRondaSection, working))) return;
    // Once use is accepted, the number-distinction mode follows the reported count of 2 or 3.
    if (m.Ronda_Count == 2 || m.Ronda_Count == 3) m.NumDistinct_Mode = m.Ronda_Count;
    for (int row = 0; row < rows; ++row) {
        if (!Send_Command(Commands_Of(c::Ronda_RingNo[row], c::kRondaSection, working))) return;
    }
    for (int column = 0; column < kColumns; ++column) {
        const std::string_view section = c::SimplePortSection(kPorts[column]);
        TextOf(c::Port_RondaIn, section, working) = lists[column];
        if (!Send_Command(Commands_Of(c::Port_RondaIn, section, working))) return;
        // The model gets a port's list only after that port's send succeeds. A failure part-way
        // leaves the earlier ports updated in the model but nothing recorded in the table.
        TextOf(c::Port_RondaIn, section, m) = lists[column];
    }

    // Save_RondaInfo. Only the numbers that were sent: a row the adapter does not have keeps
    // what it held.
    SettingTable& table = core.Setting_Table;
    Record_Choice(c::Ronda_Use, c::kRondaSection, kRondaOn, m, table);
    for (int row = 0; row < rows; ++row) {
        Record_Text(c::Ronda_RingNo[row], c::kRondaSection, numbers[row], m, table);
    }
    for (const AdapterPort port : kPorts) {
        // All four ports are stored from the model, which now holds every list just sent.
        StoreSetting(c::Port_RondaIn, c::SimplePortSection(port), m, table);
    }
    // Reached only when every send has succeeded.
    close();
}

}  // namespace r5
