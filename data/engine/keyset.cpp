/*
 * Stores keys by position, packing every 256 into a block of small distances from an ascending
 * run. push_back gathers keys in open_ and seal() packs them into bits_ and segments_; at()
 * reverses that, finding the segment and adding base, position and distance. Sealed blocks are
 * never changed, so keys can only be appended or all cleared.
 */
#include "data/engine/keyset.h"

#include <algorithm>
#include <bit>

namespace data {

namespace {

// Keys and positions are counted modulo 2^64, so that no key, however far from the others,
// overflows the distance arithmetic.
quint64 runDistance(qint64 key, qint64 index) {
  return quint64(key) - quint64(index);
}

}  // namespace

// A distance may straddle two words: with width 3, index 21 starts at bit 63, so one bit comes
// from the first word and two from the next. An offset of 0 never straddles, which keeps the shift
// by 64 - offset below 64.
quint64 KeySet::distance(const Block& block, qint64 index) const {
  if (block.width == 0) return 0;
  const quint64 bit = block.firstBit + quint64(index) * block.width;
  const size_t word = size_t(bit / 64);
  const unsigned offset = unsigned(bit % 64);
  quint64 value = bits_[word] >> offset;
  if (offset + block.width > 64) value |= bits_[word + 1] << (64 - offset);
  // Width 64 is taken apart because shifting a 64-bit one by 64 is undefined.
  return block.width == 64 ? value : value & ((quint64(1) << block.width) - 1);
}

// The block must be sealed. The first segment starts at block 0, so the one found always has a
// predecessor, and that holds the block.
const KeySet::Segment& KeySet::segmentOf(qint64 block) const {
  const auto after = std::upper_bound(
      segments_.begin(), segments_.end(), block,
      [](qint64 wanted, const Segment& segment) { return wanted < segment.firstBlock; });
  return *(after - 1);
}

qint64 KeySet::at(qint64 position) const {
  if (position >= sealedKeys()) return open_[size_t(position - sealedKeys())];
  const qint64 blockNumber = position / kBlockKeys;
  const Segment& segment = segmentOf(blockNumber);
  const qint64 index = position % kBlockKeys;
  // In a run of blocks the keys go on from its first block's base.
  const quint64 runOffset = quint64(blockNumber - segment.firstBlock) * quint64(kBlockKeys);
  // For a run with base 1, position 600 is block 2, index 88: 1 + 512 + 0 + 88 = 601. A packed
  // block is a segment of its own, so its runOffset is 0.
  return qint64(segment.block.base + runOffset + distance(segment.block, index) + quint64(index));
}

void KeySet::push_back(qint64 key) {
  if (open_.empty()) open_.reserve(size_t(kBlockKeys));
  open_.push_back(key);
  if (qint64(open_.size()) == kBlockKeys) seal();
}

void KeySet::seal() {
  // Distances from the first key's run, as signed numbers, and the smallest of them.
  const quint64 first = runDistance(open_[0], 0);
  // Later keys may lie below the first one's run. For 500, 1, 2, ... 255 the smallest is -500, so
  // base is 0, the largest distance 500 and the width 9 bits.
  qint64 smallest = 0;
  for (qint64 i = 0; i < kBlockKeys; ++i)
    smallest = std::min(smallest, qint64(runDistance(open_[size_t(i)], i) - first));
  Block block;
  block.base = first + quint64(smallest);
  quint64 largest = 0;
  for (qint64 i = 0; i < kBlockKeys; ++i)
    largest = std::max(largest, runDistance(open_[size_t(i)], i) - block.base);
  block.width = quint8(std::bit_width(largest));
  block.firstBit = bits_.size() * 64;
  if (block.width > 0) {
    // 256 distances fill exactly 4 words per bit of width, so each block starts on a word
    // boundary. The new words are zero, which the |= below relies on.
    bits_.resize(bits_.size() + size_t(kBlockKeys) * block.width / 64);  // whole words
    for (qint64 i = 0; i < kBlockKeys; ++i) {
      const quint64 value = runDistance(open_[size_t(i)], i) - block.base;
      const quint64 bit = block.firstBit + quint64(i) * block.width;
      const size_t word = size_t(bit / 64);
      const unsigned offset = unsigned(bit % 64);
      bits_[word] |= value << offset;
      if (offset + block.width > 64) bits_[word + 1] |= value >> (64 - offset);
    }
  }
  open_.clear();
  if (block.width == 0 && !segments_.empty()) {
    Segment& last = segments_.back();
    // Keys 1 to 256 have base 1, and 1 + 256 = 257 is the base of keys 257 to 512, so the second
    // block only raises the count.
    if (last.block.width == 0 &&
        last.block.base + quint64(last.blocks) * quint64(kBlockKeys) == block.base) {
      ++last.blocks;
      ++sealedBlocks_;
      return;
    }
  }
  segments_.push_back({sealedBlocks_, 1, block});
  ++sealedBlocks_;
}

// bits_ goes together with segments_, whose firstBit values point into it. The vectors keep their
// capacity, which heapBytes() still counts.
void KeySet::clear() {
  segments_.clear();
  sealedBlocks_ = 0;
  bits_.clear();
  open_.clear();
}

qint64 KeySet::indexOf(qint64 key) const {
  for (qint64 position = 0; position < size(); ++position)
    if (at(position) == key) return position;
  return -1;
}

// A position at or past the end gives 0, otherwise the result is at least 1 for a positive limit.
qint64 KeySet::ascendingRun(qint64 position, qint64 limit) const {
  const qint64 end = std::min(size(), position + limit);
  if (position >= end) return 0;
  const quint64 first = quint64(at(position));
  qint64 at_ = position + 1;
  while (at_ < end) {
    if (quint64(at(at_)) != first + quint64(at_ - position)) break;
    // A block of consecutive keys, or a run of them, continues the run to its end.
    if (at_ < sealedKeys()) {
      const Segment& segment = segmentOf(at_ / kBlockKeys);
      if (segment.block.width == 0) {
        // Jumps to the first position after the segment, whose key the loop then checks against
        // the run, so long runs cost one step per segment.
        at_ = std::min(end, (segment.firstBlock + segment.blocks) * kBlockKeys);
        continue;
      }
    }
    ++at_;
  }
  return at_ - position;
}

size_t KeySet::heapBytes() const {
  return segments_.capacity() * sizeof(Segment) + bits_.capacity() * sizeof(quint64) +
         open_.capacity() * sizeof(qint64);
}

}  // namespace data
