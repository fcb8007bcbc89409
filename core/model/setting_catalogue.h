// The setting catalogue: every setting that the settings model keeps and the settings table
// stores, described once (see setting_description.h). The store procedures and the screens read
// it, and so do the updater's writers; no other code holds a choice's digit or code.
//
// A setting kept per port is one row with a place per port. Rows are named after their model
// members, without the port letter for a setting kept per port (Port_PortUse stands for
// PortA_PortUse, PortB_PortUse and PortC_PortUse).
//
// A setting that a screen shows in a text box describes the box too (field): how many characters
// of which kind it takes, the values it takes and the messages that refuse the others. The
// listing readers and the updater's restore take their number ranges from there.
//
// Commands that are not a place's prefix and a digit or text stand beside their settings: the
// power-failure pair of port A, sent together as one "AT$D2=" command; flow control, which sends
// its digit as "ATP5=" and then as "ATP12="; and "AT$N8=" with the averaging number, which
// follows "AT$N7=" with digit 1. The command builder (command_builder.h) applies them; commands
// that are no setting of their own (abbreviated numbers, PAD profile selection and storing, the
// command mode, storing the settings) come last.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/adapter_port.h"
#include "core/model/setting_description.h"

namespace r5::catalogue {

using M = SettingsModel;

// Sections.
inline constexpr std::array<std::string_view, 4> kSimplePortSections = {
    "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "簡易ｱﾅﾛｸﾞBﾎﾟｰﾄ", "簡易ｱﾅﾛｸﾞCﾎﾟｰﾄ", "簡易ﾃﾞｰﾀﾎﾟｰﾄ"};
// Same order as kSimplePortSections: PortIndex selects an entry, and entry 3 is the data port's
// detailed section used by the DetailData_ places below.
inline constexpr std::array<std::string_view, 4> kDetailPortSections = {
    "詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ", "詳細ｱﾅﾛｸﾞBﾎﾟｰﾄ", "詳細ｱﾅﾛｸﾞCﾎﾟｰﾄ", "詳細ﾃﾞｰﾀﾎﾟｰﾄ"};
// Holds the settings common to the analog ports and the four number-display keys, which are
// written empty.
inline constexpr std::string_view kCommonSection = "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通";
// Shared by both BOD option groups and the four throughput parameters.
inline constexpr std::string_view kBODSection = "BOD機能設定";
inline constexpr std::string_view kSignalSection = "詳細信号制御";
inline constexpr std::string_view kAddressSection = "共通ｱﾄﾞﾚｽ";
inline constexpr std::string_view kRondaSection = "ﾛﾝﾀﾞ";
inline constexpr std::string_view kPacketCommonSection = "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ";
// Index p is the profile digit: PerProfile gives the place of profile 4 the section
// "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", so a setting of the profile being edited is stored under the section of its
// number.
inline constexpr std::array<std::string_view, 10> kPacketProfileSections = {
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ1", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ2", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ4", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ5", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ6", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ7",
    "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ8", "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ9"};

// Command time-outs beyond kOptionSec, in seconds.
inline constexpr int kNumberSec = 5;  // a number, a list of entries, a text
// Longer than kNumberSec, for the commands after which the adapter writes its stored settings.
inline constexpr int kStoreSec = 10;  // the adapter storing its settings or a PAD profile

// Indexes a four-entry std::array with PortIndex, whose operator[] does not check bounds, so the
// port's index must be 0 to 3; being constexpr, it can be used in constant places.
constexpr std::string_view SimplePortSection(AdapterPort port) {
    return kSimplePortSections[PortIndex(port)];
}
// Same lookup as SimplePortSection over the detailed sections, with the same 0 to 3 precondition.
constexpr std::string_view DetailPortSection(AdapterPort port) {
    return kDetailPortSections[PortIndex(port)];
}

// Fill orders: the lowest marked element shown, or the highest.
template <std::size_t N>
inline constexpr std::array<int, N> kLowFirst = [] {
    // Value-initialised first, which a constexpr lambda requires, then filled with ascending
    // indices: kLowFirst<3> is {0, 1, 2}.
    std::array<int, N> order{};
    // Element k holds k, so the lowest choice index comes first.
    for (std::size_t k = 0; k < N; ++k) order[k] = static_cast<int>(k);
    return order;
}();
template <std::size_t N>
inline constexpr std::array<int, N> kHighFirst = [] {
    // Built the same way as kLowFirst but reversed.
    std::array<int, N> order{};
    // N - 1 - k never underflows, because k stays below N; kHighFirst<3> is {2, 1, 0}, and with N
    // = 0 the loop does not run.
    for (std::size_t k = 0; k < N; ++k) order[k] = static_cast<int>(N - 1 - k);
    return order;
}();

// An option group with no paired text. The command may be empty, as for the power-failure pair and
// flow control, whose commands are built from constants further down.
constexpr SettingPlace OptionIn(std::string_view section, ModelGroup group,
                                std::string_view command = {}) {
    // Brace order follows SettingPlace's members: section, group, text, command; reordering those
    // members would silently swap what these helpers fill.
    return {section, group, {}, command};
}
// An option group whose last choice stands for the text.
constexpr SettingPlace PairedIn(std::string_view section, ModelGroup group, ModelText text,
                                std::string_view command) {
    // Both a group and a text: the group's last element carries no code of its own and the value
    // comes from the text, as in kZeroOrText and kNoOrText.
    return {section, group, text, command};
}
// A text; `command` is sent followed by the text.
constexpr SettingPlace TextIn(std::string_view section, ModelText text = {},
                              std::string_view command = {}) {
    // No group. The section may be empty, for profile places whose section PerProfile fills in; an
    // empty command means the text is not sent by a command of its own.
    return {section, {}, text, command};
}

// The same member of the one PAD profile being edited, in each profile's section.
constexpr std::array<SettingPlace, 10> PerProfile(SettingPlace place) {
    // Value-initialised so that constant evaluation sees every element set before the loop copies
    // into it.
    std::array<SettingPlace, 10> places{};
    // One copy per profile digit, 0 to 9, matching the ten entries of kPacketProfileSections.
    for (std::size_t p = 0; p < places.size(); ++p) {
        // The whole place is copied, so group, text and command stay the same in every profile.
        places[p] = place;
        // The section given by the caller is overwritten here, which is why every profile place
        // below passes {} as its section.
        places[p].section = kPacketProfileSections[p];
    }
    // Returned by value as a constexpr array; each Pkt_ entry's places therefore has ten elements.
    return places;
}

// Choice lists shared by several groups.
inline constexpr Choice kYesNoByIndex[] = {{"0", "Y"}, {"1", "N"}};   // Y sends 0
// Index and code are swapped against kYesNoByIndex: element 0 ("Y") sends "1" and element 1 ("N")
// sends "0".
inline constexpr Choice kYesNoInverted[] = {{"1", "Y"}, {"0", "N"}};  // Y sends 1
// Element order is N then Y, so the index equals the code.
inline constexpr Choice kNoYesByIndex[] = {{"0", "N"}, {"1", "Y"}};   // N sends 0
// Element 0 sends "2", not "0": the index and the code run in opposite directions, with "N" at
// element 2 sending "0".
inline constexpr Choice kCallerIdChoices[] = {{"2", "I"}, {"1", "Y"}, {"0", "N"}};
// Index equals code: N 0, Y 1, P 2. Used by three-way calling and call transfer.
inline constexpr Choice kNoYesPseudo[] = {{"0", "N"}, {"1", "Y"}, {"2", "P"}};
// Shared by the CD and DR signals; the ER signal has a third choice and a list of its own.
inline constexpr Choice kSignalChoices[] = {{"0", "E"}, {"1", "F"}};
// The codes are not the sizes: choosing 256 sends "8" after the command, choosing 128 sends "7".
inline constexpr Choice kPacketSizes[] = {{"7", "128"}, {"8", "256"}};
// Element 4 of the window-size groups is never set.
inline constexpr Choice kWindowSizes[] = {{"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {}};
// Off, or the value of the paired text.
inline constexpr Choice kZeroOrText[] = {{"0", "0"}, {}};
// Like kZeroOrText, but the off choice is labelled "N"; its empty second element is the choice
// whose value the paired text gives. Used by the data port's two timers.
inline constexpr Choice kNoOrText[] = {{"0", "N"}, {}};

// Boxes of several settings, and of the abbreviated numbers: an ISDN number and a sub-address.
inline constexpr FieldRule kNumberField{.limit = 32};
// Sets only the limit of 19 characters; the other FieldRule members keep their defaults, so no
// number range is checked.
inline constexpr FieldRule kSubAddressField{.limit = 19};

// ---- Simple settings of the ports: sections "簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ" to "簡易ﾃﾞｰﾀﾎﾟｰﾄ".

inline constexpr SettingPlace kPortUsePlaces[] = {
    OptionIn(kSimplePortSections[0], Group<&M::PortA_PortUse>(), "AT$A1="),
    OptionIn(kSimplePortSections[1], Group<&M::PortB_PortUse>(), "AT$B1="),
    OptionIn(kSimplePortSections[2], Group<&M::PortC_PortUse>(), "AT$C1="),
};
// Index equals code: T 0, F 1, N 2.
inline constexpr Choice kPortUseChoices[] = {{"0", "T"}, {"1", "F"}, {"2", "N"}};
// Three places, one per analog port and none for the data port; kLowFirst<3> spans all three
// choices, and designChoice 2 is element 2, "N".
inline constexpr SettingEntry Port_PortUse{.key = "ｱﾅﾛｸﾞﾎﾟｰﾄ",
                                           .places = kPortUsePlaces,
                                           .choices = kPortUseChoices,
                                           .designChoice = 2,
                                           .fillOrder = kLowFirst<3>};

// The command's letter follows the port: A, B, C.
inline constexpr SettingPlace kCallWaitingPlaces[] = {
    OptionIn(kSimplePortSections[0], Group<&M::PortA_CallWaiting>(), "AT$A2="),
    OptionIn(kSimplePortSections[1], Group<&M::PortB_CallWaiting>(), "AT$B2="),
    OptionIn(kSimplePortSections[2], Group<&M::PortC_CallWaiting>(), "AT$C2="),
};
// The codes are not in index order: element 0 "C" sends "1", element 1 "P" sends "2" and element 2
// "N" sends "0".
inline constexpr Choice kCallWaitingChoices[] = {{"1", "C"}, {"2", "P"}, {"0", "N"}};
// Neither low-first nor high-first: element 2 ("N", code 0) is tried first, then element 0 ("C"),
// then element 1 ("P").
inline constexpr int kCallWaitingFill[] = {2, 0, 1};
// designChoice 0 is element 0, "C" with code "1".
inline constexpr SettingEntry Port_CallWaiting{.key = "ｺｰﾙｳｪｲﾃｨﾝｸﾞ",
                                               .places = kCallWaitingPlaces,
                                               .choices = kCallWaitingChoices,
                                               .designChoice = 0,
                                               .fillOrder = kCallWaitingFill};

// Four places: the data port takes part with its own "AT$N5=" command.
inline constexpr SettingPlace kGlobalAnswerPlaces[] = {
    OptionIn(kSimplePortSections[0], Group<&M::PortA_GlobalAnswer>(), "AT$A5="),
    OptionIn(kSimplePortSections[1], Group<&M::PortB_GlobalAnswer>(), "AT$B5="),
    OptionIn(kSimplePortSections[2], Group<&M::PortC_GlobalAnswer>(), "AT$C5="),
    OptionIn(kSimplePortSections[3], Group<&M::DataPort_GlobalAnswer>(), "AT$N5="),
};
// No designChoice is given, so the entry keeps SettingEntry's default for that member.
inline constexpr SettingEntry Port_GlobalAnswer{.key = "ｸﾞﾛｰﾊﾞﾙ着信応答",
                                                .places = kGlobalAnswerPlaces,
                                                .choices = kYesNoByIndex,
                                                .fillOrder = kLowFirst<2>};

// Analog ports only; the data port's caller-ID setting is a separate entry.
inline constexpr SettingPlace kCallerIdNotifyPlaces[] = {
    OptionIn(kSimplePortSections[0], Group<&M::PortA_CallerIdNotify>(), "AT$A9="),
    OptionIn(kSimplePortSections[1], Group<&M::PortB_CallerIdNotify>(), "AT$B9="),
    OptionIn(kSimplePortSections[2], Group<&M::PortC_CallerIdNotify>(), "AT$C9="),
};
// kLowFirst<3> tries element 0 ("I", code 2) first, then "Y", then "N".
inline constexpr SettingEntry Port_CallerIdNotify{.key = "発信者番号通知",
                                                  .places = kCallerIdNotifyPlaces,
                                                  .choices = kCallerIdChoices,
                                                  .fillOrder = kLowFirst<3>};

// The data port's screen shows the highest marked choice.
inline constexpr SettingPlace kDataCallerIdNotifyPlaces[] = {
    OptionIn(kSimplePortSections[3], Group<&M::DataPort_CallerIdNotify>(), "AT$N12="),
};
// Same key and choices as Port_CallerIdNotify but its own entry, because the fill order differs:
// kHighFirst<3> tries element 2 ("N", code 0) first.
inline constexpr SettingEntry DataPort_CallerIdNotify{.key = "発信者番号通知",
                                                      .places = kDataCallerIdNotifyPlaces,
                                                      .choices = kCallerIdChoices,
                                                      .fillOrder = kHighFirst<3>};

// The own-number command has no "=": it is followed by the number and, after the separator, the
// sub-address (Build_Address); alone it clears both.
inline constexpr SettingPlace kMyAddressPlaces[] = {
    TextIn(kSimplePortSections[0], Text<&M::PortA_MyAddress>(), "AT#ZA"),
    TextIn(kSimplePortSections[1], Text<&M::PortB_MyAddress>(), "AT#ZB"),
    TextIn(kSimplePortSections[2], Text<&M::PortC_MyAddress>(), "AT#ZC"),
    TextIn(kSimplePortSections[3], Text<&M::DataPort_MyAddress>(), "AT#Z"),
};
// Takes up to 32 characters (kNumberField) and the longer kNumberSec time-out, since its command
// carries a number.
inline constexpr SettingEntry Port_MyAddress{.key = "自己ｱﾄﾞﾚｽ",
                                             .places = kMyAddressPlaces,
                                             .timeoutSec = kNumberSec,
                                             .field = kNumberField};

// These places carry no command: the sub-address is sent inside the own-number command, after the
// separator.
inline constexpr SettingPlace kMySubAddressPlaces[] = {
    TextIn(kSimplePortSections[0], Text<&M::PortA_MySubAddress>()),
    TextIn(kSimplePortSections[1], Text<&M::PortB_MySubAddress>()),
    TextIn(kSimplePortSections[2], Text<&M::PortC_MySubAddress>()),
    TextIn(kSimplePortSections[3], Text<&M::DataPort_MySubAddress>()),
};
// No timeoutSec, unlike the own number; its box takes up to 19 characters.
inline constexpr SettingEntry Port_MySubAddress{
    .key = "自己ｻﾌﾞｱﾄﾞﾚｽ", .places = kMySubAddressPlaces, .field = kSubAddressField};

// The data port's command ends in "D", not the "N" of the other data-port commands.
inline constexpr SettingPlace kIncomingCheckNoPlaces[] = {
    TextIn(kSimplePortSections[0], Text<&M::PortA_IncomingCheckNo>(), "AT*ZA="),
    TextIn(kSimplePortSections[1], Text<&M::PortB_IncomingCheckNo>(), "AT*ZB="),
    TextIn(kSimplePortSections[2], Text<&M::PortC_IncomingCheckNo>(), "AT*ZC="),
    TextIn(kSimplePortSections[3], Text<&M::DataPort_IncomingCheckNo>(), "AT*ZD="),
};
// No field is given, so its box keeps FieldRule's defaults.
inline constexpr SettingEntry Port_IncomingCheckNo{
    .key = "着信判定用番号", .places = kIncomingCheckNoPlaces, .timeoutSec = kNumberSec};

// Outgoing Ronda information; the data port's command ends in "N".
inline constexpr SettingPlace kRondaOutPlaces[] = {
    TextIn(kSimplePortSections[0], Text<&M::PortA_RondaOut>(), "AT*PCA="),
    TextIn(kSimplePortSections[1], Text<&M::PortB_RondaOut>(), "AT*PCB="),
    TextIn(kSimplePortSections[2], Text<&M::PortC_RondaOut>(), "AT*PCC="),
    TextIn(kSimplePortSections[3], Text<&M::DataPort_RondaOut>(), "AT*PCN="),
};
// A text sent with kNumberSec, with no field of its own.
inline constexpr SettingEntry Port_RondaOut{
    .key = "発信ﾛﾝﾀﾞ情報", .places = kRondaOutPlaces, .timeoutSec = kNumberSec};

// Incoming Ronda information, mirroring kRondaOutPlaces with "PR" instead of "PC".
inline constexpr SettingPlace kRondaInPlaces[] = {
    TextIn(kSimplePortSections[0], Text<&M::PortA_RondaIn>(), "AT*PRA="),
    TextIn(kSimplePortSections[1], Text<&M::PortB_RondaIn>(), "AT*PRB="),
    TextIn(kSimplePortSections[2], Text<&M::PortC_RondaIn>(), "AT*PRC="),
    TextIn(kSimplePortSections[3], Text<&M::DataPort_RondaIn>(), "AT*PRN="),
};
// Same shape as Port_RondaOut: a text with kNumberSec and no field.
inline constexpr SettingEntry Port_RondaIn{
    .key = "着信ﾛﾝﾀﾞ情報", .places = kRondaInPlaces, .timeoutSec = kNumberSec};

// ---- Settings common to the analog ports: section "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通". The screen of these
// groups shows the highest marked choice.

inline constexpr SettingPlace kThreeWayCallPlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_ThreeWayCall>(), "AT$D5=")};
// kHighFirst<3> tries element 2 ("P", code 2) first; designChoice 0 is "N" with code "0".
inline constexpr SettingEntry Common_ThreeWayCall{.key = "三者通話",
                                                  .places = kThreeWayCallPlaces,
                                                  .choices = kNoYesPseudo,
                                                  .designChoice = 0,
                                                  .fillOrder = kHighFirst<3>};

// One place only: a common setting has no per-port copies.
inline constexpr SettingPlace kCallTransferPlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_CallTransfer>(), "AT$X0=")};
// Same choices, design element and fill order as Common_ThreeWayCall.
inline constexpr SettingEntry Common_CallTransfer{.key = "着信転送",
                                                  .places = kCallTransferPlaces,
                                                  .choices = kNoYesPseudo,
                                                  .designChoice = 0,
                                                  .fillOrder = kHighFirst<3>};

