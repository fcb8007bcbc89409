// Steps of the number screens' tests: the adapter's number-distinction service, an entry staged
// on the common-address screen, and a port's simple settings as the table or a file holds them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "core/model/adapter_port.h"
#include "core/settings/setting_table.h"
#include "tests/gui/support/gui_fixture.h"

class QWidget;

namespace r5::test {

// The simulated adapter's number-distinction service, before the start-up: 0 none (it refuses
// the listing), 1 present with Ronda off, 2 or 3 Ronda on with that many numbers.
void SetNumberService(GuiFixture& f, int mode);

// On the common-address screen: selects entry `row`, types the number and the conversion number
// into the emptied boxes and presses "設定".
void Stage(QWidget& addrList, int row, const QString& number, const QString& conversion = {});

// The value of `key` in the simple section of `port`.
std::string PortSetting(const SettingTable& table, AdapterPort port, const char* key);

// One value for each of the ports A, B, C and the data port, in that order.
using PortValues = std::array<std::string, 4>;
// The value of `key` in the simple section of each port.
PortValues PortSettings(const SettingTable& table, const char* key);
// The first four texts of `list`.
PortValues ToPortValues(const QStringList& list);

}  // namespace r5::test
