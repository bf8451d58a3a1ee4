// The reminder scan: whether any schedule or birthday entry falls within the list range
// around the selected date; if one does, the selected date is published and the list
// window's thread started.
#ifndef MIRT_SCHEDULE_REMINDER_SCAN_H
#define MIRT_SCHEDULE_REMINDER_SCAN_H

#include <functional>

#include "engine/base/profile.h"
#include "family/sections_layout.h"

namespace mirt {

// Reads "range", "pred" and "aftd" of [ovl] in the list's settings file (listIni) and
// scans the families in the order one-off, yearly, moved later, moved earlier, monthly,
// weekly, birthdays, each over the whole range. On the first hit it publishes the engine's
// selected date into the Day section and calls startListThread; returns whether it did.
bool RunReminderScan(const SharedViews& views, const ProfileStore& profile,
                     const std::function<void()>& startListThread);

// The range mode of the first character of "range": '0' around, '1' month, else week.
int ReminderRangeMode(const char* rangeText);

}  // namespace mirt

#endif
