/*
 * Shows one child of the "creatives" node at a time and passes touches on that node on as
 * onClicked. OnCreated finds the node, so it must run before ShowCreative.
 */
#include "platform/local/advert_view.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/pointer_trigger.h"

namespace magpie {

void AdvertView::ShowCreative(std::size_t turn) const {
  const auto creatives = _creatives->Children();
  // With 3 creatives, turn 7 shows index 1. Without children the body never runs, so nothing is
  // divided by zero.
  for (std::size_t i = 0; i < creatives.size(); ++i) creatives[i]->SetActive(i == turn % creatives.size());
}

void AdvertView::SetBackgroundColor(Color color) const {
  Find<Image>("background")->SetPlainColor(color);
}

void AdvertView::OnCreated() {
  GetNode().SurviveSceneLoads();
  _creatives = Find("creatives");
  _creatives->RequireComponent<PointerTrigger>().onPointerDown.AddListener(
      [this](const PointerEvent&) { onClicked.Invoke(); });
}

}  // namespace magpie
