// The property sheet of a page (titled by the family's customiser link): its pages, and the
// cancel that another process sends it.
#ifndef MIRT_CUSTOMISER_SHEET_H
#define MIRT_CUSTOMISER_SHEET_H

#include "customiser/session.h"

namespace mirt {

// Shows the sheet until OK, キャンセル or a cancel command closes it.
void RunSheet(Session& s, HINSTANCE instance);

}  // namespace mirt

#endif
