/*
 * Chooses and builds the number screens of one adapter port. Create picks the Ronda or non-Ronda
 * subclass by NumDistinct_Mode. The base constructor sets the title and a help context that
 * depends on the port, and adds an empty form. Subclasses fill that form before calling
 * Add_SubAddressAndButtons, which adds the last row and the buttons.
 */
#include "settings_tool/simple/port_number_screen.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "settings_tool/simple/frmKanni_PortAdd.h"
#include "settings_tool/simple/frmKanni_PortAddIN.h"
#include "ui/setting_field.h"

namespace r5 {

ScreenFrame* PortNumberScreen::Create(R5Core& core, QWidget* opener, AdapterPort port) {
    const int mode = core.model.NumDistinct_Mode;
    // Counts 2 and 3 select the Ronda screen; any other value selects the plain one.
    if (mode == 2 || mode == 3) return new frmKanni_PortAddIN(core, opener, port);
    return new frmKanni_PortAdd(core, opener, port);
}

PortNumberScreen::PortNumberScreen(R5Core& core, QWidget* opener, AdapterPort port,
                                   const QString& title)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = title,
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = port == AdapterPort::Data ? 3 : 2}),
      m_Port(port),
      form_(new QFormLayout) {
    Body()->addLayout(form_);
}

void PortNumberScreen::Add_SubAddressAndButtons() {
    txtMySubAddress =
        New_Field(this, "txtMySubAddress", core.toolkit, catalogue::Port_MySubAddress.field);
    form_->addRow(new QLabel(QStringLiteral("自己サブアドレス"), this), txtMySubAddress);

    // Each button press reaches the subclass's cmdAdd_Click through the virtual call.
    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

std::string_view PortNumberScreen::Section() const {
    return catalogue::SimplePortSection(m_Port);
}

}  // namespace r5
