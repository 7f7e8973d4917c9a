// Start-up benchmark: the time from exec of a program to the first picture
// it puts on an X display, beside the same time of a reference program (an
// empty window), in interleaved pairs. Measured from outside the programs:
// this X client watches the display's top-level windows with the DAMAGE
// extension and takes the first drawing into a window made after the exec.
//
//   first_paint --main <folder> --bin <folder> --reference <program>
//               [--rounds N] [--client <file>] <program>...
//
// Every program runs with the main folder as its current folder; <file>,
// when given, is copied to System/Client.dat before each start (the shell
// empties that file when it starts). Each program is started once to warm
// the caches, then N rounds of a pair (reference and program, the order
// alternating). The table gives the medians and minimums of the wall time
// and of the processor time the program had used by its first drawing (the
// latter hardly depends on the load of a shared machine), and the ratios
// program / reference. Run it through bench/first_paint.sh.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct TDisplay {
  xcb_connection_t* conn = nullptr;
  xcb_window_t root = 0;
  uint8_t damage_event = 0;
};

struct TStart {
  bool ok = false;
  double ms = 0;      // wall time from the fork to the first drawing
  double cpu_ms = 0;  // processor time of all the program's threads by then
  int width = 0, height = 0;  // the window first drawn into
};

TDisplay Open_Display() {
  TDisplay d;
  int screen_number = 0;
  d.conn = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(d.conn)) {
    std::fprintf(stderr, "first_paint: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    std::exit(2);
  }
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(d.conn, &xcb_damage_id);
  if (!ext || !ext->present) {
    std::fprintf(stderr, "first_paint: the display has no DAMAGE extension\n");
    std::exit(2);
  }
  d.damage_event = ext->first_event + XCB_DAMAGE_NOTIFY;
  free(xcb_damage_query_version_reply(d.conn, xcb_damage_query_version(d.conn, 1, 1), nullptr));
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.conn));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  d.root = it.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(d.conn, d.root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(d.conn);
  return d;
}

// Reads every event already queued (those of programs already ended).
void Drain(TDisplay& d) {
  free(xcb_get_input_focus_reply(d.conn, xcb_get_input_focus(d.conn), nullptr));
  while (xcb_generic_event_t* e = xcb_poll_for_event(d.conn)) free(e);
}

// Processor time (ms) of every thread of a stopped process so far, to the
// nanosecond (the scheduler's account, /proc/<pid>/task/*/schedstat).
double Cpu_Ms(pid_t pid) {
  double ns = 0;
  std::error_code ec;
  for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    if (FILE* f = std::fopen((t.path() / "schedstat").c_str(), "r")) {
      unsigned long long run = 0;
      if (std::fscanf(f, "%llu", &run) == 1) ns += static_cast<double>(run);
      std::fclose(f);
    }
  }
  return ns / 1e6;
}

