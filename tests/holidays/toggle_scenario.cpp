// What the family's file mutex adds to a day-off toggle: toggles of a DOff file in a fresh
// folder, each read afresh, flipped and replaced, without and with the mutex around it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "family/win32/family_mutex.h"
#include "holidays/day_off.h"

namespace {

double MillisecondsPerToggle(const std::string& stem, int count, bool locked) {
  LARGE_INTEGER frequency, begin, end;
  QueryPerformanceFrequency(&frequency);
  mirt::DayOffTable table;
  mirt::LoadDayOffOverrides(stem.c_str(), 2026, table);
  QueryPerformanceCounter(&begin);
  for (int i = 0; i < count; ++i) {
    if (locked) {
      mirt::NamedMutexLock lock(mirt::kFamilyFileMutex, mirt::kFamilyFileWait);
      mirt::ToggleDayOffInFile(stem.c_str(), 1 + i % 12, 1 + i % 28, table);
    } else {
      mirt::ToggleDayOffInFile(stem.c_str(), 1 + i % 12, 1 + i % 28, table);
    }
  }
  QueryPerformanceCounter(&end);
  return 1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) /
         static_cast<double>(frequency.QuadPart) / count;
}

}  // namespace

int main() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "mirt-toggle-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string stem = folder + "\\DOff";
  constexpr int kToggles = 300;
  MillisecondsPerToggle(stem, 20, true);  // warm the file system and the mutex
  double plain = 0, locked = 0;
  for (int round = 0; round < 3; ++round) {
    plain += MillisecondsPerToggle(stem, kToggles, false);
    locked += MillisecondsPerToggle(stem, kToggles, true);
  }
  plain /= 3;
  locked /= 3;
  std::printf("day-off toggle without the mutex: %.3f ms\n", plain);
  std::printf("day-off toggle under the mutex:   %.3f ms\n", locked);
  std::printf("the mutex adds:                    %.3f ms\n", locked - plain);
  DeleteFileA((stem + "2026.cal").c_str());
  RemoveDirectoryA(folder.c_str());
  return 0;
}
