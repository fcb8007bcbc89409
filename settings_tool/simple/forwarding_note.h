// Switching Ronda on or off changes what a forwarding entry's source is (a common address or a
// Ronda number): destinations already set then need their entries set again.
#pragma once

#include "core/model/settings_model.h"

namespace r5 {

inline constexpr char kForwardingAgainNote[] =
    "着信転送の転送先電話番号が設定されています。\n再度、着信転送設定を行ってください。";

// Whether a destination is set among the forwarding entries in use: the first two, and the
// third when `threeEntries`.
inline bool Forwarding_DestinationSet(const SettingsModel& m, bool threeEntries) {
    return !m.Common_XferDstMain.empty() || !m.Common_XferDstDialin1.empty() ||
           (threeEntries && !m.Common_XferDstDialin2.empty());
}

}  // namespace r5
