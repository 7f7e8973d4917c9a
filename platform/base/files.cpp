#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text_codec.h"

namespace fs = std::filesystem;

namespace {

// The cause of a failed file operation, in the words of the user interface
// whatever language the system speaks: a cause not named here is given by
// its number.
std::string Cause(int e) {
  switch (e) {
    case ENOENT: return "файл или папка не существует";
    case EACCES:
    case EPERM: return "нет доступа";
    case ENOSPC: return "нет места на диске";
    case EROFS: return "диск только для чтения";
    case EISDIR: return "это папка, а не файл";
    case EIO: return "ошибка ввода-вывода";
    case EFBIG: return "файл слишком велик";
    case EDQUOT: return "превышена дисковая квота";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ETXTBSY:
    case EBUSY: return "файл занят";
    default: return "системная ошибка номер " + std::to_string(e);
  }
}

// Lower case of ASCII and Cyrillic letters, for comparing names.
std::u32string Fold(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto b0 = static_cast<unsigned char>(utf8[i]);
    char32_t cp = b0;
    int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : 3;
    if (extra) cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    i += 1 + extra;
    if (cp >= 'A' && cp <= 'Z') cp += 32;
    else if (cp >= 0x410 && cp <= 0x42F) cp += 32;
    else if (cp >= 0x400 && cp <= 0x40F) cp += 80;
    out += cp;
  }
  return out;
}

TFileFaultInjector* g_injector = nullptr;

// The injected failure of one step, or 0.
int Injected(TFileStep step, const std::string& path) {
  if (!g_injector || !g_injector->fail) return 0;
  const int e = g_injector->fail(step, path);
  if (e != 0) ++g_injector->failures;
  return e;
}

// Writes all bytes to fd. False with errno set on failure; an injected
// failure writes half of the bytes first. `written` gets how many were
// written, in either case.
bool Write_All(int fd, std::string_view bytes, const std::string& path, std::size_t* written = nullptr) {
  std::size_t limit = bytes.size();
  const int injected = Injected(TFileStep::Write, path);
  if (injected != 0) limit = bytes.size() / 2;
  std::size_t done = 0;
  if (written) *written = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
    if (written) *written = done;
  }
  if (injected != 0) {
    errno = injected;
    return false;
  }
  return true;
}

// Files whose lock this program holds (by Replaced_File).
std::mutex g_locks_mutex;
std::multiset<std::string> g_locked;

std::string Slashes(std::string_view path) {
  std::string p(path);
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

}  // namespace

std::string Resolve_Path(std::string_view path) {
  std::string p = Slashes(path);
  if (p.empty()) return p;
  std::error_code ec;
  if (fs::exists(p, ec)) return p;

  std::string result;
  std::size_t pos = 0;
  if (p[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool still_matching = true;
  while (pos <= p.size()) {
    std::size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string comp = p.substr(pos, next - pos);
    pos = next + 1;
    if (comp.empty()) {
      if (next == p.size()) break;
      continue;
    }
    std::string base = result.empty() ? "." : result;
    std::string chosen = comp;
    if (still_matching && comp != "." && comp != "..") {
      const fs::path candidate = fs::path(base) / comp;
      if (!fs::exists(candidate, ec)) {
        bool found = false;
        const auto want = Fold(comp);
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
          const std::string name = it->path().filename().string();
          if (Fold(name) == want) {
            chosen = name;
            found = true;
            break;
          }
        }
        if (!found) still_matching = false;
      }
    }
    if (!result.empty() && result.back() != '/') result += '/';
    result += chosen;
    if (next == p.size()) break;
  }
  if (!p.empty() && p.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
  return result;
}

std::string Join_Path(std::string_view folder, std::string_view name) {
  std::string f = Slashes(folder);
  std::string n = Slashes(name);
  if (!f.empty() && f.back() != '/') f += '/';
  while (!n.empty() && n.front() == '/') n.erase(0, 1);
  return Resolve_Path(f + n);
}

bool File_Exists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(Resolve_Path(path), ec);
}

namespace {

// Reads at most `max_bytes` of a file (one more, to tell that it is longer).
// `stop_at_line_end`: stops after the first LF.
bool Read_Up_To(std::string_view path, std::string& bytes, std::size_t max_bytes, bool stop_at_line_end,
                bool& too_long, std::string* error) {
  too_long = false;
  const std::string p = Resolve_Path(path);
  std::error_code ec;
  if (fs::is_directory(p, ec)) {
    if (error) *error = "Невозможно открыть файл " + p + ": " + Cause(EISDIR);
    return false;
  }
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "Невозможно открыть файл " + p + ": " + Cause(errno);
    return false;
  }
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      if (error) *error = "Ошибка чтения файла " + p + ": " + Cause(e);
      return false;
    }
    if (n == 0) break;
    std::string_view chunk(buf, static_cast<std::size_t>(n));
    if (stop_at_line_end) {
      const std::size_t lf = chunk.find('\n');
      if (lf != std::string_view::npos) {
        chunk = chunk.substr(0, lf + 1);
        if (data.size() + chunk.size() > max_bytes) too_long = true;
        else data.append(chunk);
        break;
      }
    }
    if (data.size() + chunk.size() > max_bytes) {
      too_long = true;
      break;
    }
    data.append(chunk);
  }
  ::close(fd);
  if (too_long) {
    if (error) {
      *error = "Файл " + p + " длиннее допустимого (" + std::to_string(max_bytes) + " байт): он не прочитан";
    }
    return false;
  }
  bytes = std::move(data);
  return true;
}

}  // namespace

