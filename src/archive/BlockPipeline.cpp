/*
 * Runs the CRC and compression of each block as a task on the worker pool and keeps the futures in
 * a deque in submission order, so Next returns blocks in the order Submit received them. Submit,
 * Next, Recycle and SpareInput share unsynchronized members: the dictionary, the counters and the
 * spare buffers. The tasks themselves touch only what they captured and the shared deflater pool.
 */
#include "archive/BlockPipeline.h"

#include "archive/Deflate.h"

namespace zn::archive {

BlockPipeline::BlockPipeline(WorkerPool& pool, std::shared_ptr<DeflaterPool> deflaters, int level,
                             SegmentRecorder& recorder)
    : pool_(pool), deflaters_(std::move(deflaters)), level_(level), recorder_(recorder) {}

void BlockPipeline::Submit(std::vector<uint8_t> block, bool last) {
  // The dictionary is copied before dictionary_ is replaced by this block's tail. A block that
  // starts a segment gets an empty dictionary, so it can be inflated without the block before it.
  std::string dictionary = recorder_.StartsSegment(submitted_) ? std::string() : dictionary_;
  size_t keep = std::min(block.size(), kDeflateWindow);
  dictionary_.assign(reinterpret_cast<const char*>(block.data() + block.size() - keep), keep);
  ++submitted_;
  int level = level_;
  std::vector<uint8_t> output;
  if (!spareOutputs_.empty()) {
    output = std::move(spareOutputs_.back());
    spareOutputs_.pop_back();
    // A reused buffer keeps its capacity but must start empty, because Compress appends to it.
    output.clear();
  }
  inFlight_.push_back(
      pool_.Submit([block = std::move(block), output = std::move(output), dictionary = std::move(dictionary),
                    deflaters = deflaters_, last, level]() mutable {
        CompressedBlock result;
        result.inputSize = block.size();
        result.crc = Crc32(0, block.data(), block.size());
        result.data = std::move(output);
        std::unique_ptr<BlockDeflater> deflater = deflaters->Take(level);
        deflater->Compress(block.data(), block.size(), dictionary, last, result.data);
        deflaters->Give(std::move(deflater));
        result.input = std::move(block);
        return result;
      }));
}

CompressedBlock BlockPipeline::Next() {
  // get() waits for the oldest task and rethrows any exception it threw.
  CompressedBlock block = inFlight_.front().get();
  inFlight_.pop_front();
  recorder_.Add(collected_++, block.data.size());
  return block;
}

void BlockPipeline::Recycle(CompressedBlock block) {
  spareInputs_.push_back(std::move(block.input));
  spareOutputs_.push_back(std::move(block.data));
}

std::vector<uint8_t> BlockPipeline::SpareInput() {
  if (spareInputs_.empty()) return {};
  std::vector<uint8_t> buffer = std::move(spareInputs_.back());
  spareInputs_.pop_back();
  return buffer;
}

}  // namespace zn::archive