// Four combinations of two letters.
inline constexpr SettingPlace kTransferTalkiePlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_TransferTalkie>(), "AT$Z5=")};
// Index equals code, 0 to 3.
inline constexpr Choice kTransferTalkieChoices[] = {
    {"0", "NN"}, {"1", "YN"}, {"2", "NY"}, {"3", "YY"}};
// No designChoice; kHighFirst<4> tries "YY" (code 3) first.
inline constexpr SettingEntry Common_TransferTalkie{.key = "転送ﾄｰｷｻｰﾋﾞｽ",
                                                    .places = kTransferTalkiePlaces,
                                                    .choices = kTransferTalkieChoices,
                                                    .fillOrder = kHighFirst<4>};

// The command has no port letter, being common to the analog ports.
inline constexpr SettingPlace kTalkingTransferPlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_TalkingTransfer>(), "AT$D6=")};
// With kYesNoInverted, designChoice 1 is "N", which sends "0".
inline constexpr SettingEntry Common_TalkingTransfer{.key = "通信中転送",
                                                     .places = kTalkingTransferPlaces,
                                                     .choices = kYesNoInverted,
                                                     .designChoice = 1,
                                                     .fillOrder = kHighFirst<2>};

// Common to the analog ports, sent with "AT$D4=".
inline constexpr SettingPlace kExtensionPlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_Extension>(), "AT$D4=")};
// designChoice 0 is "Y", which with kYesNoInverted sends "1".
inline constexpr SettingEntry Common_Extension{.key = "内線通話・転送",
                                               .places = kExtensionPlaces,
                                               .choices = kYesNoInverted,
                                               .designChoice = 0,
                                               .fillOrder = kHighFirst<2>};