bool Read_File_Bytes(std::string_view path, std::string& bytes, std::string* error, std::size_t max_bytes) {
  bool too_long = false;
  return Read_Up_To(path, bytes, max_bytes, false, too_long, error);
}

bool Read_First_Line(std::string_view path, std::string& line, std::size_t max_bytes, std::string* error) {
  std::string data;
  bool too_long = false;
  // The line end itself may follow the longest line.
  if (!Read_Up_To(path, data, max_bytes + 2, true, too_long, error)) {
    if (too_long && error) {
      *error = "Первая строка файла " + Resolve_Path(path) + " длиннее " + std::to_string(max_bytes) +
               " знаков: файл не прочитан";
    }
    return false;
  }
  while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
  if (data.size() > max_bytes) {
    if (error) {
      *error = "Первая строка файла " + Resolve_Path(path) + " длиннее " + std::to_string(max_bytes) +
               " знаков: файл не прочитан";
    }
    return false;
  }
  line = std::move(data);
  return true;
}

std::string Replaced_File(std::string_view path) {
  std::string p = Resolve_Path(path);
  std::error_code ec;
  // Follows a chain of links (a bounded number, as the system does).
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path link(p);
    fs::path to = fs::read_symlink(link, ec);
    if (ec) break;
    if (to.is_relative()) to = link.parent_path() / to;
    p = to.lexically_normal().string();
  }
  return p;
}

bool Stage_File(std::string_view path, std::string_view bytes, TStagedFile& staged, std::string* error,
                TFlush flush) {
  staged = TStagedFile{};
  const std::string p = Replaced_File(path);
  const fs::path target(p);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    if (error) *error = "Невозможно записать файл " + p + ": нет папки " + dir.string();
    return false;
  }
  struct stat old {};
  const bool existed = ::stat(p.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) {
    if (error) *error = "Невозможно записать файл " + p + ": это не обычный файл";
    return false;
  }
  if (existed && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    if (error) *error = "Файл " + p + " только для чтения: он не изменен";
    return false;
  }
  std::random_device rd;
  const std::string tmp =
      (dir / ("." + target.filename().string() + "." + std::to_string(rd() % 1000000) + ".tmp")).string();
  // A new file gets the usual bits less the umask; a replaced one gets its
  // old bits (set before anything is written into it).
  int fd = -1;
  int e = Injected(TFileStep::Open, p);
  if (e == 0) {
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
    if (fd < 0) e = errno;
  }
  if (fd < 0) {
    if (error) *error = "Невозможно записать файл " + p + ": " + Cause(e);
    return false;
  }
  const auto fail = [&](int cause) {
    ::unlink(tmp.c_str());
    if (error) *error = "Невозможно записать файл " + p + ": " + Cause(cause);
    return false;
  };
  if (existed) {
    // The owner can be kept only by a privileged program; the group where
    // the user belongs to it. The bits are kept in any case.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
      e = errno;
      ::close(fd);
      return fail(e);
    }
  }
  if (!Write_All(fd, bytes, p)) {
    e = errno;
    ::close(fd);
    return fail(e);
  }
  e = flush == TFlush::ToDisk ? Injected(TFileStep::Fsync, p) : 0;
  if (e == 0 && flush == TFlush::ToDisk && ::fsync(fd) != 0) e = errno;
  // The descriptor is closed whatever fsync said.
  int close_error = Injected(TFileStep::Close, p);
  if (::close(fd) != 0 && close_error == 0) close_error = errno;
  if (e == 0) e = close_error;
  if (e != 0) return fail(e);
  staged.target = p;
  staged.temp = tmp;
  return true;
}

