#include "notifier.h"

#include <cstdio>
#include <utility>

namespace {
TNotifier& Current() {
  static TNotifier notifier;
  return notifier;
}
}  // namespace

void Set_Notifier(TNotifier notifier) { Current() = std::move(notifier); }

void Notify(TNoticeKind kind, const std::string& text) {
  if (Current()) {
    Current()(kind, text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

TNoticeRecorder::TNoticeRecorder() : previous_(Current()) {
  Current() = [this](TNoticeKind kind, const std::string& text) {
    notices.push_back({kind, text});
  };
}

TNoticeRecorder::~TNoticeRecorder() { Current() = std::move(previous_); }

bool TNoticeRecorder::Contains(const std::string& fragment) const {
  for (const auto& n : notices)
    if (n.text.find(fragment) != std::string::npos) return true;
  return false;
}
