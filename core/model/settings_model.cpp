/*
 * Maps a port letter to pointers at that port's members of the settings model, for the simple port
 * settings and for the analog detailed settings. Each template serves both the const and the
 * mutable model. The pointers point into the model passed in. Members a port lacks, and all
 * members for an unknown letter, are null.
 */
#include "core/model/settings_model.h"

namespace r5 {
namespace {

// One body for the const and the mutable model.
template <class Model>
BasicPortGroups<Model> PortGroupsFor(Model& m, char port) {
    // The braced lists fill the struct in declaration order, so each list must keep the order
    // PortUse, CallWaiting, GlobalAnswer, CallerIdNotify, MyAddress, MySubAddress,
    // IncomingCheckNo, RondaOut, RondaIn.
    switch (port) {
        case 'A':
            return {&m.PortA_PortUse,         &m.PortA_CallWaiting, &m.PortA_GlobalAnswer,
                    &m.PortA_CallerIdNotify,  &m.PortA_MyAddress,   &m.PortA_MySubAddress,
                    &m.PortA_IncomingCheckNo, &m.PortA_RondaOut,    &m.PortA_RondaIn};
        case 'B':
            return {&m.PortB_PortUse,         &m.PortB_CallWaiting, &m.PortB_GlobalAnswer,
                    &m.PortB_CallerIdNotify,  &m.PortB_MyAddress,   &m.PortB_MySubAddress,
                    &m.PortB_IncomingCheckNo, &m.PortB_RondaOut,    &m.PortB_RondaIn};
        case 'C':
            return {&m.PortC_PortUse,         &m.PortC_CallWaiting, &m.PortC_GlobalAnswer,
                    &m.PortC_CallerIdNotify,  &m.PortC_MyAddress,   &m.PortC_MySubAddress,
                    &m.PortC_IncomingCheckNo, &m.PortC_RondaOut,    &m.PortC_RondaIn};
        case 'D':
            // The data port has no port-use or call-waiting group, so the first two slots are null
            // and the rest come from the DataPort_ fields.
            return {nullptr,
                    nullptr,
                    &m.DataPort_GlobalAnswer,
                    &m.DataPort_CallerIdNotify,
                    &m.DataPort_MyAddress,
                    &m.DataPort_MySubAddress,
                    &m.DataPort_IncomingCheckNo,
                    &m.DataPort_RondaOut,
                    &m.DataPort_RondaIn};
        // The match is case-sensitive, so 'a' also lands here and gets all nine pointers null.
        default:
            return {};
    }
}

template <class Model>
BasicAnalogDetailGroups<Model> AnalogDetailFor(Model& m, char port) {
    switch (port) {
        case 'A':
            return {&m.DetailA_IdIncome,
                    &m.DetailA_NoSubAddrAnswer,
                    &m.DetailA_HLC,
                    &m.DetailA_DialTimer,
                    &m.DetailA_HookingTimer,
                    &m.DetailA_PowerFailIncoming,
                    &m.DetailA_PowerFailRinger,
                    &m.DetailA_InfoNotify,
                    &m.DetailA_SubAddrNotify,
                    &m.DetailA_RevPulse};
        // Port B lacks the two power-failure groups, so the sixth and seventh slots are null.
        case 'B':
            return {&m.DetailB_IdIncome,
                    &m.DetailB_NoSubAddrAnswer,
                    &m.DetailB_HLC,
                    &m.DetailB_DialTimer,
                    &m.DetailB_HookingTimer,
                    nullptr,
                    nullptr,
                    &m.DetailB_InfoNotify,
                    &m.DetailB_SubAddrNotify,
                    &m.DetailB_RevPulse};
        // Port C also lacks information service and sub-address notification, so four slots in a
        // row are null before RevPulse.
        case 'C':
            return {&m.DetailC_IdIncome,
                    &m.DetailC_NoSubAddrAnswer,
                    &m.DetailC_HLC,
                    &m.DetailC_DialTimer,
                    &m.DetailC_HookingTimer,
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr,
                    &m.DetailC_RevPulse};
        default:
            return {};
    }
}

}  // namespace

PortGroups PortGroupsOf(SettingsModel& model, char port) {
    return PortGroupsFor(model, port);
}
ConstPortGroups PortGroupsOf(const SettingsModel& model, char port) {
    return PortGroupsFor(model, port);
}

AnalogDetailGroups AnalogDetailOf(SettingsModel& model, char port) {
    return AnalogDetailFor(model, port);
}
ConstAnalogDetailGroups AnalogDetailOf(const SettingsModel& model, char port) {
    return AnalogDetailFor(model, port);
}

}  // namespace r5