bool Commit_Staged_File(TStagedFile& staged, std::string* error) {
  if (staged.temp.empty()) {
    if (error) *error = "Невозможно заменить файл " + staged.target + ": новое содержимое не подготовлено";
    return false;
  }
  int e = Injected(TFileStep::Rename, staged.target);
  if (e == 0 && std::rename(staged.temp.c_str(), staged.target.c_str()) != 0) e = errno;
  if (e != 0) {
    Discard_Staged_File(staged);
    if (error) *error = "Невозможно заменить файл " + staged.target + ": " + Cause(e);
    return false;
  }
  staged.temp.clear();
  return true;
}

void Discard_Staged_File(TStagedFile& staged) {
  if (!staged.temp.empty()) ::unlink(staged.temp.c_str());
  staged.temp.clear();
}

namespace {

// A name beside `target` that is free: "." + name + "." + number + suffix.
std::string Free_Name_Beside(const std::string& target, const char* suffix) {
  const fs::path t(target);
  const fs::path dir = t.has_parent_path() ? t.parent_path() : fs::path(".");
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        (dir / ("." + t.filename().string() + "." + std::to_string(rd() % 1000000) + suffix)).string();
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
  }
  return {};
}

}  // namespace

bool Commit_Staged_Files(TStagedFile* staged, std::size_t count, std::string* error) {
  struct TKept {
    bool existed = false;
    std::string aside;  // the old file's second name (or copy)
  };
  std::vector<TKept> kept(count);
  const auto discard_all = [&] {
    for (std::size_t i = 0; i < count; ++i) Discard_Staged_File(staged[i]);
  };
  const auto drop_aside = [&] {
    for (const TKept& k : kept)
      if (!k.aside.empty()) ::unlink(k.aside.c_str());
  };
  // Every old file is kept aside first; nothing is replaced yet.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& target = staged[i].target;
    struct stat st {};
    kept[i].existed = ::stat(target.c_str(), &st) == 0;
    if (!kept[i].existed) continue;
    const std::string aside = Free_Name_Beside(target, ".old");
    bool ok = !aside.empty() && ::link(target.c_str(), aside.c_str()) == 0;
    if (!ok && !aside.empty()) {
      std::string bytes, why;
      ok = Read_File_Bytes(target, bytes, &why) && Write_New_File(aside, bytes, &why, st.st_mode & 07777);
    }
    if (!ok) {
      drop_aside();
      discard_all();
      if (error) *error = "Невозможно заменить файл " + target + ": его прежнее содержимое не удается сохранить";
      return false;
    }
    kept[i].aside = aside;
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::string why;
    if (Commit_Staged_File(staged[i], &why)) continue;
    discard_all();
    // The files already replaced get their old contents back.
    std::string lost;
    for (std::size_t j = i; j-- > 0;) {
      const std::string& target = staged[j].target;
      int e = Injected(TFileStep::Rename, target);
      if (kept[j].existed) {
        if (e == 0 && std::rename(kept[j].aside.c_str(), target.c_str()) != 0) e = errno;
        if (e == 0) kept[j].aside.clear();
      } else if (e == 0 && ::unlink(target.c_str()) != 0) {
        e = errno;
      }
      if (e != 0) {
        lost += "\n" + target + (kept[j].existed ? ": прежнее содержимое сохранено в файле " + kept[j].aside
                                                  : ": прежде этого файла не было, а новый не удаляется") +
                " (" + Cause(e) + ")";
        kept[j].aside.clear();  // kept for the user
      }
    }
    drop_aside();
    if (error) {
      *error = why + (lost.empty() ? "; прежние файлы остались как были"
                                   : "; не удалось вернуть прежнее содержимое файлов:" + lost);
    }
    return false;
  }
  drop_aside();
  return true;
}

bool Write_File_Atomic(std::string_view path, std::string_view bytes, std::string* error) {
  TStagedFile staged;
  return Stage_File(path, bytes, staged, error) && Commit_Staged_File(staged, error);
}

