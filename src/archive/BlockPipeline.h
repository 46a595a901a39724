#pragma once
// Compresses the blocks of one entry on the worker pool and gives them back in order, with the
// CRC-32 of each block's input. A block is primed with the last 32 KiB of the block before it,
// unless it starts a new independent part (SegmentRecorder).

#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "archive/BlockDeflater.h"
#include "archive/SegmentTable.h"
#include "archive/WorkerPool.h"

namespace zn::archive {

struct CompressedBlock {
  std::vector<uint8_t> data;
  uint32_t crc = 0;
  uint64_t inputSize = 0;
  std::vector<uint8_t> input;  // handed back for Recycle
};

class BlockPipeline {
 public:
  BlockPipeline(WorkerPool& pool, std::shared_ptr<DeflaterPool> deflaters, int level,
                SegmentRecorder& recorder);
  // Blocks in flight that the caller should collect before submitting more.
  bool Full() const { return inFlight_.size() >= 2 * pool_.size() + 1; }
  bool Empty() const { return inFlight_.empty(); }
  void Submit(std::vector<uint8_t> block, bool last);
  // The oldest block, waiting for it when needed.
  CompressedBlock Next();
  // Buffers of collected blocks serve the next ones: fresh megabytes cost a page fault per page
  // and a clearing pass each.
  void Recycle(CompressedBlock block);
  // A buffer to read the next block into (empty when none is free yet).
  std::vector<uint8_t> SpareInput();

 private:
  WorkerPool& pool_;
  std::shared_ptr<DeflaterPool> deflaters_;  // shared with the tasks, which may outlive a failed entry
  int level_;
  SegmentRecorder& recorder_;
  std::string dictionary_;
  uint64_t submitted_ = 0;
  uint64_t collected_ = 0;
  std::deque<std::future<CompressedBlock>> inFlight_;
  std::vector<std::vector<uint8_t>> spareInputs_;
  std::vector<std::vector<uint8_t>> spareOutputs_;
};

}  // namespace zn::archive
