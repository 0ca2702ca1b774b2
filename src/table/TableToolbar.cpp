// The table window's toolbar commands and the fill of its docked chart.
#include "frm_PeriodicTable.h"
#include "mod_PeriodicTable.h"

void frm_PeriodicTable::img_Btns_Click(int16_t) {}
void frm_PeriodicTable::GetChartAndGraph() {}
