// Message boxes with the kinds the windows use. In tests a TMessageRecorder
// captures every box instead of showing it and answers questions as scripted.
#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

enum class TMsgKind { Plain, Information, Warning, Error, Question, Question_With_Cancel };
enum class TMsgAnswer { Ok, Yes, No, Cancel };

// Which button of a question Enter (and a careless key press) takes.
enum class TMsgDefault { Yes, No };

// The single button of a box that asks nothing: "OK", or "Да" where the
// window's box has one Yes button.
enum class TMsgButton { Ok, Yes };

// Shows a box and waits for the answer. Plain, Information, Warning and Error
// have one button, `single_button`; Question has Yes and No, with `default_button` the
// default one; Question_With_Cancel has Yes, No and Cancel (Esc), Yes the
// default. With the environment variable ORVALIS_MESSAGES_TO_STDERR set
// (programs started by tests), the box is a line on the standard error
// instead and a question is answered No.
TMsgAnswer Show_Message_Box(TMsgKind kind, const QString& text, const QString& caption = QString(),
                            TMsgDefault default_button = TMsgDefault::Yes,
                            TMsgButton single_button = TMsgButton::Ok);

inline void Show_Message(const QString& text) { Show_Message_Box(TMsgKind::Plain, text); }
inline void Show_Info(const QString& text) { Show_Message_Box(TMsgKind::Information, text); }
inline void Show_Warning(const QString& text) { Show_Message_Box(TMsgKind::Warning, text); }
inline void Show_Error(const QString& text, TMsgButton button = TMsgButton::Ok) {
  Show_Message_Box(TMsgKind::Error, text, QString(), TMsgDefault::Yes, button);
}
inline bool Ask_Yes_No(const QString& text, const QString& caption = QString()) {
  return Show_Message_Box(TMsgKind::Question, text, caption) == TMsgAnswer::Yes;
}
// A question whose "Yes" deletes or overwrites something: "No" is the default
// button, so Enter after a stray key press loses nothing.
inline bool Ask_Yes_No_Default_No(const QString& text, const QString& caption = QString()) {
  return Show_Message_Box(TMsgKind::Question, text, caption, TMsgDefault::No) == TMsgAnswer::Yes;
}

// Yes, No or Cancel (as when leaving with unsaved changes).
inline TMsgAnswer Ask_Yes_No_Cancel(const QString& text, const QString& caption = QString()) {
  return Show_Message_Box(TMsgKind::Question_With_Cancel, text, caption);
}

struct TRecordedMessage {
  TMsgKind kind;
  QString text;
  QString caption;
  TMsgDefault default_button = TMsgDefault::Yes;  // of a question
  TMsgButton button = TMsgButton::Ok;             // of a box that asks nothing
};

// While an instance lives, boxes are recorded, not shown. Questions take the
// scripted answers in order, then `default_answer`.
class TMessageRecorder {
 public:
  TMessageRecorder();
  ~TMessageRecorder();
  TMessageRecorder(const TMessageRecorder&) = delete;
  TMessageRecorder& operator=(const TMessageRecorder&) = delete;

  void Answer_Next(TMsgAnswer answer) { answers.push_back(answer); }
  bool Contains(const QString& fragment) const;
  void Clear() { messages.clear(); }

  std::vector<TRecordedMessage> messages;
  std::deque<TMsgAnswer> answers;
  TMsgAnswer default_answer = TMsgAnswer::Yes;
  // Called with each box as it is recorded, where a real box would be shown:
  // a test sees the windows behind it as the user would see them then.
  std::function<void(const TRecordedMessage&)> on_shown;

 private:
  TMessageRecorder* previous_;
};

// The recorder in force, or null.
TMessageRecorder* Active_Message_Recorder();
