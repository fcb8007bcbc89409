#include "core/model/model_store.h"

#include <array>
#include <vector>

#include "core/settings/setting_table.h"

namespace r5 {
namespace {

using Codes = std::span<const std::string_view>;

// The choice code lists of the settings table, element k stored as code k.
constexpr std::array<std::string_view, 3> kPortUse{"T", "F", "N"};
constexpr std::array<std::string_view, 3> kCallWaiting{"C", "P", "N"};
constexpr std::array<std::string_view, 2> kYesNo{"Y", "N"};
constexpr std::array<std::string_view, 2> kNoYes{"N", "Y"};
constexpr std::array<std::string_view, 3> kCallerId{"I", "Y", "N"};
constexpr std::array<std::string_view, 3> kNoYesPseudo{"N", "Y", "P"};
constexpr std::array<std::string_view, 4> kTalkie{"NN", "YN", "NY", "YY"};
constexpr std::array<std::string_view, 4> kPriorityPort{"N", "A", "B", "C"};
constexpr std::array<std::string_view, 4> kDialTimer{"5", "9", "11", "13"};
constexpr std::array<std::string_view, 3> kHookingTimer{"S", "N", "L"};
constexpr std::array<std::string_view, 5> kInfoNotify{"N", "Y", "M", "", "YM"};
constexpr std::array<std::string_view, 1> kNotUsed{"N"};  // the other choice is its text
constexpr std::array<std::string_view, 3> kSignalER{"E", "F", "T"};
constexpr std::array<std::string_view, 2> kSignal{"E", "F"};
constexpr std::array<std::string_view, 3> kFirstSelect{"N", "U", "R"};
constexpr std::array<std::string_view, 3> kProtocolId{"N", "Y", "T"};
constexpr std::array<std::string_view, 2> kResetPacket{"C", "D"};
constexpr std::array<std::string_view, 2> kPacketSize{"128", "256"};
constexpr std::array<std::string_view, 4> kWindowSize{"2", "3", "4", "5"};
constexpr std::array<std::string_view, 2> kEscChar{"0", "1"};  // choice 2 is its text
constexpr std::array<std::string_view, 5> kDataSendChar{"0", "2", "6", "18", "126"};
constexpr std::array<std::string_view, 1> kZero{"0"};  // the other choice is its text
constexpr std::array<std::string_view, 3> kFlowControl{"N", "C", "RC"};
constexpr std::array<std::string_view, 3> kPadService{"0", "1", "5"};
constexpr std::array<std::string_view, 6> kLFInsert{"0", "1", "4", "5", "6", "7"};

struct Item {
    std::string key;
    std::string value;
};

void StoreItems(SettingTable& table, const std::string& section, const std::vector<Item>& items) {
    for (const Item& item : items) table.Set_Setting(section, item.key, item.value);
}

void StoreAnalog(const SettingsModel& m, SettingTable& t, char port) {
    ConstPortGroups g = PortGroupsOf(m, port);
    StoreItems(t, SimplePortSection(port),
               {{"ｱﾅﾛｸﾞﾎﾟｰﾄ", CodeOf(*g.PortUse, kPortUse)},
                {"ｺｰﾙｳｪｲﾃｨﾝｸﾞ", CodeOf(*g.CallWaiting, kCallWaiting)},
                {"ｸﾞﾛｰﾊﾞﾙ着信応答", CodeOf(*g.GlobalAnswer, kYesNo)},
                {"発信者番号通知", CodeOf(*g.CallerIdNotify, kCallerId)}});
}

void StoreAddr(const SettingsModel& m, SettingTable& t, char port) {
    ConstPortGroups g = PortGroupsOf(m, port);
    StoreItems(t, SimplePortSection(port),
               {{"自己ｱﾄﾞﾚｽ", *g.MyAddress},
                {"自己ｻﾌﾞｱﾄﾞﾚｽ", *g.MySubAddress},
                {"着信判定用番号", *g.IncomingCheckNo},
                {"発信ﾛﾝﾀﾞ情報", *g.RondaOut},
                {"着信ﾛﾝﾀﾞ情報", *g.RondaIn}});
}

// Ports B and C lack some groups: their keys are not written.
void StoreDetail(const SettingsModel& m, SettingTable& t, char port) {
    ConstAnalogDetailGroups g = AnalogDetailOf(m, port);
    std::vector<Item> items{{"識別着信", CodeOf(*g.IdIncome, kYesNo)},
                            {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", CodeOf(*g.NoSubAddrAnswer, kYesNo)},
                            {"高位ﾚｲﾔ整合性の使用", CodeOf(*g.HLC, kNoYes)},
                            {"ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", CodeOf(*g.DialTimer, kDialTimer)},
                            {"ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", CodeOf(*g.HookingTimer, kHookingTimer)}};
    if (g.PowerFailIncoming) {
        items.push_back({"停電時の着信", CodeOf(*g.PowerFailIncoming, kYesNo)});
        items.push_back({"停電時のﾘﾝｶﾞ鳴動", CodeOf(*g.PowerFailRinger, kYesNo)});
    }
    if (g.InfoNotify) {
        items.push_back({"情報通知ｻｰﾋﾞｽ", CodeOf(*g.InfoNotify, kInfoNotify)});
        items.push_back({"ｻﾌﾞｱﾄﾞﾚｽ通知", CodeOf(*g.SubAddrNotify, kNoYes)});
    }
    items.push_back({"ﾘﾊﾞｰｽﾊﾟﾙｽ", CodeOf(*g.RevPulse, kNoYes)});
    StoreItems(t, DetailPortSection(port), items);
}

}  // namespace

std::string CodeOf(std::span<const std::int16_t> group, Codes codes,
                   const std::string* pairedText) {
    for (std::size_t k = 0; k < group.size(); ++k) {
        if (group[k] != 1) continue;
        if (pairedText && k + 1 == group.size()) return *pairedText;
        return k < codes.size() ? std::string(codes[k]) : std::string();
    }
    return {};
}

std::string SimplePortSection(char port) {
    return port == 'D' ? "簡易ﾃﾞｰﾀﾎﾟｰﾄ" : "簡易ｱﾅﾛｸﾞ" + std::string(1, port) + "ﾎﾟｰﾄ";
}

std::string DetailPortSection(char port) {
    return port == 'D' ? "詳細ﾃﾞｰﾀﾎﾟｰﾄ" : "詳細ｱﾅﾛｸﾞ" + std::string(1, port) + "ﾎﾟｰﾄ";
}

std::string PacketProfileSection(int Pkt_ProfileNo) {
    return "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ" + std::to_string(Pkt_ProfileNo);
}

void Store_Model_ToTable(const SettingsModel& m, SettingTable& t, const std::string& FW_Major) {
    Store_Ronda(m, t);
    Store_CommonAddr(m, t);
    for (char port : {'A', 'B', 'C'}) {
        StoreAnalog(m, t, port);
        StoreAddr(m, t, port);
    }
    Store_AnalogCommon(m, t);
    Store_DataPort(m, t);
    Store_AddrD(m, t);
    Store_DetailA(m, t);
    Store_DetailB(m, t);
    Store_DetailC(m, t);
    Store_DataDetail(m, t);
    // Version 2 programs have no bandwidth on demand: the table keeps what it held.
    if (FW_Major != "2") Store_BOD(m, t);
    Store_SignalCtl(m, t);
}

void Store_Ronda(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, "ﾛﾝﾀﾞ",
               {{"ﾛﾝﾀﾞ", CodeOf(m.Ronda_Use, kNoYes)},
                {"鳴り分け番号1", m.Ronda_RingNo[0]},
                {"鳴り分け番号2", m.Ronda_RingNo[1]},
                {"鳴り分け番号3", m.Ronda_RingNo[2]}});
}

void Store_CommonAddr(const SettingsModel& m, SettingTable& t) {
    std::vector<Item> items;
    for (std::size_t k = 0; k < m.Addr_DialinNo.size(); ++k) {
        std::string digit = std::to_string(k);
        items.push_back({k == 0 ? "契約者回線番号" : "ﾀﾞｲﾔﾙｲﾝ" + digit, m.Addr_DialinNo[k]});
        items.push_back({"内線番号" + digit, m.Addr_ExtNo[k]});
    }
    StoreItems(t, "共通ｱﾄﾞﾚｽ", items);
}

void Store_AnalogA(const SettingsModel& m, SettingTable& t) {
    StoreAnalog(m, t, 'A');
}
void Store_AnalogB(const SettingsModel& m, SettingTable& t) {
    StoreAnalog(m, t, 'B');
}
void Store_AnalogC(const SettingsModel& m, SettingTable& t) {
    StoreAnalog(m, t, 'C');
}
void Store_AddrA(const SettingsModel& m, SettingTable& t) {
    StoreAddr(m, t, 'A');
}
void Store_AddrB(const SettingsModel& m, SettingTable& t) {
    StoreAddr(m, t, 'B');
}
void Store_AddrC(const SettingsModel& m, SettingTable& t) {
    StoreAddr(m, t, 'C');
}
void Store_AddrD(const SettingsModel& m, SettingTable& t) {
    StoreAddr(m, t, 'D');
}

void Store_AnalogCommon(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通",
               {{"三者通話", CodeOf(m.Common_ThreeWayCall, kNoYesPseudo)},
                {"着信転送", CodeOf(m.Common_CallTransfer, kNoYesPseudo)},
                {"契約者回線転送元番号", m.Common_XferSrcMain},
                {"ﾀﾞｲﾔﾙｲﾝ1転送元番号", m.Common_XferSrcDialin1},
                {"ﾀﾞｲﾔﾙｲﾝ2転送元番号", m.Common_XferSrcDialin2},
                {"契約者回線転送先番号", m.Common_XferDstMain},
                {"ﾀﾞｲﾔﾙｲﾝ1転送先番号", m.Common_XferDstDialin1},
                {"ﾀﾞｲﾔﾙｲﾝ2転送先番号", m.Common_XferDstDialin2},
                {"通信中転送", CodeOf(m.Common_TalkingTransfer, kYesNo)},
                {"ﾎﾟｰﾄ優先着信", CodeOf(m.Common_PriorityPort, kPriorityPort)},
                {"転送ﾄｰｷｻｰﾋﾞｽ", CodeOf(m.Common_TransferTalkie, kTalkie)},
                {"内線通話・転送", CodeOf(m.Common_Extension, kYesNo)},
                // The number-display keys are no longer used: always written empty.
                {"ﾍﾞﾙﾄﾗA", ""},
                {"ﾍﾞﾙﾄﾗｻﾌﾞｱﾄﾞﾚｽA", ""},
                {"ﾍﾞﾙﾄﾗB", ""},
                {"ﾍﾞﾙﾄﾗｻﾌﾞｱﾄﾞﾚｽB", ""}});
}

