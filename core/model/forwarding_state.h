// What the common analog settings screen and the two forwarding screens share for the whole run.
#pragma once

#include <cstdint>

#include "core/model/settings_model.h"

namespace r5 {

struct ForwardingState {
    // The working copy of the forwarding announcement: taken from the model when the common
    // settings screen loads, chosen on the forwarding screen, sent and stored by the common
    // settings screen's registration.
    OneHot<4> Xfer_TalkieChoice{};
    // 1 once the adapter refused the announcement command, until a registration passes that
    // step again; the forwarding screen then offers no announcement.
    std::int16_t Xfer_TalkieFailed = 0;
    // 1 while the entry screen opened from the forwarding screen is open.
    std::int16_t Xfer_Handover = 0;
};

}  // namespace r5
