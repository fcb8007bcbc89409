// The settings model rebuilt from the saved codes: each area's codes and defaults, the numbers
// compared by value, the Ronda lists for the numbers the adapter holds now, the areas that only
// some programs have, and the packet settings read from the adapter before the update.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/setting_catalogue.h"
#include "core/updater/prep_settings.h"
#include "core/updater/ronda_prep.h"
#include "core/updater/updater_model.h"
#include "tests/model/model_test_util.h"
#include "tests/updater/updater_fixture.h"

namespace r5 {
namespace {

namespace c = catalogue;

using Read = std::function<std::string(const UpdaterCore&)>;

// Renders a one-hot group through test::Bits as one character for each element, so "010" means
// only the second element is set and "000" means none is.
template <std::size_t N>
std::string Show(const OneHot<N>& group) {
    return test::Bits(group);
}
// Text members come back unchanged, so a single Read signature serves group members and text
// members alike.
std::string Show(const std::string& text) {
    return text;
}

// A member of the model, or of PAD profile `n`; a group as its elements.
template <auto Member>
Read Of() {
    // The member pointer is a template argument, so each reader is a captureless lambda fixed to
    // one field of u.model.
    return [](const UpdaterCore& u) { return Show(u.model.*Member); };
}
template <auto Group, auto Text>
Read Paired() {
    // Joins a group's bits and its paired text with "|". For example, "01|64" is the second choice
    // with the text "64", and "10|" is the first choice with an empty text.
    return [](const UpdaterCore& u) { return Show(u.model.*Group) + "|" + u.model.*Text; };
}
template <auto Member>
Read OfProfile(int n) {
    // The profile index is captured by value, so one member pointer gives a separate reader for
    // each profile. n must index an existing entry of Pkt_Profiles.
    return [n](const UpdaterCore& u) { return Show(u.Pkt_Profiles[n].*Member); };
}
template <auto Group, auto Text>
Read PairedOfProfile(int n) {
    return [n](const UpdaterCore& u) {
        return Show(u.Pkt_Profiles[n].*Group) + "|" + u.Pkt_Profiles[n].*Text;
    };
}

// The section names come from the catalogue, so values are stored under the same section strings
// the rebuild reads.
const std::string_view kSimpleA = c::SimplePortSection(AdapterPort::A);
const std::string_view kSimpleC = c::SimplePortSection(AdapterPort::C);
const std::string_view kSimpleData = c::SimplePortSection(AdapterPort::Data);
const std::string_view kDetailA = c::DetailPortSection(AdapterPort::A);
const std::string_view kDetailB = c::DetailPortSection(AdapterPort::B);
const std::string_view kDetailC = c::DetailPortSection(AdapterPort::C);
const std::string_view kDetailData = c::DetailPortSection(AdapterPort::Data);
// The section of PAD profile 3. Every profile case pairs it with reads from Pkt_Profiles[3], so
// the two indexes must stay equal.
const std::string_view kProfile3 = c::kPacketProfileSections[3];

// An updater core whose table holds only `stored`, rebuilt as the re-registration does.
struct Prepared {
    // The model types and the Ronda counts are set before anything is stored. As
    // AreasFollowTheModelTypesAndTheRondaNumbers shows, these four numbers decide which areas the
    // rebuild fills at all.
    Prepared(int oldType, int newType, int countOld, int countNew) {
        UpdaterCore& u = s.core;
        u.Model_TypeOld = oldType;
        u.Model_TypeNew = newType;
        u.Ronda_CountOld = countOld;
        u.Ronda_CountNew = countNew;
    }
    // Writes straight into Setting_Table, which is the table Prep_AllSettings reads, so whatever a
    // test stores here is what the rebuild sees.
    void Store(std::string_view section, const std::string& key, const std::string& value) {
        s.core.Setting_Table.Set_Setting(std::string(section), key, value);
    }
    // The packet tests set model and profile values before Run and expect them to survive, so they
    // rely on Clear_AllBuffers leaving those packet values in place.
    void Run() {
        Clear_AllBuffers(s.core);
        // The rebuild comes after the clear. Groups in an area the rebuild skips stay all zeros,
        // which the area test sees as "00".
        Prep_AllSettings(s.core);
    }

