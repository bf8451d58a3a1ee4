// The steps of one import, and its summary.
#include "ical/import_run.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "engine/base/paths.h"
#include "engine/base/sjis_literal.h"
#include "family/slot_text.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_ledger.h"
#include "ical/import_plan.h"
#include "ical/import_undo.h"
#include "ical/own_uid.h"

namespace mirt::ical {

namespace {

// The same day `years` years on; 29 February is the 28th in a common year.
std::int64_t YearsFrom(std::int64_t day, int years) {
  const CivilDate c = CivilFromDays(day);
  const int y = c.year + years;
  return DaysFromCivil(y, c.month, std::min(c.day, DaysInMonth(y, c.month)));
}

enum class EventState {
  New,        // not in the ledger: imported as it comes
  Own,        // an event of our own export that stands in the files
  Unchanged,  // the ledger holds exactly what it would write
  Changed,    // the ledger holds what an earlier import wrote, which is to be replaced
};

// Whether a ledger line lies in the range (a line of a repeating file always does).
bool InRange(const LedgerLine& l, ImportRange range) {
  return l.day == kRepeatingDay || (l.day >= range.first && l.day <= range.last);
}

bool SamePlace(const LedgerLine& a, const LedgerLine& b) {
  return a.file == b.file && a.number == b.number && a.day == b.day && a.text == b.text;
}

// The ledger of one import: what earlier imports wrote, and what this one writes.
class Ledger {
 public:
  Ledger(const PathSection& path, std::vector<LedgerLine> lines)
      : dir_(SlotText(path.scheduleDir)), path_(path), lines_(std::move(lines)),
        gone_(lines_.size(), false) {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      byEvent_[KeyOf(lines_[i].uid, lines_[i].recurrenceId)].push_back(i);
  }

  // The event against what the ledger holds for it within the range: unchanged (nothing
  // to write: the plan is emptied), changed (the removals are what the plan no longer
  // holds, the plan what the ledger does not), or new.
  EventState Compare(const EventDays& e, ImportRange range, std::vector<PlannedEntry>& plan,
                     std::vector<LineRemoval>& removals) const {
    std::vector<LedgerLine> before = Held(e, range);
    if (before.empty()) return EventState::New;
    std::vector<PlannedEntry> fresh;
    for (const PlannedEntry& p : plan) {
      const LedgerLine l = LineOf(e, p);
      auto same = std::find_if(before.begin(), before.end(),
                               [&](const LedgerLine& b) { return SamePlace(b, l); });
      if (same != before.end()) before.erase(same);
      else fresh.push_back(p);
    }
    if (fresh.empty() && before.empty()) {
      plan.clear();
      return EventState::Unchanged;
    }
    for (const LedgerLine& b : before)
      removals.push_back({JoinPath(dir_, b.file), b.number, b.text});
    plan = std::move(fresh);
    return EventState::Changed;
  }

  // After the write: the event's lines in the range are those it wrote before and still
  // has, and those it added now; a line taken out, or edited since, is no longer its own.
  void Record(const EventDays& e, ImportRange range, const std::vector<PlannedEntry>& plan,
              const std::vector<EntryOutcome>& outcomes, const std::vector<LineRemoval>& removals) {
    std::vector<LedgerLine> gone;
    for (const LineRemoval& r : removals)
      gone.push_back({e.uid, e.recurrenceId, FileNameOf(r.file), r.number, kRepeatingDay, r.text});
    std::vector<std::size_t>& own = byEvent_[KeyOf(e.uid, e.recurrenceId)];
    for (std::size_t i : own) {
      const LedgerLine& l = lines_[i];
      if (gone_[i] || !InRange(l, range)) continue;
      auto match = std::find_if(gone.begin(), gone.end(), [&](const LedgerLine& g) {
        return g.file == l.file && g.number == l.number && g.text == l.text;
      });
      if (match == gone.end()) continue;
      gone.erase(match);
      gone_[i] = true;
      changed_ = true;
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
      if (outcomes[i] != ENTRY_ADDED) continue;
      own.push_back(lines_.size());
      lines_.push_back(LineOf(e, plan[i]));
      gone_.push_back(false);
      changed_ = true;
    }
  }

  bool Changed() const { return changed_; }
  // The lines that stand, in the order they came.
  std::vector<LedgerLine> Lines() const {
    std::vector<LedgerLine> standing;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (!gone_[i]) standing.push_back(lines_[i]);
    return standing;
  }

 private:
  static std::string KeyOf(const std::string& uid, const std::string& recurrenceId) {
    return uid + '\t' + recurrenceId;  // a ledger field holds no tab
  }

  std::vector<LedgerLine> Held(const EventDays& e, ImportRange range) const {
    std::vector<LedgerLine> held;
    auto found = byEvent_.find(KeyOf(e.uid, e.recurrenceId));
    if (found == byEvent_.end()) return held;
    for (std::size_t i : found->second)
      if (!gone_[i] && InRange(lines_[i], range)) held.push_back(lines_[i]);
    return held;
  }