void Store_DataPort(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, SimplePortSection('D'),
               {{"ｸﾞﾛｰﾊﾞﾙ着信応答", CodeOf(m.DataPort_GlobalAnswer, kYesNo)},
                {"発信者番号通知", CodeOf(m.DataPort_CallerIdNotify, kCallerId)}});
}

void Store_DetailA(const SettingsModel& m, SettingTable& t) {
    StoreDetail(m, t, 'A');
}
void Store_DetailB(const SettingsModel& m, SettingTable& t) {
    StoreDetail(m, t, 'B');
}
void Store_DetailC(const SettingsModel& m, SettingTable& t) {
    StoreDetail(m, t, 'C');
}

void Store_DataDetail(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, DetailPortSection('D'),
               {{"識別着信", CodeOf(m.DetailData_IdIncome, kYesNo)},
                {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", CodeOf(m.DetailData_NoSubAddrAnswer, kYesNo)},
                {"高位ﾚｲﾔ整合性の使用", CodeOf(m.DetailData_HLC, kNotUsed, &m.DetailData_HLCText)},
                {"応答平均化機能",
                 CodeOf(m.DetailData_AnswerAverage, kNotUsed, &m.DetailData_AnswerAverageText)},
                {"無通信監視ﾀｲﾏ",
                 CodeOf(m.DetailData_IdleMonitor, kNotUsed, &m.DetailData_IdleMonitorText)},
                {"強制切断ﾀｲﾏ", CodeOf(m.DetailData_ForcedDisconnect, kNotUsed,
                                       &m.DetailData_ForcedDisconnectText)},
                {"ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用", CodeOf(m.DetailData_StealthCallback, kNoYes)}});
}