// A single common place for the priority port.
inline constexpr SettingPlace kPriorityPortPlaces[] = {
    OptionIn(kCommonSection, Group<&M::Common_PriorityPort>(), "AT$D3=")};
// Index equals code: no priority 0, then ports A, B, C as 1, 2, 3.
inline constexpr Choice kPriorityPortChoices[] = {{"0", "N"}, {"1", "A"}, {"2", "B"}, {"3", "C"}};
// kHighFirst<4> tries "C" (code 3) first.
inline constexpr SettingEntry Common_PriorityPort{.key = "ﾎﾟｰﾄ優先着信",
                                                  .places = kPriorityPortPlaces,
                                                  .choices = kPriorityPortChoices,
                                                  .designChoice = 0,
                                                  .fillOrder = kHighFirst<4>};

// The three transfer-source numbers have no field, while the three transfer destinations below
// take kNumberField's 32 characters.
inline constexpr SettingPlace kXferSrcMainPlaces[] = {
    TextIn(kCommonSection, Text<&M::Common_XferSrcMain>(), "AT$Z0=")};
// Sent with kNumberSec like every number-carrying text.
inline constexpr SettingEntry Common_XferSrcMain{
    .key = "契約者回線転送元番号", .places = kXferSrcMainPlaces, .timeoutSec = kNumberSec};
inline constexpr SettingPlace kXferSrcDialin1Places[] = {
    TextIn(kCommonSection, Text<&M::Common_XferSrcDialin1>(), "AT$Z1=")};
inline constexpr SettingEntry Common_XferSrcDialin1{
    .key = "ﾀﾞｲﾔﾙｲﾝ1転送元番号", .places = kXferSrcDialin1Places, .timeoutSec = kNumberSec};
inline constexpr SettingPlace kXferSrcDialin2Places[] = {
    TextIn(kCommonSection, Text<&M::Common_XferSrcDialin2>(), "AT$Z2=")};
inline constexpr SettingEntry Common_XferSrcDialin2{
    .key = "ﾀﾞｲﾔﾙｲﾝ2転送元番号", .places = kXferSrcDialin2Places, .timeoutSec = kNumberSec};
// Transfer destinations: sent with "AT$Y" and the line digit, where the sources use "AT$Z".
inline constexpr SettingPlace kXferDstMainPlaces[] = {
    TextIn(kCommonSection, Text<&M::Common_XferDstMain>(), "AT$Y0=")};
// Unlike the source numbers, its box takes up to 32 characters.
inline constexpr SettingEntry Common_XferDstMain{.key = "契約者回線転送先番号",
                                                 .places = kXferDstMainPlaces,
                                                 .timeoutSec = kNumberSec,
                                                 .field = kNumberField};
inline constexpr SettingPlace kXferDstDialin1Places[] = {
    TextIn(kCommonSection, Text<&M::Common_XferDstDialin1>(), "AT$Y1=")};
inline constexpr SettingEntry Common_XferDstDialin1{.key = "ﾀﾞｲﾔﾙｲﾝ1転送先番号",
                                                    .places = kXferDstDialin1Places,
                                                    .timeoutSec = kNumberSec,
                                                    .field = kNumberField};
inline constexpr SettingPlace kXferDstDialin2Places[] = {
    TextIn(kCommonSection, Text<&M::Common_XferDstDialin2>(), "AT$Y2=")};
inline constexpr SettingEntry Common_XferDstDialin2{.key = "ﾀﾞｲﾔﾙｲﾝ2転送先番号",
                                                    .places = kXferDstDialin2Places,
                                                    .timeoutSec = kNumberSec,
                                                    .field = kNumberField};

// The number-display keys are no longer used: always written empty.
inline constexpr SettingPlace kCommonUnusedPlaces[] = {TextIn(kCommonSection)};
// The four number-display entries share one place with an empty text and no command, so nothing in
// the model backs them and nothing is sent.
inline constexpr SettingEntry Common_NumberDisplayA{.key = "ﾍﾞﾙﾄﾗA", .places = kCommonUnusedPlaces};
// Shares kCommonUnusedPlaces with the other three number-display keys.
inline constexpr SettingEntry Common_NumberDisplaySubA{.key = "ﾍﾞﾙﾄﾗｻﾌﾞｱﾄﾞﾚｽA",
                                                       .places = kCommonUnusedPlaces};
// Port B's number-display key, empty like port A's.
inline constexpr SettingEntry Common_NumberDisplayB{.key = "ﾍﾞﾙﾄﾗB", .places = kCommonUnusedPlaces};
// The last of the four keys written empty.
inline constexpr SettingEntry Common_NumberDisplaySubB{.key = "ﾍﾞﾙﾄﾗｻﾌﾞｱﾄﾞﾚｽB",
                                                       .places = kCommonUnusedPlaces};

// ---- Detailed settings of the ports: sections "詳細ｱﾅﾛｸﾞAﾎﾟｰﾄ" to "詳細ﾃﾞｰﾀﾎﾟｰﾄ".

inline constexpr SettingPlace kIdIncomePlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_IdIncome>(), "AT$A3="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_IdIncome>(), "AT$B3="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_IdIncome>(), "AT$C3="),
    OptionIn(kDetailPortSections[3], Group<&M::DetailData_IdIncome>(), "AT$N2="),
};
// Four places, the data port's being "AT$N2="; designChoice 1 is "N", which sends "0".
inline constexpr SettingEntry Detail_IdIncome{.key = "識別着信",
                                              .places = kIdIncomePlaces,
                                              .choices = kYesNoInverted,
                                              .designChoice = 1,
                                              .fillOrder = kLowFirst<2>};

// All four ports, the data port with "AT$N6=".
inline constexpr SettingPlace kNoSubAddrAnswerPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_NoSubAddrAnswer>(), "AT$A6="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_NoSubAddrAnswer>(), "AT$B6="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_NoSubAddrAnswer>(), "AT$C6="),
    OptionIn(kDetailPortSections[3], Group<&M::DetailData_NoSubAddrAnswer>(), "AT$N6="),
};
// designChoice 0 is "Y", which with kYesNoByIndex sends "0".
inline constexpr SettingEntry Detail_NoSubAddrAnswer{.key = "ｻﾌﾞｱﾄﾞﾚｽなし着信応答",
                                                     .places = kNoSubAddrAnswerPlaces,
                                                     .choices = kYesNoByIndex,
                                                     .designChoice = 0,
                                                     .fillOrder = kLowFirst<2>};

