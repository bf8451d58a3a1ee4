// The editors' save in a large file: one day block of a 10,000-block schedule file saved
// through the editor's own save (the lines planned from the text, the file's lock, the
// re-read, the block replacement, the new file and the replace, the broadcast), timed over
// many saves; prints the median.
// Usage: save_scenario.exe FOLDER
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editors/common/save_flow.h"
#include "editors/common/shown_wide.h"
#include "schedule/block_lines.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: save_scenario FOLDER\n");
    return 2;
  }
  const std::string path = std::string(argv[1]) + "\\sch20268.cal";
  // 10,000 blocks in ascending order of day, about 320 to a day, two entries each.
  std::string bytes;
  constexpr int kBlocks = 10000;
  for (int i = 0; i < kBlocks; ++i) {
    bytes += ":" + std::to_string(1 + i * 31 / kBlocks) + "\r\n";
    bytes += "entry " + std::to_string(i) + "\t10:00 a meeting in room 2\r\nsecond line\r\n";
  }
  std::ofstream(path, std::ios::binary) << bytes;

  std::vector<double> ms;
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  constexpr int kDay = 17;
  std::string loaded;
  // The day as the editor shows it, with its lines kept byte for byte.
  const mirt::ScheduleDayText day =
      mirt::ReadScheduleDay(bytes, kDay, mirt::editors::SystemSjisDecoder);
  for (int run = 0; run < 41; ++run) {
    const std::string added = "\r\nsaved " + std::to_string(run);
    const std::u16string text = day.Joined() + std::u16string(added.begin(), added.end());
    mirt::BlockSaveRequest request;
    request.path = path;
    request.select = [](const mirt::BlockSpans& s) { return mirt::SelectScheduleBlock(s, kDay); };
    std::vector<mirt::PlannedLine> plan;
    if (run == 0) {
      const mirt::BlockSpans spans = mirt::SpanDayBlocks(bytes);
      loaded = mirt::SelectedBytes(bytes, spans, request.select(spans));
    }
    request.loaded = loaded;
    QueryPerformanceCounter(&start);
    mirt::PlanEntryLines(day.lines, day.shown, text, false, plan);
    request.text = [&plan](std::string_view b, const mirt::BlockSpans& s,
                           const mirt::BlockSelection& sel) {
      return mirt::PlannedBlockText(b, s, sel, kDay, plan);
    };
    mirt::editors::SaveFlow flow = mirt::editors::RunSave(nullptr, 0, request);
    QueryPerformanceCounter(&end);
    if (flow.result != mirt::editors::FLOW_SAVED) {
      std::fprintf(stderr, "save %d failed\n", run);
      return 1;
    }
    loaded = flow.selected;
    if (run > 0)  // the first run warms the file cache
      ms.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                   static_cast<double>(frequency.QuadPart));
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.1f %.1f\n", ms[ms.size() / 2], ms.back());
  return 0;
}
