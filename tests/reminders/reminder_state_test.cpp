// The reminders' state file and what is due at a minute: dismissed ones stay away, put-off
// ones come back at their minute, missed ones say so, a clock moved back repeats nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "reminders/reminder_state.h"

namespace mirt {
namespace {

const std::int64_t kDay = DaysFromCivil(2026, 3, 4);

Reminder At(int start, const char* text, int lead = 10) {
  return {kDay, start, MinuteCount(kDay, start) - lead, text};
}

TEST(ReminderState, FileLinesReadAndWritten) {
  const std::string bytes =
      "20260304 1000 - 10:00 meeting\r\n"
      "20260304 1400 202603041355 14:00 call \x89\xEF\x8B\x63\r\n"  // 会議
      "junk\r\n"
      "20260230 1000 - no such day\r\n"
      "20260304 2500 - no such time\r\n"
      "20260301 0900 - three days before\n";
  const std::vector<ReminderMark> marks = ParseReminderState(bytes);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0], (ReminderMark{kDay, 600, "10:00 meeting", -1}));
  EXPECT_EQ(marks[1], (ReminderMark{kDay, 840, "14:00 call \x89\xEF\x8B\x63",
                                    MinuteCount(kDay, 13 * 60 + 55)}));
  // Written back, without the marks of entries more than two days before today.
  EXPECT_EQ(FormatReminderState(marks, kDay),
            "20260304 1000 - 10:00 meeting\r\n"
            "20260304 1400 202603041355 14:00 call \x89\xEF\x8B\x63\r\n");
  EXPECT_NE(FormatReminderState(marks, kDay - 1).find("20260301 0900 - three days before\r\n"),
            std::string::npos);
  EXPECT_EQ(ParseReminderState(FormatReminderState(marks, kDay - 1)), marks);
}

TEST(ReminderState, DueDismissedPutOffAndMissed) {
  const std::vector<Reminder> plan = {At(600, "10:00 meeting"), At(660, "11:00 call")};
  std::vector<ReminderMark> marks;
  const std::int64_t at0949 = MinuteCount(kDay, 9 * 60 + 49);
  const std::int64_t at0950 = at0949 + 1;
  EXPECT_TRUE(DueReminders(plan, marks, at0949).empty());
  EXPECT_EQ(NextReminderMinute(plan, marks, at0949), at0950);
  std::vector<DueReminder> due = DueReminders(plan, marks, at0950);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].reminder.text, "10:00 meeting");
  EXPECT_FALSE(due[0].missed);
  EXPECT_EQ(NextReminderMinute(plan, marks, at0950), MinuteCount(kDay, 10 * 60 + 50));

  // Put off by five minutes: away until 09:55, then back, not as missed.
  MarkReminder(marks, plan[0], at0950 + 5);
  EXPECT_TRUE(DueReminders(plan, marks, at0950 + 4).empty());
  EXPECT_EQ(NextReminderMinute(plan, marks, at0950), at0950 + 5);
  due = DueReminders(plan, marks, at0950 + 5);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_FALSE(due[0].missed);

  // Dismissed: never again, even with the clock moved back or a day later.
  MarkReminder(marks, plan[0], -1);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_TRUE(DueReminders(plan, marks, at0950 + 5).empty());
  EXPECT_TRUE(DueReminders(plan, marks, at0950 - 60).empty());
  EXPECT_EQ(NextReminderMinute(plan, marks, at0950 - 60), MinuteCount(kDay, 10 * 60 + 50));

  // At 12:00 with nothing dismissed: the 11:00 call was missed.
  due = DueReminders(plan, marks, MinuteCount(kDay, 12 * 60));
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0].reminder.text, "11:00 call");
  EXPECT_TRUE(due[0].missed);
  EXPECT_EQ(NextReminderMinute(plan, marks, MinuteCount(kDay, 12 * 60)), -1);

  // The same entry edited to 10:30 is another reminder.
  const std::vector<Reminder> edited = {At(630, "10:30 meeting")};
  EXPECT_EQ(DueReminders(edited, marks, MinuteCount(kDay, 10 * 60 + 20)).size(), 1u);
}

}  // namespace
}  // namespace mirt