bool Write_New_File(std::string_view path, std::string_view bytes, std::string* error, int mode) {
  const std::string p = Resolve_Path(path);
  int e = Injected(TFileStep::Open, p);
  int fd = -1;
  if (e == 0) {
    // Given bits are set before anything is written (the file is the owner's
    // alone until then); otherwise the usual bits less the umask.
    fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode < 0 ? 0666 : 0600);
    if (fd < 0) e = errno;
  }
  if (fd < 0) {
    if (error) *error = "Невозможно создать файл " + p + ": " + (e == EEXIST ? "он уже есть" : Cause(e));
    return false;
  }
  e = mode >= 0 && ::fchmod(fd, static_cast<mode_t>(mode) & 07777) != 0 ? errno : 0;
  if (e == 0 && !Write_All(fd, bytes, p)) e = errno;
  if (e == 0) {
    e = Injected(TFileStep::Fsync, p);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
  }
  int close_error = Injected(TFileStep::Close, p);
  if (::close(fd) != 0 && close_error == 0) close_error = errno;
  if (e == 0) e = close_error;
  if (e != 0) {
    ::unlink(p.c_str());
    if (error) *error = "Невозможно создать файл " + p + ": " + Cause(e);
    return false;
  }
  return true;
}

namespace {

enum class TCutBack { Done, Failed, Other_Data };

// Cuts the appended file back to `old_size`, through `fd` (open on it for
// writing), but only while it is still the file appended to and exactly
// `old_size` + `appended` bytes long: anything else at its end was written
// by another program and stays. With nothing appended there is nothing to
// take back, and the file is not touched at all.
TCutBack Cut_Back_Own_Bytes(int fd, const std::string& path, const struct stat& appended_to, off_t old_size,
                            std::size_t appended) {
  if (appended == 0) return TCutBack::Done;
  struct stat now {};
  if (::fstat(fd, &now) != 0) return TCutBack::Failed;
  if (now.st_dev != appended_to.st_dev || now.st_ino != appended_to.st_ino ||
      now.st_size != old_size + static_cast<off_t>(appended)) {
    return TCutBack::Other_Data;
  }
  if (Injected(TFileStep::Truncate, path) != 0 || ::ftruncate(fd, old_size) != 0) return TCutBack::Failed;
  return TCutBack::Done;
}

std::string Other_Data_After(off_t old_size) {
  return "; в конце файла (после байта " + std::to_string(old_size) +
         ") есть и другие данные, поэтому он не обрезан: дописанное могло остаться в нем";
}

}  // namespace

bool Append_File_Bytes(std::string_view path, std::string_view bytes, std::string* error) {
  const std::string p = Replaced_File(path);
  // Held to the end: another program appending to this file waits, so a
  // record cut back here is this one alone.
  TFileLock lock;
  if (!Lock_File(p, lock, error)) return false;
  int e = Injected(TFileStep::Open, p);
  int fd = -1;
  if (e == 0) {
    fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) e = errno;
  }
  if (fd < 0) {
    if (error) *error = "Невозможно дописать файл " + p + ": " + Cause(e);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    e = errno;
    ::close(fd);
    if (error) *error = "Невозможно дописать файл " + p + ": " + Cause(e);
    return false;
  }
  const off_t old_size = st.st_size;
  std::size_t written = 0;
  e = 0;
  if (!Write_All(fd, bytes, p, &written)) e = errno;
  if (e == 0) {
    e = Injected(TFileStep::Fsync, p);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
  }
  if (e != 0) {
    // Nothing of a record that did not fit stays in the file.
    const TCutBack cut = Cut_Back_Own_Bytes(fd, p, st, old_size, written);
    ::close(fd);
    if (error) {
      *error = "Невозможно дописать файл " + p + ": " + Cause(e) +
               (cut == TCutBack::Done     ? "; файл не изменен"
                : cut == TCutBack::Failed ? "; конец файла (после байта " + std::to_string(old_size) + ") неполон"
                                          : Other_Data_After(old_size));
    }
    return false;
  }
  e = Injected(TFileStep::Close, p);
  if (::close(fd) != 0 && e == 0) e = errno;
  if (e != 0) {
    // The record may be in the file while the close reports a failure: the
    // file is opened again to cut it back, so a failure never leaves it there.
    TCutBack cut = TCutBack::Failed;
    const int again = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (again >= 0) {
      cut = Cut_Back_Own_Bytes(again, p, st, old_size, bytes.size());
      ::close(again);
    }
    if (error) {
      *error = "Невозможно дописать файл " + p + ": " + Cause(e) +
               (cut == TCutBack::Done ? "; файл не изменен"
                : cut == TCutBack::Failed
                    ? "; дописанное могло остаться в конце файла (после байта " + std::to_string(old_size) + ")"
                    : Other_Data_After(old_size));
    }
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- locks

TFileLock::TFileLock(TFileLock&& other) noexcept
    : fd_(other.fd_), file_(std::move(other.file_)), lock_path_(std::move(other.lock_path_)) {
  other.fd_ = -1;
  other.file_.clear();
  other.lock_path_.clear();
}

TFileLock& TFileLock::operator=(TFileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    file_ = std::move(other.file_);
    lock_path_ = std::move(other.lock_path_);
    other.fd_ = -1;
    other.file_.clear();
    other.lock_path_.clear();
  }
  return *this;
}

