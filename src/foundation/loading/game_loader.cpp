/*
 * Preloads three tables side by side and raises the flag when all have ended; disposal clears the
 * cached tables before the loader releases its handles.
 */
#include "foundation/loading/game_loader.h"

#include "player_state/tables/exchange_data.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_raw_pack.h"

namespace magpie {

Task<> GameLoader::PreLoadCsv() {
  co_await WhenAll(Preload<IAPProduct>(), Preload<IAPRawPack>(), Preload<ExchangeData>());
  AppLocal<Cache>().isInitialize = true;
}

void GameLoader::Dispose() {
  AppLocal<Cache>().tables.clear();
  Loader().Dispose();
}

}  // namespace magpie
