// Option groups bound to catalogue settings, one group at a time: what a fill shows, the commands
// the builder makes from the model with the choice, and what the store leaves in the model and
// the table.
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "core/model/setting_catalogue.h"
#include "core/settings/setting_table.h"
#include "tests/support/temp_dir.h"
#include "ui/option_binding.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

namespace c = catalogue;

// Option texts for groups of two, three and four options; each case picks a list by the size of
// group it needs.
constexpr const char* kTwo[] = {"甲", "乙"};
constexpr const char* kThree[] = {"甲", "乙", "丙"};
constexpr const char* kFour[] = {"甲", "乙", "丙", "丁"};

}  // namespace

class OptionBindingTest : public QObject {
    Q_OBJECT

  private slots:
    void fillSendAndStoreOneGroup() {
        const std::string_view detailA = c::DetailPortSection(AdapterPort::A);
        // One bound group: the field, the section it is placed in, the model state before the
        // fill, the option shown, the option clicked, the expected commands, and the stored code.
        const struct {
            const char* name;
            OptionField field;
            std::string_view section;
            std::function<void(SettingsModel&)> set;  // the model before the fill
            int shown;                                // after the fill
            int chosen;                               // then clicked; kNoChoice for none
            std::vector<std::string> commands;
            const char* code;
        } cases[] = {
            {"no design choice and no value",
             {"f", "", "opt", kThree, c::Detail_HookingTimer},
             detailA,
             [](auto&) {},
             kNoChoice,
             kNoChoice,
             {},
             ""},
            {"design choice stays",
             {"f", "", "opt", kTwo, c::Detail_IdIncome},
             c::DetailPortSection(AdapterPort::C),
             [](auto&) {},
             1,
             kNoChoice,
             {"AT$C3=0"},
             "N"},
            {"lowest marked shown",
             {"f", "", "opt", kThree, c::Port_PortUse},
             c::SimplePortSection(AdapterPort::B),
             [](auto& m) {
                 // Two elements are marked; for port use the fill shows the lowest, option 0.
                 m.PortB_PortUse = {1, 0, 1};
             },
             0,
             kNoChoice,
             {"AT$B1=0"},
             "T"},
            {"highest marked shown",
             {"f", "", "opt", kThree, c::Common_ThreeWayCall},
             c::kCommonSection,
             [](auto& m) {
                 // Two elements are marked; for three-party calling the fill shows the highest,
                 // option 2.
                 m.Common_ThreeWayCall = {0, 1, 1};
             },
             2,
             kNoChoice,
             {"AT$D5=2"},
             "P"},
            {"the user's choice",
             {"f", "", "opt", kFour, c::Common_PriorityPort},
             c::kCommonSection,
             [](auto& m) {
                 // The fill shows option 1, then the click on option 3 gives AT$D3=3 and code "C".
                 m.Common_PriorityPort = {0, 1, 0, 0};
             },
             1,
             3,
             {"AT$D3=3"},
             "C"},
            {"no command of its own",
             {"f", "", "opt", kTwo, c::DetailA_PowerFailIncoming},
             detailA,
             [](auto&) {},
             0,
             1,
             {"AT$D2=3"},
             "N"},
            {"choice standing for its text",
             {"f", "", "opt", kTwo, c::DetailData_IdleMonitor},
             c::DetailPortSection(AdapterPort::Data),
             [](auto& m) {
                 // Choosing option 1 sends and stores the stored text "7" in place of the option
                 // number.
                 m.DetailData_IdleMonitor = {1, 0};
                 // From a std::string: g++ 12 warns wrongly (-Wrestrict) on a short literal.
                 m.DetailData_IdleMonitorText = std::string("7");
             },
             0,
             1,
             {"AT$N9=7"},
             "7"},
            {"element never offered",
             {"f", "", "opt", kFour, c::PktCommon_SendWindowSize},
             c::kPacketCommonSection,
             [](auto& m) {
                 // The marked fifth element has no option among the four. The fill shows option 2,
                 // while the command and code carry 4.
                 m.PktCommon_SendWindowSize = {0, 0, 0, 0, 1};
             },
             2,
             kNoChoice,
             {"ATP45=4"},
             "4"},
        };
        for (const auto& t : cases) {
            SettingsModel model;
            t.set(model);
            QWidget screen;
            auto* body = new QVBoxLayout(&screen);
            // A binding over a single field, so Group(0) and choices[0] are that field's.
            const OptionBinding binding({&t.field, 1}, t.section, &screen, body);
            OptionGroup& group = binding.Group(0);

            binding.Fill(model);
            QVERIFY2(group.Selected() == t.shown, t.name);
            // Cases whose chosen value is kNoChoice keep what the fill showed.
            if (t.chosen != kNoChoice) group.Select(t.chosen);
            // A single snapshot feeds both Commands and Store, so they see the same choice.
            const OptionBinding::Choices choices = binding.Snapshot();
            std::vector<std::string> commands;
            for (const AdapterCommand& command : binding.Commands(choices, model)) {
                // Every command built here stops the sequence on failure and waits one second.
                QVERIFY2(command.onFailure == OnFailure::Stop && command.timeoutSec == 1, t.name);
                commands.push_back(command.text);
            }
            QVERIFY2(commands == t.commands, t.name);

            test::TempDir dir;
            SettingTable table{dir.path() / "R5.INI"};
            const std::string section(t.section);
            const std::string key(t.field.setting->key);
            // Seeded with "old" so that Store is shown to overwrite the entry, in the first case
            // too.
            table.Set_Setting(section, key, "old");
            binding.Store(choices, model, table);
            QVERIFY2(table.Get_Setting(section, key) == t.code, t.name);
            const std::span<const std::int16_t> elements =
                PlaceIn(*t.field.setting, t.section)->group.In(std::as_const(model));
            for (int k = 0; k < static_cast<int>(elements.size()); ++k) {
                // After Store, exactly the chosen element is 1 and every other is 0. With
                // kNoChoice all of them are 0.
                QVERIFY2(elements[k] == (k == choices[0] ? 1 : 0), t.name);
            }
        }
    }
};

}  // namespace r5

QTEST_MAIN(r5::OptionBindingTest)
#include "option_binding_test.moc"
