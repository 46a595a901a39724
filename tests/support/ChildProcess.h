#pragma once
// Runs another Windows program from a test and collects what it writes to its standard output.

#include <string>

namespace zn::test {

struct ChildResult {
  int exitCode = -1;
  std::string output;  // the raw bytes of stdout and stderr
};

// Runs the command line with the given text on standard input; kills the program after
// timeoutMs and reports exit code -2 then.
ChildResult RunChild(const std::u16string& commandLine, const std::string& input = {}, unsigned timeoutMs = 60000);

// Path of a program built next to the running test (same folder as the test executable).
std::u16string BuiltProgram(const std::u16string& relativeToBuildRoot);

}  // namespace zn::test