void Store_BOD(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, "BOD機能設定",
               {{"ﾘｿｰｽBOD", CodeOf(m.BOD_ResourceBOD, kYesNo)},
                {"ｽﾙｰﾌﾟｯﾄBOD", CodeOf(m.BOD_ThroughputBOD, kYesNo)},
                {"ﾘﾝｸ追加算出時間", m.BOD_LinkAddTime},
                {"ﾘﾝｸ削除算出時間", m.BOD_LinkDelTime},
                {"ﾘﾝｸ追加しきい値", m.BOD_LinkAddThreshold},
                {"ﾘﾝｸ削除しきい値", m.BOD_LinkDelThreshold}});
}

void Store_SignalCtl(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, "詳細信号制御",
               {{"ER信号", CodeOf(m.Signal_ER, kSignalER)},
                {"CD信号", CodeOf(m.Signal_CD, kSignal)},
                {"DR信号", CodeOf(m.Signal_DR, kSignal)}});
}

void Store_PacketCommon(const SettingsModel& m, SettingTable& t) {
    StoreItems(t, "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ",
               {{"ﾌｧｼﾘﾃｨ選択", CodeOf(m.PktCommon_Facility, kNoYes)},
                {"発信時ﾌｧｰｽﾄｾﾚｸﾄ", CodeOf(m.PktCommon_FirstSelect, kFirstSelect)},
                {"発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID", CodeOf(m.PktCommon_ProtocolID, kProtocolId)},
                {"着信課金要求の着信応答", CodeOf(m.PktCommon_RevCharge, kNoYes)},
                {"ﾘｾｯﾄﾊﾟｹｯﾄ受信動作", CodeOf(m.PktCommon_ResetPacket, kResetPacket)},
                {"送信ﾊﾟｹｯﾄｻｲｽﾞ", CodeOf(m.PktCommon_SendPacketSize, kPacketSize)},
                {"受信ﾊﾟｹｯﾄｻｲｽﾞ", CodeOf(m.PktCommon_RecvPacketSize, kPacketSize)},
                {"送信ｳｨﾝﾄﾞｳｻｲｽﾞ", CodeOf(m.PktCommon_SendWindowSize, kWindowSize)},
                {"受信ｳｨﾝﾄﾞｳｻｲｽﾞ", CodeOf(m.PktCommon_RecvWindowSize, kWindowSize)},
                {"自己ｱﾄﾞﾚｽ", m.PktCommon_MyAddress},
                {"自己ｻﾌﾞｱﾄﾞﾚｽ", m.PktCommon_MySubAddress},
                {"着信応答通知情報", m.PktCommon_AnswerInfo},
                {"INCの付加情報", CodeOf(m.PktCommon_IncInfo, kNoYes)},
                {"CFIABの付加情報", CodeOf(m.PktCommon_CfiabInfo, kNoYes)}});
}

