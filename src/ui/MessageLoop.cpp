/*
 * Pumps the messages of the user-interface thread. Each message goes to its root form's
 * PreTranslate first and is translated and dispatched only if the form did not take it. After
 * every message, a handler exception kept by KeepHandlerError is rethrown in the loop that called
 * Handle. ProcessMessages and HandleNextMessage post the quit message again so that an outer
 * RunMessageLoop ends as well.
 */
#include "ui/MessageLoop.h"

#include <windows.h>

#include "ui/Form.h"

namespace zn::ui {

namespace {

// Process-wide by design: the one user-interface thread has one pending handler error at a time.
std::exception_ptr pendingError;

void Handle(MSG& message) {
  // The root ancestor finds the form even for messages to a child control; thread messages have no
  // window and skip PreTranslate.
  Form* form = message.hwnd ? Form::FromHandle(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
  if (!form || !form->PreTranslate(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  RaiseHandlerError();
}

}  // namespace

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Handle(message);
  // After the quit message, wParam holds the code passed to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

bool ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    Handle(message);
  }
  return true;
}

bool HandleNextMessage() {
  MSG message;
  // A zero or negative result ends the wait the same way as the quit message.
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  Handle(message);
  return true;
}

void KeepHandlerError(std::exception_ptr error) {
  // Only the first error is kept; any later error before it is raised is dropped.
  if (!pendingError) pendingError = std::move(error);
}

void RaiseHandlerError() {
  if (!pendingError) return;
  std::exception_ptr error = std::move(pendingError);
  // Cleared before rethrowing, so the next message does not raise the same error again.
  pendingError = nullptr;
  std::rethrow_exception(error);
}

}  // namespace zn::ui
