/*
 * Passes textures from a queue to worker threads and collects the images or error texts they
 * produce. One mutex guards the queue, the started list and the results. One condition variable
 * serves workers and taker alike, so a change wakes all of them.
 */
#include "platform/gles/page_reader.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/assets/texture.h"

namespace magpie {
namespace {

constexpr size_t WORKERS = 3;

}  // namespace

PageReader::PageReader() {
  // The decoder would otherwise set itself up on first use, which is not safe on several threads.
  IMG_Init(IMG_INIT_PNG);
  for (size_t i = 0; i < WORKERS; ++i) {
    _workers.emplace_back([this] {
      Work();
      // SDL frees its per-thread error text by itself only on threads of its own making.
      SDL_TLSCleanup();
    });
  }
}

// The lock is released when this body ends; only then are the workers joined, as the last member
// goes first, while the mutex and the queues still exist.
PageReader::~PageReader() {
  const std::lock_guard lock(_mutex);
  _isStopping = true;
  _changed.notify_all();
}

void PageReader::Request(const Texture& texture, Urgency urgency) {
  const std::lock_guard lock(_mutex);
  if (std::ranges::find(_started, &texture) != _started.end()) return;
  auto queued = std::ranges::find(_queue, &texture);
  if (queued == _queue.end()) queued = _queue.insert(_queue.end(), &texture);
  // The latest urgent page goes first: with A, B, C queued, asking for C gives C, A, B.
  if (urgency == Urgency::Now) std::rotate(_queue.begin(), queued, queued + 1);
  _changed.notify_all();
}

std::optional<PageReader::Result> PageReader::Take() {
  const std::lock_guard lock(_mutex);
  if (_results.empty()) return std::nullopt;
  Result result = std::move(_results.front());
  _results.pop_front();
  // Frees a place under the limit that the workers wait on.
  std::erase(_started, result.texture);
  _changed.notify_all();
  return result;
}

std::optional<PageReader::Result> PageReader::WaitAndTake() {
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_results.empty() || (_queue.empty() && _started.empty()); });
  }
  return Take();
}

void PageReader::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    // Finished pages that nobody has taken count as started too, so reading stalls at three until
    // Take is called.
    _changed.wait(lock, [this] { return _isStopping || (!_queue.empty() && _started.size() < WORKERS); });
    if (_isStopping) return;
    Result result{.texture = _queue.front()};
    _queue.pop_front();
    _started.push_back(result.texture);

    lock.unlock();
    try {
      result.image = PageImage::Read(result.texture->File());
    } catch (const std::exception& error) {
      result.error = error.what();
    }
    lock.lock();

    _results.push_back(std::move(result));
    _changed.notify_all();
  }
}

}  // namespace magpie
