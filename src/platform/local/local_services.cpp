/*
 * Hands its own members to the ports and registers the two view components that LocalAdverts
 * requires on the nodes it makes from its templates.
 */
#include "platform/local/local_services.h"

#include "engine/ports/port.h"
#include "engine/scene/component_registry.h"
#include "platform/local/full_screen_advert_view.h"

namespace magpie {

void LocalServices::Provide() {
  ProvidePort<Adverts>(_adverts);
  ProvidePort<Consent>(_consent);
  ProvidePort<Analytics>(_analytics);
  ProvidePort<Attribution>(_attribution);
  ProvidePort<RemoteConfig>(_remoteConfig);
  ProvidePort<StoreReview>(_storeReview);

  ComponentRegistry::Current().Add<AdvertView>("AdvertView");
  ComponentRegistry::Current().Add<FullScreenAdvertView>("FullScreenAdvertView");
}

}  // namespace magpie