    // The offline fixture owns the UpdaterCore that the tests reach as p.s.core.
    test::UpdaterOffLine s;
};

// One stored key and its value, and the string the reader should give back once the rebuild has
// run.
struct CodeCase {
    const char* name;
    std::string_view section;
    const char* key;
    const char* stored;
    Read read;
    const char* expected;
    // Both types default to 0. The packet cases pass 2 and 2, because among the area cases only
    // that pair fills the packet area.
    int oldType = 0;
    int newType = 0;
};

// Lets gtest show a failing case by its name.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class PrepCodeTest : public ::testing::TestWithParam<CodeCase> {};

// The table compares codes exactly: lower-case "p" and "I " with a trailing blank fall to the
// defaults "001" and "010". Range numbers are compared as values. "000" gives the text "0", while
// "128", "1000", "+64" and a twenty-digit number turn the setting off. The text kept is either the
// stored one, as "05" for the answer average, or the value, as "5" for the idle monitor.
TEST_P(PrepCodeTest, StoredValueSelectsItsChoice) {
    const CodeCase& c = GetParam();
    // Both Ronda counts are 3, so the Ronda keys are rebuilt. With a new count of 0, the Ronda
    // cases would read all-zero groups instead.
    Prepared p(c.oldType, c.newType, 3, 3);
    // Only one key is stored, so every other setting takes its default and the reader picks out
    // just the one under test.
    p.Store(c.section, c.key, c.stored);
    p.Run();
    // The reader turns the rebuilt member into a string, so groups, paired groups and texts all
    // compare the same way.
    EXPECT_EQ(c.read(p.s.core), c.expected);
}

using M = SettingsModel;
using P = PktProfile;

// One code of each group away from its default, the default for an empty or unknown value, and
// the rows with a range of numbers.
INSTANTIATE_TEST_SUITE_P(
    Prep, PrepCodeTest,
    ::testing::Values(
        // Simple port settings.
        CodeCase{"PortUse", kSimpleC, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "N", Of<&M::PortC_PortUse>(), "001"},
        CodeCase{"PortUseEmpty", kSimpleC, "ｱﾅﾛｸﾞﾎﾟｰﾄ", "", Of<&M::PortC_PortUse>(), "100"},
        CodeCase{"CallWaiting", kSimpleA, "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "P", Of<&M::PortA_CallWaiting>(), "010"},
        CodeCase{"CallWaitingLowerCase", kSimpleA, "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "p", Of<&M::PortA_CallWaiting>(),
                 "001"},
        CodeCase{"GlobalAnswer", kSimpleData, "ｸﾞﾛｰﾊﾞﾙ着信応答", "N",
                 Of<&M::DataPort_GlobalAnswer>(), "01"},
        CodeCase{"CallerId", kSimpleA, "発信者番号通知", "I", Of<&M::PortA_CallerIdNotify>(),
                 "100"},
        CodeCase{"CallerIdWithBlank", kSimpleA, "発信者番号通知", "I ",
                 Of<&M::PortA_CallerIdNotify>(), "010"},
        CodeCase{"DataCallerId", kSimpleData, "発信者番号通知", "N",
                 Of<&M::DataPort_CallerIdNotify>(), "001"},
        CodeCase{"OwnAddress", kSimpleC, "自己ｱﾄﾞﾚｽ", "0312", Of<&M::PortC_MyAddress>(), "0312"},
        CodeCase{"OwnSubAddress", kSimpleData, "自己ｻﾌﾞｱﾄﾞﾚｽ", "98",
                 Of<&M::DataPort_MySubAddress>(), "98"},
        CodeCase{"IncomingCheck", kSimpleA, "着信判定用番号", "0,2",
                 Of<&M::PortA_IncomingCheckNo>(), "0,2"},
        // Common analog settings.
        CodeCase{"ThreeWay", c::kCommonSection, "三者通話", "P", Of<&M::Common_ThreeWayCall>(),
                 "001"},
        CodeCase{"CallTransfer", c::kCommonSection, "着信転送", "Y", Of<&M::Common_CallTransfer>(),
                 "010"},
        CodeCase{"Talkie", c::kCommonSection, "転送ﾄｰｷｻｰﾋﾞｽ", "NY", Of<&M::Common_TransferTalkie>(),
                 "0010"},
        CodeCase{"TalkieEmpty", c::kCommonSection, "転送ﾄｰｷｻｰﾋﾞｽ", "",
                 Of<&M::Common_TransferTalkie>(), "0001"},
        CodeCase{"TalkingTransfer", c::kCommonSection, "通信中転送", "Y",
                 Of<&M::Common_TalkingTransfer>(), "10"},
        CodeCase{"Extension", c::kCommonSection, "内線通話・転送", "N", Of<&M::Common_Extension>(),
                 "01"},
        CodeCase{"PriorityPort", c::kCommonSection, "ﾎﾟｰﾄ優先着信", "C",
                 Of<&M::Common_PriorityPort>(), "0001"},
        CodeCase{"TransferSource", c::kCommonSection, "ﾀﾞｲﾔﾙｲﾝ2転送元番号", "0399",
                 Of<&M::Common_XferSrcDialin2>(), "0399"},
        CodeCase{"TransferDestination", c::kCommonSection, "契約者回線転送先番号", "0901/5",
                 Of<&M::Common_XferDstMain>(), "0901/5"},
        // Detailed analog ports.
        CodeCase{"IdIncome", kDetailB, "識別着信", "Y", Of<&M::DetailB_IdIncome>(), "10"},
        CodeCase{"IdIncomeEmpty", kDetailB, "識別着信", "", Of<&M::DetailB_IdIncome>(), "01"},
        CodeCase{"NoSubAddress", kDetailC, "ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N",
                 Of<&M::DetailC_NoSubAddrAnswer>(), "01"},
        CodeCase{"Hlc", kDetailA, "高位ﾚｲﾔ整合性の使用", "Y", Of<&M::DetailA_HLC>(), "01"},
        CodeCase{"DialTimer", kDetailC, "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "13", Of<&M::DetailC_DialTimer>(), "0001"},
        // Only the ranges are numbers: "013" is no dial timer.
        CodeCase{"DialTimerPadded", kDetailC, "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "013", Of<&M::DetailC_DialTimer>(),
                 "1000"},
        CodeCase{"HookingTimer", kDetailA, "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "L", Of<&M::DetailA_HookingTimer>(),
                 "001"},
        CodeCase{"HookingTimerEmpty", kDetailA, "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "", Of<&M::DetailA_HookingTimer>(),
                 "010"},
        CodeCase{"PowerFailIncoming", kDetailA, "停電時の着信", "N",
                 Of<&M::DetailA_PowerFailIncoming>(), "01"},
        CodeCase{"PowerFailRinger", kDetailA, "停電時のﾘﾝｶﾞ鳴動", "N",
                 Of<&M::DetailA_PowerFailRinger>(), "01"},
        CodeCase{"InfoNotifyBoth", kDetailB, "情報通知ｻｰﾋﾞｽ", "YM", Of<&M::DetailB_InfoNotify>(),
                 "00001"},
        // The choice without a code is never selected, not even by the empty value.
        CodeCase{"InfoNotifyEmpty", kDetailA, "情報通知ｻｰﾋﾞｽ", "", Of<&M::DetailA_InfoNotify>(),
                 "10000"},
        CodeCase{"SubAddressNotify", kDetailB, "ｻﾌﾞｱﾄﾞﾚｽ通知", "Y", Of<&M::DetailB_SubAddrNotify>(),
                 "01"},
        CodeCase{"ReversePulse", kDetailC, "ﾘﾊﾞｰｽﾊﾟﾙｽ", "Y", Of<&M::DetailC_RevPulse>(), "01"},
        // Detailed data port, with its numbers compared by value.
        CodeCase{"DataIdIncome", kDetailData, "識別着信", "Y", Of<&M::DetailData_IdIncome>(), "10"},
        CodeCase{"DataNoSubAddress", kDetailData, "ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N",
                 Of<&M::DetailData_NoSubAddrAnswer>(), "01"},
        CodeCase{"DataHlcNumber", kDetailData, "高位ﾚｲﾔ整合性の使用", "64",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "01|64"},
        CodeCase{"DataHlcPadded", kDetailData, "高位ﾚｲﾔ整合性の使用", "000",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "01|0"},
        CodeCase{"DataHlcHighest", kDetailData, "高位ﾚｲﾔ整合性の使用", "127",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "01|127"},
        CodeCase{"DataHlcOff", kDetailData, "高位ﾚｲﾔ整合性の使用", "N",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        CodeCase{"DataHlcAbove", kDetailData, "高位ﾚｲﾔ整合性の使用", "128",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        // As text "1000" lies between "000" and "127".
        CodeCase{"DataHlcLongNumber", kDetailData, "高位ﾚｲﾔ整合性の使用", "1000",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        CodeCase{"DataHlcHugeNumber", kDetailData, "高位ﾚｲﾔ整合性の使用", "99999999999999999999",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        CodeCase{"DataHlcSigned", kDetailData, "高位ﾚｲﾔ整合性の使用", "+64",
                 Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        CodeCase{"AverageAsStored", kDetailData, "応答平均化機能", "05",
                 Paired<&M::DetailData_AnswerAverage, &M::DetailData_AnswerAverageText>(), "01|05"},
        CodeCase{"AverageOff", kDetailData, "応答平均化機能", "N",
                 Paired<&M::DetailData_AnswerAverage, &M::DetailData_AnswerAverageText>(), "10|"},
        // As text "10" lies between "1" and "8".
        CodeCase{"AverageTen", kDetailData, "応答平均化機能", "10",
                 Paired<&M::DetailData_AnswerAverage, &M::DetailData_AnswerAverageText>(), "10|"},
        CodeCase{"IdleMonitorNumber", kDetailData, "無通信監視ﾀｲﾏ", "05",
                 Paired<&M::DetailData_IdleMonitor, &M::DetailData_IdleMonitorText>(), "01|5"},
        CodeCase{"IdleMonitorOutOfRange", kDetailData, "無通信監視ﾀｲﾏ", "12",
                 Paired<&M::DetailData_IdleMonitor, &M::DetailData_IdleMonitorText>(), "01|10"},
        CodeCase{"IdleMonitorZero", kDetailData, "無通信監視ﾀｲﾏ", "0",
                 Paired<&M::DetailData_IdleMonitor, &M::DetailData_IdleMonitorText>(), "01|10"},
        CodeCase{"IdleMonitorOff", kDetailData, "無通信監視ﾀｲﾏ", "N",
                 Paired<&M::DetailData_IdleMonitor, &M::DetailData_IdleMonitorText>(), "10|"},
        CodeCase{"ForcedDisconnectEmpty", kDetailData, "強制切断ﾀｲﾏ", "",
                 Paired<&M::DetailData_ForcedDisconnect, &M::DetailData_ForcedDisconnectText>(),
                 "01|10"},
        CodeCase{"ForcedDisconnectNumber", kDetailData, "強制切断ﾀｲﾏ", "1",
                 Paired<&M::DetailData_ForcedDisconnect, &M::DetailData_ForcedDisconnectText>(),
                 "01|1"},
        CodeCase{"Stealth", kDetailData, "ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用", "Y",
                 Of<&M::DetailData_StealthCallback>(), "01"},
        // Signal control and bandwidth on demand.
        CodeCase{"SignalER", c::kSignalSection, "ER信号", "T", Of<&M::Signal_ER>(), "001"},
        CodeCase{"SignalCDEmpty", c::kSignalSection, "CD信号", "", Of<&M::Signal_CD>(), "01"},
        CodeCase{"SignalDR", c::kSignalSection, "DR信号", "F", Of<&M::Signal_DR>(), "01"},
        CodeCase{"ResourceBod", c::kBODSection, "ﾘｿｰｽBOD", "Y", Of<&M::BOD_ResourceBOD>(), "10"},
        CodeCase{"ResourceBodEmpty", c::kBODSection, "ﾘｿｰｽBOD", "", Of<&M::BOD_ResourceBOD>(),
                 "01"},
        CodeCase{"ThroughputBod", c::kBODSection, "ｽﾙｰﾌﾟｯﾄBOD", "Y", Of<&M::BOD_ThroughputBOD>(),
                 "10"},
        // Common addresses and Ronda.
        CodeCase{"Subscriber", c::kAddressSection, "契約者回線番号", "0311",
                 [](const UpdaterCore& u) { return u.model.Addr_DialinNo[0]; }, "0311"},
        CodeCase{"DialIn7", c::kAddressSection, "ﾀﾞｲﾔﾙｲﾝ7", "0377",
                 [](const UpdaterCore& u) { return u.model.Addr_DialinNo[7]; }, "0377"},
        CodeCase{"Extension5", c::kAddressSection, "内線番号5", "55",
                 [](const UpdaterCore& u) { return u.model.Addr_ExtNo[5]; }, "55"},
        CodeCase{"RondaOn", c::kRondaSection, "ﾛﾝﾀﾞ", "Y", Of<&M::Ronda_Use>(), "01"},
        CodeCase{"RondaEmpty", c::kRondaSection, "ﾛﾝﾀﾞ", "", Of<&M::Ronda_Use>(), "10"},
        CodeCase{"RingNumber3", c::kRondaSection, "鳴り分け番号3", "0333",
                 [](const UpdaterCore& u) { return u.model.Ronda_RingNo[2]; }, "0333"},
        // Common packet parameters and PAD profiles, with nothing read from the adapter.
        CodeCase{"Facility", c::kPacketCommonSection, "ﾌｧｼﾘﾃｨ選択", "N",
                 Of<&M::PktCommon_Facility>(), "10", 2, 2},
        CodeCase{"FacilityEmpty", c::kPacketCommonSection, "ﾌｧｼﾘﾃｨ選択", "",
                 Of<&M::PktCommon_Facility>(), "01", 2, 2},
        CodeCase{"FirstSelect", c::kPacketCommonSection, "発信時ﾌｧｰｽﾄｾﾚｸﾄ", "R",
                 Of<&M::PktCommon_FirstSelect>(), "001", 2, 2},
        CodeCase{"ProtocolId", c::kPacketCommonSection, "発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID", "T",
                 Of<&M::PktCommon_ProtocolID>(), "001", 2, 2},
        CodeCase{"ResetPacketEmpty", c::kPacketCommonSection, "ﾘｾｯﾄﾊﾟｹｯﾄ受信動作", "",
                 Of<&M::PktCommon_ResetPacket>(), "01", 2, 2},
        CodeCase{"SendPacketSize", c::kPacketCommonSection, "送信ﾊﾟｹｯﾄｻｲｽﾞ", "128",
                 Of<&M::PktCommon_SendPacketSize>(), "10", 2, 2},
        CodeCase{"RecvWindowSize", c::kPacketCommonSection, "受信ｳｨﾝﾄﾞｳｻｲｽﾞ", "5",
                 Of<&M::PktCommon_RecvWindowSize>(), "00010", 2, 2},
        CodeCase{"SendWindowSizeEmpty", c::kPacketCommonSection, "送信ｳｨﾝﾄﾞｳｻｲｽﾞ", "",
                 Of<&M::PktCommon_SendWindowSize>(), "00100", 2, 2},
        CodeCase{"IncInfo", c::kPacketCommonSection, "INCの付加情報", "Y",
                 Of<&M::PktCommon_IncInfo>(), "01", 2, 2},
        CodeCase{"AnswerInfo", c::kPacketCommonSection, "着信応答通知情報", "ABC  ",
                 Of<&M::PktCommon_AnswerInfo>(), "ABC  ", 2, 2},
        CodeCase{"EscCharOther", kProfile3, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "65",
                 PairedOfProfile<&P::EscChar, &P::EscCharText>(3), "001|65", 2, 2},
        CodeCase{"EscCharPadded", kProfile3, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "001",
                 PairedOfProfile<&P::EscChar, &P::EscCharText>(3), "010|", 2, 2},
        CodeCase{"EscCharZero", kProfile3, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "000",
                 PairedOfProfile<&P::EscChar, &P::EscCharText>(3), "100|", 2, 2},
        CodeCase{"EscCharBelowRange", kProfile3, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "7",
                 PairedOfProfile<&P::EscChar, &P::EscCharText>(3), "010|", 2, 2},
        CodeCase{"Echo", kProfile3, "通信中ｴｺｰ制御", "Y", OfProfile<&P::Echo>(3), "01", 2, 2},
        CodeCase{"DataSendChar", kProfile3, "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ", "126", OfProfile<&P::DataSendChar>(3),
                 "00001", 2, 2},
        CodeCase{"IdleTimerPadded", kProfile3, "ｱｲﾄﾞﾙﾀｲﾏ", "010",
                 PairedOfProfile<&P::IdleTimer, &P::IdleTimerText>(3), "01|10", 2, 2},
        CodeCase{"IdleTimer", kProfile3, "ｱｲﾄﾞﾙﾀｲﾏ", "10",
                 PairedOfProfile<&P::IdleTimer, &P::IdleTimerText>(3), "01|10", 2, 2},
        CodeCase{"IdleTimerOff", kProfile3, "ｱｲﾄﾞﾙﾀｲﾏ", "0",
                 PairedOfProfile<&P::IdleTimer, &P::IdleTimerText>(3), "10|", 2, 2},
        CodeCase{"FlowControl", kProfile3, "ﾌﾛｰ制御", "C", OfProfile<&P::FlowControl>(3), "010", 2,
                 2},
        CodeCase{"PadService", kProfile3, "PADｻｰﾋﾞｽ信号", "1", OfProfile<&P::PadService>(3), "010",
                 2, 2},
        CodeCase{"CRPadding", kProfile3, "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ", "4", OfProfile<&P::CRPadding>(3), "4",
                 2, 2},
        CodeCase{"LineLength", kProfile3, "1行の字数指定", "080",
                 PairedOfProfile<&P::LineLength, &P::LineLengthText>(3), "01|80", 2, 2},
        CodeCase{"LineLengthShort", kProfile3, "1行の字数指定", "31",
                 PairedOfProfile<&P::LineLength, &P::LineLengthText>(3), "10|", 2, 2},
        CodeCase{"LFInsert", kProfile3, "<CR>後の<LF>挿入", "6", OfProfile<&P::LFInsert>(3),
                 "000010", 2, 2},
        CodeCase{"LFPadding", kProfile3, "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", "32",
                 PairedOfProfile<&P::LFPadding, &P::LFPaddingText>(3), "01|32", 2, 2},
        // As text "0a" lies between "01" and "32".
        CodeCase{"LFPaddingNotANumber", kProfile3, "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", "0a",
                 PairedOfProfile<&P::LFPadding, &P::LFPaddingText>(3), "10|", 2, 2},
        CodeCase{"Editing", kProfile3, "編集機能", "Y", OfProfile<&P::Editing>(3), "01", 2, 2},
        CodeCase{"LineDisplay", kProfile3, "行表示用ｷｬﾗｸﾀ", "18", OfProfile<&P::LineDisplay>(3),
                 "18", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing stored, every group takes its default and every text stays empty.
TEST(PrepTest, AnEmptyTableGivesTheDefaults) {
    // Types 0 and 0 fill the analog and BOD areas, and a new Ronda count of 3 with none before
    // fills the Ronda area. The packet area is not filled, and its defaults are checked in the
    // next test.
    Prepared p(0, 0, 0, 3);
    p.Run();
    // Each row pairs a reader with its default. The loop reports the row index, since the readers
    // carry no names.
    const struct {
        Read read;
        const char* expected;
    } expectations[] = {
        {Of<&M::PortA_PortUse>(), "100"},
        {Of<&M::PortB_CallWaiting>(), "001"},
        {Of<&M::PortC_GlobalAnswer>(), "10"},
        {Of<&M::PortA_CallerIdNotify>(), "010"},
        {Of<&M::DataPort_CallerIdNotify>(), "010"},
        {Of<&M::PortB_MyAddress>(), ""},
        {Of<&M::Common_ThreeWayCall>(), "100"},
        {Of<&M::Common_CallTransfer>(), "100"},
        {Of<&M::Common_TransferTalkie>(), "0001"},
        {Of<&M::Common_TalkingTransfer>(), "01"},
        {Of<&M::Common_Extension>(), "10"},
        {Of<&M::Common_PriorityPort>(), "1000"},
        {Of<&M::DetailA_IdIncome>(), "01"},
        {Of<&M::DetailB_NoSubAddrAnswer>(), "10"},
        {Of<&M::DetailC_HLC>(), "10"},
        {Of<&M::DetailA_DialTimer>(), "1000"},
        {Of<&M::DetailC_HookingTimer>(), "010"},
        {Of<&M::DetailA_PowerFailIncoming>(), "10"},
        {Of<&M::DetailA_PowerFailRinger>(), "10"},
        {Of<&M::DetailB_InfoNotify>(), "10000"},
        {Of<&M::DetailA_SubAddrNotify>(), "10"},
        {Of<&M::DetailB_RevPulse>(), "10"},
        {Of<&M::DetailData_IdIncome>(), "01"},
        {Paired<&M::DetailData_HLC, &M::DetailData_HLCText>(), "10|"},
        {Paired<&M::DetailData_AnswerAverage, &M::DetailData_AnswerAverageText>(), "10|"},
        {Paired<&M::DetailData_IdleMonitor, &M::DetailData_IdleMonitorText>(), "01|10"},
        {Paired<&M::DetailData_ForcedDisconnect, &M::DetailData_ForcedDisconnectText>(), "01|10"},
        {Of<&M::DetailData_StealthCallback>(), "10"},
        {Of<&M::Signal_ER>(), "100"},
        {Of<&M::Signal_CD>(), "01"},
        {Of<&M::Signal_DR>(), "10"},
        {Of<&M::BOD_ResourceBOD>(), "01"},
        {Of<&M::BOD_ThroughputBOD>(), "01"},
        {Of<&M::BOD_LinkAddTime>(), "30"},
        {Of<&M::BOD_LinkDelTime>(), "10"},
        {Of<&M::BOD_LinkAddThreshold>(), "70"},
        {Of<&M::BOD_LinkDelThreshold>(), "20"},
        {Of<&M::Ronda_Use>(), "10"},
        {Of<&M::PortA_RondaOut>(), "1"},
        {Of<&M::PortB_RondaOut>(), "2"},
        {Of<&M::PortC_RondaOut>(), "3"},
        {Of<&M::DataPort_RondaOut>(), "1"},
        {Of<&M::PortA_RondaIn>(), "1"},
        {Of<&M::PortB_RondaIn>(), "2"},
        {Of<&M::PortC_RondaIn>(), "3"},
        {Of<&M::DataPort_RondaIn>(), "1,2,3"},
    };
    // The Ronda rows follow from three numbers now and none before. Ports A, B and C default to 1,
    // 2 and 3 in both directions, and the data port to 1 outgoing and "1,2,3" incoming.
    for (std::size_t i = 0; i < std::size(expectations); ++i) {
        EXPECT_EQ(expectations[i].read(p.s.core), expectations[i].expected) << "row " << i;
    }
}

// Types 2 and 2 with both Ronda counts at 0 fill only the packet area. Nothing is set in the model
// or the profiles beforehand, so groups that would keep a value read from the adapter take their
// defaults instead.
TEST(PrepTest, EmptyPacketSettingsGiveTheirDefaultsWhenNothingWasRead) {
    Prepared p(2, 2, 0, 0);
    p.Run();
    // The rows reach profiles 0 through 9, so the rebuild must cover at least ten profile entries.
    const struct {
        Read read;
        const char* expected;
    } expectations[] = {
        {Of<&M::PktCommon_Facility>(), "01"},
        {Of<&M::PktCommon_FirstSelect>(), "100"},
        {Of<&M::PktCommon_ProtocolID>(), "010"},
        {Of<&M::PktCommon_RevCharge>(), "10"},
        {Of<&M::PktCommon_ResetPacket>(), "01"},
        {Of<&M::PktCommon_SendPacketSize>(), "01"},
        {Of<&M::PktCommon_RecvPacketSize>(), "01"},
        {Of<&M::PktCommon_RecvWindowSize>(), "00100"},
        {Of<&M::PktCommon_IncInfo>(), "10"},
        {Of<&M::PktCommon_CfiabInfo>(), "10"},
        {Of<&M::PktCommon_MyAddress>(), ""},
        {PairedOfProfile<&P::EscChar, &P::EscCharText>(9), "010|"},
        {OfProfile<&P::Echo>(0), "10"},
        {OfProfile<&P::DataSendChar>(9), "01000"},
        {PairedOfProfile<&P::IdleTimer, &P::IdleTimerText>(5), "10|"},
        {OfProfile<&P::FlowControl>(0), "001"},
        {OfProfile<&P::PadService>(1), "001"},
        {OfProfile<&P::DataDiscard>(2), "10"},
        {PairedOfProfile<&P::LineLength, &P::LineLengthText>(4), "10|"},
        {OfProfile<&P::LFInsert>(6), "100000"},
        {PairedOfProfile<&P::LFPadding, &P::LFPaddingText>(7), "10|"},
        {OfProfile<&P::Editing>(8), "10"},
        {OfProfile<&P::CharDelete>(8), ""},
    };
    for (std::size_t i = 0; i < std::size(expectations); ++i) {
        EXPECT_EQ(expectations[i].read(p.s.core), expectations[i].expected) << "row " << i;
    }
}

// The packet settings read from the adapter before the update: a known code replaces the whole
// group, anything else keeps what was read; an empty text keeps the read one.
TEST(PrepTest, PacketSettingsKeepWhatWasReadWhereTheFileHasNothing) {
    // Each row gives the stored code, the pair read from the adapter and the expected bits. An
    // empty value keeps "01", the unknown "X" keeps "10", "N" replaces "01" with "10", and an
    // all-zero read with an empty value gets the default "10".
    const struct {
        const char* name;
        const char* stored;
        OneHot<2> read;
        const char* expected;
    } groups[] = {
        {"EmptyKeepsRead", "", {0, 1}, "01"},     {"UnknownKeepsRead", "X", {1, 0}, "10"},
        {"KnownReplaces", "N", {0, 1}, "10"},     {"KnownSame", "Y", {0, 1}, "01"},
        {"NothingReadDefault", "", {0, 0}, "10"},
    };
    // Every row builds a fresh Prepared, so nothing carries over. The same row is applied to a
    // common packet setting and to a profile setting to show that both follow one rule.
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        Prepared p(2, 2, 0, 0);
        // These are the values read from the adapter before the update. They are set before Run,
        // which must leave them for the rebuild to weigh against the stored code.
        p.s.core.model.PktCommon_CfiabInfo = g.read;
        p.s.core.Pkt_Profiles[7].Echo = g.read;
        p.Store(c::kPacketCommonSection, "CFIABの付加情報", g.stored);
        p.Store(c::kPacketProfileSections[7], "通信中ｴｺｰ制御", g.stored);
        p.Run();
        EXPECT_EQ(test::Bits(p.s.core.model.PktCommon_CfiabInfo), g.expected);
        EXPECT_EQ(test::Bits(p.s.core.Pkt_Profiles[7].Echo), g.expected);
    }
    // For texts, an empty stored value keeps the read "0312" and any stored text replaces it.
    const struct {
        const char* name;
        const char* stored;
        const char* expected;
    } texts[] = {{"EmptyKeepsRead", "", "0312"}, {"StoredReplaces", "0399", "0399"}};
    // As with the groups, each row starts from a fresh core with the same read text in the common
    // setting and in profile 2.
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        Prepared p(2, 2, 0, 0);
        p.s.core.model.PktCommon_MyAddress = "0312";
        p.s.core.Pkt_Profiles[2].CRPadding = "0312";
        p.Store(c::kPacketCommonSection, "自己ｱﾄﾞﾚｽ", t.stored);
        p.Store(c::kPacketProfileSections[2], "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ", t.stored);
        p.Run();
        EXPECT_EQ(p.s.core.model.PktCommon_MyAddress, t.expected);
        EXPECT_EQ(p.s.core.Pkt_Profiles[2].CRPadding, t.expected);
    }
}

// A read choice with its paired text: a known code of another choice leaves one choice set.
TEST(PrepTest, APairedPacketGroupEndsWithOneChoice) {
    // The read pair is the third choice with the text "35". Empty and the below-range "7" keep it
    // whole, and "65" keeps the third choice with the new text. "1" selects the second choice and
    // clears the third, yet the text "35" stays.
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"", "001|35"}, {"7", "001|35"}, {"1", "010|35"}, {"65", "001|65"}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.stored);
        Prepared p(2, 2, 0, 0);
        // Exactly one element is set in the read group, so a result with two set bits would show
        // that the known code was added rather than substituted.
        p.s.core.Pkt_Profiles[3].EscChar = {0, 0, 1};
        p.s.core.Pkt_Profiles[3].EscCharText = "35";
        p.Store(kProfile3, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", t.stored);
        p.Run();
        const Read escChar = PairedOfProfile<&P::EscChar, &P::EscCharText>(3);
        EXPECT_EQ(escChar(p.s.core), t.expected);
    }
}

// Each area only for the programs that have it; the Ronda settings only while the adapter holds
// Ronda numbers.
TEST(PrepTest, AreasFollowTheModelTypesAndTheRondaNumbers) {
    // Each row gives the types and the new Ronda count with the expected bits. BOD is filled only
    // for 0 and 0, the packet area only for 2 and 2, and the Ronda area whenever the new count is
    // above 0. "00" and "" mean the area was skipped.
    const struct {
        int oldType, newType, countNew;
        const char* bod;
        const char* packet;
        const char* ronda;
        const char* rondaOut;
    } cases[] = {
        {0, 0, 2, "10", "00", "01", "2"}, {0, 1, 3, "00", "00", "01", "2"},
        {1, 0, 0, "00", "00", "00", ""},  {2, 2, 0, "00", "10", "00", ""},
        {2, 1, 2, "00", "00", "01", "2"}, {0, 2, 2, "00", "00", "01", "2"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.oldType) + "/" + std::to_string(t.newType) + " " +
                     std::to_string(t.countNew));
        // The old Ronda count is held at 2, so only the new count varies between rows.
        Prepared p(t.oldType, t.newType, 2, t.countNew);
        // Each stored value differs from its area's default: "Y" gives "10" for BOD, "N" gives
        // "10" for packets and "Y" gives "01" for Ronda. A taken value can therefore be told apart
        // from a default.
        p.Store(c::kBODSection, "ﾘｿｰｽBOD", "Y");
        p.Store(c::kPacketCommonSection, "ﾌｧｼﾘﾃｨ選択", "N");
        p.Store(c::kRondaSection, "ﾛﾝﾀﾞ", "Y");
        p.Store(kSimpleA, "発信ﾛﾝﾀﾞ情報", "2");
        p.Run();
        EXPECT_EQ(test::Bits(p.s.core.model.BOD_ResourceBOD), t.bod);
        EXPECT_EQ(test::Bits(p.s.core.model.PktCommon_Facility), t.packet);
        EXPECT_EQ(test::Bits(p.s.core.model.Ronda_Use), t.ronda);
        // Port A's outgoing Ronda number is the stored "2" when Ronda is rebuilt and stays empty
        // when it is skipped.
        EXPECT_EQ(p.s.core.model.PortA_RondaOut, t.rondaOut);
    }
}

// The four parameters are taken as stored only with a known throughput setting.
TEST(PrepTest, BodParametersNeedTheThroughputSetting) {
    // With "N" or "Y", the stored add time of "45" is taken. With an empty or lower-case "y"
    // value, it keeps the default "30".
    for (const auto& [throughput, addTime] :
         {std::pair{"N", "45"}, {"Y", "45"}, {"", "30"}, {"y", "30"}}) {
        SCOPED_TRACE(throughput);
        Prepared p(0, 0, 0, 0);
        p.Store(c::kBODSection, "ｽﾙｰﾌﾟｯﾄBOD", throughput);
        p.Store(c::kBODSection, "ﾘﾝｸ追加算出時間", "45");
        p.Run();
        EXPECT_EQ(p.s.core.model.BOD_LinkAddTime, addTime);
    }
}

// Each entry is split at commas into a name, a number and a sub-address, and everything after the
// second comma is the sub-address, so "A,1,2,3" gives "1" and "2,3". An entry with one field or
// none gives two empty strings.
TEST(PrepTest, AbbreviatedNumbersComeFromTheListFile) {
    const struct {
        const char* entry;
        const char* number;
        const char* sub;
    } cases[] = {
        {"Home,0311112222,55", "0311112222", "55"},
        {"Office,0333334444", "0333334444", ""},
        {",0355,", "0355", ""},
        {"Name only", "", ""},
        {"", "", ""},
        {"A,1,2,3", "1", "2,3"},
    };
    Prepared p(0, 0, 0, 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Keys start at "1" while ShortDial_No starts at 0, so key k+1 lands at index k.
        p.s.core.Tel_Table.Set_TelEntry(std::to_string(k + 1), cases[k].entry);
    }
    p.Run();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(p.s.core.model.ShortDial_No[k], cases[k].number) << cases[k].entry;
        EXPECT_EQ(p.s.core.model.ShortDial_Sub[k], cases[k].sub) << cases[k].entry;
    }
}

// A port's Ronda settings from the stored ones, for the Ronda numbers held now and before.
TEST(RondaPrepTest, OutgoingNumber) {
    // A stored number from 1 up to the new count is kept. Anything else (empty, "x", "12", or 3
    // when only two numbers remain) falls to the port's default: 1 for A and the data port, 2 for
    // B, and for C 2 with two numbers and 3 with three.
    const struct {
        AdapterPort port;
        const char* stored;
        int countNew;
        const char* expected;
    } cases[] = {
        {AdapterPort::A, "1", 2, "1"},  {AdapterPort::C, "2", 3, "2"},
        {AdapterPort::A, "3", 2, "1"},  {AdapterPort::B, "3", 2, "2"},
        {AdapterPort::C, "3", 2, "2"},  {AdapterPort::Data, "3", 2, "1"},
        {AdapterPort::B, "3", 3, "3"},  {AdapterPort::A, "", 2, "1"},
        {AdapterPort::B, "", 3, "2"},   {AdapterPort::C, "", 2, "2"},
        {AdapterPort::C, "", 3, "3"},   {AdapterPort::Data, "x", 3, "1"},
        {AdapterPort::C, "12", 3, "3"},
    };
    for (const auto& t : cases) {
        // On failure, the port's index, the stored value and the count are printed, since the
        // cases have no names.
        EXPECT_EQ(Ronda_OutgoingFor(t.port, t.stored, t.countNew), t.expected)
            << PortIndex(t.port) << " " << t.stored << " " << t.countNew;
    }
}

// When the count shrinks, numbers above the new count are dropped and the others keep their order,
// so "1,3,2" becomes "1,2". An unchanged or larger count keeps the list without adding to it. With
// no numbers before, the stored list is ignored and the port's default is given, for the data port
// every number up to the new count.
TEST(RondaPrepTest, IncomingNumbers) {
    const struct {
        AdapterPort port;
        const char* stored;
        int countOld, countNew;
        const char* expected;
    } cases[] = {
        // Three numbers before, two now: the number 3 goes.
        {AdapterPort::A, "1,2,3", 3, 2, "1,2"},
        {AdapterPort::B, "3", 3, 2, ""},
        {AdapterPort::C, "2,3", 3, 2, "2"},
        {AdapterPort::Data, "1", 3, 2, "1"},
        {AdapterPort::A, "3,1", 3, 2, "1"},
        {AdapterPort::A, "1,3,2", 3, 2, "1,2"},
        {AdapterPort::A, "", 3, 2, ""},
        // As stored otherwise.
        {AdapterPort::B, "1,2,3", 3, 3, "1,2,3"},
        {AdapterPort::C, "1,2", 2, 3, "1,2"},
        {AdapterPort::C, "", 2, 2, ""},
        // None before: what was stored means nothing.
        {AdapterPort::A, "2", 0, 2, "1"},
        {AdapterPort::B, "", 0, 3, "2"},
        {AdapterPort::C, "1", 0, 2, "2"},
        {AdapterPort::C, "1", 0, 3, "3"},
        {AdapterPort::Data, "", 0, 2, "1,2"},
        {AdapterPort::Data, "3", 0, 3, "1,2,3"},
    };
    for (const auto& t : cases) {
        // The printed counts show the change from the old count to the new one, such as "3->2".
        EXPECT_EQ(Ronda_IncomingFor(t.port, t.stored, t.countOld, t.countNew), t.expected)
            << PortIndex(t.port) << " " << t.stored << " " << t.countOld << "->" << t.countNew;
    }
}

// Through the whole rebuild: each port's stored lists under its own keys.
TEST(RondaPrepTest, PortsTakeTheirStoredLists) {
    // Three Ronda numbers before and two now, so every stored 3 either drops out of a list or
    // fails as an outgoing number.
    Prepared p(0, 0, 3, 2);
    p.Store(kSimpleA, "着信ﾛﾝﾀﾞ情報", "1,2,3");
    p.Store(kSimpleC, "発信ﾛﾝﾀﾞ情報", "3");
    p.Store(kSimpleData, "着信ﾛﾝﾀﾞ情報", "2,3");
    p.Store(kSimpleData, "発信ﾛﾝﾀﾞ情報", "2");
    p.Run();
    const SettingsModel& m = p.s.core.model;
    // "1,2,3" loses its 3. Port C's outgoing "3" exceeds the new count and falls to C's default of
    // 2.
    EXPECT_EQ(m.PortA_RondaIn, "1,2");
    EXPECT_EQ(m.PortC_RondaOut, "2");
    // The data port keeps "2" from "2,3", and its stored outgoing "2" lies within the new count,
    // so it is taken as stored.
    EXPECT_EQ(m.DataPort_RondaIn, "2");
    EXPECT_EQ(m.DataPort_RondaOut, "2");
    // Port B stored nothing. With numbers held before, an empty list stays empty instead of taking
    // B's default of "2".
    EXPECT_EQ(m.PortB_RondaIn, "");
}

}  // namespace
}  // namespace r5
