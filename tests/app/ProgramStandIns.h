#pragma once
// The main program's ports besides the platform bundle, all stand-ins, for tests that run
// MainProgram: a launcher that records, no mail client, a recording notifier, a refused shutdown,
// scripted pipes, a recording printer, a keep-awake that counts and an HTTP client that
// answers from a script.

#include "app/MainProgram.h"
#include "support/FakeHttpClient.h"
#include "support/FakeKeepAwake.h"
#include "support/FakeShellLauncher.h"
#include "support/ProgramFakes.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPipes.h"

namespace zn::test {

struct ProgramStandIns {
  FakeShellLauncher launcher;
  NoMailClient mail;
  RecordingNotifier notifier;
  RefusedShutdown shutdown;
  ScriptedPipes pipes;
  RecordingPrinter printer;
  FakeKeepAwake keepAwake;
  FakeHttpClient http;

  // shell: a launcher to use instead of the recording one (the real shell, say).
  app::ProgramPorts Ports(platform::Platform& platform, platform::ShellLauncher* shell = nullptr) {
    return {platform, shell ? *shell : launcher, mail, notifier, shutdown, pipes, printer, keepAwake, http};
  }
};

}  // namespace zn::test
