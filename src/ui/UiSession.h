#pragma once
// What a program or test needs before it opens windows: DPI awareness (forms scale themselves),
// the common controls, and COM on the user-interface thread (pictures, folder dialog).

namespace zn::ui {

class UiSession {
 public:
  UiSession();
  ~UiSession();
  UiSession(const UiSession&) = delete;
  UiSession& operator=(const UiSession&) = delete;

 private:
  bool comStarted_ = false;
};

// The screen's dots per inch (96 at 100 %).
int ScreenDpi();

}  // namespace zn::ui
