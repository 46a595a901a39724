/*
 * Keeps a registry as one tree of Nodes per root, each root made on first touch. Find walks a tree
 * by the backslash-separated parts of a path, adds missing parts for CreateKey and Deny, and stops
 * at denied nodes. MemoryKey is a handle on one node and reads and writes its values in place, so
 * writes through it show up in later opens of the same path. ConnectRemote hands out a RemoteRoot
 * that wraps another MemoryRegistry kept in machines_ and serves only the root that was asked for.
 */
#include "platform/memory/MemoryRegistry.h"

#include <algorithm>

#include "text/Case.h"

namespace zn::platform {

// One key. Its name keeps the case it was created with, and children owns the subkeys, so erasing
// a child frees its whole subtree.
struct MemoryRegistry::Node {
  std::u16string name;
  bool denied = false;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<NamedRegValue> values;

  // Linear scan that returns the first child whose name equals childName without case, or null.
  Node* Child(std::u16string_view childName) {
    for (auto& c : children) {
      if (text::EqualsNoCase(c->name, childName)) return c.get();
    }
    return nullptr;
  }
  NamedRegValue* Value(std::u16string_view valueName) {
    for (auto& v : values) {
      if (text::EqualsNoCase(v.first, valueName)) return &v;
    }
    return nullptr;
  }
};

namespace {

using Node = MemoryRegistry::Node;

std::vector<std::u16string> SplitPath(std::u16string_view path) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(u'\\', start);
    if (end == std::u16string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Holds a raw pointer into the registry's tree, so the handle may only be used while its node is
// still there: DeleteKey on the key, or destroying the registry, frees the node.
class MemoryKey : public RegistryKey {
 public:
  explicit MemoryKey(Node* node) : node_(node) {}

  std::vector<std::u16string> SubKeyNames() const override {
    std::vector<std::u16string> names;
    for (auto& c : node_->children) names.push_back(c->name);
    // Children are stored in creation order, and sorting here gives the case-insensitive
    // enumeration order.
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return text::CompareNoCase(a, b) < 0; });
    return names;
  }
  // Values keep creation order, and because the list is returned as a copy, later writes do not
  // change it.
  std::vector<NamedRegValue> Values() const override { return node_->values; }
  std::optional<RegValue> ReadValue(std::u16string_view name) const override {
    if (auto* v = node_->Value(name)) return v->second;
    return std::nullopt;
  }
  bool WriteValue(std::u16string_view name, const RegValue& value) override {
    // An existing value keeps the case of its name and its position, and only new names are
    // appended.
    if (auto* v = node_->Value(name)) {
      v->second = value;
    } else {
      node_->values.emplace_back(std::u16string(name), value);
    }
    return true;
  }
  bool DeleteValue(std::u16string_view name) override {
    auto& vs = node_->values;
    auto it = std::find_if(vs.begin(), vs.end(), [&](auto& v) { return text::EqualsNoCase(v.first, name); });
    // Deleting a value that is not there returns false and changes nothing.
    if (it == vs.end()) return false;
    vs.erase(it);
    return true;
  }

 private:
  Node* node_;
};

// One root of another machine's registry, as RegConnectRegistry hands it out.
class RemoteRoot : public Registry {
 public:
  RemoteRoot(Registry& machine, RegRoot root) : machine_(machine), root_(root) {}

  // Calls for any root other than root_ give null or false.
  std::unique_ptr<RegistryKey> OpenKey(RegRoot root, std::u16string_view path, uint32_t access) override {
    return root == root_ ? machine_.OpenKey(root, path, access) : nullptr;
  }
  std::unique_ptr<RegistryKey> CreateKey(RegRoot root, std::u16string_view path, uint32_t access) override {
    return root == root_ ? machine_.CreateKey(root, path, access) : nullptr;
  }
  bool DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) override {
    return root == root_ && machine_.DeleteKey(root, path, access);
  }
  // Forwards to the wrapped machine, so a remote machine can in turn reach the machines registered
  // on it.
  std::unique_ptr<Registry> ConnectRemote(std::u16string_view machine, RegRoot root, uint32_t& error) override {
    return machine_.ConnectRemote(machine, root, error);
  }

