// Test fixture of the schedule store and the list: a fresh data directory with files the
// test writes (Shift-JIS, CR LF), and a set of sections pointing at it.
#ifndef MIRT_TESTS_SCHEDULE_SCHEDULE_FIXTURE_H
#define MIRT_TESTS_SCHEDULE_SCHEDULE_FIXTURE_H

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/sections_layout.h"
#include "holidays/holiday_table.h"

namespace mirt::fixture {

// Lines joined with CR LF into the file at a full path.
template <class LineList>
void WriteLines(const std::string& path, const LineList& lines) {
  std::string bytes;
  for (std::string_view line : lines) (bytes += line) += "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class DataDir {
 public:
  DataDir() {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("mirt-schedule-" + std::to_string(Stamp()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;

  static long long Stamp() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
  }
  std::string Dir() const { return dir_.string(); }
  std::string File(std::string_view name) const { return (dir_ / name).string(); }

  void WriteBytes(std::string_view name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Lines joined with CR LF, the last one too.
  void Write(std::string_view name, std::initializer_list<std::string_view> lines) const {
    WriteLines(File(name), std::vector<std::string_view>(lines));
  }

 private:
  std::filesystem::path dir_;
};

// Sections of one calendar whose program directory is the data directory: every
// directory setting is that directory and every Env switch is on.
class Calendar {
 public:
  explicit Calendar(const DataDir& dir) : sections_(std::make_unique<LocalSections>()) {
    views = sections_->Views();
    PathSection& path = *views.path;
    CopyCut(path.programDir, kPathSlot, dir.Dir());
    CopyCut(path.scheduleDir, kPathSlot, dir.Dir());
    CopyCut(path.birthdayDir, kPathSlot, dir.Dir());
    CopyCut(path.diaryDir, kPathSlot, dir.Dir());
    CopyCut(path.dayOffStem, kPathSlot, dir.File("DOff"));
    CopyCut(path.holidayFile, kPathSlot, dir.File("Holiday.Dat"));
    CopyCut(path.listIni, kPathSlot, dir.File("Quib.ini"));
    CopyCut(path.calendarIni, kPathSlot, dir.File("Mirt.ini"));
    CopyCut(views.env->birthdayTune, kPathSlot, dir.File("Birthday.Mid"));
    EnvSection& env = *views.env;
    env.cyear = env.cmon = env.cweek = env.cbir = env.midi = 1;
    for (int row = 0; row < kFormatRows; ++row) views.dateTp->listFormats.codes[row][FMT_DATE] = 1;
    Today(2026, 1, 1);
  }

  // Holiday.Dat lines ("MM/DD" + era years + name), loaded into the Dat section.
  void Holidays(const DataDir& dir, std::initializer_list<std::string_view> lines) {
    dir.Write("Holiday.Dat", lines);
    LoadHolidays(dir.File("Holiday.Dat").c_str(), *views.dat);
  }

  void Today(int year, int month, int day) {
    views.day->today = {day, month, year, WeekdayOf(year, month, day), 0, 0};
  }

  // Makes the date the engine's selected date and the published one.
  void Select(int year, int month, int day) {
    DateRecord date{day, month, year, 0, 0, 0};
    SetSelectedDate(&date);
    GetSelectedDate(&date);
    PublishSelectedDate(*views.day, date);
  }

  SharedViews views;

 private:
  std::unique_ptr<LocalSections> sections_;
};

// Holiday.Dat line of a holiday on MM/DD valid from Showa 1 (1926) to Reiwa 99.
inline std::string HolidayLine(int month, int day, std::string_view name = "Test") {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d S  1R 99", month, day);
  return std::string(text) + std::string(name);
}

}  // namespace mirt::fixture

#endif
