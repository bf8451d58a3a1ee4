// libFuzzer target of the schedule store: any bytes as one family's file go through the
// line reader, the day marks, the list and the reminder scan, which must agree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/sections_layout.h"
#include "holidays/holiday_table.h"
#include "list/list_builder.h"
#include "schedule/day_blocks.h"
#include "schedule/day_marks.h"
#include "schedule/file_names.h"
#include "schedule/line_reader.h"
#include "schedule/reminder_scan.h"

namespace {

using namespace mirt;

// Feeds one input to the schedule code by several routes and aborts through Check when the results
// disagree. The first two bytes choose family, month and style flags; the rest becomes that
// family's file. The bytes are read from memory and from disk, then the day marks, the list and
// the reminder scan run over the same shared views, so the dates must be published before them.
void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

std::vector<std::string> Lines(LineReader& reader) {
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadListLine(line)) {
    Check(line.size() <= kLineBufferSize - 1, "line longer than the buffer");
    lines.emplace_back(line);
  }
  return lines;
}

struct Setup {
  Setup() : sections(std::make_unique<LocalSections>()) {
    // The process id keeps fuzzers running in parallel out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("mirt-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    views = sections->Views();
    const std::string text = dir.string();
    CopyCut(views.path->scheduleDir, kPathSlot, text);
    CopyCut(views.path->birthdayDir, kPathSlot, text);
    CopyCut(views.path->dayOffStem, kPathSlot, (dir / "DOff").string());
    CopyCut(views.path->listIni, kPathSlot, (dir / "Quib.ini").string());
    views.env->cyear = views.env->cmon = views.env->cweek = views.env->cbir = 1;
    // Without the variable no holidays are loaded and the run goes on.
    if (const char* source = std::getenv("MIRT_SOURCE_DIR"))
      LoadHolidays((std::string(source) + "/data/Holiday.Dat").c_str(), *views.dat);
    std::ofstream(dir / "Quib.ini", std::ios::binary) << "[ovl]\r\nrange=1\r\n";
  }
  std::unique_ptr<LocalSections> sections;
  SharedViews views;
  std::filesystem::path dir;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and reused by later ones, so whatever an input depends on has to be
  // set again below.
  static Setup setup;
  if (size < 2) return 0;
  const auto family = static_cast<ScheduleFamily>(data[0] % 7);
  // A second byte of 0x35 (53) gives 53 % 12 + 1 = 6, June, and has bits 4 and 5 set, so sps and
  // fwk are both 1.
  const int month = data[1] % 12 + 1;
  setup.views.style->sps = (data[1] >> 4) & 1;
  setup.views.style->fwk = (data[1] >> 5) & 1;
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  // The reader gives the same lines from memory and from a file.
  LineReader memory(bytes);
  const std::vector<std::string> fromMemory = Lines(memory);
  const std::string path = FamilyFileName(*setup.views.path, family, 2026, month);
  // The temporary stream closes at the end of this statement, so the bytes are on file before
  // fopen reads them. Binary mode keeps line ends as the input has them.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  Check(file != nullptr, "fixture file");
  LineReader streamed(file);
  Check(Lines(streamed) == fromMemory, "file and memory readers differ");
  std::fclose(file);

  // The 15th exists in every month, so the date is valid whatever month the input chose.
  DateRecord date{15, month, 2026, 0, 0, 0};
  SetSelectedDate(&date);
  GetSelectedDate(&date);
  setup.views.day->today = date;
  PublishSelectedDate(*setup.views.day, date);
  *setup.views.ovl = {1, 0, 0};

  MonthGrid grid;
  RefreshDayMarks(setup.views, grid);
  bool anyMark = false;
  for (int cell = 0; cell < kGridCells; ++cell) {
    Check(grid.cellMark[cell] == 0 || grid.cellMark[cell] == 1, "mark value");
    if (grid.cellMark[cell] != 0 && family != FAMILY_WEEKLY)
      Check(grid.cellDay[cell] >= 1 && grid.cellDay[cell] <= 31, "mark outside the month");
    anyMark = anyMark || grid.cellMark[cell] != 0;
  }

  ListContent content;
  BuildListContent(setup.views, content, nullptr);
  for (const std::string& line : content.lines) {
    Check(line.size() <= 2047, "list line too long");
    // The prefix is shorter than the line when the line ends in half of a double-byte character.
    Check(mirt::SjisPrefixLength(line, line.size()) == line.size(), "cut character");
  }
  // When LineCount() is 0, only -1 passes.
  Check(content.initialTopLine >= -1 && content.initialTopLine < content.LineCount(), "top line");

  const bool opened = RunReminderScan(setup.views, FileProfileStore(), nullptr);
  // Checked in one direction only: the scan may report entries while the list is empty.
  if (!content.lines.empty()) Check(opened, "list has lines the reminder does not see");
  // The month's days with entries are marked (weekly marks reach other months' cells).
  if (!content.lines.empty() && family != FAMILY_BIRTHDAY) Check(anyMark, "list without marks");

  // The next input may pick another family or month, and a file left here would add entries that
  // are not its own.
  std::filesystem::remove(path);
  return 0;
}
