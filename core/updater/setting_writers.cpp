#include "core/updater/setting_writers.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/updater/packet_writers.h"
#include "core/updater/updater_core.h"
#include "core/updater/write_rows.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr int kOptionSec = 1;
constexpr int kNumberSec = 5;  // numbers and lists
constexpr int kStoreSec = 10;

constexpr char kShortDialCommand[] = "AT&Z";
constexpr char kStoreCommand[] = "AT$S";
constexpr char kExtensionSeparator[] = ",";
constexpr char kSubAddressSeparator[] = "/";

using Rows = std::span<const WriteRow>;

// The choice, then one number per Ronda number the adapter holds.
constexpr WriteRow kRondaRows[] = {
    {&c::Ronda_Use},
    {&c::Ronda_RingNo[0], kNumberSec, Send::Text},
    {&c::Ronda_RingNo[1], kNumberSec, Send::Text},
    {&c::Ronda_RingNo[2], kNumberSec, Send::Text},
};

// Ports A, B, C and the data port, each with the rows of the settings it keeps.
constexpr WriteRow kPortRows[] = {
    {&c::Port_PortUse},
    {&c::Port_CallWaiting},
    {&c::Port_GlobalAnswer},
    {&c::Port_CallerIdNotify},
    {&c::DataPort_CallerIdNotify},
    {&c::Port_MyAddress, kNumberSec, Send::OwnAddress},
    {&c::Port_IncomingCheckNo, kNumberSec, Send::Text},
};
constexpr WriteRow kPortRondaRows[] = {
    {&c::Port_RondaOut, kNumberSec, Send::Text},
    {&c::Port_RondaIn, kNumberSec, Send::Text},
};

constexpr WriteRow kCommonRows[] = {
    {&c::Common_ThreeWayCall},
    {&c::Common_CallTransfer},
    {&c::Common_XferSrcMain, kNumberSec, Send::Text},
    {&c::Common_XferSrcDialin1, kNumberSec, Send::Text},
    {&c::Common_XferSrcDialin2, kNumberSec, Send::Text},
    {&c::Common_XferDstMain, kNumberSec, Send::Text},
    {&c::Common_XferDstDialin1, kNumberSec, Send::Text},
    {&c::Common_XferDstDialin2, kNumberSec, Send::Text},
    {&c::Common_TransferTalkie},
    {&c::Common_TalkingTransfer},
    {&c::Common_Extension},
    {&c::Common_PriorityPort},
};

constexpr WriteRow kDetailRows[] = {
    {&c::Detail_IdIncome},     {&c::Detail_NoSubAddrAnswer},
    {&c::Detail_HLC},          {&c::Detail_DialTimer},
    {&c::Detail_HookingTimer}, {&c::DetailA_PowerFailIncoming, kOptionSec, Send::PowerFail},
    {&c::Detail_InfoNotify},   {&c::Detail_SubAddrNotify},
    {&c::Detail_RevPulse},
};
constexpr WriteRow kDataDetailRows[] = {
    {&c::Detail_IdIncome},
    {&c::Detail_NoSubAddrAnswer},
    {&c::DetailData_HLC},
    {&c::DetailData_AnswerAverage, kOptionSec, Send::Choice, {}, c::kAnswerAverageNumberCommand},
    {&c::DetailData_IdleMonitor},
    {&c::DetailData_ForcedDisconnect},
    {&c::DetailData_StealthCallback},
};

constexpr WriteRow kBODRows[] = {
    {&c::BOD_ResourceBOD},
    {&c::BOD_ThroughputBOD},
    {&c::BOD_LinkAddTime, kOptionSec, Send::Text},
    {&c::BOD_LinkDelTime, kOptionSec, Send::Text},
    {&c::BOD_LinkAddThreshold, kOptionSec, Send::Text},
    {&c::BOD_LinkDelThreshold, kOptionSec, Send::Text},
};

constexpr WriteRow kSignalRows[] = {{&c::Signal_ER}, {&c::Signal_CD}, {&c::Signal_DR}};

constexpr AdapterPort kAnalogPorts[] = {AdapterPort::A, AdapterPort::B, AdapterPort::C};

