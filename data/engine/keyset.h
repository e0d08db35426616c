#pragma once
// The row keys of a keyed result set, in the result set's order, held small: a table of ten
// million sales read in the order of its dates is a few runs of ascending keys, and is kept in
// well under a megabyte instead of eighty.
//
// The keys are kept in blocks of kBlockKeys. A sealed block holds its keys as their distance
// from an ascending run (key - position), less the smallest such distance, in as few bits as the
// largest needs: a run of consecutive keys needs none, keys with a few gaps a few bits, keys in
// no order about as many bits as the table has rows in binary. Sealed blocks of consecutive keys
// that go on from one to the next are held as one, so a table read in the order its rows were
// added keeps its keys in a few bytes. The last, open block holds its keys as they are until it
// is full.

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace data {

class KeySet {
 public:
  static constexpr qint64 kBlockKeys = 256;

  qint64 size() const { return sealedKeys() + qint64(open_.size()); }
  bool empty() const { return size() == 0; }

  // The key at position (0 <= position < size()).
  qint64 at(qint64 position) const;
  qint64 front() const { return at(0); }
  qint64 back() const { return at(size() - 1); }

  void push_back(qint64 key);
  void reserve(qint64) {}  // the blocks grow as they are sealed
  void clear();

  // The first position that holds key, or -1; it reads every key.
  qint64 indexOf(qint64 key) const;

  // How many keys from position on follow one another by one (key, key + 1, ...), at most
  // limit: rows that can be read in one walk along the table.
  qint64 ascendingRun(qint64 position, qint64 limit) const;

  // Bytes this set holds on the heap.
  size_t heapBytes() const;

 private:
  struct Block {
    quint64 base;      // the key at the block's first position less the smallest distance
    quint64 firstBit;  // where its distances begin in bits_
    quint8 width = 0;  // bits per distance; 0 for a run of consecutive keys
  };
  // Sealed blocks in order: one block, or a run of blocks of consecutive keys (width 0) that go
  // on from one to the next, held as its first.
  struct Segment {
    qint64 firstBlock;
    qint64 blocks;
    Block block;
  };
  qint64 sealedKeys() const { return sealedBlocks_ * kBlockKeys; }
  void seal();
  quint64 distance(const Block& block, qint64 index) const;
  const Segment& segmentOf(qint64 block) const;

  std::vector<Segment> segments_;
  qint64 sealedBlocks_ = 0;
  std::vector<quint64> bits_;
  std::vector<qint64> open_;
};

}  // namespace data
