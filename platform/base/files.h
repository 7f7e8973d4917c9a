// Files: case-insensitive path resolution, safe replacement and locks.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Maps '\' to '/' and matches each existing component of the path without
// regard to case (ASCII and Cyrillic). Components that do not exist yet are
// kept as written, so the result can name a file about to be created.
std::string Resolve_Path(std::string_view path);

// Joins a folder (with or without a trailing separator) and a relative name
// and resolves the result.
std::string Join_Path(std::string_view folder, std::string_view name);

bool File_Exists(std::string_view path);

// Reads a whole file as bytes. False (with a message naming the file) when it
// cannot be read, or when it is longer than `max_bytes` (then nothing of it
// is held in memory beyond that limit).
bool Read_File_Bytes(std::string_view path, std::string& bytes, std::string* error = nullptr,
                     std::size_t max_bytes = static_cast<std::size_t>(-1));

// Reads the first line of a file (without its CR LF), reading no more than
// `max_bytes` of it. False, with `error` naming the file, when it cannot be
// read or its first line is longer than that.
bool Read_First_Line(std::string_view path, std::string& line, std::size_t max_bytes, std::string* error = nullptr);

// Replaces a file with new contents: writes a temporary file beside it, then
// renames it over the old one. The new file keeps the old one's permission
// bits (and owner and group where the system allows); a symbolic link keeps
// pointing where it did and the file it points to is replaced. A file that is
// read-only (no write bit at all) is refused and left as it is. On failure
// the old file is untouched, no temporary file is left and `error` names the
// file and the cause.
bool Write_File_Atomic(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// A replacement written in full beside its file but not yet put in its
// place: several files are staged before any of them is replaced.
struct TStagedFile {
  std::string target;  // the file to replace (as Replaced_File gives it)
  std::string temp;    // the written temporary file; empty once committed or discarded
};
// Whether a staged file is flushed to disk before it is put in place: the
// user's own data is; a file the program makes again from the user's data
// on every run (a page of the Output folder) need not be.
enum class TFlush { ToDisk, None };
// Writes the new contents to a temporary file beside the file (permission
// bits and owner as Write_File_Atomic keeps them). Nothing is replaced yet.
bool Stage_File(std::string_view path, std::string_view bytes, TStagedFile& staged, std::string* error = nullptr,
                TFlush flush = TFlush::ToDisk);
// Puts a staged file in place (one rename). On failure the staged file is
// removed and the old file is untouched.
bool Commit_Staged_File(TStagedFile& staged, std::string* error = nullptr);
void Discard_Staged_File(TStagedFile& staged);
// Puts several staged files in place together: either all are replaced, or
// (when one cannot be) those already replaced get their old contents back
// and a file that did not exist before is removed again, so the old set
// stays as it was. The old files are kept aside (a hard link, or a copy
// where links cannot be made) until all are in place. False, with `error`
// naming the file and the cause, and every staged file discarded; should
// an old file not come back, `error` also names where its old contents are
// kept.
bool Commit_Staged_Files(TStagedFile* staged, std::size_t count, std::string* error = nullptr);

// Creates a file that must not exist yet and writes it in full (no rename
// is needed, so it works where replacing files fails). It gets the permission
// bits `mode` where given, else those of any new file (0666 less the umask).
// False, with nothing left behind, when it exists or cannot be written.
bool Write_New_File(std::string_view path, std::string_view bytes, std::string* error = nullptr, int mode = -1);

// The file a rewrite of `path` replaces: the path resolved, and a symbolic
// link followed to the file it names (which need not exist yet).
std::string Replaced_File(std::string_view path);

// An exclusive advisory lock on a file that is read, changed and written
// back. The lock is a small hidden file beside it ("." + name + ".lock")
// held with flock(2) while the object lives, so a program that ends in any
// way lets it go; it is removed when the lock is released. Every program that rewrites the file takes it for the
// whole read-change-write cycle.
class TFileLock {
 public:
  TFileLock() = default;
  ~TFileLock() { Release(); }
  TFileLock(TFileLock&& other) noexcept;
  TFileLock& operator=(TFileLock&& other) noexcept;
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  friend bool Lock_File(std::string_view, TFileLock&, std::string*, int);
  int fd_ = -1;
  std::string file_;       // the locked file, as Replaced_File gives it
  std::string lock_path_;  // its lock file
};

// How long a program waits for another one to finish with a file.
inline constexpr int kLockWaitMs = 5000;

// Takes the lock of the file at `path`, waiting up to `wait_ms` while another
// program (or another lock object) holds it. False, with `error` naming the
// file, when it stays held that long or the lock file cannot be made.
bool Lock_File(std::string_view path, TFileLock& lock, std::string* error = nullptr, int wait_ms = kLockWaitMs);

// True while this program holds the lock of the file at `path`.
bool File_Lock_Held(std::string_view path);

// Steps of writing a file, for tests that make them fail.
enum class TFileStep { Open, Write, Fsync, Close, Rename, Truncate };

// While an instance lives, every step of the writers here asks `fail`
// whether it fails and with which errno (0: it goes on). `path` is the file
// being written (not its temporary). A failing Write first writes half of
// what it was given, as a disk that fills up does.
class TFileFaultInjector {
 public:
  explicit TFileFaultInjector(std::function<int(TFileStep step, const std::string& path)> fail);
  ~TFileFaultInjector();
  TFileFaultInjector(const TFileFaultInjector&) = delete;
  TFileFaultInjector& operator=(const TFileFaultInjector&) = delete;

  std::function<int(TFileStep, const std::string&)> fail;
  int failures = 0;  // how many steps were made to fail
  // Called by Lock_File after it opened the lock file and before it locks
  // it, with the lock file's path: the moment at which the holder before
  // may remove that file and another program make a new one.
  std::function<void(const std::string& lock_path)> lock_file_opened;

 private:
  TFileFaultInjector* previous_;
};

// Appends bytes to the end of a file in place, under the file's lock (so
// the caller must not hold it), so that the records of programs appending
// to one file follow each other whole. When the append fails after some of
// its bytes were written, the file is cut back to its old length, so no
// partial record is left; it is cut only when, just before, it is still the
// file appended to and as long as its old length and those bytes, otherwise
// it is left as it is and the message says that its end holds other data.
// Between that look and the cut the file is not watched: a program that takes
// no lock and appends just then loses its record. When nothing of the append
// was written the file is not cut. False, with `error` naming the file and
// the cause.
bool Append_File_Bytes(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// Creates a folder and its parents; true when it exists afterwards.
bool Make_Folders(std::string_view path);
