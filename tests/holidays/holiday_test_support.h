// Helpers of the holiday tests: a temporary folder with small files, date records, and
// the Shift-JIS names the tests compare with.
#ifndef MIRT_TESTS_HOLIDAYS_HOLIDAY_TEST_SUPPORT_H
#define MIRT_TESTS_HOLIDAYS_HOLIDAY_TEST_SUPPORT_H

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/mirtcore.h"

namespace mirt_test {

// A folder of its own under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("mirt_holidays_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // Writes the bytes exactly as given; returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline DateRecord Date(int year, int month, int day) {
  return {day, month, year, WeekdayOf(year, month, day), 0, 0};
}

// Holiday.Dat line for the years first..last, with the era letters the engine reads.
inline std::string DatLine(int month, int day, int first, int last, const std::string& name) {
  auto era = [&](int year) {
    int code = 0;
    const int inEra = GetEraYearOf(year, month, day == 0 ? 20 : day, &code);
    char text[8];
    std::snprintf(text, sizeof text, "%c%3d", "?MTSHR"[code], inEra);
    return std::string(text);
  };
  char head[16];
  std::snprintf(head, sizeof head, "%02d/%02d ", month, day);
  return head + era(first) + era(last) + name + "\r\n";
}

inline constexpr char kGanjitsu[] = "\x8C\xB3\x93\xFA";  // 元日
inline constexpr char kSeijin[] = "\x90\xAC\x90\x6C\x82\xCC\x93\xFA";  // 成人の日
inline constexpr char kKenkoku[] = "\x8C\x9A\x8D\x91\x8B\x4C\x94\x4F\x82\xCC\x93\xFA";  // 建国記念の日
inline constexpr char kTennoTanjobi[] = "\x93\x56\x8D\x63\x92\x61\x90\xB6\x93\xFA";  // 天皇誕生日
inline constexpr char kShunbun[] = "\x8F\x74\x95\xAA\x82\xCC\x93\xFA";  // 春分の日
inline constexpr char kMidori[] = "\x82\xDD\x82\xC7\x82\xE8\x82\xCC\x93\xFA";  // みどりの日
inline constexpr char kShowa[] = "\x8F\xBA\x98\x61\x82\xCC\x93\xFA";  // 昭和の日
inline constexpr char kKenpo[] = "\x8C\x9B\x96\x40\x8B\x4C\x94\x4F\x93\xFA";  // 憲法記念日
inline constexpr char kKodomo[] = "\x82\xB1\x82\xC7\x82\xE0\x82\xCC\x93\xFA";  // こどもの日
inline constexpr char kUmi[] = "\x8A\x43\x82\xCC\x93\xFA";  // 海の日
inline constexpr char kYama[] = "\x8E\x52\x82\xCC\x93\xFA";  // 山の日
inline constexpr char kKeiro[] = "\x8C\x68\x98\x56\x82\xCC\x93\xFA";  // 敬老の日
inline constexpr char kShubun[] = "\x8F\x48\x95\xAA\x82\xCC\x93\xFA";  // 秋分の日
inline constexpr char kTaiiku[] = "\x91\xCC\x88\xE7\x82\xCC\x93\xFA";  // 体育の日
inline constexpr char kSports[] = "\x83\x58\x83\x7C\x81\x5B\x83\x63\x82\xCC\x93\xFA";  // スポーツの日
inline constexpr char kBunka[] = "\x95\xB6\x89\xBB\x82\xCC\x93\xFA";  // 文化の日
inline constexpr char kKinro[] = "\x8B\xCE\x98\x4A\x8A\xB4\x8E\xD3\x82\xCC\x93\xFA";  // 勤労感謝の日
inline constexpr char kFurikae[] = "\x90\x55\x91\xD6\x8B\x78\x93\xFA";  // 振替休日
inline constexpr char kKokumin[] = "\x8D\x91\x96\xAF\x82\xCC\x8B\x78\x93\xFA";  // 国民の休日
inline constexpr char kSokuirei[] = "\x91\xA6\x88\xCA\x97\xE7\x90\xB3\x93\x61\x82\xCC\x8B\x56";  // 即位礼正殿の儀
inline constexpr char kSokui[] = "\x93\x56\x8D\x63\x82\xCC\x91\xA6\x88\xCA\x82\xCC\x93\xFA";  // 天皇の即位の日

}  // namespace mirt_test

#endif
