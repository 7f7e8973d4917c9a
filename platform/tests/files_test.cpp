// Rewrites that keep what the user set, failures at every step of a write,
// locks between programs, reads with limits.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& p) {
  std::string bytes;
  EXPECT_TRUE(Read_File_Bytes(p.string(), bytes)) << p;
  return bytes;
}

int Open_Descriptors() {
  int n = 0;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    (void)e;
    ++n;
  }
  return n;
}

// Every name in the folder but the given ones.
std::vector<std::string> Other_Files(const fs::path& dir, std::initializer_list<std::string> known) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
  }
  return out;
}

class RewriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orv_rewrite_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "Client.dat";
    std::ofstream(file, std::ios::binary) << "old line\r\n";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir);
  }
  fs::path dir;
  fs::path file;
};

}  // namespace

TEST_F(RewriteTest, KeepsThePermissionBitsOfTheReplacedFile) {
  for (const mode_t mode : {0600, 0640, 0604, 0660, 0755, 0700}) {
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    std::string error;
    ASSERT_TRUE(Write_File_Atomic(file.string(), "new", &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    EXPECT_EQ(Contents(file), "new");
  }
}

// Where the program may (it runs with the privilege to), the owner and group
// of the replaced file are kept too.
TEST_F(RewriteTest, KeepsTheOwnerWhereAllowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only a privileged program can give a file to another user";
  ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(Write_File_Atomic(file.string(), "new", &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A new file gets the bits any new file gets (0666 less the umask), from
// either writer; given bits are kept whatever the umask.
TEST_F(RewriteTest, NewFileFollowsTheUmask) {
  struct TCase {
    const char* name;
    bool atomic;
    mode_t umask;
    int mode;  // given to the writer of new files, -1 for none
    mode_t expected;
  };
  const TCase cases[] = {
      {"atomic_027", true, 027, -1, 0640},  {"atomic_002", true, 002, -1, 0664},
      {"new_027", false, 027, -1, 0640},    {"new_002", false, 002, -1, 0664},
      {"given_0640", false, 077, 0640, 0640}, {"given_0604", false, 022, 0604, 0604},
  };
  for (const TCase& c : cases) {
    const fs::path fresh = dir / c.name;
    const mode_t old_mask = ::umask(c.umask);
    std::string error;
    const bool ok = c.atomic ? Write_File_Atomic(fresh.string(), "x", &error)
                             : Write_New_File(fresh.string(), "x", &error, c.mode);
    ::umask(old_mask);
    ASSERT_TRUE(ok) << c.name << error;
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected) << c.name;
    EXPECT_EQ(Contents(fresh), "x");
  }
}

TEST_F(RewriteTest, ReplacesTheTargetOfASymbolicLinkAndKeepsTheLink) {
  fs::create_directories(dir / "real");
  const fs::path target = dir / "real" / "Archiv1";
  std::ofstream(target, std::ios::binary) << "a\r\n";
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  const fs::path link = dir / "Archiv1";
  fs::create_symlink("real/Archiv1", link);
  std::string error;
  ASSERT_TRUE(Write_File_Atomic(link.string(), "a\r\nb\r\n", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path("real/Archiv1"));
  EXPECT_EQ(Contents(target), "a\r\nb\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Other_Files(dir / "real", {"Archiv1"}), std::vector<std::string>{});

  // A link to a file not made yet: the file is made where it points.
  const fs::path dangling = dir / "later";
  fs::create_symlink("real/Later", dangling);
  ASSERT_TRUE(Write_File_Atomic(dangling.string(), "z", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Contents(dir / "real" / "Later"), "z");
}

TEST_F(RewriteTest, RefusesAReadOnlyFileWithAMessage) {
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  std::string error;
  EXPECT_FALSE(Write_File_Atomic(file.string(), "new", &error));
  EXPECT_NE(error.find("только для чтения"), std::string::npos) << error;
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "old line\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(RewriteTest, EveryFailingStepKeepsTheOldFileAndClosesWhatItOpened) {
  struct Case {
    TFileStep step;
    int error;
    const char* cause;
  };
  const Case cases[] = {
      {TFileStep::Open, EACCES, "нет доступа"},     {TFileStep::Write, ENOSPC, "нет места на диске"},
      {TFileStep::Fsync, EIO, ""},                  {TFileStep::Close, EIO, ""},
      {TFileStep::Rename, EROFS, "только для чтения"},
  };
  for (const Case& c : cases) {
    const int before = Open_Descriptors();
    TFileFaultInjector inject([&](TFileStep step, const std::string&) { return step == c.step ? c.error : 0; });
    std::string error;
    EXPECT_FALSE(Write_File_Atomic(file.string(), std::string(100000, 'n'), &error)) << static_cast<int>(c.step);
    EXPECT_EQ(inject.failures, 1);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    EXPECT_EQ(Contents(file), "old line\r\n") << static_cast<int>(c.step);
    EXPECT_EQ(Other_Files(dir, {"Client.dat"}), std::vector<std::string>{}) << static_cast<int>(c.step);
    EXPECT_EQ(Open_Descriptors(), before) << "descriptor left open when step " << static_cast<int>(c.step)
                                          << " failed";
  }
}

// Whatever language the system speaks, the cause of a failure is given in
// the words of the user interface; one it has no words for, by its number.
TEST_F(RewriteTest, EveryCauseOfAFailureIsGivenInRussian) {
  const struct {
    int error;
    const char* cause;
  } cases[] = {
      {EIO, "ошибка ввода-вывода"},
      {EFBIG, "файл слишком велик"},
      {EDQUOT, "превышена дисковая квота"},
      {ENAMETOOLONG, "слишком длинное имя файла"},
      {EMFILE, "открыто слишком много файлов"},
      {ENFILE, "открыто слишком много файлов"},
      {ETXTBSY, "файл занят"},
      {EBUSY, "файл занят"},
      {EXDEV, "системная ошибка номер 18"},
      {EOVERFLOW, "системная ошибка номер 75"},
  };
  static_assert(EXDEV == 18 && EOVERFLOW == 75);
  for (const auto& c : cases) {
    TFileFaultInjector inject([&](TFileStep step, const std::string&) { return step == TFileStep::Fsync ? c.error : 0; });
    std::string error;
    EXPECT_FALSE(Write_File_Atomic(file.string(), "new", &error));
    EXPECT_EQ(error, "Невозможно записать файл " + file.string() + ": " + c.cause);
  }
  EXPECT_EQ(Contents(file), "old line\r\n");
}

// Files that belong together are replaced together: when any of them cannot
// be put in place, those already replaced get their old contents back, one
// that did not exist is removed again, and nothing else is left beside them.
TEST_F(RewriteTest, FilesCommittedTogetherAllChangeOrNoneDoes) {
  const fs::path picture = dir / "Horoscop.jpeg";
  const fs::path fresh = dir / "New.txt";
  std::ofstream(picture, std::ios::binary) << "old picture";
  const fs::path names[3] = {picture, fresh, file};
  for (int failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(names[failing].filename().string());
    TStagedFile staged[3];
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(Stage_File(names[k].string(), "new " + std::to_string(k), staged[k]));
    TFileFaultInjector inject([&](TFileStep step, const std::string& path) {
      return step == TFileStep::Rename && path == names[failing].string() ? EIO : 0;
    });
    std::string error;
    EXPECT_FALSE(Commit_Staged_Files(staged, 3, &error));
    EXPECT_NE(error.find(names[failing].string()), std::string::npos) << error;
    EXPECT_EQ(Contents(picture), "old picture");
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(Contents(file), "old line\r\n");
    EXPECT_EQ(Other_Files(dir, {"Client.dat", "Horoscop.jpeg"}), std::vector<std::string>{});
  }
  TStagedFile staged[3];
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(Stage_File(names[k].string(), "new " + std::to_string(k), staged[k]));
  ASSERT_TRUE(Commit_Staged_Files(staged, 3));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Contents(names[k]), "new " + std::to_string(k));
  EXPECT_EQ(Other_Files(dir, {"Client.dat", "Horoscop.jpeg", "New.txt"}), std::vector<std::string>{});
}

TEST_F(RewriteTest, AppendingOnAFullDiskLeavesNoPartOfTheRecord) {
  std::string error;
  ASSERT_TRUE(Append_File_Bytes(file.string(), "second\r\n", &error)) << error;
  EXPECT_EQ(Contents(file), "old line\r\nsecond\r\n");

  for (const TFileStep step : {TFileStep::Write, TFileStep::Fsync, TFileStep::Close}) {
    TFileFaultInjector inject([&](TFileStep s, const std::string&) { return s == step ? ENOSPC : 0; });
    EXPECT_FALSE(Append_File_Bytes(file.string(), std::string(5000, 'r'), &error));
    EXPECT_NE(error.find("нет места на диске"), std::string::npos) << error;
    EXPECT_NE(error.find("файл не изменен"), std::string::npos) << error;
    EXPECT_EQ(Contents(file), "old line\r\nsecond\r\n");
  }
  // When even cutting back fails, the message says the end is incomplete.
  TFileFaultInjector inject([](TFileStep s, const std::string&) {
    return s == TFileStep::Write || s == TFileStep::Truncate ? ENOSPC : 0;
  });
  EXPECT_FALSE(Append_File_Bytes(file.string(), "abcd", &error));
  EXPECT_NE(error.find("неполон"), std::string::npos) << error;
  // A failed close whose record cannot be cut back says it may be there.
  inject.fail = [](TFileStep s, const std::string&) {
    return s == TFileStep::Close || s == TFileStep::Truncate ? EIO : 0;
  };
  EXPECT_FALSE(Append_File_Bytes(file.string(), "efgh", &error));
  EXPECT_NE(error.find("могло остаться"), std::string::npos) << error;

  EXPECT_FALSE(Append_File_Bytes((dir / "missing.txt").string(), "x", &error));
  EXPECT_FALSE(fs::exists(dir / "missing.txt"));
}

// A program that takes no lock appends its own record while an append here
// fails: a failure before the write, after it or at the close never cuts
// that record off, and the message says the end of the file holds other data.
TEST_F(RewriteTest, AFailedAppendLeavesWhatAnotherProgramAppendedMeanwhile) {
  const std::string ours(5000, 'r');
  const struct {
    TFileStep step;
    std::string left;  // after the old contents
  } cases[] = {
      // The other record comes before the half this append writes.
      {TFileStep::Write, "other\r\n" + ours.substr(0, 2500)},
      {TFileStep::Fsync, ours + "other\r\n"},
      {TFileStep::Close, ours + "other\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "old line\r\n";
    TFileFaultInjector inject([&](TFileStep s, const std::string&) {
      if (s != c.step) return 0;
      std::ofstream(file, std::ios::binary | std::ios::app) << "other\r\n";
      return EIO;
    });
    std::string error;
    EXPECT_FALSE(Append_File_Bytes(file.string(), ours, &error));
    EXPECT_EQ(Contents(file), "old line\r\n" + c.left);
    EXPECT_NE(error.find("после байта 10) есть и другие данные"), std::string::npos) << error;
    EXPECT_EQ(error.find("не изменен"), std::string::npos) << error;
  }
}

// An append that fails before any of its bytes are in the file has nothing
// to take back and does not touch the file: a record another program (one
// that takes no lock) appends at the moment a cut-back would come stays, and
// the file is as it was but for that record.
TEST_F(RewriteTest, AFailedAppendThatWroteNothingCutsNothing) {
  const struct {
    const char* what;
    TFileStep step;
    std::string record;
  } cases[] = {
      {"the write of a one-byte record fails (half of it is nothing)", TFileStep::Write, "x"},
      {"an empty record's flush fails", TFileStep::Fsync, ""},
      {"an empty record's close fails", TFileStep::Close, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "old line\r\n";
    bool other_written = false;
    const auto other_appends = [&] {
      std::ofstream(file, std::ios::binary | std::ios::app) << "other\r\n";
      other_written = true;
    };
    TFileFaultInjector inject([&](TFileStep s, const std::string&) {
      if (s == TFileStep::Truncate) other_appends();
      return s == c.step ? EIO : 0;
    });
    std::string error;
    EXPECT_FALSE(Append_File_Bytes(file.string(), c.record, &error));
    if (!other_written) other_appends();
    EXPECT_EQ(Contents(file), "old line\r\nother\r\n");
    EXPECT_NE(error.find("ошибка ввода-вывода; файл не изменен"), std::string::npos) << error;
  }
}

// The file is replaced by another one while the append's close fails, and
// the new one happens to be exactly as long as the old file and the record:
// it is not the file appended to, so it is not cut.
TEST_F(RewriteTest, AFileReplacedDuringAFailedAppendIsNotCut) {
  const fs::path replacement = dir / "replacement";
  const std::string record = "record\r\n";
  const std::string others = std::string(10 + record.size(), 'o');
  TFileFaultInjector inject([&](TFileStep s, const std::string&) {
    if (s != TFileStep::Close) return 0;
    std::ofstream(replacement, std::ios::binary) << others;
    fs::rename(replacement, file);
    return EIO;
  });
  std::string error;
  EXPECT_FALSE(Append_File_Bytes(file.string(), record, &error));
  EXPECT_EQ(Contents(file), others);
  EXPECT_NE(error.find("есть и другие данные"), std::string::npos) << error;
}

// Two programs append to one file. While the append here is under way (and
// then fails), the other waits for the file's lock: the failure cuts back
// this record alone, and the other record follows the old end whole.
TEST_F(RewriteTest, AnAppendOfAnotherProcessWaitsAndKeepsItsRecord) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = -1;
  TFileFaultInjector inject([&](TFileStep s, const std::string&) {
    if (s != TFileStep::Fsync || child >= 0) return 0;
    child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      // Tells the test when it is about to take the lock; a child that
      // takes none tells it by ending.
      bool told = false;
      TFileFaultInjector in_child(nullptr);
      in_child.lock_file_opened = [&](const std::string&) {
        if (!told) told = ::write(ready[1], "l", 1) == 1;
      };
      ::_exit(Append_File_Bytes(file.string(), "other\r\n") ? 0 : 1);
    }
    ::close(ready[1]);
    char c = 0;
    while (::read(ready[0], &c, 1) < 0 && errno == EINTR) {
    }
    return EIO;
  });
  std::string error;
  EXPECT_FALSE(Append_File_Bytes(file.string(), "mine\r\n", &error));
  ::close(ready[0]);
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other append failed";
  EXPECT_NE(error.find("файл не изменен"), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "old line\r\nother\r\n");
}

TEST_F(RewriteTest, ReadsRefuseWhatIsLongerThanTheLimit) {
  std::ofstream(dir / "big.dat", std::ios::binary) << std::string(10000, 'x');
  std::string bytes = "kept", error;
  EXPECT_FALSE(Read_File_Bytes((dir / "big.dat").string(), bytes, &error, 9999));
  EXPECT_EQ(bytes, "kept");
  EXPECT_NE(error.find("big.dat"), std::string::npos);
  EXPECT_TRUE(Read_File_Bytes((dir / "big.dat").string(), bytes, &error, 10000));
  EXPECT_EQ(bytes.size(), 10000u);

  struct Case {
    std::string contents;
    std::size_t limit;
    bool ok;
    std::string line;
  };
  const Case cases[] = {
      {"first\r\nsecond\r\n", 10, true, "first"},
      {"first", 5, true, "first"},
      {"first\n", 5, true, "first"},
      {"", 5, true, ""},
      {"first line\r\n", 5, false, ""},
      {std::string(1 << 20, 'a') + "\r\n", 300, false, ""},
      {"short\r\n" + std::string(1 << 20, 'a'), 300, true, "short"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "InputData.dat", std::ios::binary | std::ios::trunc) << c.contents;
    std::string line = "kept";
    EXPECT_EQ(Read_First_Line((dir / "InputData.dat").string(), line, c.limit, &error), c.ok) << c.contents.size();
    EXPECT_EQ(line, c.ok ? c.line : "kept");
    if (!c.ok) EXPECT_NE(error.find("InputData.dat"), std::string::npos);
  }
}

TEST_F(RewriteTest, LockIsExclusiveWaitsAndSaysWhoHoldsIt) {
  TFileLock first;
  std::string error;
  ASSERT_TRUE(Lock_File(file.string(), first, &error)) << error;
  EXPECT_TRUE(first.Held());
  EXPECT_TRUE(File_Lock_Held(file.string()));
  // The lock file is hidden beside the file.
  EXPECT_TRUE(fs::exists(dir / ".Client.dat.lock"));

  TFileLock second;
  EXPECT_FALSE(Lock_File(file.string(), second, &error, 100));
  EXPECT_FALSE(second.Held());
  EXPECT_NE(error.find("другая программа"), std::string::npos) << error;
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;

  // Released while the second waits: the second gets it.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    first.Release();
  });
  EXPECT_TRUE(Lock_File(file.string(), second, &error, 3000)) << error;
  release.join();
  EXPECT_TRUE(File_Lock_Held(file.string()));
  second.Release();
  EXPECT_FALSE(File_Lock_Held(file.string()));
  EXPECT_EQ(Other_Files(dir, {"Client.dat"}), std::vector<std::string>{});

  // A link and its target share one lock.
  fs::create_symlink("Client.dat", dir / "link.dat");
  TFileLock by_link;
  ASSERT_TRUE(Lock_File((dir / "link.dat").string(), by_link, &error)) << error;
  EXPECT_TRUE(File_Lock_Held(file.string()));
  EXPECT_FALSE(Lock_File(file.string(), second, &error, 50));
}

// The holder before removes its lock file after this program opened it,
// and another program makes a new one and locks it: a lock taken on the
// removed file is no lock, so the lock file is opened again, and it is held.
TEST_F(RewriteTest, ALockFileReplacedBetweenItsOpenAndItsLockIsOpenedAgain) {
  TFileLock other;
  int opened = 0;
  TFileFaultInjector inject(nullptr);
  inject.lock_file_opened = [&](const std::string& lock_path) {
    if (++opened != 1) return;
    ASSERT_EQ(::unlink(lock_path.c_str()), 0);
    std::string why;
    ASSERT_TRUE(Lock_File(file.string(), other, &why)) << why;
  };
  TFileLock mine;
  std::string error;
  EXPECT_FALSE(Lock_File(file.string(), mine, &error, 100));
  EXPECT_FALSE(mine.Held());
  EXPECT_NE(error.find("другая программа"), std::string::npos) << error;
  ASSERT_TRUE(other.Held());
  EXPECT_GE(opened, 3);  // this program's, the other's, this program's again

  // Once the other lets go, the lock is taken on the lock file others see.
  other.Release();
  ASSERT_TRUE(Lock_File(file.string(), mine, &error, 100)) << error;
  TFileLock third;
  EXPECT_FALSE(Lock_File(file.string(), third, &error, 50));
}

// The lock file is made with the file's permission bits; one left behind by
// a killed program of another user, which this user may not write, does not
// keep anyone from taking the lock.
TEST_F(RewriteTest, ALockFileOfAnotherUserDoesNotBlock) {
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  const mode_t old_umask = ::umask(022);
  {
    TFileLock lock;
    std::string error;
    ASSERT_TRUE(Lock_File(file.string(), lock, &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat((dir / ".Client.dat.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
  }
  ::umask(old_umask);

  // Left behind by a program that was killed: this user cannot write it
  // (as root, the check runs as another user in a child process).
  const fs::path stale = dir / ".Client.dat.lock";
  std::ofstream(stale) << "";
  ASSERT_EQ(::chmod(stale.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    TFileLock lock;
    std::string error;
    if (!Lock_File(file.string(), lock, &error, 200)) ::_exit(1);
    lock.Release();
    ::_exit(fs::exists(stale) ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the lock was refused, 2: the lock file stayed, 3: no other user";
  // Still held by one program at a time.
  TFileLock first, second;
  std::string error;
  ASSERT_TRUE(Lock_File(file.string(), first, &error)) << error;
  EXPECT_FALSE(Lock_File(file.string(), second, &error, 50));
}

TEST_F(RewriteTest, LockedCyclesInManyThreadsLoseNothing) {
  // Read, change, write under the lock: each thread appends its own mark.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
  constexpr int kThreads = 8;
  constexpr int kRounds = 25;
  std::atomic<int> failed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int r = 0; r < kRounds; ++r) {
        TFileLock lock;
        std::string bytes, error;
        if (!Lock_File(file.string(), lock, &error, 20000) || !Read_File_Bytes(file.string(), bytes, &error) ||
            !Write_File_Atomic(file.string(), bytes + std::to_string(t) + "." + std::to_string(r) + "\n", &error))
          ++failed;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failed, 0);
  const std::string all = Contents(file);
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), kThreads * kRounds);
  for (int t = 0; t < kThreads; ++t) {
    for (int r = 0; r < kRounds; ++r) {
      const std::string mark = std::to_string(t) + "." + std::to_string(r) + "\n";
      EXPECT_NE(all.find(mark), std::string::npos) << mark;
    }
  }
}

// Many short lock cycles at once, in threads of several processes, each
// holder counting itself in a counter the processes share: never two
// holders at a time. A holder removes its lock file before letting go, so a
// program that opened the old file while it was held and locks it after
// holds a file nobody else sees; the lock must then try again.
TEST_F(RewriteTest, LockHasOneHolderAtATimeAcrossThreadsAndProcesses) {
  struct Shared {
    std::atomic<int> holders;
    std::atomic<int> overlaps;
    std::atomic<int> failures;
    std::atomic<long> cycles;
  };
  static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free);
  void* mem = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mem, MAP_FAILED);
  Shared* shared = new (mem) Shared{};
  constexpr int kProcesses = 3;
  constexpr int kThreads = 4;
  constexpr int kRounds = 100;
  const std::string path = file.string();
  const auto run = [&] {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&] {
        for (int r = 0; r < kRounds; ++r) {
          TFileLock lock;
          if (!Lock_File(path, lock, nullptr, 60000)) {
            ++shared->failures;
            continue;
          }
          if (++shared->holders > 1) ++shared->overlaps;
          std::this_thread::yield();
          --shared->holders;
          ++shared->cycles;
        }
      });
    }
    for (auto& th : threads) th.join();
  };
  std::vector<pid_t> children;
  for (int p = 1; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      run();
      ::_exit(0);
    }
    children.push_back(pid);
  }
  run();
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(shared->overlaps.load(), 0) << "two holders at once";
  EXPECT_EQ(shared->failures.load(), 0);
  EXPECT_EQ(shared->cycles.load(), static_cast<long>(kProcesses) * kThreads * kRounds);
  ::munmap(mem, sizeof(Shared));
}
