/*
 * Simulates running processes for tests. Each process gets an id from an increasing counter, and
 * that id doubles as its window handle, so window queries and process queries reach the same
 * entry. Terminate and SendClose remove an entry at once unless its flags refuse. WaitForExit and
 * HandleMessages each advance one tick, which counts down processes that end by themselves.
 */
#include "support/FakeProcessControl.h"

#include <algorithm>

#include "text/Case.h"

namespace zn::test {

uint32_t FakeProcessControl::Add(Process process) {
  process.id = nextId_++;
  processes.push_back(process);
  return process.id;
}

uint32_t FakeProcessControl::AddProgram(std::u16string program, int endsAfterWaits) {
  Process process;
  process.program = std::move(program);
  process.endsAfterWaits = endsAfterWaits;
  return Add(process);
}

// Matches by suffix without regard to case, so a bare file name finds a process registered with a
// full path.
bool FakeProcessControl::Running(std::u16string_view fileName) const {
  return std::any_of(processes.begin(), processes.end(),
                     [&](const Process& p) { return text::EndsWithNoCase(p.program, fileName); });
}

FakeProcessControl::Process* FakeProcessControl::Find(uint32_t id) {
  for (auto& p : processes) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

std::vector<platform::RunningProcess> FakeProcessControl::Snapshot() {
  std::vector<platform::RunningProcess> list;
  for (const auto& p : processes) list.push_back({p.id, p.program});
  return list;
}

bool FakeProcessControl::Terminate(uint32_t processId) {
  ++terminations;
  Process* p = Find(processId);
  if (!p || p->unkillable) return false;
  std::erase_if(processes, [&](const Process& q) { return q.id == processId; });
  return true;
}

platform::WindowId FakeProcessControl::FindWindowOfClass(std::u16string_view className) {
  for (const auto& p : processes) {
    if (!p.windowClass.empty() && text::EqualsNoCase(p.windowClass, className)) return p.id;
  }
  // Zero means no window; ids start at 100, so no process can have it.
  return 0;
}

void FakeProcessControl::SendClose(platform::WindowId window, uint32_t) {
  ++closeMessages;
  Process* p = Find(static_cast<uint32_t>(window));
  if (p && !p->refusesClose) std::erase_if(processes, [&](const Process& q) { return q.id == window; });
}

// Processes at -1 are never counted down. One added with 2 is removed on the second tick, and one
// added with 0 on the first.
void FakeProcessControl::Tick() {
  ++waits;
  for (auto& p : processes) {
    if (p.endsAfterWaits > 0) --p.endsAfterWaits;
  }
  std::erase_if(processes, [](const Process& p) { return p.endsAfterWaits == 0; });
}

bool FakeProcessControl::WaitForExit(uint32_t processId, uint32_t timeoutMs) {
  waitedMs.push_back(timeoutMs);
  Tick();
  // Also true for an id that never existed, since only absence from the list is checked.
  return Find(processId) == nullptr;
}

void FakeProcessControl::HandleMessages(uint32_t milliseconds) {
  waitedMs.push_back(milliseconds);
  Tick();
}

}  // namespace zn::test
