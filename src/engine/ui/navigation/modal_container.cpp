/*
 * Makes the backdrop that PushNow puts behind each dialog: a plain image that fills the container.
 */
#include "engine/ui/navigation/modal_container.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/image.h"

namespace magpie {
namespace {

constexpr Color BACKDROP{0.05f, 0.13f, 0.25f, 0.68f};

}  // namespace

Node* ModalContainer::CreateBackdrop(const ViewOptions& options) {
  Node& backdrop = Node::Create("backdrop", &GetNode());
  RectTransform::Of(backdrop).FillParent();
  // An opacity of 0 in the options counts as given; only a missing one falls back to 0.68.
  backdrop.AddComponent<Image>().SetPlainColor(
      BACKDROP.WithAlpha(options.backdropAlpha.value_or(BACKDROP.a)));
  return &backdrop;
}

}  // namespace magpie
