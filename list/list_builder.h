// The content of the schedule list: for each day of the range around the published
// selected date, a heading and the entries of the seven families with their suffixes.
#ifndef MIRT_LIST_LIST_BUILDER_H
#define MIRT_LIST_LIST_BUILDER_H

#include "family/sections_layout.h"
#include "list/birthday_tune.h"
#include "list/list_content.h"
#include "schedule/day_range.h"

namespace mirt {

// Clears the content and builds it for the range of the Ovl section around the Day
// section's published date: range 0 "pred" days before to "aftd" days after, 1 the
// month, any other value the week from Sunday. Per day the families come in the order
// one-off, yearly, moved earlier, moved later, monthly, weekly, birthdays. With a tune
// (may be null: no tune and no memory written), a birthday on today's day and month
// plays it once per day when the Env switch midi is on.
void BuildListContent(const SharedViews& views, ListContent& content, const BirthdayTune* tune);

// The same for the days of any range (the two line indexes still count from the Day
// section's published date).
void BuildRangeContent(const SharedViews& views, const DayRange& range, ListContent& content,
                       const BirthdayTune* tune);

// Appends the heading of the day: ":", the class digit after the day-off override of the
// day's DOff file, a space and the date text of list format 0.
void AddDayHeading(const SharedViews& views, ListContent& content, int year, int month, int day);

// The class digit of a heading: the day class after the override character ('0' or '1').
int HeadingClassDigit(const DatSection& dat, int year, int month, int day, char override);

}  // namespace mirt

#endif
