// The setting catalogue against the settings table and the model, and the digits, commands and
// codes of a sample of its groups.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/model/adapter_port.h"
#include "core/model/setting_catalogue.h"
#include "core/settings/setting_rows.h"

namespace r5 {
namespace {

namespace c = catalogue;

using Pair = std::pair<std::string, std::string>;

// Every packet profile section name starts with this prefix, so any profile number matches.
bool IsProfileSection(std::string_view section) {
    return section.starts_with("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ");
}

// Where a place keeps its value in `model`, to tell members apart.
const void* Storage(const SettingEntry& entry, const SettingPlace& place, SettingsModel& model) {
    // An option entry keeps its value in an element group, and the group's data() pointer
    // identifies which member that is. A text entry is identified by the address of its text
    // member. A place with neither returns nullptr.
    if (entry.IsOption()) return place.group.In(model).data();
    return place.text ? &place.text.In(model) : nullptr;
}

// This test checks both directions of one rule: each (section, key) of a catalogue place must be a
// row of SettingRows(). In addition, insert().second is false when the same pair was already
// described by another place or entry, which flags a duplicate.
TEST(SettingCatalogue, EveryPlaceIsARowOfTheSettingsTableAndDescribedOnce) {
    std::set<Pair> rows;
    for (const SettingDef& def : SettingRows()) rows.insert({def.Section, def.Key});
    std::set<Pair> described;
    for (const SettingEntry* entry : c::kAllSettings) {
        for (const SettingPlace& place : entry->places) {
            const Pair pair{std::string(place.section), std::string(entry->key)};
            EXPECT_TRUE(rows.contains(pair)) << pair.first << " " << pair.second;
            EXPECT_TRUE(described.insert(pair).second) << pair.first << " " << pair.second;
        }
    }
}

// All but the tool's own serial-port record and its debug switch.
TEST(SettingCatalogue, DescribesEveryAdapterSettingOfTheTable) {
    std::set<Pair> described;
    for (const SettingEntry* entry : c::kAllSettings) {
        for (const SettingPlace& place : entry->places) {
            described.insert({std::string(place.section), std::string(entry->key)});
        }
    }
    for (const SettingDef& def : SettingRows()) {
        if (def.Section == "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ" || def.Section == "DEBUG") continue;
        EXPECT_TRUE(described.contains({def.Section, def.Key})) << def.Section << " " << def.Key;
    }
}

TEST(SettingCatalogue, OptionGroupsHaveOneChoicePerModelElement) {
    SettingsModel model;
    for (const SettingEntry* entry : c::kAllSettings) {
        SCOPED_TRACE(std::string(entry->key));
        // The size is cast to int because designChoice is an int and may equal kNoChoice.
        const auto size = static_cast<int>(entry->choices.size());
        for (const SettingPlace& place : entry->places) {
            SCOPED_TRACE(std::string(place.section));
            // A place has a group exactly when its entry is an option. Text entries must therefore
            // have no group.
            EXPECT_EQ(static_cast<bool>(place.group), entry->IsOption());
            if (!entry->IsOption()) continue;
            EXPECT_EQ(place.group.In(model).size(), entry->choices.size());
            // The paired text stands for the last choice, which has no code of its own.
            if (place.text) {
                EXPECT_EQ(entry->choices.back().code, "");
            }
        }
        if (!entry->IsOption()) continue;
        // designChoice must lie in the range [kNoChoice, size). fillOrder must name distinct,
        // in-range elements, and those elements together must offer every choice.
        EXPECT_GE(entry->designChoice, kNoChoice);
        EXPECT_LT(entry->designChoice, size);
        std::set<int> tried;
        for (int element : entry->fillOrder) {
            EXPECT_TRUE(element >= 0 && element < size) << element;
            EXPECT_TRUE(tried.insert(element).second) << element;
        }
        EXPECT_TRUE(OffersEveryChoice(*entry, entry->fillOrder.size()));
    }
}

// A place of one port must not reach another port's member: every place keeps its value in a
// member of its own, but the PAD profile sections, which all show the one profile being edited.
TEST(SettingCatalogue, EveryPlaceHasAModelMemberOfItsOwn) {
    SettingsModel model;
    std::map<const void*, Pair> owners;
    for (const SettingEntry* entry : c::kAllSettings) {
        for (const SettingPlace& place : entry->places) {
            const void* storage = Storage(*entry, place, model);
            if (!storage) continue;  // always written empty
            // Profile sections are recorded with an empty section name. This lets places in
            // different profile sections that share the one edited-profile member count as the
            // same owner.
            const Pair owner{IsProfileSection(place.section) ? "" : std::string(place.section),
                             std::string(entry->key)};
            // emplace leaves an existing entry in place and returns it. A repeated storage is
            // accepted only when its earlier owner is the same (section, key).
            const auto [it, added] = owners.emplace(storage, owner);
            EXPECT_TRUE(added || it->second == owner)
                << owner.first << " " << owner.second << " shares with " << it->second.first << " "
                << it->second.second;
        }
    }
}

TEST(SettingCatalogue, DigitsCommandsAndCodes) {
    struct Case {
        const SettingEntry& entry;
        std::string_view section;
        int element;
        const char* command;  // "" when the screen builds it
        const char* code;
    };
    const std::string_view simpleB = c::SimplePortSection(AdapterPort::B);
    const std::string_view simpleData = c::SimplePortSection(AdapterPort::Data);
    const std::string_view detailC = c::DetailPortSection(AdapterPort::C);
    const std::string_view detailData = c::DetailPortSection(AdapterPort::Data);
    // Each case picks one choice element of an entry at one place. For example, Port_CallWaiting
    // at port B, element 2, must give "AT$B2=0" with code "N". A code of "" expects a choice that
    // has no code of its own.
    const Case cases[] = {
        {c::Port_PortUse, simpleB, 1, "AT$B1=1", "F"},
        {c::Port_CallWaiting, simpleB, 0, "AT$B2=1", "C"},
        {c::Port_CallWaiting, simpleB, 2, "AT$B2=0", "N"},
        {c::Port_CallerIdNotify, c::SimplePortSection(AdapterPort::A), 0, "AT$A9=2", "I"},
        {c::DataPort_CallerIdNotify, simpleData, 2, "AT$N12=0", "N"},
        {c::Port_GlobalAnswer, simpleData, 1, "AT$N5=1", "N"},
        {c::Common_TalkingTransfer, c::kCommonSection, 0, "AT$D6=1", "Y"},
        {c::Common_TransferTalkie, c::kCommonSection, 2, "AT$Z5=2", "NY"},
        {c::Detail_IdIncome, detailData, 0, "AT$N2=1", "Y"},
        {c::Detail_IdIncome, detailC, 1, "AT$C3=0", "N"},
        {c::Detail_DialTimer, detailC, 3, "AT$C7=3", "13"},
        {c::Detail_InfoNotify, c::DetailPortSection(AdapterPort::B), 4, "AT$B11=4", "YM"},
        {c::Detail_InfoNotify, c::DetailPortSection(AdapterPort::B), 3, "AT$B11=3", ""},
        {c::DetailA_PowerFailIncoming, c::DetailPortSection(AdapterPort::A), 1, "", "N"},
        {c::DetailData_HLC, detailData, 0, "AT$N3=N", "N"},
        {c::DetailData_AnswerAverage, detailData, 1, "AT$N7=1", ""},
        {c::Signal_ER, c::kSignalSection, 2, "AT&D2", "T"},
        {c::BOD_ThroughputBOD, c::kBODSection, 1, "AT$M3=0", "N"},
        {c::Ronda_Use, c::kRondaSection, 1, "AT*PX1=1", "Y"},
        {c::PktCommon_SendPacketSize, c::kPacketCommonSection, 1, "ATP43=8", "256"},
        {c::PktCommon_RecvWindowSize, c::kPacketCommonSection, 3, "ATP46=5", "5"},
        {c::PktCommon_IncInfo, c::kPacketCommonSection, 1, "ATP61=3", "Y"},
        {c::Pkt_DataSendChar, c::kPacketProfileSections[4], 3, "ATP3=18", "18"},
        {c::Pkt_LFInsert, c::kPacketProfileSections[9], 2, "ATP13=4", "4"},
        {c::Pkt_FlowControl, c::kPacketProfileSections[0], 1, "", "C"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.section) + " " + std::string(t.entry.key) + " " +
                     std::to_string(t.element));
        const SettingPlace* place = PlaceIn(t.entry, t.section);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(CommandOf(*place, t.entry.choices[t.element]), t.command);
        SettingsModel model;
        // A fresh model is made per case, so only this element is set to 1 and every other element
        // of the group stays at its default.
        place->group.In(model)[t.element] = 1;
        EXPECT_EQ(CodeOf(t.entry, *place, model), t.code);
    }
}

// The last choice of a paired group sends and stores its text: the catalogue gives no command
// for it, and the code is the text.
TEST(SettingCatalogue, PairedChoiceStandsForItsText) {
    SettingsModel model;
    // The third place of Pkt_EscChar is used. The model selects the last of its three choices, so
    // CodeOf returns the paired text unchanged, leading zero included.
    const SettingPlace& place = c::Pkt_EscChar.places[2];
    model.Pkt_Profile.EscChar = {0, 0, 1};
    model.Pkt_Profile.EscCharText = "035";
    EXPECT_EQ(CodeOf(c::Pkt_EscChar, place, model), "035");
    EXPECT_EQ(CommandOf(place, c::Pkt_EscChar.choices[2]), "");
    EXPECT_EQ(CommandOf(place, c::Pkt_EscChar.choices[1]), "ATP1=1");
}

// A text, and the value a paired choice stands for, follow their command prefix as they are.
TEST(SettingCatalogue, TextCommands) {
    // CommandWith appends the value after the prefix verbatim. An empty value yields a bare
    // "ATP52=", and "ABC  " keeps its spaces in the command.
    const struct {
        const SettingEntry& entry;
        std::string_view section;
        const char* value;
        const char* command;
    } cases[] = {
        {c::PktCommon_MyAddress, c::kPacketCommonSection, "0312345000", "ATP51=0312345000"},
        {c::PktCommon_MySubAddress, c::kPacketCommonSection, "", "ATP52="},
        {c::PktCommon_AnswerInfo, c::kPacketCommonSection, "ABC  ", "ATP53=ABC  "},
        {c::Pkt_CRPadding, c::kPacketProfileSections[1], "4", "ATP9=4"},
        {c::Pkt_CharDelete, c::kPacketProfileSections[2], "127", "ATP16=127"},
        {c::Pkt_LineDelete, c::kPacketProfileSections[3], "24", "ATP17=24"},
        {c::Pkt_LineDisplay, c::kPacketProfileSections[4], "18", "ATP18=18"},
        {c::Pkt_EscChar, c::kPacketProfileSections[5], "35", "ATP1=35"},
        {c::Pkt_IdleTimer, c::kPacketProfileSections[6], "20", "ATP4=20"},
        {c::Pkt_LineLength, c::kPacketProfileSections[7], "80", "ATP10=80"},
        {c::Pkt_LFPadding, c::kPacketProfileSections[8], "5", "ATP14=5"},
        // Flow control sends its digit under two commands, which the command builder makes.
        {c::Pkt_FlowControl, c::kPacketProfileSections[9], "2", ""},
        // The number settings: the own-number command has no "=".
        {c::Port_MyAddress, c::SimplePortSection(AdapterPort::A), "0312345678", "AT#ZA0312345678"},
        {c::Port_MyAddress, c::SimplePortSection(AdapterPort::B), "", "AT#ZB"},
        {c::Port_MyAddress, c::SimplePortSection(AdapterPort::Data), "0312345680/98",
         "AT#Z0312345680/98"},
        {c::Port_IncomingCheckNo, c::SimplePortSection(AdapterPort::Data), "0,3", "AT*ZD=0,3"},
        {c::Port_RondaOut, c::SimplePortSection(AdapterPort::Data), "3", "AT*PCN=3"},
        {c::Port_RondaIn, c::SimplePortSection(AdapterPort::C), "1,2", "AT*PRC=1,2"},
        {c::Common_XferSrcDialin2, c::kCommonSection, "", "AT$Z2="},
        {c::Common_XferDstDialin1, c::kCommonSection, "0455", "AT$Y1=0455"},
        {c::BOD_LinkDelThreshold, c::kBODSection, "20", "AT$M7=20"},
        {c::Addr_DialinNo[0], c::kAddressSection, "0312345678", "AT*Z0=0312345678"},
        {c::Addr_DialinNo[7], c::kAddressSection, "0312345682,22", "AT*Z7=0312345682,22"},
        {c::Ronda_RingNo[2], c::kRondaSection, "0312340003", "AT*PN3=0312340003"},
    };
    for (const auto& t : cases) {
        // PlaceIn finds the entry's place for the given section. An ASSERT failure stops the test
        // so that a null place is never passed to CommandWith.
        const SettingPlace* place = PlaceIn(t.entry, t.section);
        ASSERT_NE(place, nullptr) << t.entry.key;
        EXPECT_EQ(CommandWith(*place, t.value), t.command) << t.entry.key;
    }
}

TEST(SettingCatalogue, SettingsAPortLacksHaveNoPlaceInItsSection) {
    // PlaceIn returns nullptr for a section in which the entry has no place. The last line checks
    // that the same entry still has a place in another port's section.
    EXPECT_EQ(PlaceIn(c::Port_PortUse, c::SimplePortSection(AdapterPort::Data)), nullptr);
    EXPECT_EQ(PlaceIn(c::DetailA_PowerFailRinger, c::DetailPortSection(AdapterPort::B)), nullptr);
    EXPECT_EQ(PlaceIn(c::Detail_SubAddrNotify, c::DetailPortSection(AdapterPort::C)), nullptr);
    EXPECT_NE(PlaceIn(c::Detail_SubAddrNotify, c::DetailPortSection(AdapterPort::B)), nullptr);
}

TEST(AdapterPort, ParsesOnlyTheHandOverTexts) {
    const struct {
        const char* text;
        std::optional<AdapterPort> port;
    } cases[] = {
        {"A", AdapterPort::A},       {"B", AdapterPort::B},   {"C", AdapterPort::C},
        {"Data", AdapterPort::Data}, {"D", std::nullopt},     {"a", std::nullopt},
        {"", std::nullopt},          {"Data ", std::nullopt}, {"AB", std::nullopt},
    };
    // Matching is exact and case-sensitive, with no trimming. So "a", "Data " and "AB" are
    // rejected, as are "D" and "".
    for (const auto& t : cases) EXPECT_EQ(ParseAdapterPort(t.text), t.port) << t.text;
}

}  // namespace
}  // namespace r5