  LedgerLine LineOf(const EventDays& e, const PlannedEntry& p) const {
    LedgerLine l;
    l.uid = e.uid;
    l.recurrenceId = e.recurrenceId;
    // Each file's name is composed once, however many lines go into it.
    const std::int64_t which = (static_cast<std::int64_t>(p.family) * 10000 + p.year) * 100 + p.month;
    auto name = names_.find(which);
    if (name == names_.end())
      name = names_.emplace(which, FileNameOf(FamilyFileName(path_, p.family, p.year, p.month))).first;
    l.file = name->second;
    l.number = p.number;
    l.day = p.family == FAMILY_ONE_OFF ? DaysFromCivil(p.year, p.month, p.number) : kRepeatingDay;
    l.text = p.text;
    return l;
  }

  static std::string FileNameOf(const std::string& file) {
    const std::size_t cut = file.find_last_of("\\/");
    return cut == std::string::npos ? file : file.substr(cut + 1);
  }

  std::string dir_;
  const PathSection& path_;
  std::vector<LedgerLine> lines_;  // every line read or added, in order ...
  std::vector<bool> gone_;         // ... and whether it was taken out since
  // The lines of each event (UID and RECURRENCE-ID), by their place in lines_.
  std::unordered_map<std::string, std::vector<std::size_t>> byEvent_;
  mutable std::unordered_map<std::int64_t, std::string> names_;  // file names, by family, year, month
  bool changed_ = false;
};

RefusedEvent NameOf(const EventDays& e, Reason reason) {
  return {e.uid, e.hasUid, e.line, std::move(reason), e.title, e.date};
}

// "U+XXXX" of a code point.
std::string CodePointName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// The characters of an event's texts written as 〓, each once; its entries say whether
// there can be any.
void AddReplaced(const EventDays& e, const std::vector<PlannedEntry>& plan,
                 std::vector<RefusedEvent>& replaced) {
  static constexpr auto kGeta = Sjis(u8"〓");
  if (std::none_of(plan.begin(), plan.end(), [](const PlannedEntry& p) {
        return p.text.find(kGeta.view()) != std::string::npos;
      }))
    return;
  std::vector<UnwrittenCharacter> found;
  for (const Occurrence& o : e.occurrences) {
    AddCharactersNotWritten(o.summary, found);
    AddCharactersNotWritten(o.location, found);
  }
  // A control character or a byte that is no UTF-8 is named by its code alone.
  for (const UnwrittenCharacter& c : found)
    replaced.push_back(NameOf(e, {ReasonCode::CharacterReplaced, 0, "", CodePointName(c.code),
                                  c.code < 0x20 || c.code == 0x7F || c.code == 0xFFFD ? std::string() : c.utf8}));
}

// The lines of the calendars themselves passed over: broken ones, an END of nothing open.
void AddFileSkips(const std::vector<Component>& calendars, std::vector<RefusedEvent>& skipped) {
  for (const Component& c : calendars) {
    for (const Property& p : c.broken)
      skipped.push_back({"", false, 0, {ReasonCode::LineUnreadable, p.line}, "", ""});
    for (const Reason& r : c.skipped) skipped.push_back({"", false, 0, r, "", ""});
  }
  std::stable_sort(skipped.begin(), skipped.end(), [](const RefusedEvent& a, const RefusedEvent& b) {
    return a.reason.line < b.reason.line;
  });
}

}  // namespace

ImportRange ImportRangeOf(std::optional<std::int64_t> first, std::optional<std::int64_t> last) {
  if (!first || !last) {
    const LocalDate now = LocalDateNow();
    const std::int64_t today = DaysFromCivil(now.year, now.month, now.day);
    if (!first) first = YearsFrom(today, -1);
    if (!last) last = YearsFrom(today, 2);
  }
  return {std::max(*first, kFirstDay), std::min(*last, kLastDay)};
}

ImportSummary ImportCalendar(std::string_view bytes, const PathSection& path, ImportRange range,
                             FileStore& files, const UnderFileLock& underLock, int localeFlag) {
  // Every file the import replaces is kept before and after, for the undo.
  RecordingStore store(files);
  const std::int64_t firstDay = range.first, lastDay = range.last;
  ImportSummary summary;
  std::vector<Component> calendars;
  if (!ReadCalendars(bytes, calendars, summary.problem)) return summary;
  summary.parsed = true;
  const std::vector<EventDays> events = EventsInRange(calendars, firstDay, lastDay);
  AddFileSkips(calendars, summary.skipped);
  // The events hold all that is needed of the file: its tree goes before the writing, whose
  // memory takes the tree's place.
  std::vector<Component>().swap(calendars);
  for (const EventDays& e : events)
    for (const Reason& r : e.skipped) summary.skipped.push_back(NameOf(e, r));
  const std::string ledgerName = LedgerFileName(path);
  std::string ledgerBytes, unread;
  Ledger ledger(path, ledgerName.empty() || !store.Read(ledgerName, ledgerBytes, unread)
                          ? std::vector<LedgerLine>()
                          : ReadLedger(ledgerBytes));
  std::vector<std::vector<PlannedEntry>> plan(events.size());
  std::vector<std::vector<LineRemoval>> removals(events.size());
  std::vector<EventState> states(events.size(), EventState::New);
  OwnEntries ownEntries(path, store);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const EventDays& e = events[i];
    if (e.refusal) continue;
    // The export's calendar facts are the calendar's own; its entries, where they still
    // stand in these files, are what they came from.
    const OwnUid uid = ReadOwnUid(e.uid);
    if (!e.occurrences.empty() &&
        (uid.kind == OwnUidKind::Fact ||
         (uid.kind == OwnUidKind::Entry && ownEntries.Stands(uid)))) {
      states[i] = EventState::Own;
      continue;
    }
    plan[i] = PlanEntries(e, firstDay, lastDay, UntitledText(localeFlag));
    if (e.hasUid && FitsLedger(e.uid)) states[i] = ledger.Compare(e, range, plan[i], removals[i]);
  }
  ImportWrite written = WriteEntries(path, plan, removals, store, underLock);
  std::set<std::int64_t> daysAdded;
  for (std::size_t i = 0; i < events.size(); ++i) {
    Reason why = events[i].refusal;
    bool added = false, unwritten = false;
    for (std::size_t k = 0; k < written.outcomes[i].size(); ++k) {
      const EntryOutcome o = written.outcomes[i][k];
      added = added || o == ENTRY_ADDED;
      summary.linesAdded += o == ENTRY_ADDED ? 1 : 0;
      unwritten = unwritten || o == ENTRY_NOT_WRITTEN;
      const PlannedEntry& p = plan[i][k];
      if (o == ENTRY_ADDED && p.family == FAMILY_ONE_OFF)
        daysAdded.insert(DaysFromCivil(p.year, p.month, p.number));
    }
    int removed = 0, kept = 0;
    for (bool out : written.removed[i]) ++(out ? removed : kept);
    if (!why && unwritten) why.code = ReasonCode::NotWritten;
    if (!why && events[i].hasUid && FitsLedger(events[i].uid) && states[i] != EventState::Own)
      ledger.Record(events[i], range, plan[i], written.outcomes[i], removals[i]);
    if (kept > 0) summary.notes.push_back(NameOf(events[i], {ReasonCode::EditedLineKept}));
    if (states[i] == EventState::Own || states[i] == EventState::Unchanged) {
      ++summary.alreadyThere;
    } else if (why) {
      ++summary.refused;
      summary.refusals.push_back(NameOf(events[i], std::move(why)));
    } else if (states[i] == EventState::Changed && (added || removed > 0 || kept > 0)) {
      ++summary.updated;
      if (added) AddReplaced(events[i], plan[i], summary.replaced);
    } else if (added) {
      ++summary.imported;
      AddReplaced(events[i], plan[i], summary.replaced);
    } else if (!written.outcomes[i].empty()) {
      ++summary.alreadyThere;
    } else if (events[i].occurrences.empty()) {
      ++summary.outside;
    }
  }
  summary.failures = std::move(written.failures);
  if (!daysAdded.empty()) {
    summary.daysAdded = static_cast<int>(daysAdded.size());
    summary.firstDayAdded = *daysAdded.begin();
    summary.lastDayAdded = *daysAdded.rbegin();
  }
  if (!ledgerName.empty() && ledger.Changed()) {
    std::string reason;
    bool done = false;
    const bool locked = underLock([&] { done = store.Replace(ledgerName, WriteLedger(ledger.Lines()), reason); });
    if (!locked) reason = "another program of the family is writing its files";
    if (!locked || !done) summary.failures.push_back({ledgerName, reason});
  }
  // The record names the files within the schedule folder, so a folder moved keeps it.
  std::vector<FileChange> changes = store.Changes();
  const std::string dir(SlotText(path.scheduleDir));
  for (FileChange& c : changes)
    if (c.path.size() > dir.size() + 1 && c.path.compare(0, dir.size(), dir) == 0)
      c.path.erase(0, dir.size() + 1);
  const std::string undoName = UndoFileName(path);
  if (!changes.empty() && !undoName.empty()) {
    std::string reason;
    bool done = false;
    const bool locked =
        underLock([&] { done = files.Replace(undoName, WriteUndoRecord(changes), reason); });
    if (!locked || !done) summary.failures.push_back({undoName, locked ? reason : "another program of the family is writing its files"});
  }
  return summary;
}

std::string SummaryLine(const ImportSummary& summary) {
  std::string line = "imported " + std::to_string(summary.imported) + ", already there " +
                     std::to_string(summary.alreadyThere) + ", refused " +
                     std::to_string(summary.refused) + ", updated " +
                     std::to_string(summary.updated);
  if (!summary.skipped.empty()) line += ", skipped lines " + std::to_string(summary.skipped.size());
  if (summary.outside > 0) line += ", outside the range " + std::to_string(summary.outside);
  return line;
}

}  // namespace mirt::ical