// Analog ports only; the data port's HLC is DetailData_HLC, which pairs its group with a number
// text.
inline constexpr SettingPlace kHLCPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_HLC>(), "AT$A4="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_HLC>(), "AT$B4="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_HLC>(), "AT$C4="),
};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Detail_HLC{.key = "高位ﾚｲﾔ整合性の使用",
                                         .places = kHLCPlaces,
                                         .choices = kNoYesByIndex,
                                         .designChoice = 0,
                                         .fillOrder = kLowFirst<2>};

// Analog ports only, commands "AT$A7=" to "AT$C7=".
inline constexpr SettingPlace kDialTimerPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_DialTimer>(), "AT$A7="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_DialTimer>(), "AT$B7="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_DialTimer>(), "AT$C7="),
};
// The code is not the timer's label: choosing "11" sends "2".
inline constexpr Choice kDialTimerChoices[] = {{"0", "5"}, {"1", "9"}, {"2", "11"}, {"3", "13"}};
// kLowFirst<4> tries the "5" element (code 0) first.
inline constexpr SettingEntry Detail_DialTimer{.key = "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ",
                                               .places = kDialTimerPlaces,
                                               .choices = kDialTimerChoices,
                                               .designChoice = 0,
                                               .fillOrder = kLowFirst<4>};

// Analog ports only, commands "AT$A8=" to "AT$C8=".
inline constexpr SettingPlace kHookingTimerPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_HookingTimer>(), "AT$A8="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_HookingTimer>(), "AT$B8="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_HookingTimer>(), "AT$C8="),
};
// Index equals code: S 0, N 1, L 2.
inline constexpr Choice kHookingTimerChoices[] = {{"0", "S"}, {"1", "N"}, {"2", "L"}};
// No designChoice is given, so the default of SettingEntry applies.
inline constexpr SettingEntry Detail_HookingTimer{.key = "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ",
                                                  .places = kHookingTimerPlaces,
                                                  .choices = kHookingTimerChoices,
                                                  .fillOrder = kLowFirst<3>};

// Port A only. Both go to the adapter in one command, "AT$D2=" and the digit of the first that
// applies: incoming calls refused (choice 1 of the first), the ringer on (choice 0 of the
// second), neither.
inline constexpr std::string_view kPowerFailCommand = "AT$D2=";
// Worked example: incoming "N" (choice 1) gives "AT$D2=3" whatever the ringer is; incoming "Y"
// with ringer "Y" gives "AT$D2=1"; incoming "Y" with ringer "N" gives "AT$D2=0".
inline constexpr std::string_view kPowerFailRefusedDigit = "3";
// Used only when incoming calls are not refused and the ringer choice is 0.
inline constexpr std::string_view kPowerFailRingerDigit = "1";
// Used when neither condition holds.
inline constexpr std::string_view kPowerFailNeitherDigit = "0";
// No command in the place: the digit comes from the pair rule above, not from a choice code.
inline constexpr SettingPlace kPowerFailIncomingPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_PowerFailIncoming>())};
// Both codes are empty, since neither choice is sent on its own; shared by the two power-failure
// entries.
inline constexpr Choice kPowerFailChoices[] = {{"", "Y"}, {"", "N"}};
// designChoice 0 is "Y", which does not refuse incoming calls.
inline constexpr SettingEntry DetailA_PowerFailIncoming{.key = "停電時の着信",
                                                        .places = kPowerFailIncomingPlaces,
                                                        .choices = kPowerFailChoices,
                                                        .designChoice = 0,
                                                        .fillOrder = kLowFirst<2>};
// Port A's detailed section only, with no command.
inline constexpr SettingPlace kPowerFailRingerPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_PowerFailRinger>())};
// Same choices and design element as DetailA_PowerFailIncoming.
inline constexpr SettingEntry DetailA_PowerFailRinger{.key = "停電時のﾘﾝｶﾞ鳴動",
                                                      .places = kPowerFailRingerPlaces,
                                                      .choices = kPowerFailChoices,
                                                      .designChoice = 0,
                                                      .fillOrder = kLowFirst<2>};

// Ports A and B. Choice 3 is never offered and has no code.
inline constexpr SettingPlace kInfoNotifyPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_InfoNotify>(), "AT$A11="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_InfoNotify>(), "AT$B11="),
};
// Five elements so that each index equals its code: keeping element 3 lets "YM" at index 4 send
// "4".
inline constexpr Choice kInfoNotifyChoices[] = {
    {"0", "N"}, {"1", "Y"}, {"2", "M"}, {"3", ""}, {"4", "YM"}};
// kLowFirst<5> covers all five elements, the empty element 3 included.
inline constexpr SettingEntry Detail_InfoNotify{.key = "情報通知ｻｰﾋﾞｽ",
                                                .places = kInfoNotifyPlaces,
                                                .choices = kInfoNotifyChoices,
                                                .designChoice = 0,
                                                .fillOrder = kLowFirst<5>};

// Ports A and B only.
inline constexpr SettingPlace kSubAddrNotifyPlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_SubAddrNotify>(), "AT$A12="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_SubAddrNotify>(), "AT$B12="),
};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Detail_SubAddrNotify{.key = "ｻﾌﾞｱﾄﾞﾚｽ通知",
                                                   .places = kSubAddrNotifyPlaces,
                                                   .choices = kNoYesByIndex,
                                                   .designChoice = 0,
                                                   .fillOrder = kLowFirst<2>};

// Analog ports A to C.
inline constexpr SettingPlace kRevPulsePlaces[] = {
    OptionIn(kDetailPortSections[0], Group<&M::DetailA_RevPulse>(), "AT$A13="),
    OptionIn(kDetailPortSections[1], Group<&M::DetailB_RevPulse>(), "AT$B13="),
    OptionIn(kDetailPortSections[2], Group<&M::DetailC_RevPulse>(), "AT$C13="),
};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Detail_RevPulse{.key = "ﾘﾊﾞｰｽﾊﾟﾙｽ",
                                              .places = kRevPulsePlaces,
                                              .choices = kNoYesByIndex,
                                              .designChoice = 0,
                                              .fillOrder = kLowFirst<2>};

// The data port's four number settings: off, or the number in the paired text.
inline constexpr SettingPlace kDataHLCPlaces[] = {PairedIn(
    kDetailPortSections[3], Group<&M::DetailData_HLC>(), Text<&M::DetailData_HLCText>(), "AT$N3=")};
// The off choice sends the letter "N", not a digit; the empty second element is the choice whose
// number is the paired text.
inline constexpr Choice kDataHLCChoices[] = {{"N", "N"}, {}};
// Shared by the data port's HLC and the three editing characters of the PAD profile.
inline constexpr std::string_view k0To127Message = "設定値は0から127までの範囲です。";
// Three characters, 0 to 127, with "0" as fallback; designChoice 0 is the off choice.
inline constexpr SettingEntry DetailData_HLC{
    .key = "高位ﾚｲﾔ整合性の使用",
    .places = kDataHLCPlaces,
    .choices = kDataHLCChoices,
    .designChoice = 0,
    .fillOrder = kLowFirst<2>,
    .field = {.limit = 3,
              .range = {0, 127},
              .rangeMessage = k0To127Message,
              .requiredMessage = "ＨＬＣの設定値を入力して下さい。",
              .fallback = "0"}};

// Its command is followed by the choice code; kAnswerAverageNumberCommand is sent after it only
// for choice 1.
inline constexpr SettingPlace kAnswerAveragePlaces[] = {
    PairedIn(kDetailPortSections[3], Group<&M::DetailData_AnswerAverage>(),
             Text<&M::DetailData_AnswerAverageText>(), "AT$N7=")};
// Choice 1 sends "1" but has no label: the paired text holds the averaging number.
inline constexpr Choice kAnswerAverageChoices[] = {{"0", "N"}, {"1", ""}};
// Choice 1 is followed by this command with the averaging number.
inline constexpr std::string_view kAnswerAverageNumberCommand = "AT$N8=";
// Switched on empty, the box shows the model's number.
inline constexpr SettingEntry DetailData_AnswerAverage{
    .key = "応答平均化機能",
    .places = kAnswerAveragePlaces,
    .choices = kAnswerAverageChoices,
    .designChoice = 0,
    .fillOrder = kLowFirst<2>,
    .field = {.limit = 1,
              .range = {1, 8},
              .rangeMessage = "設定値は1から8までの範囲です。",
              .requiredMessage = "応答平均化の設定値を入力して下さい。"}};

// The two timers of the data port, 1 to 10 (minutes, hours).
constexpr FieldRule TimerField(std::string_view requiredMessage) {
    // Two characters suffice for the maximum, 10; fallback "1" is the lowest value in range.
    return {.limit = 2,
            .range = {1, 10},
            .rangeMessage = "設定値は1から10までの範囲です。",
            .requiredMessage = requiredMessage,
            .fallback = "1"};
}

