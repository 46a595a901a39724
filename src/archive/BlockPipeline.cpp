#include "archive/BlockPipeline.h"

#include "archive/Deflate.h"

namespace zn::archive {

BlockPipeline::BlockPipeline(WorkerPool& pool, int level, SegmentRecorder& recorder)
    : pool_(pool), level_(level), recorder_(recorder) {}

void BlockPipeline::Submit(std::vector<uint8_t> block, bool last) {
  std::string dictionary = recorder_.StartsSegment(submitted_) ? std::string() : dictionary_;
  size_t keep = std::min(block.size(), kDeflateWindow);
  dictionary_.assign(reinterpret_cast<const char*>(block.data() + block.size() - keep), keep);
  ++submitted_;
  int level = level_;
  inFlight_.push_back(pool_.Submit([block = std::move(block), dictionary = std::move(dictionary), last, level] {
    CompressedBlock result;
    result.inputSize = block.size();
    result.crc = Crc32(0, block.data(), block.size());
    ThreadDeflater(level).Compress(block.data(), block.size(), dictionary, last, result.data);
    return result;
  }));
}

CompressedBlock BlockPipeline::Next() {
  CompressedBlock block = inFlight_.front().get();
  inFlight_.pop_front();
  recorder_.Add(collected_++, block.data.size());
  return block;
}

}  // namespace zn::archive