void Store_PacketProfile(const SettingsModel& m, SettingTable& t, int Pkt_ProfileNo) {
    const PktProfile& p = m.Pkt_Profile;
    StoreItems(t, PacketProfileSection(Pkt_ProfileNo),
               {{"ｴｽｹｰﾌﾟｷｬﾗｸﾀ", CodeOf(p.EscChar, kEscChar, &p.EscCharText)},
                {"通信中ｴｺｰ制御", CodeOf(p.Echo, kNoYes)},
                {"ﾃﾞｰﾀ送信ｷｬﾗｸﾀ", CodeOf(p.DataSendChar, kDataSendChar)},
                {"ｱｲﾄﾞﾙﾀｲﾏ", CodeOf(p.IdleTimer, kZero, &p.IdleTimerText)},
                {"ﾌﾛｰ制御", CodeOf(p.FlowControl, kFlowControl)},
                {"PADｻｰﾋﾞｽ信号", CodeOf(p.PadService, kPadService)},
                {"ﾃﾞｰﾀ破棄", CodeOf(p.DataDiscard, kNoYes)},
                {"<CR>後のﾊﾟﾃﾞｨﾝｸﾞ", p.CRPadding},
                {"1行の字数指定", CodeOf(p.LineLength, kZero, &p.LineLengthText)},
                {"<CR>後の<LF>挿入", CodeOf(p.LFInsert, kLFInsert)},
                {"<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", CodeOf(p.LFPadding, kZero, &p.LFPaddingText)},
                {"編集機能", CodeOf(p.Editing, kNoYes)},
                {"ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ", p.CharDelete},
                {"行削除用ｷｬﾗｸﾀ", p.LineDelete},
                {"行表示用ｷｬﾗｸﾀ", p.LineDisplay}});
}

}  // namespace r5
