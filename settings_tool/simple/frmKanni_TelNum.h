// The ten abbreviated numbers by name: add, change and delete. The names live only in the
// abbreviated-number list (written to "R5.TEL" at exit); numbers and sub-addresses go to the
// adapter.
#pragma once

#include <array>
#include <string>

#include "ui/screen_frame.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace r5 {

class frmKanni_TelNum : public ScreenFrame {
    Q_OBJECT
  public:
    static constexpr int kEntries = 10;

    // How the entry screen is opened: to add a name and number to an entry without a name, or
    // to change one.
    enum class EntryMode { Add, Modify };

    struct TelEntry {
        std::string name;
        std::string number;
        std::string subAddress;
    };

    static ScreenFrame* Create(R5Core& core, QWidget* opener);

    // The working copy of entry n (0 to 9), as the list shows it.
    const TelEntry& Tel_Entry(int n) const { return tel_.at(n); }
    // Entry n as registered in the adapter: all ten entries go into the list and the model, and
    // the list shows them again with no entry selected.
    void Save_TelNum(int n, const TelEntry& entry);

  protected:
    void Form_Fill() override;
    void Form_Unload() override;

  private:
    frmKanni_TelNum(R5Core& core, QWidget* opener);

    void Show_UsrList();
    void Fill_Lines();
    void UsrList_Click(int row);
    void Open_Entry(EntryMode mode);
    void cmdDel_Click();
    // The selected entry; the message and kNoEntry when there is none.
    int Selected_Entry();

    std::array<TelEntry, kEntries> tel_;
    int m_SelIndex;
    QListWidget* UsrList;
    QPushButton* cmdAd;
    QPushButton* cmdDel;
    QPushButton* cmdModify;
    QLabel* lblTelSubmidasi;
};

}  // namespace r5
