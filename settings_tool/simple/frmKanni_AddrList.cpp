#include "settings_tool/simple/frmKanni_AddrList.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/command_builder.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/forwarding_note.h"
#include "settings_tool/simple/frmKanni_Ronda.h"
#include "ui/access_key.h"
#include "ui/option_group.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

QString Name(int entry) {
    return QString::fromStdString(AddressEntryName(entry));
}

constexpr std::array kPorts = {AdapterPort::A, AdapterPort::B, AdapterPort::C, AdapterPort::Data};
// The forwarding entries' sources, entries 0 to 2.
const std::array<const SettingEntry*, 3> kSources = {
    &c::Common_XferSrcMain, &c::Common_XferSrcDialin1, &c::Common_XferSrcDialin2};

// Elements of the global answer (as the option indexes) and of the Ronda choice.
constexpr int kGlobalUsed = 0;
constexpr int kGlobalNotUsed = 1;
constexpr int kRondaOff = 0;

constexpr OptionChoice kGlobal[] = {{"使用する", {}, {}}, {"使用しない", {}, {}}};
constexpr std::array<const char*, 4> kAtnt = {
    "注意！", "通知／着信番号の欄は電話番号を市外局番から", "入力してください", "(例)  03xxxxxxxx"};
constexpr char kClearedNote[] =
    "電話番号が削除されたため、以下の着信転送番号をクリアしました。\n"
    "お手数ですが設定し直して下さい。\n\n";

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Draws the rows of the lists it serves at one height, that of a line holding every kind of
// character they show. A text that falls back to another font (the Japanese entry names) would
// otherwise make its own row taller, and lists side by side would drift apart row by row.
class LevelRows : public QStyledItemDelegate {
  public:
    LevelRows(QString sample, QObject* parent)
        : QStyledItemDelegate(parent), sample_(std::move(sample)) {}

    // The rows' height in the font of `option`.
    int Height(const QStyleOptionViewItem& option) const {
        QStyleOptionViewItem line = option;
        line.features |= QStyleOptionViewItem::HasDisplay;
        line.text = sample_;
        const QWidget* view = option.widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &line, {}, view).height();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Height(option)};
    }

  private:
    const QString sample_;
};

// A list box of a fixed number of lines, never shorter than all of them with room for a
// horizontal scroll bar below: lists side by side then never scroll, so they cannot scroll apart.
class AllLinesList : public QListWidget {
  public:
    AllLinesList(int lines, LevelRows* rows, QWidget* parent)
        : QListWidget(parent), lines_(lines), rows_(rows) {
        setItemDelegate(rows);
    }

    QSize minimumSizeHint() const override {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        QSize size = QListWidget::minimumSizeHint();
        size.setHeight(std::max(size.height(), lines_ * rows_->Height(option) + 2 * frameWidth() +
                                                   horizontalScrollBar()->sizeHint().height()));
        return size;
    }

  private:
    const int lines_;
    const LevelRows* rows_;
};

}  // namespace

ScreenFrame* frmKanni_AddrList::Create(R5Core& core, QWidget* opener) {
    return new frmKanni_AddrList(core, opener);
}

ScreenFrame* frmKanni_AddrList::Create_Entry(R5Core& core, QWidget* opener) {
    if (core.model.NumDistinct_Mode != 0) return new frmKanni_Ronda(core, opener);
    return Create(core, opener);
}

