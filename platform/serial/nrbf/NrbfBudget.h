#pragma once
// The heap bytes that reading one stream may hold at once, shared by the reader and by whatever is built from its
// graph, so that a small damaged or hostile file cannot turn into gigabytes. Each part charges what it is about to
// allocate before it allocates it; a charge that would pass the limit throws SerialError
//   "NRBF: at offset 812: the stream would grow past 1048576 bytes when read; refused as damaged".
// Charges never reach the last kHeadroom bytes of the limit: those are for what is allocated without a charge, the
// refusal itself (its message and exception) and the first bucket tables of the reader's indexes.
// Nothing is given back: a temporary that is freed again stays charged, so the total overstates what is held. The
// cost helpers count a container's growth, not only its size, so a charge is never less than the heap it stands for.
#include <cstddef>

namespace Platform::Serial::Nrbf {

class NrbfBudget {
 public:
  static constexpr std::size_t kHeadroom = 16 * 1024;

  explicit NrbfBudget(std::size_t limit);
  // A budget that only the address space bounds, for callers that hold the stream to its structural limits alone.
  static NrbfBudget Unlimited();

  void Charge(std::size_t bytes, std::size_t at);
  std::size_t Limit() const { return limit_; }
  std::size_t Charged() const { return charged_; }

  // A string of `size` bytes: its heap text and terminator (short strings need none; they are counted all the same).
  static constexpr std::size_t TextCost(std::size_t size) { return size + 1; }
  // One object made by make_shared: the object and its control block.
  template <class T>
  static constexpr std::size_t SharedCost() {
    return sizeof(T) + 4 * sizeof(void*);
  }
  // One entry of a std::map: the value and its tree node's links.
  template <class Map>
  static constexpr std::size_t MapEntryCost() {
    return sizeof(typename Map::value_type) + 4 * sizeof(void*);
  }
  // One entry of a std::unordered_map: its node (link, value, cached hash) and its share of a bucket table that
  // doubles, the old and the new table held at once while it grows.
  template <class Map>
  static constexpr std::size_t IndexEntryCost() {
    return sizeof(typename Map::value_type) + 6 * sizeof(void*);
  }
  // One element of a std::vector filled by push_back without a reserve: at a regrowth the old storage and the new,
  // twice as large, are held at once.
  template <class T>
  static constexpr std::size_t GrowingSlotCost() {
    return 3 * sizeof(T);
  }

 private:
  std::size_t limit_;
  std::size_t usable_;
  std::size_t charged_ = 0;
};

}  // namespace Platform::Serial::Nrbf
