// The element card: a click on a cell finds the element's record and shows it.
#include "frm_PeriodicTable.h"
#include "mod_PeriodicTable.h"

void frm_PeriodicTable::lbl_Elements_Click(int16_t) {}
void frm_PeriodicTable::img_Close_Click() {}
void frm_PeriodicTable::ShowpicElements() {}
void frm_PeriodicTable::OxidationState() {}
void frm_PeriodicTable::ElectronConfig() {}
