/*
 * Queues textures as shared pointers, which keep them alive until TakeAnnounced hands them over
 * and leaves the list empty.
 */
#include "engine/assets/texture.h"

#include "engine/core/app_local.h"

namespace magpie {
namespace {

struct Announced {
  std::vector<std::shared_ptr<const Texture>> pages;
};

}  // namespace

void Texture::Announce() const {
  AppLocal<Announced>().pages.push_back(shared_from_this());
}

std::vector<std::shared_ptr<const Texture>> Texture::TakeAnnounced() {
  return std::exchange(AppLocal<Announced>().pages, {});
}

}  // namespace magpie