// The idle-monitor timer of the data port, paired with its text.
inline constexpr SettingPlace kIdleMonitorPlaces[] = {
    PairedIn(kDetailPortSections[3], Group<&M::DetailData_IdleMonitor>(),
             Text<&M::DetailData_IdleMonitorText>(), "AT$N9=")};
// designChoice 1 is the text choice, not off.
inline constexpr SettingEntry DetailData_IdleMonitor{
    .key = "無通信監視ﾀｲﾏ",
    .places = kIdleMonitorPlaces,
    .choices = kNoOrText,
    .designChoice = 1,
    .fillOrder = kLowFirst<2>,
    .field = TimerField("無通信監視タイマの設定値を入力して下さい。")};

// The forced-disconnect timer of the data port, paired with its text.
inline constexpr SettingPlace kForcedDisconnectPlaces[] = {
    PairedIn(kDetailPortSections[3], Group<&M::DetailData_ForcedDisconnect>(),
             Text<&M::DetailData_ForcedDisconnectText>(), "AT$N14=")};
// No designChoice, so the default of SettingEntry applies, unlike DetailData_IdleMonitor's 1.
inline constexpr SettingEntry DetailData_ForcedDisconnect{
    .key = "強制切断ﾀｲﾏ",
    .places = kForcedDisconnectPlaces,
    .choices = kNoOrText,
    .fillOrder = kLowFirst<2>,
    .field = TimerField("強制切断タイマの設定値を入力して下さい。")};

// A plain option group of the data port.
inline constexpr SettingPlace kStealthCallbackPlaces[] = {
    OptionIn(kDetailPortSections[3], Group<&M::DetailData_StealthCallback>(), "AT$N10=")};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry DetailData_StealthCallback{.key = "ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用",
                                                         .places = kStealthCallbackPlaces,
                                                         .choices = kNoYesByIndex,
                                                         .designChoice = 0,
                                                         .fillOrder = kLowFirst<2>};

// ---- Bandwidth on demand: section "BOD機能設定".

inline constexpr SettingPlace kResourceBODPlaces[] = {
    OptionIn(kBODSection, Group<&M::BOD_ResourceBOD>(), "AT$M2=")};
// kYesNoInverted: "Y" sends "1". No designChoice is given.
inline constexpr SettingEntry BOD_ResourceBOD{.key = "ﾘｿｰｽBOD",
                                              .places = kResourceBODPlaces,
                                              .choices = kYesNoInverted,
                                              .fillOrder = kLowFirst<2>};
inline constexpr SettingPlace kThroughputBODPlaces[] = {
    OptionIn(kBODSection, Group<&M::BOD_ThroughputBOD>(), "AT$M3=")};
// Same choices and fill order as BOD_ResourceBOD.
inline constexpr SettingEntry BOD_ThroughputBOD{.key = "ｽﾙｰﾌﾟｯﾄBOD",
                                                .places = kThroughputBODPlaces,
                                                .choices = kYesNoInverted,
                                                .fillOrder = kLowFirst<2>};

// The four parameters of throughput BOD take values in steps of ten. Their fallback is the
// adapter's own value.
inline constexpr int kLinkTimes[] = {0, 10, 20, 30, 40, 50, 60};
// The range message shared by the two link times; each has its own checkMessage.
inline constexpr std::string_view kLinkTimeMessage = "設定値は0から60までの範囲の10おきの値です。";
// Lists every accepted value: 0, then 60 to 90 in tens, so 10 to 50 are not among them.
inline constexpr int kLinkAddThresholds[] = {0, 60, 70, 80, 90};
// Five values, 0 to 40 in tens.
inline constexpr int kLinkDelThresholds[] = {0, 10, 20, 30, 40};

// Sent with "AT$M4=" and the text.
inline constexpr SettingPlace kLinkAddTimePlaces[] = {
    TextIn(kBODSection, Text<&M::BOD_LinkAddTime>(), "AT$M4=")};
// Two characters; the fallback, 30, is one of kLinkTimes.
inline constexpr SettingEntry BOD_LinkAddTime{
    .key = "ﾘﾝｸ追加算出時間",
    .places = kLinkAddTimePlaces,
    .field = {.limit = 2,
              .accepted = kLinkTimes,
              .rangeMessage = kLinkTimeMessage,
              .checkMessage = "ﾘﾝｸ追加算出時間の設定値は\n0から60までの範囲の10おきの値です。",
              .fallback = "30"}};
// Sent with "AT$M5=" and the text.
inline constexpr SettingPlace kLinkDelTimePlaces[] = {
    TextIn(kBODSection, Text<&M::BOD_LinkDelTime>(), "AT$M5=")};
// Its fallback, 10, is also one of kLinkTimes.
inline constexpr SettingEntry BOD_LinkDelTime{
    .key = "ﾘﾝｸ削除算出時間",
    .places = kLinkDelTimePlaces,
    .field = {.limit = 2,
              .accepted = kLinkTimes,
              .rangeMessage = kLinkTimeMessage,
              .checkMessage = "ﾘﾝｸ削除算出時間の設定値は\n0から60までの範囲の10おきの値です。",
              .fallback = "10"}};
// Sent with "AT$M6=" and the text.
inline constexpr SettingPlace kLinkAddThresholdPlaces[] = {
    TextIn(kBODSection, Text<&M::BOD_LinkAddThreshold>(), "AT$M6=")};
// The fallback, 70, is in kLinkAddThresholds; the check message carries a line break before the
// range.
inline constexpr SettingEntry BOD_LinkAddThreshold{
    .key = "ﾘﾝｸ追加しきい値",
    .places = kLinkAddThresholdPlaces,
    .field = {
        .limit = 2,
        .accepted = kLinkAddThresholds,
        .rangeMessage = "設定値は0または、60から90までの範囲の10おきの値です。",
        .checkMessage = "ﾘﾝｸ追加しきい値の設定値は\n0または、60から90までの範囲の10おきの値です。",
        .fallback = "70"}};
// Sent with "AT$M7=" and the text.
inline constexpr SettingPlace kLinkDelThresholdPlaces[] = {
    TextIn(kBODSection, Text<&M::BOD_LinkDelThreshold>(), "AT$M7=")};
// The fallback, 20, is in kLinkDelThresholds.
inline constexpr SettingEntry BOD_LinkDelThreshold{
    .key = "ﾘﾝｸ削除しきい値",
    .places = kLinkDelThresholdPlaces,
    .field = {.limit = 2,
              .accepted = kLinkDelThresholds,
              .rangeMessage = "設定値は0から40までの範囲の10おきの値です。",
              .checkMessage = "ﾘﾝｸ削除しきい値の設定値は\n0から40までの範囲の10おきの値です。",
              .fallback = "20"}};

// ---- Signal control of the data port: section "詳細信号制御". The commands carry no "=".

inline constexpr SettingPlace kSignalERPlaces[] = {
    OptionIn(kSignalSection, Group<&M::Signal_ER>(), "AT&D")};
// Three choices, where CD and DR have two; index equals code.
inline constexpr Choice kSignalERChoices[] = {{"0", "E"}, {"1", "F"}, {"2", "T"}};
// The command has no "=", so a choice sends e.g. "AT&D2" for "T".
inline constexpr SettingEntry Signal_ER{.key = "ER信号",
                                        .places = kSignalERPlaces,
                                        .choices = kSignalERChoices,
                                        .designChoice = 0,
                                        .fillOrder = kLowFirst<3>};
// "AT&C" followed directly by the code.
inline constexpr SettingPlace kSignalCDPlaces[] = {
    OptionIn(kSignalSection, Group<&M::Signal_CD>(), "AT&C")};
// Shares kSignalChoices with Signal_DR.
inline constexpr SettingEntry Signal_CD{.key = "CD信号",
                                        .places = kSignalCDPlaces,
                                        .choices = kSignalChoices,
                                        .designChoice = 0,
                                        .fillOrder = kLowFirst<2>};
// "AT&S" followed directly by the code.
inline constexpr SettingPlace kSignalDRPlaces[] = {
    OptionIn(kSignalSection, Group<&M::Signal_DR>(), "AT&S")};
// designChoice 0 is "E", code "0".
inline constexpr SettingEntry Signal_DR{.key = "DR信号",
                                        .places = kSignalDRPlaces,
                                        .choices = kSignalChoices,
                                        .designChoice = 0,
                                        .fillOrder = kLowFirst<2>};

// ---- Common addresses: section "共通ｱﾄﾞﾚｽ". Entry 0 is the subscriber line.

// An entry's command takes its number, then "," and the conversion number when there is one.
inline constexpr std::string_view kAddrCommands[] = {
    "AT*Z0=", "AT*Z1=", "AT*Z2=", "AT*Z3=", "AT*Z4=", "AT*Z5=", "AT*Z6=", "AT*Z7="};
