#pragma once
// The message loop of the user-interface thread. Everything of the program runs on this thread;
// long operations keep the windows alive by calling ProcessMessages between their steps.

#include <exception>

namespace zn::ui {

// Runs until the quit message (the main form closed); returns its exit code.
int RunMessageLoop();
// Handles every waiting message, then returns. False once the quit message arrived; it is posted
// again so that the outer loop ends too.
bool ProcessMessages();
// Waits for the next message and handles it; false on the quit message (posted again).
bool HandleNextMessage();

// An exception thrown by an event handler cannot travel through the window procedures of the
// system: it is kept and thrown again as soon as control is back in our code (the loops above,
// the modal loop, the test driver).
void KeepHandlerError(std::exception_ptr error);
void RaiseHandlerError();

}  // namespace zn::ui
