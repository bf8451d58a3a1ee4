// The folder's sync lock: one holder per folder across threads (and so across processes,
// which tests/sync/sync_test.py shows with two mirtcal), the same lock for two spellings
// of a folder, another folder's lock apart, and a sync that finds its folder busy doing
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "sync/folder_lock.h"
#include "sync/sync_run.h"

namespace mirt::sync {
namespace {

// Checks that a folder's sync lock admits one holder, and that RunSync leaves everything alone
// when it finds the lock taken. A test holds a FolderSyncLock on its own thread and probes from a
// second one, mostly through TryElsewhere, which brings the outcome back in a Try. The fixture
// gives each test its own folders. The last test swaps the network and the files for Silent and
// CountingStore, whose counts show whether the sync touched either.
struct Try {
  bool held = false, busy = false;
  std::string problem;
};

// The lock taken on another thread (a mutex is its thread's own on Windows).
Try TryElsewhere(const std::string& folder, int waitMs) {
  Try out;
  // The lock lives only inside the lambda, so a probe that gets it has let it go again before the
  // result is returned. The join also makes it sound to write `out` by reference.
  std::thread([&] {
    const FolderSyncLock lock(folder, waitMs);
    out = {lock.Held(), lock.Busy(), lock.problem()};
  }).join();
  return out;
}

// Gives each test the existing folders "a" and "b" under a root named after the test, so that
// tests of different names do not remove each other's folders.
class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("mirt-lock-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left under the same name.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "a");
    std::filesystem::create_directories(root_ / "b");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string Folder(const char* name) const { return (root_ / name).string(); }
  std::filesystem::path root_;
};

TEST_F(FolderLockTest, OneHolderAtATime) {
  {
    const FolderSyncLock lock(Folder("a"), 0);
    ASSERT_TRUE(lock.Held()) << lock.problem();
    const Try second = TryElsewhere(Folder("a"), 0);
    EXPECT_FALSE(second.held);
    EXPECT_TRUE(second.busy);
    EXPECT_EQ(second.problem, kSyncBusyProblem);
    // Another folder is another lock.
    EXPECT_TRUE(TryElsewhere(Folder("b"), 0).held);
  }
  EXPECT_TRUE(TryElsewhere(Folder("a"), 0).held);  // let go with its scope
}

TEST_F(FolderLockTest, TwoSpellingsOfAFolderAreOneLock) {
  const FolderSyncLock lock(Folder("a"), 0);
  ASSERT_TRUE(lock.Held()) << lock.problem();
  const std::string sep(1, std::filesystem::path::preferred_separator);
  // For a root /tmp/r these are /tmp/r/a/, /tmp/r/a/./ and /tmp/r/b/../a.
  for (const std::string& other : {Folder("a") + sep, Folder("a") + sep + "." + sep, Folder("b") + sep + ".." + sep + "a"}) {
    const Try t = TryElsewhere(other, 0);
    EXPECT_FALSE(t.held) << other;
    EXPECT_TRUE(t.busy) << other;
  }
#ifdef _WIN32
  std::string upper = Folder("a");
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  EXPECT_FALSE(TryElsewhere(upper, 0).held) << upper;  // the system ignores case in paths
#endif
}

TEST_F(FolderLockTest, AWaitingSyncGetsTheLockWhenTheOtherEnds) {
  Try waiting;
  // Declared outside the scope so that the join comes after the first lock is released; joining
  // inside would hold the lock for as long as the waiter waits for it.
  std::thread waiter;
  {
    const FolderSyncLock lock(Folder("a"), 0);
    ASSERT_TRUE(lock.Held()) << lock.problem();
    waiter = std::thread([&] {
      // The 60000 ms are an upper limit: the waiter goes on once it gets the lock.
      const FolderSyncLock second(Folder("a"), 60000);
      waiting = {second.Held(), second.Busy(), second.problem()};
    });
  }
  waiter.join();
  EXPECT_TRUE(waiting.held) << waiting.problem;
}

TEST_F(FolderLockTest, AFolderThatIsNotThereStillLocks) {
  // SetUp makes only "a" and "b", so this path does not exist.
  const std::string missing = Folder("missing");
  const FolderSyncLock lock(missing, 0);
  ASSERT_TRUE(lock.Held()) << lock.problem();
  EXPECT_TRUE(TryElsewhere(missing, 0).busy);
}

TEST(SyncLockNameTest, NamesAPathByItsHash) {
  const std::string a = SyncLockName("/home/user/mirt"), b = SyncLockName("/home/user/mirt2");
  EXPECT_EQ(a, SyncLockName("/home/user/mirt"));
  EXPECT_NE(a, b);
  // 9 characters of "mirtsync-" and 16 hexadecimal digits.
  EXPECT_EQ(a.size(), 25u);
  EXPECT_EQ(a.rfind("mirtsync-", 0), 0u);
  // The search starts behind the 9-character prefix; npos means that only lowercase hexadecimal
  // digits follow.
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef", 9), std::string::npos);
  EXPECT_NE(SyncLockName(""), SyncLockName(std::string(1, '\0')));
}

// Answers nothing, keeps every request.
class Silent : public HttpTransport {
 public:
  HttpResponse Send(const HttpRequest& request) override {
    requests.push_back(request);
    return {};
  }
  std::vector<HttpRequest> requests;
};

class CountingStore : public FileStore {
 public:
  bool Read(const std::string&, std::string& bytes, std::string&) override {
    ++used;
    bytes.clear();
    return true;
  }
  // The comma operator counts the call and then yields true, so every store operation succeeds.
  bool Replace(const std::string&, std::string_view, std::string&) override { return ++used, true; }
  bool Remove(const std::string&, std::string&) override { return ++used, true; }
  int used = 0;
};

TEST_F(FolderLockTest, ASyncOfABusyFolderDoesNothing) {
  const FolderSyncLock lock(Folder("a"), 0);
  ASSERT_TRUE(lock.Held()) << lock.problem();
  Silent t;
  Url url;
  ASSERT_TRUE(ParseUrl("http://dav.example/cal/", url));
  DavClient client(t, url);
  PathSection path{};
  // Strictly less, since strcpy also writes the terminating null.
  ASSERT_LT(Folder("a").size(), sizeof path.scheduleDir);
  std::strcpy(path.scheduleDir, Folder("a").c_str());
  CountingStore store;
  SyncRequest request{url, 0, 30, false, "20270101T000000Z"};
  // Without a wait the sync reports the busy folder at once.
  request.busyWaitMs = 0;
  int locked = 0;
  SyncSummary summary;
  // Runs on its own thread because a Windows mutex lets the thread that owns it take it again.
  std::thread([&] {
    // The callback counts its calls; `locked` staying 0 shows that the sync ended before using it.
    summary = RunSync(client, request, path, store, [&](const std::function<void()>& f) { ++locked, f(); return true; },
                      [](const mirt::ical::Reason&) { return std::string(); });
  }).join();
  EXPECT_TRUE(summary.busy);
  EXPECT_FALSE(summary.started);
  ASSERT_EQ(summary.problems.size(), 1u);
  EXPECT_EQ(summary.problems[0], kSyncBusyProblem);
  EXPECT_TRUE(t.requests.empty());
  EXPECT_EQ(store.used, 0);
  EXPECT_EQ(locked, 0);
}

}  // namespace
}  // namespace mirt::sync
