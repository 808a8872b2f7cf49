/*
 * Run waits for the close button while CountDown, started beside it for a rewarded advert, sets
 * the flag that Run returns.
 */
#include "platform/local/full_screen_advert_view.h"

#include "engine/text/localization.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

namespace magpie {

Task<bool> FullScreenAdvertView::Run(bool isRewarded) {
  Find<Button>("advertClose")->onClick.AddListener([this] { _isClosed = true; });
  if (isRewarded) CountDown().Forget();
  // A destroyed view ends the wait too, since its button can no longer be pressed.
  co_await WaitUntil([this] { return _isClosed || IsDestroyed(); });
  co_return _hasEarnedReward;
}

Task<> FullScreenAdvertView::CountDown() {
  Node* countdown = Find("countdown");
  countdown->SetActive(true);
  for (int seconds = REWARD_SECONDS; seconds > 0; --seconds) {
    Find<Text>("textCountdown")->SetText(Localization::Current().Get("Common", "Advert_reward_in", seconds));
    co_await Delay(1s, *this);
  }
  // Set only after the last second has passed: closing while the text still says 1 earns nothing.
  _hasEarnedReward = true;
  countdown->SetActive(false);
  Find("earned")->SetActive(true);
}

}  // namespace magpie
