#include "core/updater/reregistration.h"

#include "core/updater/model_type.h"
#include "core/updater/port_numbers.h"
#include "core/updater/prep_settings.h"
#include "core/updater/setting_writers.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_model.h"

namespace r5 {

bool ReRegister_Settings(UpdaterCore& u, ReRegistrationView& view) {
    // From here on the version is shown and the Ronda count is the new program's.
    u.VerDisp_Flag = true;
    u.VerDisp_Label.clear();
    std::string ver;
    if (!Read_FWVersion(u, ver)) return false;
    // The loader's answer leaves the placeholder.
    if (!u.VerDisp_Label.empty()) view.Show_Version(u.VerDisp_Label);
    u.Model_TypeNew = Get_ModelType(u.FW_Major, u.FW_Minor);
    if (!u.RondaCountNew_Read) {
        if (Read_PortNumbers(u)) return false;
        u.RondaCountNew_Read = true;
    }
    u.Tel_Table.Load_TelFile();
    Clear_AllBuffers(u);
    Prep_AllSettings(u);
    if (!Write_AllSettings(u)) return false;
    u.Restore_Done = true;
    return true;
}

}  // namespace r5
