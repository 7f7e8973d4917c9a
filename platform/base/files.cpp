#include "files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "text_codec.h"

namespace fs = std::filesystem;

namespace {

// The cause of a failed file operation, in the words of the user interface.
std::string Cause(int e) {
  switch (e) {
    case ENOENT: return "файл или папка не существует";
    case EACCES:
    case EPERM: return "нет доступа";
    case ENOSPC: return "нет места на диске";
    case EROFS: return "диск только для чтения";
    case EISDIR: return "это папка, а не файл";
    default: return std::strerror(e);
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

bool Read_File_Bytes(std::string_view path, std::string& bytes, std::string* error) {
  const std::string p = Resolve_Path(path);
  std::error_code ec;
  if (fs::is_directory(p, ec)) {
    if (error) *error = "Невозможно открыть файл " + p + ": " + Cause(EISDIR);
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    if (error) *error = "Невозможно открыть файл " + p + ": " + Cause(errno);
    return false;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "Ошибка чтения файла " + p;
    return false;
  }
  bytes = std::move(data);
  return true;
}

bool Write_File_Atomic(std::string_view path, std::string_view bytes, std::string* error) {
  const std::string p = Resolve_Path(path);
  const fs::path target(p);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    if (error) *error = "Невозможно записать файл " + p + ": нет папки " + dir.string();
    return false;
  }
  std::random_device rd;
  const std::string tmp =
      (dir / ("." + target.filename().string() + "." + std::to_string(rd() % 1000000) + ".tmp")).string();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) {
    if (error) *error = "Невозможно записать файл " + p + ": " + Cause(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      if (error) *error = "Невозможно записать файл " + p + ": " + Cause(e);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    if (error) *error = "Невозможно записать файл " + p + ": " + Cause(e);
    return false;
  }
  if (std::rename(tmp.c_str(), p.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    if (error) *error = "Невозможно заменить файл " + p + ": " + Cause(e);
    return false;
  }
  return true;
}

bool Make_Folders(std::string_view path) {
  std::error_code ec;
  const std::string p = Resolve_Path(path);
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}