void TFileLock::Release() {
  if (fd_ < 0) return;
  {
    const std::lock_guard<std::mutex> guard(g_locks_mutex);
    const auto it = g_locked.find(file_);
    if (it != g_locked.end()) g_locked.erase(it);
  }
  // The lock file goes while it is still held; a program that was waiting
  // on it sees that it is gone and makes a new one.
  ::unlink(lock_path_.c_str());
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  file_.clear();
  lock_path_.clear();
}

bool Lock_File(std::string_view path, TFileLock& lock, std::string* error, int wait_ms) {
  lock.Release();
  const std::string file = Replaced_File(path);
  const fs::path target(file);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string lock_path = (dir / ("." + target.filename().string() + ".lock")).string();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  auto pause = std::chrono::milliseconds(1);
  // The lock file gets the file's own permission bits, so whoever may
  // change the file may also take its lock; a lock file left behind by a
  // killed program of another user, which this user cannot write, is taken
  // through a read-only descriptor (the lock does not need write access).
  struct stat target_stat {};
  const mode_t lock_mode =
      ::stat(file.c_str(), &target_stat) == 0 ? (target_stat.st_mode & 0666) | S_IRUSR | S_IWUSR : 0666;
  for (;;) {
    int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, lock_mode);
    if (fd >= 0) {
      // Made here: the umask does not narrow the bits.
      (void)::fchmod(fd, lock_mode);
    } else if (errno == EEXIST) {
      fd = ::open(lock_path.c_str(), O_RDWR | O_CLOEXEC);
      if (fd < 0 && errno == EACCES) fd = ::open(lock_path.c_str(), O_RDONLY | O_CLOEXEC);
      // Removed by its holder meanwhile: made anew on the next pass.
      if (fd < 0 && errno == ENOENT) continue;
    }
    if (fd < 0) {
      const int e = errno;
      if (error) *error = "Невозможно заблокировать файл " + file + " для записи: " + Cause(e);
      return false;
    }
    if (g_injector && g_injector->lock_file_opened) g_injector->lock_file_opened(lock_path);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // Held, unless the holder before removed this lock file meanwhile.
      struct stat held {}, now {};
      if (::fstat(fd, &held) == 0 && ::stat(lock_path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
          held.st_ino == now.st_ino) {
        lock.fd_ = fd;
        lock.file_ = file;
        lock.lock_path_ = lock_path;
        const std::lock_guard<std::mutex> guard(g_locks_mutex);
        g_locked.insert(file);
        return true;
      }
      ::close(fd);
      continue;
    }
    const int e = errno;
    ::close(fd);
    if (e != EWOULDBLOCK && e != EINTR) {
      if (error) *error = "Невозможно заблокировать файл " + file + " для записи: " + Cause(e);
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      if (error) {
        *error = "Файл " + file + " сейчас изменяет другая программа (ждали " + std::to_string((wait_ms + 999) / 1000) +
                 " с). Повторите позже";
      }
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

bool File_Lock_Held(std::string_view path) {
  const std::string file = Replaced_File(path);
  const std::lock_guard<std::mutex> guard(g_locks_mutex);
  return g_locked.count(file) > 0;
}

// ---------------------------------------------------------------- failures

TFileFaultInjector::TFileFaultInjector(std::function<int(TFileStep, const std::string&)> f)
    : fail(std::move(f)), previous_(g_injector) {
  g_injector = this;
}

TFileFaultInjector::~TFileFaultInjector() { g_injector = previous_; }

bool Make_Folders(std::string_view path) {
  std::error_code ec;
  const std::string p = Resolve_Path(path);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}
