#pragma once

#include "platform/Form.h"

class mod_PeriodicTable;

// The options dialog: circle colours, chart placement and group display.
class frm_Options : public platform::Form {
public:
    explicit frm_Options(mod_PeriodicTable& module);

private:
    mod_PeriodicTable& module_;
};
