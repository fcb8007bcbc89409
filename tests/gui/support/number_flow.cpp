/*
 * Sets the simulated adapter's number service, types a number and its conversion into the address
 * list's selected row and confirms them, and reads one key from each of the four adapter ports'
 * sections, in the order A, B, C, Data.
 */
#include "tests/gui/support/number_flow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "core/model/setting_catalogue.h"

namespace r5::test {

// Mode 0 changes no setting and makes "AT*P?" answer with an error. Mode 1 clears rondaOn with
// rondaCount 2. Mode 2 or more sets rondaOn with the mode as the count, so mode 3 gives on and 3.
void SetNumberService(GuiFixture& f, int mode) {
    if (mode == 0) {
        f.port.sim.Configure([](sim::SimConfig& c) { c.faults["AT*P?"].error = true; });
        return;
    }
    f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
        s.rondaOn = mode >= 2;
        s.rondaCount = mode >= 2 ? mode : 2;
    });
}

void Stage(QWidget& addrList, int row, const QString& number, const QString& conversion) {
    addrList.findChild<QListWidget*>("lstAddress")->setCurrentRow(row);
    auto* txtAddress = addrList.findChild<QLineEdit*>("txtAddress");
    txtAddress->clear();
    QTest::keyClicks(txtAddress, number);
    auto* txtNaisenBango = addrList.findChild<QLineEdit*>("txtNaisenBango");
    txtNaisenBango->clear();
    QTest::keyClicks(txtNaisenBango, conversion);
    GuiFixture::Click(addrList, "cmdSettei");
}

std::string PortSetting(const SettingTable& table, AdapterPort port, const char* key) {
    return table.Get_Setting(std::string(catalogue::SimplePortSection(port)), key);
}

PortValues PortSettings(const SettingTable& table, const char* key) {
    return {PortSetting(table, AdapterPort::A, key), PortSetting(table, AdapterPort::B, key),
            PortSetting(table, AdapterPort::C, key), PortSetting(table, AdapterPort::Data, key)};
}

PortValues ToPortValues(const QStringList& list) {
    return {list[0].toStdString(), list[1].toStdString(), list[2].toStdString(),
            list[3].toStdString()};
}

}  // namespace r5::test
