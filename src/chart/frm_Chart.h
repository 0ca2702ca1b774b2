#pragma once

#include "platform/Form.h"

class mod_PeriodicTable;

// The chart window: the property chart in a resizable window of its own.
class frm_Chart : public platform::Form {
public:
    explicit frm_Chart(mod_PeriodicTable& module);

private:
    mod_PeriodicTable& module_;
};
