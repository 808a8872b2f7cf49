/*
 * Loads the template, then makes the instance. The token is checked after the load, so a cancelled
 * call throws before anything appears in the scene.
 */
#include "foundation/pools/address_object_template.h"

#include <stdexcept>

#include "engine/scene/template.h"
#include "foundation/loading/game_loader.h"

namespace magpie {

Task<Handle<Node>> AddressObjectTemplate::Instantiate(CancellationToken cancelToken) const {
  const auto source = co_await GameLoader::Load<Template>(Source);
  cancelToken.ThrowIfCancelled();
  if (!source) throw std::runtime_error("The pooled template " + Source + " did not load");
  co_return source->Instantiate(Parent.Get());
}

}  // namespace magpie
