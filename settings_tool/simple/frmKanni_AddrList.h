// The common addresses: the subscriber line number and the seven dial-in numbers with their
// conversion numbers, and the global incoming answer of the subscriber line. Registering carries
// every new, changed or deleted number over into the ports' own numbers, the forwarding sources
// and the ports' incoming-check lists; with the number-distinction service it switches Ronda off.
#pragma once

#include <array>
#include <string>

#include "ui/screen_frame.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace r5 {

class OptionGroup;

class frmKanni_AddrList : public ScreenFrame {
    Q_OBJECT
  public:
    static constexpr int kEntries = 8;

    static ScreenFrame* Create(R5Core& core, QWidget* opener);
    // The main window's entry: the Ronda choice first when the adapter has the
    // number-distinction service, else this screen.
    static ScreenFrame* Create_Entry(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Numbers = std::array<std::string, kEntries>;

    frmKanni_AddrList(R5Core& core, QWidget* opener);

    void Fill_Lines();
    void lstAddress_Click(int row);
    void Addr_Change();
    void cmdSettei_Click();
    void cmdAdd_Click();
    void Inform_Forward();
    void Save_AddrList();
    bool Update_PortAdd();
    bool Check_ChakAdd();
    bool NewOrChanged(int entry) const;
    bool ChangedOrDeleted(int entry) const;

    // The numbers as edited and as loaded, and the conversion numbers as edited.
    Numbers Addr_EditNo, Addr_PrevNo, Addr_EditExt;
    // Ports whose global answer was in use on load.
    int m_GlobalCount = 0;
    // The global-answer choice sent by the registration running; none yet.
    int m_GlobalSent;

    OptionGroup* optGlobal;
    QListWidget* lstAddress;
    QListWidget* lstNaisenBango;
    QLabel* lblAddressNo;
    QLineEdit* txtAddress;
    QLineEdit* txtNaisenBango;
    QPushButton* cmdSettei;
    QGroupBox* frameAtnt;
};

}  // namespace r5
