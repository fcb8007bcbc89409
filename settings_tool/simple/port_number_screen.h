// What the two number screens of one port share: the port and its settings section, the help of
// the port's screen, the sub-address box and the buttons. Without Ronda the port's own number and
// incoming-check list are edited (frmKanni_PortAdd); with Ronda, the Ronda number it notifies
// (frmKanni_PortAddIN).
#pragma once

#include <string_view>

#include "core/model/adapter_port.h"
#include "ui/screen_frame.h"

class QFormLayout;
class QLineEdit;

namespace r5 {

class PortNumberScreen : public ScreenFrame {
    Q_OBJECT
  public:
    // The number screen of `port` that the number service calls for; the port screen `opener`
    // is hidden while it is open.
    static ScreenFrame* Create(R5Core& core, QWidget* opener, AdapterPort port);

  protected:
    PortNumberScreen(R5Core& core, QWidget* opener, AdapterPort port, const QString& title);

    // The screen's rows go in `form`; the sub-address row comes last, then the buttons.
    QFormLayout* Form() const { return form_; }
    void Add_SubAddressAndButtons();
    virtual void cmdAdd_Click() = 0;

    std::string_view Section() const;

    const AdapterPort m_Port;
    QLineEdit* txtMySubAddress = nullptr;

  private:
    QFormLayout* form_;
};

}  // namespace r5
