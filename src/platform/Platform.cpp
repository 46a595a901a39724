/*
 * Builds a bundle in which each port set in the overrides replaces the bundle's own. The result
 * holds references only, so the ports of both inputs must outlive it.
 */
#include "platform/Platform.h"

namespace zn::platform {

namespace {

// A null replacement keeps the bundle's port, so empty overrides give a bundle referring to the
// same ports.
template <typename Port>
Port& Pick(Port* replacement, Port& own) {
  return replacement ? *replacement : own;
}

}  // namespace

Platform Overridden(const Platform& p, const PortOverrides& o) {
  return Platform{Pick(o.registry, p.registry),   Pick(o.files, p.files),
                  Pick(o.streams, p.streams),     Pick(o.volumes, p.volumes),
                  Pick(o.folders, p.folders),     Pick(o.shell, p.shell),
                  Pick(o.system, p.system),       Pick(o.locale, p.locale),
                  Pick(o.processes, p.processes), Pick(o.processControl, p.processControl),
                  Pick(o.prompter, p.prompter),   Pick(o.codePage, p.codePage),
                  Pick(o.crypto, p.crypto),       Pick(o.dpapi, p.dpapi),
                  Pick(o.versions, p.versions)};
}

}  // namespace zn::platform
