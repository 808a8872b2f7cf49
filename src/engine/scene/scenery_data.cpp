/*
 * Writes scenery to bytes and reads it back. ToBytes puts four lists behind a checksum of them,
 * and FromBytes takes the same lists in the same order, each Take call moving the view past what
 * it has read. It then checks every piece, so that the ranges and indices of those it returns stay
 * within the lists.
 */
#include "engine/scene/scenery_data.h"

#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>

#include "engine/assets/checksum.h"

namespace magpie {
namespace {

// The file is a checksum and then each list as its length and its memory.
static_assert(std::endian::native == std::endian::little);

template <class T>
void Append(std::string& bytes, std::span<const T> values) {
  static_assert(std::is_trivially_copyable_v<T>);
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

template <class List>
void AppendList(std::string& bytes, const List& list) {
  // The atlas key passes through here too, as a list of characters: "ab" takes ten bytes, eight
  // for the count and two for the text.
  const uint64_t count = list.size();
  Append(bytes, std::span(&count, 1));
  Append(bytes, std::span(list));
}

void Require(bool isSound) {
  if (!isSound) throw std::runtime_error("the scenery is damaged");
}

uint64_t TakeNumber(std::string_view& bytes) {
  uint64_t number = 0;
  Require(bytes.size() >= sizeof number);
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return number;
}

template <class List>
void TakeList(std::string_view& bytes, List& list) {
  const uint64_t count = TakeNumber(bytes);
  // Dividing cannot overflow, as multiplying a huge count could, and a false count fails here
  // before resize asks for memory.
  Require(count <= bytes.size() / sizeof list.front());
  list.resize(count);
  const std::span<std::byte> memory = std::as_writable_bytes(std::span(list));
  std::copy_n(reinterpret_cast<const std::byte*>(bytes.data()), memory.size(), memory.begin());
  bytes.remove_prefix(memory.size());
}

}  // namespace

SceneryData SceneryData::FromBytes(std::string_view bytes) {
  const uint64_t checksum = TakeNumber(bytes);
  Require(checksum == Checksum(bytes));
  SceneryData data;
  TakeList(bytes, data.atlas);
  TakeList(bytes, data.pieces);
  TakeList(bytes, data.corners);
  TakeList(bytes, data.indices);
  for (const Piece& piece : data.pieces) {
    // Widened before adding: in 32 bits, 4294967295 + 2 would wrap to 1 and pass.
    Require(size_t{piece.firstCorner} + piece.cornerCount <= data.corners.size());
    Require(size_t{piece.firstIndex} + piece.indexCount <= data.indices.size());
    // A mesh may go without a sprite, but a piece with no indices is a sprite and needs a number
    // from 0 up.
    Require(piece.sprite >= (piece.indexCount > 0 ? NO_SPRITE : 0));
    Require(piece.views <= Views::Wide);
    for (const uint16_t index : std::span(data.indices).subspan(piece.firstIndex, piece.indexCount)) {
      Require(index < piece.cornerCount);
    }
  }
  return data;
}

std::string SceneryData::ToBytes() const {
  std::string lists;
  AppendList(lists, atlas);
  AppendList(lists, pieces);
  AppendList(lists, corners);
  AppendList(lists, indices);
  const uint64_t checksum = Checksum(lists);
  std::string bytes;
  Append(bytes, std::span(&checksum, 1));
  return bytes + lists;
}

}  // namespace magpie