 private:
  // Refers to a registry owned by another MemoryRegistry's machines_, so this object must not
  // outlive that owner.
  Registry& machine_;
  RegRoot root_;
};

constexpr uint32_t kErrorBadNetPath = 53;

}  // namespace

MemoryRegistry::MemoryRegistry() = default;
MemoryRegistry::~MemoryRegistry() = default;

// Roots are made lazily even by a plain open, so an empty path always yields the root node. With
// create set, missing parts are added with the case given in path. A denied node on the way makes
// the lookup fail, for itself and for every key below it, whether or not create is set.
Node* MemoryRegistry::Find(RegRoot root, std::u16string_view path, bool create) {
  auto& top = roots_[root];
  if (!top) top = std::make_unique<Node>();
  Node* node = top.get();
  for (const auto& part : SplitPath(path)) {
    Node* child = node->Child(part);
    if (!child) {
      if (!create) return nullptr;
      node->children.push_back(std::make_unique<Node>());
      child = node->children.back().get();
      child->name = part;
    }
    if (child->denied) return nullptr;
    node = child;
  }
  return node;
}

std::unique_ptr<RegistryKey> MemoryRegistry::OpenKey(RegRoot root, std::u16string_view path, uint32_t access) {
  // Open, create and delete all record their access mask, so tests can check it afterwards.
  lastAccess_ = access;
  Node* node = Find(root, path, false);
  return node ? std::make_unique<MemoryKey>(node) : nullptr;
}

std::unique_ptr<RegistryKey> MemoryRegistry::CreateKey(RegRoot root, std::u16string_view path,
                                                       uint32_t access) {
  lastAccess_ = access;
  Node* node = Find(root, path, true);
  return node ? std::make_unique<MemoryKey>(node) : nullptr;
}

// Only a leaf key is removed. A key with subkeys or a denied key stays and the call returns false,
// as do an empty path and a missing or denied parent. The parent path is rebuilt with a trailing
// backslash, which SplitPath drops again.
bool MemoryRegistry::DeleteKey(RegRoot root, std::u16string_view path, uint32_t access) {
  lastAccess_ = access;
  auto parts = SplitPath(path);
  if (parts.empty()) return false;
  std::u16string last = parts.back();
  parts.pop_back();
  std::u16string parentPath;
  for (const auto& p : parts) parentPath += p + u"\\";
  Node* parent = Find(root, parentPath, false);
  if (!parent) return false;
  auto& kids = parent->children;
  auto it = std::find_if(kids.begin(), kids.end(), [&](auto& c) { return text::EqualsNoCase(c->name, last); });
  if (it == kids.end() || !(*it)->children.empty() || (*it)->denied) return false;
  kids.erase(it);
  return true;
}

std::unique_ptr<Registry> MemoryRegistry::ConnectRemote(std::u16string_view machine, RegRoot root,
                                                        uint32_t& error) {
  // Names are upper-cased both here and in Machine, so the lookup ignores case.
  auto it = machines_.find(text::Upper(machine));
  if (it == machines_.end()) {
    error = kErrorBadNetPath;
    return nullptr;
  }
  return std::make_unique<RemoteRoot>(*it->second, root);
}

MemoryRegistry& MemoryRegistry::Machine(std::u16string_view name) {
  // Each registry sits behind its own unique_ptr, so references returned earlier stay valid when
  // more machines are added to the map.
  auto& machine = machines_[text::Upper(name)];
  if (!machine) machine = std::make_unique<MemoryRegistry>();
  return *machine;
}

void MemoryRegistry::Deny(RegRoot root, std::u16string_view path) {
  // The path is created if needed before it is marked; if an ancestor is already denied, Find
  // returns null and nothing changes.
  if (Node* node = Find(root, path, true)) node->denied = true;
}

}  // namespace zn::platform