bool Write_Rows(const AskFn& ask, Rows rows, std::string_view section, const SettingsModel& m) {
    AdapterCommands commands;
    Add_Commands(rows, section, m, commands);
    return Write_Commands(ask, commands);
}

bool Write_Ronda(const AskFn& ask, const SettingsModel& m, int rondaCount) {
    const std::size_t rows = std::min<std::size_t>(1 + rondaCount, std::size(kRondaRows));
    return Write_Rows(ask, Rows(kRondaRows).first(rows), c::kRondaSection, m);
}

// Each entry with its conversion number after ",", when it has one.
bool Write_CommonAddr(const AskFn& ask, const SettingsModel& m) {
    AdapterCommands commands;
    for (std::size_t k = 0; k < m.Addr_DialinNo.size(); ++k) {
        std::string value = m.Addr_DialinNo[k];
        if (!m.Addr_ExtNo[k].empty()) value += kExtensionSeparator + m.Addr_ExtNo[k];
        commands.push_back(
            {CommandFor(c::Addr_DialinNo[k], c::kAddressSection, value), kNumberSec});
    }
    return Write_Commands(ask, commands);
}

bool Write_Port(const AskFn& ask, const SettingsModel& m, AdapterPort port, int rondaCount) {
    const std::string_view section = c::SimplePortSection(port);
    AdapterCommands commands;
    Add_Commands(kPortRows, section, m, commands);
    if (rondaCount != 0) Add_Commands(kPortRondaRows, section, m, commands);
    return Write_Commands(ask, commands);
}

// An entry without number and sub-address is deleted.
bool Write_TelNumbers(const AskFn& ask, const SettingsModel& m) {
    AdapterCommands commands;
    for (std::size_t k = 0; k < m.ShortDial_No.size(); ++k) {
        commands.push_back(
            {kShortDialCommand + std::to_string(k) + "=" +
                 Build_Address(m.ShortDial_No[k], m.ShortDial_Sub[k], kSubAddressSeparator),
             kNumberSec});
    }
    return Write_Commands(ask, commands);
}

bool Write_DetailPort(const AskFn& ask, const SettingsModel& m, AdapterPort port) {
    const Rows rows = port == AdapterPort::Data ? Rows(kDataDetailRows) : Rows(kDetailRows);
    return Write_Rows(ask, rows, c::DetailPortSection(port), m);
}

bool Save_TASettings(const AskFn& ask) {
    return Write_Commands(ask, {{kStoreCommand, kStoreSec}});
}

}  // namespace

bool Write_AllSettings(UpdaterCore& u) {
    return Write_AllSettingsWith(AskThrough(u.exchange), u);
}

bool Write_AllSettingsWith(const AskFn& ask, UpdaterCore& u) {
    const SettingsModel& m = u.model;
    const int ronda = u.Ronda_CountNew;
    if (ronda != 0 && !Write_Ronda(ask, m, ronda)) return false;
    if (!Write_CommonAddr(ask, m)) return false;
    for (AdapterPort port : kAnalogPorts) {
        if (!Write_Port(ask, m, port, ronda)) return false;
    }
    if (!Write_Rows(ask, kCommonRows, c::kCommonSection, m)) return false;
    if (!Write_Port(ask, m, AdapterPort::Data, ronda)) return false;
    if (!Write_TelNumbers(ask, m)) return false;
    for (AdapterPort port : {AdapterPort::A, AdapterPort::B, AdapterPort::C, AdapterPort::Data}) {
        if (!Write_DetailPort(ask, m, port)) return false;
    }
    if (u.Model_TypeOld == 0 && u.Model_TypeNew == 0 &&
        !Write_Rows(ask, kBODRows, c::kBODSection, m)) {
        return false;
    }
    if (!Write_Rows(ask, kSignalRows, c::kSignalSection, m)) return false;
    if (u.Model_TypeOld == 2 && u.Model_TypeNew == 2 && !Write_PacketSettings(ask, u)) {
        return false;
    }
    return Save_TASettings(ask);
}

}  // namespace r5