frmKanni_AddrList::frmKanni_AddrList(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("共通アドレス登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 12}),
      m_GlobalSent(kNoChoice) {
    setObjectName(QStringLiteral("frmKanni_AddrList"));
    auto* frame1 = new QGroupBox(QStringLiteral("契約者回線番号のｸﾞﾛｰﾊﾞﾙ着信"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    optGlobal = new OptionGroup(QStringLiteral("optGlobal"), kGlobal, frame1);
    Body()->addWidget(frame1);

    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("Ｎｏ．"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("通知／着信番号"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("変換番号"), this), 0, 2);
    // Each conversion number stands beside its entry: both lists take the screen's font and one
    // row height, and show every row.
    auto* levelRows =
        new LevelRows(Name(0) + Name(kEntries - 1) + QStringLiteral("｜0123456789"), this);
    lstAddress = new AllLinesList(kEntries, levelRows, this);
    lstAddress->setObjectName(QStringLiteral("lstAddress"));
    grid->addWidget(lstAddress, 1, 0, 1, 2);
    lstNaisenBango = new AllLinesList(kEntries, levelRows, this);
    lstNaisenBango->setObjectName(QStringLiteral("lstNaisenBango"));
    grid->addWidget(lstNaisenBango, 1, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    // A row clicked again refills the boxes too; keys move the row as a click does.
    connect(lstAddress, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstAddress_Click(row);
    });
    connect(lstAddress, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstAddress_Click(lstAddress->row(item)); });
    const auto naisenClick = [this](int row) {
        if (row < 0) return;
        const QSignalBlocker quiet(lstAddress);
        lstAddress->setCurrentRow(row);
        lstAddress_Click(row);
    };
    connect(lstNaisenBango, &QListWidget::currentRowChanged, this, naisenClick);
    connect(lstNaisenBango, &QListWidget::itemClicked, this,
            [this, naisenClick](QListWidgetItem* item) { naisenClick(lstNaisenBango->row(item)); });

    lblAddressNo = new QLabel(QStringLiteral("契約者回線番号："), this);
    lblAddressNo->setObjectName(QStringLiteral("lblAddressNo"));
    grid->addWidget(lblAddressNo, 2, 0);
    txtAddress = New_Field(this, "txtAddress", core.toolkit, c::Addr_DialinNo[0].field);
    txtAddress->installEventFilter(this);
    grid->addWidget(txtAddress, 2, 1, 1, 2);
    auto* label = new QLabel(QStringLiteral("変換後の番号："), this);
    grid->addWidget(label, 3, 0);
    txtNaisenBango = New_Field(this, "txtNaisenBango", core.toolkit, c::Addr_ExtNo[0].field);
    grid->addWidget(txtNaisenBango, 3, 1);
    cmdSettei = new QPushButton(QStringLiteral("設定(&M)"), this);
    cmdSettei->setObjectName(QStringLiteral("cmdSettei"));
    cmdSettei->setAutoDefault(false);
    Add_KanaAccessKey(cmdSettei, QStringLiteral("ｾ"));
    cmdSettei->setEnabled(false);
    grid->addWidget(cmdSettei, 3, 2);
    Connect_Guarded(cmdSettei, [this] { cmdSettei_Click(); });
    connect(txtAddress, &QLineEdit::textChanged, this, [this](const QString& text) {
        txtNaisenBango->setEnabled(!text.isEmpty());
        Addr_Change();
    });
    connect(txtNaisenBango, &QLineEdit::textChanged, this, [this] { Addr_Change(); });

    // How a number is entered, shown while the number box has the focus.
    frameAtnt = new QGroupBox(this);
    frameAtnt->setObjectName(QStringLiteral("frameAtnt"));
    auto* hint = new QVBoxLayout(frameAtnt);
    for (std::size_t k = 0; k < kAtnt.size(); ++k) {
        auto* line = new QLabel(QString::fromUtf8(kAtnt[k]), frameAtnt);
        line->setObjectName(QStringLiteral("lblAtnt_%1").arg(k));
        hint->addWidget(line);
    }
    frameAtnt->setVisible(false);
    Body()->addWidget(frameAtnt);

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

void frmKanni_AddrList::Form_Fill() {
    const SettingsModel& m = core.model;
    m_GlobalCount = 0;
    for (const AdapterPort port : kPorts) {
        const SettingPlace& place = PlaceOf(c::Port_GlobalAnswer, c::SimplePortSection(port));
        m_GlobalCount += place.group.In(m)[kGlobalUsed];
    }
    optGlobal->Select(m_GlobalCount > 0 ? kGlobalUsed : kGlobalNotUsed);
    Addr_EditNo = m.Addr_DialinNo;
    Addr_PrevNo = m.Addr_DialinNo;
    Addr_EditExt = m.Addr_ExtNo;
    Fill_Lines();
    lstAddress->setCurrentRow(0);
    lstAddress_Click(0);
}

void frmKanni_AddrList::Fill_Lines() {
    const QSignalBlocker quietAddress(lstAddress);
    const QSignalBlocker quietNaisen(lstNaisenBango);
    lstAddress->clear();
    lstNaisenBango->clear();
    for (int n = 0; n < kEntries; ++n) {
        lstAddress->addItem(Name(n) + QStringLiteral("｜") + FromStd(Addr_EditNo[n]));
        lstNaisenBango->addItem(FromStd(Addr_EditExt[n]));
    }
}

bool frmKanni_AddrList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAddress &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        frameAtnt->setVisible(event->type() == QEvent::FocusIn);
    }
    return ScreenFrame::eventFilter(watched, event);
}

void frmKanni_AddrList::lstAddress_Click(int row) {
    {
        const QSignalBlocker quiet(lstNaisenBango);
        lstNaisenBango->setCurrentRow(row);
    }
    lblAddressNo->setText(Name(row) + QStringLiteral("："));
    txtAddress->setText(FromStd(Addr_EditNo[row]));
    txtNaisenBango->setText(FromStd(Addr_EditExt[row]));
    txtNaisenBango->setEnabled(!txtAddress->text().isEmpty());
    Addr_Change();
}

// "設定" is offered while the boxes differ from the entry's working copy.
void frmKanni_AddrList::Addr_Change() {
    const int row = lstAddress->currentRow();
    if (row < 0) return;
    cmdSettei->setEnabled(txtAddress->text() != FromStd(Addr_EditNo[row]) ||
                          txtNaisenBango->text() != FromStd(Addr_EditExt[row]));
}

void frmKanni_AddrList::cmdSettei_Click() {
    const int row = lstAddress->currentRow();
    Addr_EditNo[row] = txtAddress->text().toStdString();
    // A conversion number never stays without its number.
    Addr_EditExt[row] =
        Addr_EditNo[row].empty() ? std::string() : txtNaisenBango->text().toStdString();
    Fill_Lines();
    lstAddress->setCurrentRow(row);
    lstAddress_Click(row);
}

bool frmKanni_AddrList::NewOrChanged(int entry) const {
    return !Addr_EditNo[entry].empty() && Addr_EditNo[entry] != Addr_PrevNo[entry];
}

bool frmKanni_AddrList::ChangedOrDeleted(int entry) const {
    return !Addr_PrevNo[entry].empty() && Addr_PrevNo[entry] != Addr_EditNo[entry];
}

void frmKanni_AddrList::cmdAdd_Click() {
    SettingsModel& m = core.model;
    m_GlobalSent = kNoChoice;
    // The choice as it is now, whatever is clicked while the commands go out.
    const int global = optGlobal->Selected();
    // The commands are made from a working copy that takes each value to be sent.
    SettingsModel working = m;
    if (m.NumDistinct_Mode != 0) {
        Inform_Forward();
        Mark_Choice(c::Ronda_Use, c::kRondaSection, kRondaOff, working);
        if (!Send_Command(Commands_Of(c::Ronda_Use, c::kRondaSection, working))) return;
        m.NumDistinct_Mode = 1;
    }
    for (const AdapterPort port : kPorts) {
        // Without a subscriber line number the choice always goes out; with one, only a change
        // from what was loaded.
        int digit = kNoChoice;
        if (Addr_EditNo[0].empty()) {
            digit = global;
        } else if (m_GlobalCount == 0 && global == kGlobalUsed) {
            digit = kGlobalUsed;
        } else if (m_GlobalCount > 0 && global == kGlobalNotUsed) {
            digit = kGlobalNotUsed;
        }
        if (digit == kNoChoice) continue;
        const std::string_view section = c::SimplePortSection(port);
        Mark_Choice(c::Port_GlobalAnswer, section, digit, working);
        if (!Send_Command(Commands_Of(c::Port_GlobalAnswer, section, working))) return;
        m_GlobalSent = digit;
    }
    working.Addr_DialinNo = Addr_EditNo;
    working.Addr_ExtNo = Addr_EditExt;
    for (const SettingEntry& entry : c::Addr_DialinNo) {
        if (!Send_Command(Commands_Of(entry, c::kAddressSection, working))) return;
    }
    Save_AddrList();
    if (!Update_PortAdd()) return;
    if (!Check_ChakAdd()) return;
    close();
}

// Ronda going off turns the forwarding sources back into common addresses.
void frmKanni_AddrList::Inform_Forward() {
    const SettingsModel& m = core.model;
    if (m.Ronda_Use[1] != 1 || !Forwarding_DestinationSet(m, m.NumDistinct_Mode == 3)) return;
    Message(kForwardingAgainNote, MB_OK | MB_ICONINFORMATION);
}

void frmKanni_AddrList::Save_AddrList() {
    SettingsModel& m = core.model;
    SettingTable& table = core.Setting_Table;
    if (m.NumDistinct_Mode != 0) Record_Choice(c::Ronda_Use, c::kRondaSection, kRondaOff, m, table);
    // The global answer as the adapter took it; one that the subscriber line number brings is
    // recorded when its own commands are taken.
    if (m_GlobalSent != kNoChoice) {
        for (const AdapterPort port : kPorts) {
            Record_Choice(c::Port_GlobalAnswer, c::SimplePortSection(port), m_GlobalSent, m, table);
        }
    }
    Clear_CommonAddr(m);
    m.Addr_DialinNo = Addr_EditNo;
    m.Addr_ExtNo = Addr_EditExt;
    Store_CommonAddr(m, table);
}

// Own numbers and forwarding sources that held a changed or deleted number take the new one,
// each in the model and the table once the adapter took it: a refused one is sent again by the
// next registration.
bool frmKanni_AddrList::Update_PortAdd() {
    SettingsModel& m = core.model;
    SettingTable& table = core.Setting_Table;
    SettingsModel working = m;
    std::array<bool, kSources.size()> cleared{};
    for (int n = 0; n < kEntries; ++n) {
        if (!ChangedOrDeleted(n)) continue;
        const std::string& old = Addr_PrevNo[n];
        const std::string& now = Addr_EditNo[n];
        for (const AdapterPort port : kPorts) {
            const std::string_view section = c::SimplePortSection(port);
            if (TextOf(c::Port_MyAddress, section, m) != old) continue;
            TextOf(c::Port_MyAddress, section, working) = now;
            if (!Send_Command(Commands_Of(c::Port_MyAddress, section, working))) return false;
            Record_Text(c::Port_MyAddress, section, now, m, table);
        }
        for (std::size_t k = 0; k < kSources.size(); ++k) {
            if (TextOf(*kSources[k], c::kCommonSection, m) != old) continue;
            TextOf(*kSources[k], c::kCommonSection, working) = now;
            if (!Send_Command(Commands_Of(*kSources[k], c::kCommonSection, working))) return false;
            Record_Text(*kSources[k], c::kCommonSection, now, m, table);
            if (now.empty()) cleared[k] = true;
        }
    }
    std::string note = kClearedNote;
    for (std::size_t k = 0; k < cleared.size(); ++k) {
        if (cleared[k]) note += "転送設定(" + std::to_string(k + 1) + ")　　";
    }
    if (std::ranges::find(cleared, true) != cleared.end())
        Message(note, MB_OK | MB_ICONINFORMATION);
    return true;
}

// Every port answers on a new or changed number: its entry joins each incoming-check list, and a
// new subscriber line number brings the global answer with it. Each list and answer is recorded
// once the adapter took it.
bool frmKanni_AddrList::Check_ChakAdd() {
    SettingsModel& m = core.model;
    SettingTable& table = core.Setting_Table;
    std::array<std::string, kPorts.size()> lists;
    for (std::size_t p = 0; p < kPorts.size(); ++p) {
        lists[p] = TextOf(c::Port_IncomingCheckNo, c::SimplePortSection(kPorts[p]), m);
    }
    bool contract = false;
    bool dialin = false;
    for (int n = 0; n < kEntries; ++n) {
        if (!NewOrChanged(n)) continue;
        for (std::string& list : lists) list = WithCheckEntry(list, n);
        (n == 0 ? contract : dialin) = true;
    }
    SettingsModel working = m;
    if (contract || dialin) {
        for (std::size_t p = 0; p < kPorts.size(); ++p) {
            const std::string_view section = c::SimplePortSection(kPorts[p]);
            TextOf(c::Port_IncomingCheckNo, section, working) = lists[p];
            if (!Send_Command(Commands_Of(c::Port_IncomingCheckNo, section, working))) {
                return false;
            }
            Record_Text(c::Port_IncomingCheckNo, section, lists[p], m, table);
        }
    }
    if (contract && m_GlobalSent != kGlobalUsed) {
        for (const AdapterPort port : kPorts) {
            const std::string_view section = c::SimplePortSection(port);
            Mark_Choice(c::Port_GlobalAnswer, section, kGlobalUsed, working);
            AdapterCommands global = Commands_Of(c::Port_GlobalAnswer, section, working);
            // Sent as the lists are: the screen waits as long for every command of this step.
            global.front().timeoutSec = c::kNumberSec;
            if (!Send_Command(global)) return false;
            Record_Choice(c::Port_GlobalAnswer, section, kGlobalUsed, m, table);
        }
    }
    return true;
}

}  // namespace r5
