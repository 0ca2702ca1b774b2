// The radius view: every element's radius drawn as a filled circle around its
// symbol, and the restore of the table look.
#include "frm_PeriodicTable.h"
#include "mod_PeriodicTable.h"

void frm_PeriodicTable::DrawCircleForRadii() {}
void frm_PeriodicTable::RestoreTable() {}
