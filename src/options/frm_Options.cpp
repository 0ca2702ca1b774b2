#include "frm_Options.h"

#include "table/mod_PeriodicTable.h"

frm_Options::frm_Options(mod_PeriodicTable& module) : Form(module.Activation()), module_(module) {}
