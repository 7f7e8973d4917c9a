// Messages of the core. The core never shows a window: where a computation
// has something to tell the user (a refused house system, a missing
// Client.dat, an ephemeris error) it reports it here. Programs wire the
// notifier to their message boxes, tests to a recorder.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TNoticeKind { Information, Warning, Error };

using TNotifier = std::function<void(TNoticeKind, const std::string&)>;

// Installs the notifier (an empty one restores the default, which writes the
// message to standard error).
void Set_Notifier(TNotifier notifier);

// Reports one message (UTF-8) through the installed notifier.
void Notify(TNoticeKind kind, const std::string& text);

struct TNotice {
  TNoticeKind kind;
  std::string text;
};

// While an instance lives, every notice is recorded instead of passed on;
// the notifier in force before is restored when it ends.
class TNoticeRecorder {
 public:
  TNoticeRecorder();
  ~TNoticeRecorder();
  TNoticeRecorder(const TNoticeRecorder&) = delete;
  TNoticeRecorder& operator=(const TNoticeRecorder&) = delete;

  // True when a recorded text contains the fragment.
  bool Contains(const std::string& fragment) const;
  void Clear() { notices.clear(); }

  std::vector<TNotice> notices;

 private:
  TNotifier previous_;
};
