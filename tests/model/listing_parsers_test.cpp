/*
 * Checks the parsers that turn listing answers into SettingsModel fields, through one table run by
 * test::RunParseCases. Each case names a parser, its lines, a getter that folds the fields under
 * test into one string, and the expected string. A case may also say whether ERROR is expected and
 * give a setup applied to the model first. The cases expect a parser to change only the fields its
 * lines name, to clear a field shown as BUFFER EMPTY, and to keep what it read before an ERROR.
 */
#include "core/model/listing_parsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/model/model_test_util.h"

namespace r5 {
namespace {

using test::At;
using test::Bits;
using test::WithLine;

// Parse_OwnAddress also takes the port letter, so these lambdas wrap it for ports A and D to fit
// the table's two-argument parser slot.
auto OwnA = [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'A'); };
auto OwnD = [](const Lines& l, SettingsModel& m) { return Parse_OwnAddress(l, m, 'D'); };

// The bar keeps two fields apart, so "|" means both are empty and "0313|old" shows the second one
// kept.
std::string Join(const std::string& a, const std::string& b) {
    return a + "|" + b;
}

// Sources drop their sub-address (0312/12 gives 0312) and destinations keep it. The announcement
// ON:OFF(1) marks element 1 and the state SUSPECTED(2) marks element 2. Cases swap in other text
// at index 5 (the announcement), index 11 (the state) or index 8 (a destination).
const Lines kTransfer{
    "CALL TRANSFER INFORMATION",
    "SOURCE ADDRESS",
    At("(0)GLOBAL NUMBER", "0312/12"),
    At("(1)DIAL-IN NUMBER 1", "0313"),
    At("(2)DIAL-IN NUMBER 2", "BUFFER EMPTY"),
    At("(5)TALKIE(ANNOUNCE)", "ON:OFF(1) "),
    "DESTINATIONS",
    At("(0)GLOBAL NUMBER", "0901/99"),
    At("(1)DIAL-IN NUMBER 1", "BUFFER EMPTY"),
    At("(2)DIAL-IN NUMBER 2", "0801"),
    "CALL TRANSFER STATUS",
    At("(0)CALL TRANSFER", "SUSPECTED(2)"),
    "OK",
};

// ON(1) with its trailing blank turns Ronda on. The two port sections fill outgoing and incoming
// Ronda for each port. Each n= line after PORT NUMBER is entry n, and BUFFER EMPTY gives an empty
// entry that still counts.
const Lines kNumbers{
    "NUMBERS DISTINCTING SERVICE",
    At("(1)NUMBERS DISTINCTING", "ON(1) "),
    "PORT SELECT FOR CALLING",
    At("ANALOG A PORT", "1"),
    At("DATA PORT", "3"),
    "PORT SELECT FOR RECEIVING",
    At("ANALOG A PORT", " 1,2 "),
    At("ANALOG B PORT", "BUFFER EMPTY"),
    "PORT NUMBER",
    "1=0312340001",
    "2=BUFFER EMPTY",
    "3=0312340003",
    "OK",
};

// Separator cases read the character from column 29. They give / when the line or its character is
// missing, but a separator already set is kept. Common addresses are read as n:address,extension.
// A comma in the index's place is no split, and an address without a comma keeps the old
// extension.
const test::ParseCase kCases[] = {
    // Separator.
    {"separator from column 29",
     Parse_Separator,
     {"SEPARATOR CHARACTER", At("(1)CSD SUBADDRESS", "#", 29), "OK"},
     [](auto& m) { return m.Subaddr_Separator; },
     "#"},
    {"no separator line keeps the earlier one",
     Parse_Separator,
     {"SEPARATOR CHARACTER", "OK"},
     [](auto& m) { return m.Subaddr_Separator; },
     "*",
     false,
     [](auto& m) { m.Subaddr_Separator = "*"; }},
    {"no separator at all gives /",
     Parse_Separator,
     {"SEPARATOR CHARACTER", "OK"},
     [](auto& m) { return m.Subaddr_Separator; },
     "/",
     false,
     [](auto&) {}},
    {"separator line without a character gives /",
     Parse_Separator,
     {"SEPARATOR CHARACTER", "(1)CSD SUBADDRESS", "OK"},
     [](auto& m) { return m.Subaddr_Separator; },
     "/"},
    {"separator error",
     Parse_Separator,
     {"SEPARATOR CHARACTER", "ERROR"},
     [](auto& m) { return m.Subaddr_Separator; },
     "/",
     true},
    // Common addresses.
    {"address with extension",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0:0312,1234", "OK"},
     [](auto& m) { return Join(m.Addr_DialinNo[0], m.Addr_ExtNo[0]); },
     "0312|1234"},
    {"address without extension keeps it",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0:x", "1:0313", "OK"},
     [](auto& m) { return Join(m.Addr_DialinNo[1], m.Addr_ExtNo[1]); },
     "0313|old",
     false,
     [](auto& m) { m.Addr_ExtNo[1] = "old"; }},
    {"empty entry",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0:x", "1:y", "2:BUFFER EMPTY"},
     [](auto& m) { return Join(m.Addr_DialinNo[2], m.Addr_ExtNo[2]); },
     "|",
     false,
     [](auto& m) {
         // Only entries 0 to 7 are read. The ANALOG A PORT and DATA PORT lines of this listing
         // fill the incoming-check numbers.
         m.Addr_DialinNo[2] = "old";
         m.Addr_ExtNo[2] = "old";
     }},
    {"comma in the prefix is not a split",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0,0312,55"},
     [](auto& m) { return Join(m.Addr_DialinNo[0], m.Addr_ExtNo[0]); },
     "0312|55"},
    {"incoming check numbers",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", At("ANALOG A PORT", "0,1"), At("DATA PORT", "BUFFER EMPTY")},
     [](auto& m) { return Join(m.PortA_IncomingCheckNo, m.DataPort_IncomingCheckNo); },
     "0,1|",
     false,
     [](auto& m) { m.DataPort_IncomingCheckNo = "old"; }},
    {"lines past the eighth entry are ignored",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0:a", "1:b", "2:c", "3:d", "4:e", "5:f", "6:g", "7:h", "8:i", "9:j",
      "OK"},
     [](auto& m) { return Join(m.Addr_DialinNo[0], m.Addr_DialinNo[7]); },
     "a|h"},
    {"address error",
     Parse_CommonAddr,
     {"ADDRESS, EXTENSION", "0:a", "ERROR", "1:b"},
     [](auto& m) { return Join(m.Addr_DialinNo[0], m.Addr_DialinNo[1]); },
     "a|",
     true},
    // Number distinction.
    {"Ronda on with three numbers", Parse_NumDistinct, kNumbers,
     [](auto& m) {
         // Ronda_Use as bits, then mode and count: ON marks element 1 and gives mode 3, and three
         // entry lines give count 3.
         return Bits(m.Ronda_Use) + std::to_string(m.NumDistinct_Mode) +
                std::to_string(m.Ronda_Count);
     },
     "0133"},
    {"Ronda numbers", Parse_NumDistinct, kNumbers,
     [](auto& m) { return m.Ronda_RingNo[0] + "|" + m.Ronda_RingNo[1] + "|" + m.Ronda_RingNo[2]; },
     "0312340001||0312340003"},
    {"per-port Ronda", Parse_NumDistinct, kNumbers,
     [](auto& m) {
         // Outgoing ports A and data run together as 13. The blanks around 1,2 are dropped, and
         // BUFFER EMPTY clears port B's old value.
         return m.PortA_RondaOut + m.DataPort_RondaOut + "|" + m.PortA_RondaIn + "|" +
                m.PortB_RondaIn;
     },
     "13|1,2|", false, [](auto& m) { m.PortB_RondaIn = "old"; }},
    {"Ronda off keeps mode 1", Parse_NumDistinct,
     WithLine(kNumbers, 1, At("(1)NUMBERS DISTINCTING", "OFF(0)")),
     [](auto& m) {
         // OFF(0) marks element 0 and gives mode 1, yet the entries are still counted. ON(1)
         // without its blank is an unknown text and reads as off.
         return Bits(m.Ronda_Use) + std::to_string(m.NumDistinct_Mode) +
                std::to_string(m.Ronda_Count);
     },
     "1013"},
    {"unknown service text counts as off", Parse_NumDistinct,
     WithLine(kNumbers, 1, At("(1)NUMBERS DISTINCTING", "ON(1)")),
     [](auto& m) { return Bits(m.Ronda_Use) + std::to_string(m.NumDistinct_Mode); }, "101"},
    {"mode 1 before the read stays", Parse_NumDistinct, kNumbers,
     [](auto& m) { return std::to_string(m.NumDistinct_Mode); }, "1", false,
     [](auto& m) { m.NumDistinct_Mode = 1; }},
    {"error among the numbers", Parse_NumDistinct, WithLine(kNumbers, 11, "ERROR"),
     [](auto& m) { return m.Ronda_RingNo[0] + "|" + std::to_string(m.Ronda_Count); },
     "0312340001|2", true},
    {"listing without the outgoing heading",
     Parse_NumDistinct,
     {"NUMBERS DISTINCTING SERVICE", At("(1)NUMBERS DISTINCTING", "ON(1) "),
      "PORT SELECT FOR RECEIVING", At("ANALOG A PORT", "2"), "PORT NUMBER", "1=01", "2=02"},
     [](auto& m) { return m.PortA_RondaOut + "|" + m.PortA_RondaIn + "|" + m.Ronda_RingNo[1]; },
     "|2|02"},
    {"service line ahead of its heading is not read",
     Parse_NumDistinct,
     {"NUMBERS DISTINCTION", At("(1)NUMBERS DISTINCTING", "OFF(0)"), "OK"},
     [](auto& m) { return Bits(m.Ronda_Use) + std::to_string(m.NumDistinct_Mode); },
     "000"},
    {"listing without the incoming heading reads no incoming Ronda",
     Parse_NumDistinct,
     {"NUMBERS DISTINCTING SERVICE", "PORT SELECT FOR CALLING", At("ANALOG A PORT", "1"),
      "PORT NUMBER", "1=01"},
     [](auto& m) { return m.PortA_RondaOut + "|" + m.PortA_RondaIn + "|" + m.Ronda_RingNo[0]; },
     "1||01"},
    // Own addresses.
    {"address and sub-address",
     OwnA,
     {"ANALOG A PORT OWN", "0312/55", "OK"},
     [](auto& m) { return Join(m.PortA_MyAddress, m.PortA_MySubAddress); },
     "0312|55"},
    {"address alone keeps the sub-address",
     OwnA,
     {"ANALOG A PORT OWN", "0312", "OK"},
     [](auto& m) { return Join(m.PortA_MyAddress, m.PortA_MySubAddress); },
     "0312|old",
     false,
     [](auto& m) {
         // The address is split at the model's separator. A line without it keeps the old
         // sub-address, BUFFER EMPTY clears both, and an empty separator leaves the line whole.
         // The closing OK is never taken as an address, even when the separator would split it.
         m.Subaddr_Separator = "/";
         m.PortA_MySubAddress = "old";
     }},
    {"empty buffer is no address",
     OwnD,
     {"DATA PORT OWN", "BUFFER EMPTY", "OK"},
     [](auto& m) { return Join(m.DataPort_MyAddress, m.DataPort_MySubAddress); },
     "|",
     false,
     [](auto& m) {
         m.Subaddr_Separator = "/";
         m.DataPort_MyAddress = "old";
         m.DataPort_MySubAddress = "old";
     }},
    {"empty separator is never found",
     OwnA,
     {"ANALOG A PORT OWN", "0312/55"},
     [](auto& m) { return Join(m.PortA_MyAddress, m.PortA_MySubAddress); },
     "0312/55|",
     false,
     [](auto&) {}},
    {"final OK is no address, even when it holds the separator",
     OwnA,
     {"ANALOG A PORT OWN", "0312K55", "OK"},
     [](auto& m) { return Join(m.PortA_MyAddress, m.PortA_MySubAddress); },
     "0312|55",
     false,
     [](auto& m) { m.Subaddr_Separator = "K"; }},
    {"own address error",
     OwnA,
     {"ANALOG A PORT OWN", "ERROR"},
     [](auto& m) { return m.PortA_MyAddress; },
     "",
     true},
    // Transfer.
    {"sources without sub-address", Parse_Transfer, kTransfer,
     [](auto& m) {
         // Source values lose their sub-address, and a slash inside a label does not split the
         // value.
         return m.Common_XferSrcMain + "|" + m.Common_XferSrcDialin1 + "|" +
                m.Common_XferSrcDialin2;
     },
     "0312|0313|"},
    {"destinations keep the sub-address", Parse_Transfer, kTransfer,
     [](auto& m) {
         return m.Common_XferDstMain + "|" + m.Common_XferDstDialin1 + "|" +
                m.Common_XferDstDialin2;
     },
     "0901/99||0801"},
    {"announcement and state", Parse_Transfer, kTransfer,
     [](auto& m) { return Bits(m.Common_TransferTalkie) + Bits(m.Common_CallTransfer); },
     "0100001"},
    {"unknown announcement clears", Parse_Transfer,
     WithLine(kTransfer, 5, At("(5)TALKIE(ANNOUNCE)", "ON:ON(3)")),
     [](auto& m) { return Bits(m.Common_TransferTalkie); }, "0000", false,
     [](auto& m) {
         // An announcement text the parser does not know clears every element, while an unknown
         // state marks element 0.
         m.Subaddr_Separator = "/";
         m.Common_TransferTalkie = {0, 0, 0, 1};
     }},
    {"unknown state marks off", Parse_Transfer,
     WithLine(kTransfer, 11, At("(0)CALL TRANSFER", "ON(1)")),
     [](auto& m) { return Bits(m.Common_CallTransfer); }, "100"},
    {"separator inside the label",
     Parse_Transfer,
     {"CALL TRANSFER INFORMATION", At("(1)DIAL-IN/NUMBER", "0312")},
     [](auto& m) { return m.Common_XferSrcDialin1; },
     "0312"},
    {"transfer error among destinations", Parse_Transfer, WithLine(kTransfer, 8, "ERROR"),
     [](auto& m) { return m.Common_XferSrcMain + "|" + m.Common_XferDstMain; }, "0312|0901/99",
     true},
    // Short dial.
    {"number and sub-address",
     Parse_ShortDial,
     {"STORE DIAL", "0:0311/55"},
     [](auto& m) { return Join(m.ShortDial_No[0], m.ShortDial_Sub[0]); },
     "0311|55"},
    {"empty entry at line 3",
     Parse_ShortDial,
     {"STORE DIAL", "0:a", "1:b", "2:BUFFER EMPTY"},
     [](auto& m) { return Join(m.ShortDial_No[2], m.ShortDial_Sub[2]); },
     "|",
     false,
     [](auto& m) {
         // Only the exact text BUFFER EMPTY clears an entry; with one more blank it is kept as the
         // number. Only ten entries, 0 to 9, are read.
         m.Subaddr_Separator = "/";
         m.ShortDial_No[2] = "old";
         m.ShortDial_Sub[2] = "old";
     }},
    {"empty text with a blank more",
     Parse_ShortDial,
     {"STORE DIAL", "0:a", "1:b", "2:BUFFER EMPTY "},
     [](auto& m) { return m.ShortDial_No[2]; },
     "BUFFER EMPTY "},
    {"number alone keeps the sub-address",
     Parse_ShortDial,
     {"STORE DIAL", "0:0311", "OK"},
     [](auto& m) { return Join(m.ShortDial_No[0], m.ShortDial_Sub[0]); },
     "0311|old",
     false,
     [](auto& m) {
         m.Subaddr_Separator = "/";
         m.ShortDial_Sub[0] = "old";
     }},
    {"lines past the tenth entry are ignored",
     Parse_ShortDial,
     {"STORE DIAL", "0:a", "1:b", "2:c", "3:d", "4:e", "5:f", "6:g", "7:h", "8:i", "9:j", "X:k",
      "OK"},
     [](auto& m) { return m.ShortDial_No[9]; },
     "j"},
    {"short dial error",
     Parse_ShortDial,
     {"STORE DIAL", "ERROR"},
     [](auto& m) { return m.ShortDial_No[0]; },
     "",
     true},
};

TEST(ListingParsers, AnswerLinesGiveModelValues) {
    test::RunParseCases(kCases);
}

}  // namespace
}  // namespace r5