// A variable template: each K gets its own one-place array, TextAt picks element K of the member
// array, and kAddrCommands[K] requires K below 8.
template <std::size_t K>
inline constexpr SettingPlace kDialinNoPlaces[] = {
    TextIn(kAddressSection, TextAt<&M::Addr_DialinNo, K>(), kAddrCommands[K])};
// No command: the extension numbers are not sent with a command of their own.
template <std::size_t K>
inline constexpr SettingPlace kExtNoPlaces[] = {
    TextIn(kAddressSection, TextAt<&M::Addr_ExtNo, K>())};
// Four characters, with no range.
inline constexpr FieldRule kExtNoField{.limit = 4};

// Eight entries in the order of kAddrCommands: entry K uses command K, so entry 0 (the subscriber
// line) sends "AT*Z0=".
inline constexpr SettingEntry Addr_DialinNo[] = {
    {.key = "契約者回線番号",
     .places = kDialinNoPlaces<0>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ1",
     .places = kDialinNoPlaces<1>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ2",
     .places = kDialinNoPlaces<2>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ3",
     .places = kDialinNoPlaces<3>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ4",
     .places = kDialinNoPlaces<4>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ5",
     .places = kDialinNoPlaces<5>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ6",
     .places = kDialinNoPlaces<6>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
    {.key = "ﾀﾞｲﾔﾙｲﾝ7",
     .places = kDialinNoPlaces<7>,
     .timeoutSec = kNumberSec,
     .field = kNumberField},
};
// Eight extension entries, matching the eight common addresses by index.
inline constexpr SettingEntry Addr_ExtNo[] = {
    {.key = "内線番号0", .places = kExtNoPlaces<0>, .field = kExtNoField},
    {.key = "内線番号1", .places = kExtNoPlaces<1>, .field = kExtNoField},
    {.key = "内線番号2", .places = kExtNoPlaces<2>, .field = kExtNoField},
    {.key = "内線番号3", .places = kExtNoPlaces<3>, .field = kExtNoField},
    {.key = "内線番号4", .places = kExtNoPlaces<4>, .field = kExtNoField},
    {.key = "内線番号5", .places = kExtNoPlaces<5>, .field = kExtNoField},
    {.key = "内線番号6", .places = kExtNoPlaces<6>, .field = kExtNoField},
    {.key = "内線番号7", .places = kExtNoPlaces<7>, .field = kExtNoField},
};

// ---- Ronda: section "ﾛﾝﾀﾞ".

inline constexpr SettingPlace kRondaUsePlaces[] = {
    OptionIn(kRondaSection, Group<&M::Ronda_Use>(), "AT*PX1=")};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Ronda_Use{.key = "ﾛﾝﾀﾞ",
                                        .places = kRondaUsePlaces,
                                        .choices = kNoYesByIndex,
                                        .designChoice = 0,
                                        .fillOrder = kLowFirst<2>};

// Three commands, so kRingNoPlaces can be instantiated only for K from 0 to 2.
inline constexpr std::string_view kRingNoCommands[] = {"AT*PN1=", "AT*PN2=", "AT*PN3="};
// One place per ring number, taken from element K of the model's member array.
template <std::size_t K>
inline constexpr SettingPlace kRingNoPlaces[] = {
    TextIn(kRondaSection, TextAt<&M::Ronda_RingNo, K>(), kRingNoCommands[K])};
// Ten characters, with no range.
inline constexpr FieldRule kRingNoField{.limit = 10};
// Entry K sends kRingNoCommands[K], for example "AT*PN2=" for the second.
inline constexpr SettingEntry Ronda_RingNo[] = {
    {.key = "鳴り分け番号1",
     .places = kRingNoPlaces<0>,
     .timeoutSec = kNumberSec,
     .field = kRingNoField},
    {.key = "鳴り分け番号2",
     .places = kRingNoPlaces<1>,
     .timeoutSec = kNumberSec,
     .field = kRingNoField},
    {.key = "鳴り分け番号3",
     .places = kRingNoPlaces<2>,
     .timeoutSec = kNumberSec,
     .field = kRingNoField},
};

// ---- Common packet parameters: section "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ".

inline constexpr SettingPlace kFacilityPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_Facility>(), "ATP30=")};
// designChoice 1 is "Y", code "1".
inline constexpr SettingEntry PktCommon_Facility{.key = "ﾌｧｼﾘﾃｨ選択",
                                                 .places = kFacilityPlaces,
                                                 .choices = kNoYesByIndex,
                                                 .designChoice = 1,
                                                 .fillOrder = kLowFirst<2>};

inline constexpr SettingPlace kFirstSelectPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_FirstSelect>(), "ATP31=")};
// Index equals code: N 0, U 1, R 2.
inline constexpr Choice kFirstSelectChoices[] = {{"0", "N"}, {"1", "U"}, {"2", "R"}};
// designChoice 0 is "N".
inline constexpr SettingEntry PktCommon_FirstSelect{.key = "発信時ﾌｧｰｽﾄｾﾚｸﾄ",
                                                    .places = kFirstSelectPlaces,
                                                    .choices = kFirstSelectChoices,
                                                    .designChoice = 0,
                                                    .fillOrder = kLowFirst<3>};

inline constexpr SettingPlace kProtocolIDPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_ProtocolID>(), "ATP32=")};
// Index equals code: N 0, Y 1, T 2.
inline constexpr Choice kProtocolIDChoices[] = {{"0", "N"}, {"1", "Y"}, {"2", "T"}};
// designChoice 1 is "Y", code "1".
inline constexpr SettingEntry PktCommon_ProtocolID{.key = "発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID",
                                                   .places = kProtocolIDPlaces,
                                                   .choices = kProtocolIDChoices,
                                                   .designChoice = 1,
                                                   .fillOrder = kLowFirst<3>};

inline constexpr SettingPlace kRevChargePlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_RevCharge>(), "ATP33=")};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry PktCommon_RevCharge{.key = "着信課金要求の着信応答",
                                                  .places = kRevChargePlaces,
                                                  .choices = kNoYesByIndex,
                                                  .designChoice = 0,
                                                  .fillOrder = kLowFirst<2>};

inline constexpr SettingPlace kResetPacketPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_ResetPacket>(), "ATP34=")};
// Two choices, C 0 and D 1.
inline constexpr Choice kResetPacketChoices[] = {{"0", "C"}, {"1", "D"}};
// designChoice 1 is "D", code "1".
inline constexpr SettingEntry PktCommon_ResetPacket{.key = "ﾘｾｯﾄﾊﾟｹｯﾄ受信動作",
                                                    .places = kResetPacketPlaces,
                                                    .choices = kResetPacketChoices,
                                                    .designChoice = 1,
                                                    .fillOrder = kLowFirst<2>};

inline constexpr SettingPlace kSendPacketSizePlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_SendPacketSize>(), "ATP43=")};
// designChoice 1 is the 256 element, which sends "8".
inline constexpr SettingEntry PktCommon_SendPacketSize{.key = "送信ﾊﾟｹｯﾄｻｲｽﾞ",
                                                       .places = kSendPacketSizePlaces,
                                                       .choices = kPacketSizes,
                                                       .designChoice = 1,
                                                       .fillOrder = kLowFirst<2>};
inline constexpr SettingPlace kRecvPacketSizePlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_RecvPacketSize>(), "ATP44=")};
// Same choices and design element as the send size.
inline constexpr SettingEntry PktCommon_RecvPacketSize{.key = "受信ﾊﾟｹｯﾄｻｲｽﾞ",
                                                       .places = kRecvPacketSizePlaces,
                                                       .choices = kPacketSizes,
                                                       .designChoice = 1,
                                                       .fillOrder = kLowFirst<2>};

inline constexpr SettingPlace kSendWindowSizePlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_SendWindowSize>(), "ATP45=")};
// kLowFirst<4> spans elements 0 to 3 only, so the fifth element of kWindowSizes is never tried;
// designChoice 2 is window 4, code "4".
inline constexpr SettingEntry PktCommon_SendWindowSize{.key = "送信ｳｨﾝﾄﾞｳｻｲｽﾞ",
                                                       .places = kSendWindowSizePlaces,
                                                       .choices = kWindowSizes,
                                                       .designChoice = 2,
                                                       .fillOrder = kLowFirst<4>};
inline constexpr SettingPlace kRecvWindowSizePlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_RecvWindowSize>(), "ATP46=")};
// Same as the send window size: window 4 as design element, fifth element outside the fill order.
inline constexpr SettingEntry PktCommon_RecvWindowSize{.key = "受信ｳｨﾝﾄﾞｳｻｲｽﾞ",
                                                       .places = kRecvWindowSizePlaces,
                                                       .choices = kWindowSizes,
                                                       .designChoice = 2,
                                                       .fillOrder = kLowFirst<4>};

inline constexpr SettingPlace kPktMyAddressPlaces[] = {
    TextIn(kPacketCommonSection, Text<&M::PktCommon_MyAddress>(), "ATP51=")};
