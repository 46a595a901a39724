#include "archive/HuffmanCode.h"

#include <algorithm>
#include <vector>

namespace zn::archive {
namespace {

struct Leaf {
  uint32_t weight;
  uint16_t symbol;
};

// Plain Huffman lengths of leaves sorted by weight (two-queue construction); returns the longest.
unsigned HuffmanLengths(const std::vector<Leaf>& leaves, uint8_t* lengths) {
  const size_t n = leaves.size();
  // Nodes 0..n-1 are the leaves, n.. the inner nodes in the order they are made.
  std::vector<uint32_t> weight(2 * n - 1);
  std::vector<uint32_t> parent(2 * n - 1);
  for (size_t i = 0; i < n; ++i) weight[i] = leaves[i].weight;
  size_t nextLeaf = 0, nextInner = n;
  auto takeSmallest = [&](size_t made) {
    if (nextLeaf < n && (nextInner >= made || weight[nextLeaf] <= weight[nextInner])) return nextLeaf++;
    return nextInner++;
  };
  for (size_t made = n; made < 2 * n - 1; ++made) {
    size_t a = takeSmallest(made);
    size_t b = takeSmallest(made);
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = static_cast<uint32_t>(made);
  }
  // Depths from the root down: a parent is always made after its children.
  std::vector<uint8_t> depth(2 * n - 1, 0);
  unsigned longest = 0;
  for (size_t i = 2 * n - 1; i-- > 0;) {
    if (i != 2 * n - 2) depth[i] = static_cast<uint8_t>(std::min(255, depth[parent[i]] + 1));
    if (i < n) {
      lengths[leaves[i].symbol] = depth[i];
      longest = std::max<unsigned>(longest, depth[i]);
    }
  }
  return longest;
}

}  // namespace

void BuildCodeLengths(const uint32_t* frequencies, size_t count, unsigned maxBits, uint8_t* lengths) {
  std::fill(lengths, lengths + count, 0);
  std::vector<Leaf> leaves;
  for (size_t s = 0; s < count; ++s) {
    if (frequencies[s] > 0) leaves.push_back({frequencies[s], static_cast<uint16_t>(s)});
  }
  for (size_t s = 0; leaves.size() < 2 && s < count; ++s) {
    if (frequencies[s] == 0) leaves.push_back({1, static_cast<uint16_t>(s)});
  }
  auto byWeight = [](const Leaf& a, const Leaf& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.symbol < b.symbol;
  };
  // Too long a code: flatten the weights and build again. Rare (it needs very skewed blocks) and it
  // ends, because equal weights give lengths of at most log2 of the symbol count.
  for (;;) {
    std::sort(leaves.begin(), leaves.end(), byWeight);
    if (HuffmanLengths(leaves, lengths) <= maxBits) return;
    for (Leaf& leaf : leaves) leaf.weight = std::max<uint32_t>(1, leaf.weight >> 1);
  }
}

void BuildCanonicalCodes(const uint8_t* lengths, size_t count, uint16_t* codes) {
  constexpr unsigned kMaxBits = 15;
  uint16_t perLength[kMaxBits + 1] = {};
  for (size_t s = 0; s < count; ++s) ++perLength[lengths[s]];
  perLength[0] = 0;
  uint16_t next[kMaxBits + 1] = {};
  uint16_t code = 0;
  for (unsigned bits = 1; bits <= kMaxBits; ++bits) {
    code = static_cast<uint16_t>((code + perLength[bits - 1]) << 1);
    next[bits] = code;
  }
  for (size_t s = 0; s < count; ++s) {
    unsigned length = lengths[s];
    if (length == 0) {
      codes[s] = 0;
      continue;
    }
    unsigned value = next[length]++, reversed = 0;
    for (unsigned i = 0; i < length; ++i) reversed |= ((value >> i) & 1u) << (length - 1 - i);
    codes[s] = static_cast<uint16_t>(reversed);
  }
}

}  // namespace zn::archive
