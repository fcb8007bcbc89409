/*
 * Shows the data port's signal control as three option groups, ER, CD and DR, bound to the signal
 * section of the settings catalogue. Form_Fill loads the choices from the model unless the data
 * port is locked. cmdAdd_Click builds the commands from the chosen options, and the registration's
 * callback stores those same choices in the model and the setting table.
 */
#include "settings_tool/detailed/frmShosai_DpSignal.h"

#include <QPushButton>

#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr const char* kER[] = {"ﾊﾟｿｺﾝのERをみる", "常時ONとみなす", "通信中パソコンのＥＲをみる"};
constexpr const char* kCD[] = {"ER-ON時には常にCD-ON", "通信中は常にCD-ON"};
constexpr const char* kDR[] = {"ER-ON時には常にDR-ON", "通信中は常にDR-ON"};

// The position of each entry is the index of its group in groups_.
constexpr OptionField kFields[] = {
    {"frameER", "ER信号", "optER", kER, catalogue::Signal_ER},
    {"frameCD", "CD信号", "optCD", kCD, catalogue::Signal_CD},
    {"frameDR", "DR信号", "optDR", kDR, catalogue::Signal_DR},
};

}  // namespace

frmShosai_DpSignal::frmShosai_DpSignal(R5Core& core, QWidget* opener)
    : DetailScreen(core, opener, QStringLiteral("データポート信号制御の設定"), 5),
      groups_(kFields, catalogue::kSignalSection, this, Body()) {
    setObjectName(QStringLiteral("frmShosai_DpSignal"));
}

void frmShosai_DpSignal::Form_Fill() {
    // A locked data port leaves every group and the register button disabled, and the model is not
    // shown.
    if (DataPortLocked()) {
        for (std::size_t g = 0; g < std::size(kFields); ++g) groups_.Group(g).SetEnabled(false);
        cmdAdd->setEnabled(false);
        return;
    }
    groups_.Fill(core.model);
}

void frmShosai_DpSignal::cmdAdd_Click() {
    const OptionBinding::Choices choices = groups_.Snapshot();
    Register(groups_.Commands(choices, core.model), [this, choices](const CmdOutcomes&) {
        groups_.Store(choices, core.model, core.Setting_Table);
    });
}

}  // namespace r5