// Fifteen characters, sent with kNumberSec.
inline constexpr SettingEntry PktCommon_MyAddress{.key = "自己ｱﾄﾞﾚｽ",
                                                  .places = kPktMyAddressPlaces,
                                                  .timeoutSec = kNumberSec,
                                                  .field = {.limit = 15}};
inline constexpr SettingPlace kPktMySubAddressPlaces[] = {
    TextIn(kPacketCommonSection, Text<&M::PktCommon_MySubAddress>(), "ATP52=")};
// Thirty-eight characters, sent with kNumberSec.
inline constexpr SettingEntry PktCommon_MySubAddress{.key = "自己ｻﾌﾞｱﾄﾞﾚｽ",
                                                     .places = kPktMySubAddressPlaces,
                                                     .timeoutSec = kNumberSec,
                                                     .field = {.limit = 38}};
inline constexpr SettingPlace kAnswerInfoPlaces[] = {
    TextIn(kPacketCommonSection, Text<&M::PktCommon_AnswerInfo>(), "ATP53=")};
// Up to 128 characters of the IA5 mode, the only catalogue field here that sets a mode.
inline constexpr SettingEntry PktCommon_AnswerInfo{.key = "着信応答通知情報",
                                                   .places = kAnswerInfoPlaces,
                                                   .timeoutSec = kNumberSec,
                                                   .field = {.limit = 128, .mode = kModeIA5}};

inline constexpr SettingPlace kIncInfoPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_IncInfo>(), "ATP61=")};
// Choosing "Y" sends "3", not "1".
inline constexpr Choice kIncInfoChoices[] = {{"0", "N"}, {"3", "Y"}};
inline constexpr SettingEntry PktCommon_IncInfo{.key = "INCの付加情報",
                                                .places = kIncInfoPlaces,
                                                .choices = kIncInfoChoices,
                                                .designChoice = 0,
                                                .fillOrder = kLowFirst<2>};
inline constexpr SettingPlace kCfiabInfoPlaces[] = {
    OptionIn(kPacketCommonSection, Group<&M::PktCommon_CfiabInfo>(), "ATP62=")};
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry PktCommon_CfiabInfo{.key = "CFIABの付加情報",
                                                  .places = kCfiabInfoPlaces,
                                                  .choices = kNoYesByIndex,
                                                  .designChoice = 0,
                                                  .fillOrder = kLowFirst<2>};

// ---- The PAD profile being edited (Pkt_Profile), in the section of its profile number. The
// profile screen shows the highest marked choice.

using P = PktProfile;

// Ten places, one per profile section; the empty section passed here is replaced by PerProfile.
inline constexpr auto kEscCharPlaces =
    PerProfile(PairedIn({}, ProfileGroup<&P::EscChar>(), ProfileText<&P::EscCharText>(), "ATP1="));
// Element 2 is the text choice; kHighFirst<3> tries it first, and designChoice 1 sends "1".
inline constexpr Choice kEscCharChoices[] = {{"0", "0"}, {"1", "1"}, {}};
// The updater's restore takes a stored escape character from 32 to 127, one more than the box and
// the adapter's listing take: its range is its own.
inline constexpr NumberRange kEscCharStoredRange{32, 127};
// Typed text is judged by the prefix rule in pad_input.cpp, not the field's typing rule;
// Pad_OptionDefault refills an empty box switched on with "32", and switched off keeps a text only
// if the field holds it, so "200" becomes "32".
inline constexpr SettingEntry Pkt_EscChar{
    .key = "ｴｽｹｰﾌﾟｷｬﾗｸﾀ",
    .places = kEscCharPlaces,
    .choices = kEscCharChoices,
    .designChoice = 1,
    .fillOrder = kHighFirst<3>,
    .field = {.limit = 3,
              .range = {32, 126},
              .rangeMessage = "設定値は32から126までの範囲です。",
              .checkMessage = "エスケープキャラクタの設定値は32から126までの範囲です。",
              .requiredMessage = "エスケープキャラクタの設定値を入力して下さい。",
              .fallback = "32"}};

// Ten profile places sending "ATP2=" and the code.
inline constexpr auto kEchoPlaces = PerProfile(OptionIn({}, ProfileGroup<&P::Echo>(), "ATP2="));
// kHighFirst<2> tries "Y" (code 1) first; designChoice 0 is "N".
inline constexpr SettingEntry Pkt_Echo{.key = "通信中ｴｺｰ制御",
                                       .places = kEchoPlaces,
                                       .choices = kNoYesByIndex,
                                       .designChoice = 0,
                                       .fillOrder = kHighFirst<2>};

// Ten profile places sending "ATP3=" and the code.
inline constexpr auto kDataSendCharPlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::DataSendChar>(), "ATP3="));
// Here each code is the value it shows, so choosing 126 sends "ATP3=126".
inline constexpr Choice kDataSendCharChoices[] = {
    {"0", "0"}, {"2", "2"}, {"6", "6"}, {"18", "18"}, {"126", "126"}};
// designChoice 1 is the element sending "2".
inline constexpr SettingEntry Pkt_DataSendChar{.key = "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ",
                                               .places = kDataSendCharPlaces,
                                               .choices = kDataSendCharChoices,
                                               .designChoice = 1,
                                               .fillOrder = kHighFirst<5>};

// Paired with its text; the group's element 1 takes its value from the box.
inline constexpr auto kIdleTimerPlaces = PerProfile(
    PairedIn({}, ProfileGroup<&P::IdleTimer>(), ProfileText<&P::IdleTimerText>(), "ATP4="));
// The check before registration reports this box only when empty, since its range is not checked
// there; switched on empty, the box gets "1".
inline constexpr SettingEntry Pkt_IdleTimer{
    .key = "ｱｲﾄﾞﾙﾀｲﾏ",
    .places = kIdleTimerPlaces,
    .choices = kZeroOrText,
    .designChoice = 0,
    .fillOrder = kHighFirst<2>,
    .field = {.limit = 3,
              .range = {1, 255},
              .rangeMessage = "設定値は1から255までの範囲です。",
              .requiredMessage = "アイドルタイマの設定値を入力して下さい。",
              .fallback = "1"}};

// Sent twice: its digit follows each of kFlowControlCommands.
inline constexpr std::string_view kFlowControlCommands[] = {"ATP5=", "ATP12="};
// No command in the place: the code is sent twice, once after each of kFlowControlCommands.
inline constexpr auto kFlowControlPlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::FlowControl>()));
// Worked example: "RC" sends "ATP5=3" and then "ATP12=3".
inline constexpr Choice kFlowControlChoices[] = {{"0", "N"}, {"2", "C"}, {"3", "RC"}};
// designChoice 2 is "RC", code "3".
inline constexpr SettingEntry Pkt_FlowControl{.key = "ﾌﾛｰ制御",
                                              .places = kFlowControlPlaces,
                                              .choices = kFlowControlChoices,
                                              .designChoice = 2,
                                              .fillOrder = kHighFirst<3>};

// Ten profile places sending "ATP6=" and the code.
inline constexpr auto kPadServicePlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::PadService>(), "ATP6="));
// Codes are 0, 1 and 5, so element 2 sends "5".
inline constexpr Choice kPadServiceChoices[] = {{"0", "0"}, {"1", "1"}, {"5", "5"}};
// designChoice 2 is the element with code "5".
inline constexpr SettingEntry Pkt_PadService{.key = "PADｻｰﾋﾞｽ信号",
                                             .places = kPadServicePlaces,
                                             .choices = kPadServiceChoices,
                                             .designChoice = 2,
                                             .fillOrder = kHighFirst<3>};

// Ten profile places sending "ATP8=" and the code.
inline constexpr auto kDataDiscardPlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::DataDiscard>(), "ATP8="));
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Pkt_DataDiscard{.key = "ﾃﾞｰﾀ破棄",
                                              .places = kDataDiscardPlaces,
                                              .choices = kNoYesByIndex,
                                              .designChoice = 0,
                                              .fillOrder = kHighFirst<2>};

// A text with no group: no option switches this box.
inline constexpr auto kCRPaddingPlaces =
    PerProfile(TextIn({}, ProfileText<&P::CRPadding>(), "ATP9="));
// No fallback; checked before registration only in X.28 mode and only for an empty box, since its
// range is not checked there.
inline constexpr SettingEntry Pkt_CRPadding{
    .key = "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ",
    .places = kCRPaddingPlaces,
    .field = {.limit = 2,
              .range = {0, 32},
              .rangeMessage = "設定値は0から32までの範囲です。",
              .requiredMessage = "＜ＣＲ＞後のパディングの設定値を入力して下さい。"}};

// Paired with its text, sent with "ATP10=".
inline constexpr auto kLineLengthPlaces = PerProfile(
    PairedIn({}, ProfileGroup<&P::LineLength>(), ProfileText<&P::LineLengthText>(), "ATP10="));
