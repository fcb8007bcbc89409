// The packet chooser: the common packet parameters or one PAD profile. "次へ" reads the chosen set
// from the adapter into the model and the settings table, then opens its screen.
#pragma once

#include <QString>

#include "ui/screen_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace r5 {

class OptionGroup;

class frmKanni_DchPacket : public ScreenFrame {
    Q_OBJECT
  public:
    // The chooser; null in a command mode without packet communication (TA_Mode other than 1 to
    // 3).
    static frmKanni_DchPacket* Create(R5Core& core, QWidget* opener);

    // False from the start of "次へ" until the chosen screen is open: the tab handlers of the
    // packet screens act only while it is true.
    bool Pkt_FormReady() const { return m_FormReady; }
    // The set read last: -1 for the common parameters, 0 to 9 for a PAD profile.
    int Pkt_ProfileNo() const { return m_ProfileNo; }
    // The profile chosen, as its full-width digit.
    QString ProfileNoText() const;

  protected:
    void Form_Fill() override;

  private:
    frmKanni_DchPacket(R5Core& core, QWidget* opener);

    void Init_ProfileNo();
    void optDchPacket_Click(int index);
    void cmdNext_Click();
    // Reads the chosen set; false after the failure has been told and the chooser closed.
    bool Read_Chosen();

    OptionGroup* optDchPacket;
    QGroupBox* frameProfile;
    QLabel* lblProfileNo;
    QComboBox* cmbProfileNo;
    int m_ProfileNo = -1;
    bool m_FormReady = false;
};

}  // namespace r5
