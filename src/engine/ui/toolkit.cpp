/*
 * Names the toolkit's component types for the engine and runs its two steps of a frame. Register
 * fills the registry handed to it, and a type can be found there under its name only once that has
 * run. The two steps take no arguments, since they work on shared state: HandleInput on the
 * current EventSystem, Settle on the root canvases and the layout.
 */
#include "engine/ui/toolkit.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_attributes.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/canvas/root_canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/pointer_trigger.h"
#include "engine/ui/widgets/skeleton_graphic.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/toggle.h"

namespace magpie {

void Toolkit::Register(ComponentRegistry& registry) {
  // The rectangle's attributes belong to the node itself and not to one of the components below,
  // so they get a reader of their own.
  registry.nodeReader = ReadRectAttributes;
  // The string is the key of the type. It is spelled out by hand, so renaming a class does not
  // change it.
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<ContentSizeFitter>("ContentSizeFitter");
  registry.Add<GraphicRaycaster>("GraphicRaycaster");
  registry.Add<GridLayoutGroup>("GridLayoutGroup");
  registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<LayoutElement>("LayoutElement");
  registry.Add<ListScroller>("ListScroller");
  registry.Add<PointerTrigger>("PointerTrigger");
  registry.Add<RectMask>("RectMask");
  registry.Add<RootCanvas>("RootCanvas");
  registry.Add<ScrollRect>("ScrollRect");
  registry.Add<SkeletonGraphic>("SkeletonGraphic");
  registry.Add<Text>("Text");
  registry.Add<Toggle>("Toggle");
  registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
}

void Toolkit::HandleInput() {
  Guarded([] { EventSystem::Current().Update(); });
}

void Toolkit::Settle() {
  // The canvases go first, so that what they change to follow the camera is laid out by the flush
  // in the same frame.
  Guarded(RootCanvas::FollowAll);
  Layout::Flush();
}

}  // namespace magpie
