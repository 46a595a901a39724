#include "archive/BlockDeflater.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "archive/Deflate.h"

namespace zn::archive {
namespace {

constexpr unsigned kMinMatch = 4;    // positions are chained by their first four bytes
constexpr unsigned kShortMatch = 3;  // from level 6 on, three-byte matches come from a table of their own
constexpr int kFirstShortMatchLevel = 6;
constexpr unsigned kMaxMatch = 258;
constexpr uint32_t kMaxDistance = 32768;
constexpr uint32_t kWindowMask = 32767;
constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr size_t kPadding = 8;
constexpr size_t kMaxBlock = size_t{1} << 30;
// A match of four at a far distance costs about as much as its literals.
constexpr uint32_t kTooFar = 4096;

struct LevelLimits {
  uint16_t good;   // from this length of the previous match on, search a quarter of the chain
  uint16_t lazy;   // lazy levels: no search after a match this long; greedy ones: no insertion
  uint16_t nice;   // stop searching at this length
  uint16_t chain;  // candidates per search
};
constexpr LevelLimits kLimits[10] = {
    {0, 0, 0, 0},    {4, 4, 8, 4},      {4, 5, 16, 8},     {4, 6, 32, 32},       {4, 4, 16, 16},
    {8, 16, 32, 32}, {8, 16, 128, 128}, {8, 32, 128, 256}, {32, 128, 258, 1024}, {32, 258, 258, 4096}};
constexpr int kFirstLazyLevel = 4;

uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

}  // namespace

BlockDeflater::BlockDeflater(int level) {
  SetLevel(level);
}

void BlockDeflater::SetLevel(int level) {
  level_ = std::clamp(level, 1, 9);
  const LevelLimits& limits = kLimits[level_];
  good_ = limits.good;
  lazy_ = limits.lazy;
  nice_ = limits.nice;
  chain_ = limits.chain;
  shortMatches_ = level_ >= kFirstShortMatchLevel;
}

uint32_t BlockDeflater::Insert(uint32_t pos) {
  const uint32_t bytes = Load32(window_.data() + pos);
  const uint32_t hash = (bytes * 0x9E3779B1u) >> hashShift_;
  const uint32_t older = head_[hash];
  prev_[pos & kWindowMask] = older;
  head_[hash] = pos;
  if (shortMatches_) {
    const uint32_t shortHash = ((bytes & 0xFFFFFFu) * 0x9E3779B1u) >> hashShift_;
    lastShort_ = shortHead_[shortHash];
    shortHead_[shortHash] = pos;
  }
  return older;
}

BlockDeflater::Found BlockDeflater::LongestMatch(uint32_t pos, uint32_t candidate, unsigned better,
                                                 unsigned chain) const {
  const uint8_t* w = window_.data();
  const uint8_t* s = w + pos;
  const uint32_t end = static_cast<uint32_t>(window_.size() - kPadding);
  const unsigned maxLength = std::min<uint32_t>(kMaxMatch, end - pos);
  Found found;
  if (better >= maxLength) return found;
  const unsigned nice = std::min(nice_, maxLength);
  // One short of deflate's 32 KiB, so that the chain never reaches the slot pos itself now uses.
  const uint32_t limit = pos >= kMaxDistance ? pos - kMaxDistance + 1 : 0;
  const uint32_t first = Load32(s);
  unsigned best = better;
  // Valid candidates lie in [limit, pos); anything else (kNone, or overwritten) ends the chain.
  for (uint32_t cur = candidate; cur - limit < pos - limit && chain > 0;
       cur = prev_[cur & kWindowMask], --chain) {
    const uint8_t* m = w + cur;
    if (m[best] != s[best] || Load32(m) != first) continue;
    unsigned length = kMinMatch;
    while (length < maxLength) {
      const uint64_t diff = Load64(m + length) ^ Load64(s + length);
      if (diff != 0) {
        length += static_cast<unsigned>(std::countr_zero(diff)) >> 3;
        break;
      }
      length += 8;
    }
    length = std::min(length, maxLength);
    if (length > best) {
      best = length;
      found = {length, pos - cur};
      if (length >= nice) break;
    }
  }
  if (found.length == kMinMatch && found.distance > kTooFar) found = {};
  return found;
}

// A three-byte match, near enough to be worth its codes: the newest position with the same first
// three bytes.
BlockDeflater::Found BlockDeflater::ShortMatch(uint32_t pos) const {
  const uint32_t candidate = lastShort_;
  if (!shortMatches_ || candidate >= pos || pos - candidate > kTooFar) return {};
  const uint8_t* w = window_.data();
  if (std::memcmp(w + candidate, w + pos, kShortMatch) != 0) return {};
  return {kShortMatch, pos - candidate};
}

void BlockDeflater::Emitted(uint32_t upTo) {
  if (!writer_.Full()) return;
  writer_.FlushBlock(window_.data() + blockStart_, upTo - blockStart_, false);
  blockStart_ = upTo;
}

void BlockDeflater::Greedy(uint32_t pos, uint32_t end) {
  const uint8_t* w = window_.data();
  while (pos < end) {
    Found match;
    if (pos + kMinMatch <= end) match = LongestMatch(pos, Insert(pos), kMinMatch - 1, chain_);
    if (match.length == 0) {
      writer_.Literal(w[pos++]);
      Emitted(pos);
      continue;
    }
    writer_.Match(match.length, match.distance);
    const uint32_t next = pos + match.length;
    if (match.length <= lazy_) {
      const uint32_t hashable = std::min(next, end - kMinMatch + 1);
      for (uint32_t p = pos + 1; p < hashable; ++p) Insert(p);
    }
    pos = next;
    Emitted(pos);
  }
}

// zlib's lazy evaluation: a match is taken only if the match found one byte later is not longer.
void BlockDeflater::Lazy(uint32_t pos, uint32_t end) {
  const uint8_t* w = window_.data();
  Found previous;
  bool pendingLiteral = false;
  while (pos < end) {
    Found current;
    if (pos + kMinMatch <= end) {
      const uint32_t candidate = Insert(pos);
      if (previous.length < lazy_) {
        const unsigned better = std::max(previous.length, kMinMatch - 1);
        current = LongestMatch(pos, candidate, better, previous.length >= good_ ? chain_ >> 2 : chain_);
        if (current.length == 0 && previous.length < kShortMatch) current = ShortMatch(pos);
      }
    }
    if (previous.length >= kShortMatch && current.length <= previous.length) {
      writer_.Match(previous.length, previous.distance);
      const uint32_t next = pos - 1 + previous.length;
      const uint32_t hashable = std::min(next, end - kMinMatch + 1);
      for (uint32_t p = pos + 1; p < hashable; ++p) Insert(p);
      pos = next;
      pendingLiteral = false;
      previous = {};
      Emitted(pos);
    } else {
      if (pendingLiteral) {
        writer_.Literal(w[pos - 1]);
        Emitted(pos);
      }
      pendingLiteral = true;
      previous = current;
      ++pos;
    }
  }
  if (pendingLiteral) {
    writer_.Literal(w[pos - 1]);
    Emitted(pos);
  }
}

void BlockDeflater::Compress(const uint8_t* in, size_t size, std::string_view dictionary, bool last,
                             std::vector<uint8_t>& out) {
  // Positions are 32-bit; the writer's blocks are a few megabytes at most.
  if (size > kMaxBlock) throw std::length_error("deflate block too large");
  if (dictionary.size() > kDeflateWindow) dictionary.remove_prefix(dictionary.size() - kDeflateWindow);
  const uint32_t start = static_cast<uint32_t>(dictionary.size());
  const uint32_t end = static_cast<uint32_t>(start + size);
  window_.resize(end + kPadding);
  if (start > 0) std::memcpy(window_.data(), dictionary.data(), start);
  if (size > 0) std::memcpy(window_.data() + start, in, size);

  // A smaller hash table for small inputs keeps many small entries cheap.
  const unsigned hashBits = std::clamp<unsigned>(std::bit_width(end), 10, 16);
  hashShift_ = 32 - hashBits;
  head_.assign(size_t{1} << hashBits, kNone);
  if (shortMatches_) shortHead_.assign(size_t{1} << hashBits, kNone);
  for (uint32_t p = 0; p < start && p + kMinMatch <= end; ++p) Insert(p);

  writer_.Reset();
  blockStart_ = start;
  if (level_ >= kFirstLazyLevel) {
    Lazy(start, end);
  } else {
    Greedy(start, end);
  }
  if (blockStart_ < end || last) writer_.FlushBlock(window_.data() + blockStart_, end - blockStart_, last);
  if (last) {
    writer_.Finish();
  } else {
    writer_.SyncFlush();
  }
  out.insert(out.end(), writer_.data(), writer_.data() + writer_.size());
}

std::unique_ptr<BlockDeflater> DeflaterPool::Take(int level) {
  std::unique_ptr<BlockDeflater> deflater;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!spare_.empty()) {
      deflater = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (!deflater) return std::make_unique<BlockDeflater>(level);
  deflater->SetLevel(level);
  return deflater;
}

void DeflaterPool::Give(std::unique_ptr<BlockDeflater> deflater) {
  std::lock_guard<std::mutex> lock(mutex_);
  spare_.push_back(std::move(deflater));
}

}  // namespace zn::archive