// The check before registration refuses values outside 32 to 255 here with checkMessage; "20"
// gives the "１行の字数指定" message and its tab, 2.
inline constexpr SettingEntry Pkt_LineLength{
    .key = "1行の字数指定",
    .places = kLineLengthPlaces,
    .choices = kZeroOrText,
    .designChoice = 0,
    .fillOrder = kHighFirst<2>,
    .field = {.limit = 3,
              .range = {32, 255},
              .rangeMessage = "設定値は32から255までの範囲です。",
              .checkMessage = "１行の字数指定の設定値は32から255までの範囲です。",
              .requiredMessage = "１行の字数指定の設定値を入力して下さい。",
              .fallback = "32"}};

// Ten profile places sending "ATP13=" and the code.
inline constexpr auto kLFInsertPlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::LFInsert>(), "ATP13="));
// Six codes, not contiguous: 2 and 3 are absent, so index 2 sends "4".
inline constexpr Choice kLFInsertChoices[] = {{"0", "0"}, {"1", "1"}, {"4", "4"},
                                              {"5", "5"}, {"6", "6"}, {"7", "7"}};
// kHighFirst<6> tries code "7" first; designChoice 0 is code "0".
inline constexpr SettingEntry Pkt_LFInsert{.key = "<CR>後の<LF>挿入",
                                           .places = kLFInsertPlaces,
                                           .choices = kLFInsertChoices,
                                           .designChoice = 0,
                                           .fillOrder = kHighFirst<6>};

// Paired with its text, sent with "ATP14=".
inline constexpr auto kLFPaddingPlaces = PerProfile(
    PairedIn({}, ProfileGroup<&P::LFPadding>(), ProfileText<&P::LFPaddingText>(), "ATP14="));
// Two characters, 1 to 32; switched on empty, the box gets "1".
inline constexpr SettingEntry Pkt_LFPadding{
    .key = "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ",
    .places = kLFPaddingPlaces,
    .choices = kZeroOrText,
    .designChoice = 0,
    .fillOrder = kHighFirst<2>,
    .field = {.limit = 2,
              .range = {1, 32},
              .rangeMessage = "設定値は1から32までの範囲です。",
              .requiredMessage = "＜ＬＦ＞後のパディングの設定値を入力して下さい。",
              .fallback = "1"}};

// Ten profile places sending "ATP15=" and the code.
inline constexpr auto kEditingPlaces =
    PerProfile(OptionIn({}, ProfileGroup<&P::Editing>(), "ATP15="));
// designChoice 0 is "N", code "0".
inline constexpr SettingEntry Pkt_Editing{.key = "編集機能",
                                          .places = kEditingPlaces,
                                          .choices = kNoYesByIndex,
                                          .designChoice = 0,
                                          .fillOrder = kHighFirst<2>};

// The three editing characters, 0 to 127.
constexpr FieldRule CharacterField(std::string_view requiredMessage) {
    // No fallback and no checkMessage: the check before registration reports these boxes only when
    // empty in X.28 mode.
    return {.limit = 3,
            .range = {0, 127},
            .rangeMessage = k0To127Message,
            .requiredMessage = requiredMessage};
}

// A text with no group, sent with "ATP16=".
inline constexpr auto kCharDeletePlaces =
    PerProfile(TextIn({}, ProfileText<&P::CharDelete>(), "ATP16="));
// Three characters, 0 to 127.
inline constexpr SettingEntry Pkt_CharDelete{
    .key = "ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ",
    .places = kCharDeletePlaces,
    .field = CharacterField("キャラクタ削除用キャラクタの設定値を入力して下さい。")};
// A text with no group, sent with "ATP17=".
inline constexpr auto kLineDeletePlaces =
    PerProfile(TextIn({}, ProfileText<&P::LineDelete>(), "ATP17="));
// Same field shape as Pkt_CharDelete, with its own required message.
inline constexpr SettingEntry Pkt_LineDelete{
    .key = "行削除用ｷｬﾗｸﾀ",
    .places = kLineDeletePlaces,
    .field = CharacterField("行削除用キャラクタの設定値を入力して下さい。")};
// A text with no group, sent with "ATP18=".
inline constexpr auto kLineDisplayPlaces =
    PerProfile(TextIn({}, ProfileText<&P::LineDisplay>(), "ATP18="));
// The last of the three editing characters, with the same 0 to 127 rule.
inline constexpr SettingEntry Pkt_LineDisplay{
    .key = "行表示用ｷｬﾗｸﾀ",
    .places = kLineDisplayPlaces,
    .field = CharacterField("行表示用キャラクタの設定値を入力して下さい。")};

// ---- Commands that are no setting of their own.

// An abbreviated number: this command, the entry's digit and "=", then the number and, after the
// separator, the sub-address; nothing after "=" deletes the entry.
inline constexpr std::string_view kShortDialCommand = "AT&Z";
// A PAD profile is selected with this command and its digit, then opened with the command alone.
inline constexpr std::string_view kSelectProfileCommand = "AT@PR";
// The adapter stores the profile being edited.
inline constexpr std::string_view kStoreProfileCommand = "AT@PRS";
// The command mode, followed by its digit.
inline constexpr std::string_view kCmdModeCommand = "AT@CMD";
// The adapter stores the settings it holds.
inline constexpr std::string_view kStoreCommand = "AT$S";

// Between a common address and its conversion number.
inline constexpr std::string_view kConversionSeparator = ",";
// The adapter takes "/" between a number and its sub-address whatever separator its listing shows.
inline constexpr std::string_view kSubAddressSeparator = "/";

// ---- Every setting, for checks over the whole catalogue.
inline constexpr const SettingEntry* kAllSettings[] = {
    // Simple port settings.
    &Port_PortUse, &Port_CallWaiting, &Port_GlobalAnswer, &Port_CallerIdNotify,
    &DataPort_CallerIdNotify, &Port_MyAddress, &Port_MySubAddress, &Port_IncomingCheckNo,
    &Port_RondaOut, &Port_RondaIn,
    // Common analog settings.
    &Common_ThreeWayCall, &Common_CallTransfer, &Common_TransferTalkie, &Common_TalkingTransfer,
    &Common_Extension, &Common_PriorityPort, &Common_XferSrcMain, &Common_XferSrcDialin1,
    &Common_XferSrcDialin2, &Common_XferDstMain, &Common_XferDstDialin1, &Common_XferDstDialin2,
    &Common_NumberDisplayA, &Common_NumberDisplaySubA, &Common_NumberDisplayB,
    &Common_NumberDisplaySubB,
    // Detailed port settings.
    &Detail_IdIncome, &Detail_NoSubAddrAnswer, &Detail_HLC, &Detail_DialTimer, &Detail_HookingTimer,
    &DetailA_PowerFailIncoming, &DetailA_PowerFailRinger, &Detail_InfoNotify, &Detail_SubAddrNotify,
    &Detail_RevPulse, &DetailData_HLC, &DetailData_AnswerAverage, &DetailData_IdleMonitor,
    &DetailData_ForcedDisconnect, &DetailData_StealthCallback,
    // Bandwidth on demand and signal control.
    &BOD_ResourceBOD, &BOD_ThroughputBOD, &BOD_LinkAddTime, &BOD_LinkDelTime, &BOD_LinkAddThreshold,
    &BOD_LinkDelThreshold, &Signal_ER, &Signal_CD, &Signal_DR,
    // Common addresses and Ronda.
    &Addr_DialinNo[0], &Addr_DialinNo[1], &Addr_DialinNo[2], &Addr_DialinNo[3], &Addr_DialinNo[4],
    &Addr_DialinNo[5], &Addr_DialinNo[6], &Addr_DialinNo[7], &Addr_ExtNo[0], &Addr_ExtNo[1],
    &Addr_ExtNo[2], &Addr_ExtNo[3], &Addr_ExtNo[4], &Addr_ExtNo[5], &Addr_ExtNo[6], &Addr_ExtNo[7],
    &Ronda_Use, &Ronda_RingNo[0], &Ronda_RingNo[1], &Ronda_RingNo[2],
    // Packet parameters.
    &PktCommon_Facility, &PktCommon_FirstSelect, &PktCommon_ProtocolID, &PktCommon_RevCharge,
    &PktCommon_ResetPacket, &PktCommon_SendPacketSize, &PktCommon_RecvPacketSize,
    &PktCommon_SendWindowSize, &PktCommon_RecvWindowSize, &PktCommon_MyAddress,
    &PktCommon_MySubAddress, &PktCommon_AnswerInfo, &PktCommon_IncInfo, &PktCommon_CfiabInfo,
    &Pkt_EscChar, &Pkt_Echo, &Pkt_DataSendChar, &Pkt_IdleTimer, &Pkt_FlowControl, &Pkt_PadService,
    &Pkt_DataDiscard, &Pkt_CRPadding, &Pkt_LineLength, &Pkt_LFInsert, &Pkt_LFPadding, &Pkt_Editing,
    &Pkt_CharDelete, &Pkt_LineDelete, &Pkt_LineDisplay};

}  // namespace r5::catalogue
