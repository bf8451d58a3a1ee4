// Reading the birthday files' persons and writing them as yearly events.
#include "sync/birthday_events.h"

#include "engine/base/utf8_text.h"
#include "schedule/block_spans.h"
#include "schedule/editor_blocks.h"
#include "schedule/file_names.h"
#include "sync/event_body.h"

namespace mirt::sync {

namespace {

// Turns the birthday files into yearly calendar events. ReadBirthdays goes through the twelve
// month files and each day's persons, and BirthdayBodyOf writes one such person as an event whose
// UID comes from BirthdayUid. IsBirthdayUid recognises those UIDs by the same stem and domain, so
// the three must change together.
constexpr std::string_view kBirthdayStem = "birthday-";
constexpr std::string_view kOwnDomain = "@mirt95";
// A year without a known birth: a leap year, so that 29 February has its day.
constexpr int kUnknownBirthYear = 2000;

void Two(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

}  // namespace

bool ReadBirthdays(const PathSection& path, FileStore& store, std::vector<LocalBirthday>& out,
                   std::string& problem) {
  // Starts afresh. When a later file cannot be read, the persons of the earlier months remain in
  // out.
  out.clear();
  for (int month = 1; month <= 12; ++month) {
    const std::string name = FamilyFileName(path, FAMILY_BIRTHDAY, 0, month);
    std::string bytes, reason;
    if (name.empty() || !store.Read(name, bytes, reason)) {
      problem = "'" + name + "' cannot be read: " + reason;
      return false;
    }
    if (bytes.empty()) continue;
    const BlockSpans spans = SpanDayBlocks(bytes);
    for (int day = 1; day <= 31; ++day) {
      int place = 0;
      for (const BirthdayPerson& p : ReadBirthdayPersons(bytes, spans, SelectBirthdayBlocks(spans, day))) {
        // Counted before the blank-name test, so a blank entry keeps its place and the UIDs of the
        // persons after it do not shift.
        ++place;
        if (p.name.find_first_not_of(' ') == std::string::npos) continue;
        out.push_back({month, day, place, p.birthYear, p.name});
      }
    }
  }
  return true;
}

// The second person of 5 March gets "birthday-0305-2@mirt95".
std::string BirthdayUid(const LocalBirthday& b) {
  std::string uid(kBirthdayStem);
  Two(uid, b.month);
  Two(uid, b.day);
  return uid + '-' + std::to_string(b.place) + std::string(kOwnDomain);
}

bool IsBirthdayUid(std::string_view uid) {
  // The size test keeps the subtraction in the next line from wrapping round. What stands between
  // stem and domain is not checked.
  return uid.substr(0, kBirthdayStem.size()) == kBirthdayStem && uid.size() > kOwnDomain.size() &&
         uid.substr(uid.size() - kOwnDomain.size()) == kOwnDomain;
}

std::string BirthdayBodyOf(const LocalBirthday& b, std::string_view stamp) {
  const int year = b.birthYear > 0 ? b.birthYear : kUnknownBirthYear;
  std::string date = std::to_string(year);
  Two(date, b.month);
  Two(date, b.day);
  std::string body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mirt95//Mirt95//JA\r\nBEGIN:VEVENT\r\n";
  AppendTextProperty(body, "UID", BirthdayUid(b));
  body += "DTSTAMP:" + std::string(stamp) + "\r\n";
  body += "DTSTART;VALUE=DATE:" + date + "\r\nRRULE:FREQ=YEARLY\r\nTRANSP:TRANSPARENT\r\n";
  // The name is held as Shift-JIS and goes into the event as UTF-8.
  AppendTextProperty(body, "SUMMARY", Utf8FromSjis(b.name));
  return body + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

}  // namespace mirt::sync
