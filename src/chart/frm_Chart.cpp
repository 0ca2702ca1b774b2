#include "frm_Chart.h"

#include "table/mod_PeriodicTable.h"

frm_Chart::frm_Chart(mod_PeriodicTable& module) : Form(module.Activation()), module_(module) {}
