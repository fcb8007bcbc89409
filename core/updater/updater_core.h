// The updater's program-wide state: the core it shares with the settings tool (serial line,
// exchange, settings table, list file, settings model), built with the updater's serial variant,
// and the state only the updater has. main creates one and hands it to each window; tests make a
// fresh one.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/model/settings_model.h"
#include "core/r5_core.h"

namespace r5 {

class Toolkit;

struct UpdaterCore : R5Core {
    UpdaterCore(Toolkit& ui, const std::filesystem::path& dataDir);

    static constexpr int kProfiles = 10;
    // The ten PAD profiles as the adapter held them before the update; the settings tool keeps
    // only the one being edited (model.Pkt_Profile).
    std::array<PktProfile, kProfiles> Pkt_Profiles{};

    int TA_CmdMode = 0;  // from "AT@CMD0"; kept between searches

    // Model types 0, 1, 2 of the adapter program before and after the update; -1 until known.
    int Model_TypeOld = -1;
    int Model_TypeNew = -1;
    bool VerDisp_Flag = false;  // true while the re-registration reads the new program
    std::string VerDisp_Label;  // the new version as the re-registration window shows it
    bool Restore_Done = false;  // the saved settings are back in the adapter
    // Ronda numbers (0, 2 or 3) the adapter reported before and after the update.
    int Ronda_CountOld = 0;
    int Ronda_CountNew = 0;
    // The new program has told its Ronda numbers once; a retry of the re-registration asks again
    // until then.
    bool RondaCountNew_Read = false;

    // The accepted program image and its 13-byte identification.
    std::string Image_Path;
    std::string Image_Model;

    // An exchange that keeps only the first line of an answer leaves the final line ("OK") on its
    // way: this takes it off the line, waiting a second at most, so that the next command does not
    // read it as its own answer.
    void Take_FinalLine();

    // Writes "R5.INI", each section as Is_SectionForModel decides. False when the file could not
    // be written; nobody is told.
    bool Save_IniSettings();
};

}  // namespace r5
