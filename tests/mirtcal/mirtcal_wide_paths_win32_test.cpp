// mirtcal.exe run as a user runs it, in and on folders whose names the ANSI code page
// cannot write (ŝ is in neither 1252 nor 932): its arguments arrive whole, it reaches the
// files by their short names, prints such paths in UTF-8, and a command that could not
// read what it was asked for does not exit 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Utf8(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

fs::path OwnFolder() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(std::wstring(path, n)).parent_path();
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

struct ToolRun {
  DWORD code = 0;
  std::string out, err;
};

class MirtcalWidePaths : public ::testing::Test {
 protected:
  MirtcalWidePaths()
      : root_(fs::temp_directory_path() /
              ("mirtcal wide " + std::to_string(GetCurrentProcessId()) + " " +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        folder_(root_ / L"予定 \u015D folder") {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    fs::create_directories(folder_);
  }
  ~MirtcalWidePaths() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // mirtcal.exe with the arguments (each quoted), in `current`; its output read back.
  ToolRun Mirtcal(const std::wstring& arguments, const fs::path& current) const {
    std::wstring line = L"\"" + (OwnFolder() / L"mirtcal.exe").wstring() + L"\" " + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const fs::path outFile = root_ / "out.txt", errFile = root_ / "err.txt";
    HANDLE out = CreateFileW(outFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, 0, nullptr);
    HANDLE err = CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                             CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = out;
    start.hStdError = err;
    PROCESS_INFORMATION process{};
    ToolRun run;
    run.code = 999;
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       current.c_str(), &start, &process)) {
      WaitForSingleObject(process.hProcess, 60000);
      GetExitCodeProcess(process.hProcess, &run.code);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
  }

  static std::wstring Quoted(const fs::path& p) { return L"\"" + p.wstring() + L"\""; }

  fs::path root_, folder_;
};

constexpr char kCalendar[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:wide@example.jp\r\n"
    "DTSTART;VALUE=DATE:20260811\r\nSUMMARY:Meeting \xE4\xBC\x9A\xE8\xAD\xB0\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";  // 会議

TEST_F(MirtcalWidePaths, ImportListAndExportReachTheFolderByItsShortName) {
  const fs::path ics = folder_ / L"取り込み \u015D.ics";
  WriteAll(ics, kCalendar);
  ToolRun r = Mirtcal(L"import " + Quoted(ics) + L" --dir " + Quoted(folder_) +
                      L" --from 2026-08-01 --to 2026-08-31",
                  root_);
  EXPECT_EQ(r.code, 0u) << r.err;
  EXPECT_EQ(r.out, "imported 1, already there 0, refused 0, updated 0\n") << r.err;

  // Run in the folder itself, as the calendar's own folder, without --dir.
  r = Mirtcal(L"list 2026 8 11", folder_);
  EXPECT_EQ(r.code, 0u) << r.err;
  EXPECT_NE(r.out.find("Meeting \xE4\xBC\x9A\xE8\xAD\xB0"), std::string::npos) << r.out;

  // A new file in that folder: the folder's short name with the file's own.
  const fs::path exported = folder_ / L"export.ics";
  r = Mirtcal(L"ics 2026-08-01 2026-08-31 --no-holidays --schedules --dir " + Quoted(folder_) +
                  L" -o " + Quoted(exported),
              root_);
  EXPECT_EQ(r.code, 0u) << r.err;
  EXPECT_NE(ReadAll(exported).find("SUMMARY:Meeting \xE4\xBC\x9A\xE8\xAD\xB0\r\n"), std::string::npos);

  // The same import again finds its entry there.
  r = Mirtcal(L"import " + Quoted(ics) + L" --from 2026-08-01 --to 2026-08-31", folder_);
  EXPECT_EQ(r.code, 0u) << r.err;
  EXPECT_EQ(r.out, "imported 0, already there 1, refused 0, updated 0\n");
}

TEST_F(MirtcalWidePaths, PathsItCannotReadAreToldInUtf8AndNeverExitZero) {
  const fs::path missing = folder_ / L"無い \u015D.ics";
  ToolRun r = Mirtcal(L"import " + Quoted(missing) + L" --dir " + Quoted(folder_), root_);
  EXPECT_EQ(r.code, 2u);
  EXPECT_EQ(r.err, "mirtcal import: '" + Utf8(missing.wstring()) + "' cannot be opened\n");

  // A new file whose own name the code page cannot write has no short name yet: refused.
  const fs::path unnamed = folder_ / L"書き出し \u015D.ics";
  r = Mirtcal(L"ics 2026-08-01 2026-08-31 -o " + Quoted(unnamed), root_);
  EXPECT_EQ(r.code, 2u);
  EXPECT_EQ(r.err, "mirtcal ics: the output file '" + Utf8(unnamed.wstring()) +
                       "' cannot be used: Its name holds characters that this system's code "
                       "page (ANSI) cannot write.\n");
  EXPECT_FALSE(fs::exists(unnamed));

  const fs::path nowhere = folder_ / L"無い \u015D";
  r = Mirtcal(L"ics 2026-08-01 2026-08-31 --schedules --dir " + Quoted(nowhere), root_);
  EXPECT_EQ(r.code, 2u);
  EXPECT_EQ(r.err, "mirtcal ics: the directory '" + Utf8(nowhere.wstring()) + "' does not exist\n");

  // A schedule folder the settings name but that is not there: no empty answer.
  WriteAll(folder_ / "Mirt.ini", "[dir]\r\nschpath=" + (root_ / "gone").string() + "\r\n");
  for (const wchar_t* command : {L"ics 2026-08-01 2026-08-31 --schedules -o x.ics", L"list 2026 8 11"}) {
    r = Mirtcal(command, folder_);
    EXPECT_EQ(r.code, 1u) << r.out;
    EXPECT_NE(r.err.find("schedule folder"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder_ / "x.ics"));
  }
}

}  // namespace
