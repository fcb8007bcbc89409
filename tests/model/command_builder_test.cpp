// The command builder on a model: the commands of each kind of setting with their time-outs, and
// every rule that makes a command other than a prefix and a digit or a text.
#include "core/model/command_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/setting_catalogue.h"

namespace r5 {
namespace {

namespace c = catalogue;

// Text and time-out are compared by value, so each case can write its expected commands as
// literals.
struct Sent {
    std::string text;
    int timeoutSec;
    bool operator==(const Sent&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to show a Sent in failure messages.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << s.text << " (" << s.timeoutSec << ")";
}

// Drops the failure policy only after checking it, so every test here also asserts that the built
// commands carry Stop.
std::vector<Sent> Texts(const AdapterCommands& commands) {
    std::vector<Sent> sent;
    for (const AdapterCommand& command : commands) {
        EXPECT_EQ(command.onFailure, OnFailure::Stop) << command.text;
        sent.push_back({command.text, command.timeoutSec});
    }
    return sent;
}

const std::string_view kSimpleA = c::SimplePortSection(AdapterPort::A);
const std::string_view kSimpleB = c::SimplePortSection(AdapterPort::B);
const std::string_view kSimpleC = c::SimplePortSection(AdapterPort::C);
const std::string_view kDetailA = c::DetailPortSection(AdapterPort::A);
const std::string_view kDetailData = c::DetailPortSection(AdapterPort::Data);
// Entry 4 of the packet profile sections. The profile commands built in it carry no profile number
// of their own.
const std::string_view kProfile4 = c::kPacketProfileSections[4];

// Each case fills a fresh model and adds one setting's commands in one section. Choices and packet
// or bandwidth texts take 1, address texts 5. Unmarked choices and unused keys add nothing, nor do
// settings that travel in another's command. An empty own or common address is still sent. Texts
// go out as held, blanks and leading zeros kept (ATP53=ABC  , AT$M4=030, ATP9=007). The delete
// character is sent as the number 127. Ronda entry 1 goes out as AT*PN2.
TEST(CommandBuilder, EachSettingSendsWhatTheModelHolds) {
    const struct {
        const char* name;
        const SettingEntry& setting;
        std::string_view section;
        std::function<void(SettingsModel&)> set;
        std::vector<Sent> expected;
    } cases[] = {
        {"choice",
         c::Port_PortUse,
         kSimpleB,
         [](auto& m) {
             // Element 1 of port B's choice gives its digit after the port's prefix: AT$B1=1.
             m.PortB_PortUse = {0, 1, 0};
         },
         {{"AT$B1=1", 1}}},
        {"each marked element in order",
         c::Port_PortUse,
         kSimpleA,
         [](auto& m) {
             // Each marked element gives its own command, in element order: 0, then 2.
             m.PortA_PortUse = {1, 0, 1};
         },
         {{"AT$A1=0", 1}, {"AT$A1=2", 1}}},
        {"nothing marked", c::Port_CallWaiting, kSimpleA, [](auto&) {}, {}},
        {"digit other than the element",
         c::PktCommon_IncInfo,
         c::kPacketCommonSection,
         [](auto& m) {
             // The catalogue maps element 1 to digit 3, so the digit is not always the element's
             // index.
             m.PktCommon_IncInfo = {0, 1};
         },
         {{"ATP61=3", 1}}},
        {"command without =",
         c::Signal_ER,
         c::kSignalSection,
         [](auto& m) {
             // Here the digit follows the command directly: element 2 gives AT&D2 with no =.
             m.Signal_ER = {0, 0, 1};
         },
         {{"AT&D2", 1}}},
        {"paired choice sends its text as a number",
         c::Pkt_EscChar,
         kProfile4,
         [](auto& m) {
             m.Pkt_Profile.EscChar = {0, 0, 1};
             // Element 2 of this paired choice sends its text read as a number, so 035 goes out as
             // 35.
             m.Pkt_Profile.EscCharText = "035";
         },
         {{"ATP1=35", 1}}},
        {"paired group on its digit",
         c::Pkt_IdleTimer,
         kProfile4,
         [](auto& m) {
             // Element 0 sends its own digit and ignores the text.
             m.Pkt_Profile.IdleTimer = {1, 0};
             m.Pkt_Profile.IdleTimerText = "20";
         },
         {{"ATP4=0", 1}}},
        {"paired text that is no number",
         c::DetailData_IdleMonitor,
         kDetailData,
         [](auto& m) {
             m.DetailData_IdleMonitor = {0, 1};
             // A text that is no number goes out as held.
             m.DetailData_IdleMonitorText = "x";
         },
         {{"AT$N9=x", 1}}},
        {"averaging with its number",
         c::DetailData_AnswerAverage,
         kDetailData,
         [](auto& m) {
             m.DetailData_AnswerAverage = {0, 1};
             // Element 1 sends the averaging switch and then its count as a number, 04 becoming 4.
             // Element 0 sends the switch alone.
             m.DetailData_AnswerAverageText = "04";
         },
         {{"AT$N7=1", 1}, {"AT$N8=4", 1}}},
        {"averaging off",
         c::DetailData_AnswerAverage,
         kDetailData,
         [](auto& m) {
             m.DetailData_AnswerAverage = {1, 0};
             m.DetailData_AnswerAverageText = "4";
         },
         {{"AT$N7=0", 1}}},
        {"flow control twice",
         c::Pkt_FlowControl,
         kProfile4,
         [](auto& m) {
             // One choice sends the same digit to two commands, ATP5 and ATP12.
             m.Pkt_Profile.FlowControl = {0, 0, 1};
         },
         {{"ATP5=3", 1}, {"ATP12=3", 1}}},
        {"power failure refused",
         c::DetailA_PowerFailIncoming,
         kDetailA,
         [](auto& m) {
             // Incoming calls and ringer share AT$D2, built from the incoming setting. Incoming
             // element 1 gives 3. Incoming element 0 with ringer element 0 gives 1. Ringer element
             // 1 with incoming unmarked gives 0.
             m.DetailA_PowerFailIncoming = {0, 1};
             m.DetailA_PowerFailRinger = {1, 0};
         },
         {{"AT$D2=3", 1}}},
        {"power failure ringer",
         c::DetailA_PowerFailIncoming,
         kDetailA,
         [](auto& m) {
             m.DetailA_PowerFailIncoming = {1, 0};
             m.DetailA_PowerFailRinger = {1, 0};
         },
         {{"AT$D2=1", 1}}},
        {"power failure neither",
         c::DetailA_PowerFailIncoming,
         kDetailA,
         [](auto& m) {
             m.DetailA_PowerFailRinger = {0, 1};
         },
         {{"AT$D2=0", 1}}},
        {"the ringer goes with the incoming calls",
         c::DetailA_PowerFailRinger,
         kDetailA,
         [](auto& m) {
             // The ringer entry on its own adds nothing; its value goes out only through the
             // incoming entry's command.
             m.DetailA_PowerFailRinger = {1, 0};
         },
         {}},
        {"own number and sub-address",
         c::Port_MyAddress,
         kSimpleA,
         [](auto& m) {
             // Number, separator and sub-address are joined into AT#ZA0311*12, with a time-out of
             // 5.
             m.Subaddr_Separator = "*";
             m.PortA_MyAddress = "0311";
             m.PortA_MySubAddress = "12";
         },
         {{"AT#ZA0311*12", 5}}},
        {"sub-address only",
         c::Port_MyAddress,
         kSimpleB,
         [](auto& m) {
             // Without a number the separator still comes before the sub-address. With neither,
             // AT#ZC goes out bare.
             m.Subaddr_Separator = "/";
             m.PortB_MySubAddress = "77";
         },
         {{"AT#ZB/77", 5}}},
        {"no own number", c::Port_MyAddress, kSimpleC, [](auto&) {}, {{"AT#ZC", 5}}},
        {"the sub-address goes with the own number",
         c::Port_MySubAddress,
         kSimpleA,
         [](auto& m) { m.PortA_MySubAddress = "12"; },
         {}},
        {"common address with its conversion number",
         c::Addr_DialinNo[7],
         c::kAddressSection,
         [](auto& m) {
             // Entry 7 joins address and conversion number with a comma. An address alone has no
             // comma, and an empty entry sends AT*Z2= with nothing after it.
             m.Addr_DialinNo[7] = "0377";
             m.Addr_ExtNo[7] = "7";
         },
         {{"AT*Z7=0377,7", 5}}},
        {"common address alone",
         c::Addr_DialinNo[0],
         c::kAddressSection,
         [](auto& m) { m.Addr_DialinNo[0] = "0311"; },
         {{"AT*Z0=0311", 5}}},
        {"deleted common address",
         c::Addr_DialinNo[2],
         c::kAddressSection,
         [](auto&) {},
         {{"AT*Z2=", 5}}},
        {"the conversion number goes with its address",
         c::Addr_ExtNo[7],
         c::kAddressSection,
         [](auto& m) { m.Addr_ExtNo[7] = "7"; },
         {}},
        {"forwarding source",
         c::Common_XferSrcDialin1,
         c::kCommonSection,
         [](auto& m) { m.Common_XferSrcDialin1 = "0311"; },
         {{"AT$Z1=0311", 5}}},
        {"forwarding destination",
         c::Common_XferDstMain,
         c::kCommonSection,
         [](auto& m) { m.Common_XferDstMain = "0901/99"; },
         {{"AT$Y0=0901/99", 5}}},
        {"incoming-check list",
         c::Port_IncomingCheckNo,
         kSimpleA,
         [](auto& m) { m.PortA_IncomingCheckNo = "0,1"; },
         {{"AT*ZA=0,1", 5}}},
        {"Ronda number", c::Ronda_RingNo[1], c::kRondaSection, [](auto&) {}, {{"AT*PN2=", 5}}},
        {"packet text as held",
         c::PktCommon_AnswerInfo,
         c::kPacketCommonSection,
         [](auto& m) { m.PktCommon_AnswerInfo = "ABC  "; },
         {{"ATP53=ABC  ", 5}}},
        {"bandwidth parameter",
         c::BOD_LinkAddTime,
         c::kBODSection,
         [](auto& m) { m.BOD_LinkAddTime = "030"; },
         {{"AT$M4=030", 1}}},
        {"padding as held",
         c::Pkt_CRPadding,
         kProfile4,
         [](auto& m) { m.Pkt_Profile.CRPadding = "007"; },
         {{"ATP9=007", 1}}},
        {"delete character as a number",
         c::Pkt_CharDelete,
         kProfile4,
         [](auto& m) { m.Pkt_Profile.CharDelete = "0127"; },
         {{"ATP16=127", 1}}},
        {"empty display character", c::Pkt_LineDisplay, kProfile4, [](auto&) {}, {{"ATP18=", 1}}},
        {"unused key", c::Common_NumberDisplayA, c::kCommonSection, [](auto&) {}, {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        SettingsModel model;
        t.set(model);
        // The list starts with one command, so the check also proves that Add_Commands appends and
        // keeps what is already there. A command made from its text alone has time-out 1.
        AdapterCommands commands{{"before"}};
        Add_Commands(t.setting, t.section, model, commands);
        std::vector<Sent> expected{{"before", 1}};
        expected.insert(expected.end(), t.expected.begin(), t.expected.end());
        EXPECT_EQ(Texts(commands), expected);
    }
}

// A list of settings sends those that the section keeps, in the list's order.
TEST(CommandBuilder, ListSendsTheSettingsTheSectionKeeps) {
    // Only three of these five entries give commands here, in the list's order. The data port's
    // own address has no port letter after AT#Z.
    SettingsModel model;
    model.DataPort_GlobalAnswer = {0, 1};
    model.DataPort_CallerIdNotify = {0, 0, 1};
    model.DataPort_MyAddress = "0312";
    const SettingEntry* const settings[] = {&c::Port_PortUse, &c::Port_GlobalAnswer,
                                            &c::Port_CallerIdNotify, &c::DataPort_CallerIdNotify,
                                            &c::Port_MyAddress};
    EXPECT_EQ(Texts(Commands_In(settings, c::SimplePortSection(AdapterPort::Data), model)),
              (std::vector<Sent>{{"AT$N5=1", 1}, {"AT$N12=0", 1}, {"AT#Z0312", 5}}));
}

// Entry n goes out as AT&Zn= with number and sub-address joined by the separator. A sub-address
// alone is still led by the separator, and nothing follows = when both are empty.
TEST(CommandBuilder, AbbreviatedNumbers) {
    SettingsModel model;
    model.Subaddr_Separator = "/";
    model.ShortDial_No = {"0311", "0322", "", "", "", "", "", "", "", "0399"};
    model.ShortDial_Sub = {"55", "", "7", "", "", "", "", "", "", ""};
    const std::vector<Sent> expected{
        {"AT&Z0=0311/55", 5}, {"AT&Z1=0322", 5}, {"AT&Z2=/7", 5}, {"AT&Z3=", 5}, {"AT&Z9=0399", 5}};
    EXPECT_EQ(Texts({ShortDial_Command(0, model), ShortDial_Command(1, model),
                     ShortDial_Command(2, model), ShortDial_Command(3, model),
                     ShortDial_Command(9, model)}),
              expected);
}

// Profile_Open gives two commands, AT@PR7 and then AT@PR. The two store commands wait 10, the
// others 1.
TEST(CommandBuilder, CommandsOfNoSetting) {
    AdapterCommands commands = Profile_Open(7);
    commands.push_back(Profile_Store());
    commands.push_back(CmdMode_Command(1));
    commands.push_back(Store_Command());
    EXPECT_EQ(Texts(commands),
              (std::vector<Sent>{
                  {"AT@PR7", 1}, {"AT@PR", 1}, {"AT@PRS", 10}, {"AT@CMD1", 1}, {"AT$S", 10}}));
}

}  // namespace
}  // namespace r5