TStart Start_Once(TDisplay& d, const std::string& program, const std::string& main_dir,
                  const std::string& client) {
  TStart result;
  if (!client.empty()) {
    std::error_code ec;
    fs::copy_file(client, fs::path(main_dir) / "System" / "Client.dat", fs::copy_options::overwrite_existing, ec);
  }
  Drain(d);
  std::set<uint32_t> damages;  // of this start's windows
  std::vector<std::pair<int, int>> sizes;
  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(main_dir.c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return result;
  const int fd = xcb_get_file_descriptor(d.conn);
  const auto deadline = t0 + std::chrono::seconds(60);
  while (!result.ok && Clock::now() < deadline) {
    xcb_generic_event_t* e = xcb_poll_for_event(d.conn);
    if (!e) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "first_paint: %s ended before it painted\n", program.c_str());
        return result;
      }
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      continue;
    }
    const uint8_t type = e->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
      if (c->parent == d.root) {
        const uint32_t damage = xcb_generate_id(d.conn);
        xcb_damage_create(d.conn, damage, c->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(d.conn);
        damages.insert(damage);
        sizes.emplace_back(c->width, c->height);
      }
    } else if (type == d.damage_event) {
      auto* n = reinterpret_cast<xcb_damage_notify_event_t*>(e);
      if (damages.count(n->damage)) {
        result.ok = true;
        result.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        kill(pid, SIGSTOP);
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED);
        result.cpu_ms = Cpu_Ms(pid);
        result.width = n->geometry.width;
        result.height = n->geometry.height;
      }
    }
    free(e);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (!result.ok) std::fprintf(stderr, "first_paint: %s painted nothing within a minute\n", program.c_str());
  return result;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
  std::string main_dir, bin_dir, reference, client;
  int rounds = 7;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "first_paint: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--main") main_dir = value();
    else if (a == "--bin") bin_dir = value();
    else if (a == "--reference") reference = value();
    else if (a == "--client") client = value();
    else if (a == "--rounds") rounds = std::max(1, std::atoi(value().c_str()));
    else programs.push_back(a);
  }
  if (main_dir.empty() || bin_dir.empty() || reference.empty() || programs.empty()) {
    std::fprintf(stderr,
                 "usage: first_paint --main <folder> --bin <folder> --reference <program> [--rounds N] "
                 "[--client <file>] <program>...\n");
    return 2;
  }
  TDisplay d = Open_Display();
  auto path = [&](const std::string& p) { return p.find('/') == std::string::npos ? bin_dir + "/" + p : p; };

  // Warm-up: every binary read once.
  Start_Once(d, reference, main_dir, client);
  for (const std::string& p : programs) Start_Once(d, path(p), main_dir, client);

  std::printf("%-14s | %28s | %28s | %24s | %s\n", "", "wall ms: median, min", "processor ms: median, min",
              "ratio to the empty window", "");
  std::printf("%-14s | %6s %6s %7s %7s | %6s %6s %7s %7s | %7s %7s %8s | %s\n", "program", "own", "own", "empty",
              "empty", "own", "own", "empty", "empty", "wall", "cpu", "cpu min", "first window drawn");
  std::vector<double> wall_ratios, cpu_ratios;
  int failures = 0;
  for (const std::string& p : programs) {
    std::vector<double> own, ref, own_cpu, ref_cpu, pair_wall, pair_cpu;
    TStart last;
    for (int r = 0; r < rounds; ++r) {
      TStart a, b;
      if (r % 2 == 0) {
        b = Start_Once(d, reference, main_dir, client);
        a = Start_Once(d, path(p), main_dir, client);
      } else {
        a = Start_Once(d, path(p), main_dir, client);
        b = Start_Once(d, reference, main_dir, client);
      }
      if (!a.ok || !b.ok) {
        ++failures;
        continue;
      }
      own.push_back(a.ms);
      ref.push_back(b.ms);
      own_cpu.push_back(a.cpu_ms);
      ref_cpu.push_back(b.cpu_ms);
      pair_wall.push_back(a.ms / b.ms);
      pair_cpu.push_back(a.cpu_ms / b.cpu_ms);
      last = a;
    }
    wall_ratios.push_back(Median(pair_wall));
    cpu_ratios.push_back(Median(pair_cpu));
    std::printf("%-14s | %6.0f %6.0f %7.0f %7.0f | %6.1f %6.1f %7.1f %7.1f | %7.2f %7.2f %8.2f | %dx%d\n",
                fs::path(p).filename().c_str(), Median(own), Min(own), Median(ref), Min(ref), Median(own_cpu),
                Min(own_cpu), Median(ref_cpu), Min(ref_cpu), Median(pair_wall), Median(pair_cpu),
                Min(ref_cpu) > 0 ? Min(own_cpu) / Min(ref_cpu) : 0, last.width, last.height);
    std::fflush(stdout);
  }
  std::printf("ratios are medians of the pairs' ratios; \"cpu min\" is the ratio of the minimums\n");
  std::printf("over the programs, wall: median %.2f, min %.2f, max %.2f; cpu: median %.2f, min %.2f, max %.2f\n",
              Median(wall_ratios), Min(wall_ratios),
              wall_ratios.empty() ? 0 : *std::max_element(wall_ratios.begin(), wall_ratios.end()), Median(cpu_ratios),
              Min(cpu_ratios), cpu_ratios.empty() ? 0 : *std::max_element(cpu_ratios.begin(), cpu_ratios.end()));
  if (failures) std::printf("%d pairs failed and were left out\n", failures);
  xcb_disconnect(d.conn);
  return failures ? 1 : 0;
}
