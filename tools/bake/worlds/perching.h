// Whether a thing put down at a point would seem to rest on a picture rather than on the ground.
#pragma once

#include "bake/worlds/world.h"

namespace magpie::bake {

// The room of a thing of that size whose bottom centre is at that point.
Rect RoomAt(Vec2 at, Vec2 size);

// It touches the figure's bounds, or stands just above its outline, as on its head, so that it would seem
// stuck to it or carried. The bounds are the figure's.
bool SeemsOnFigure(const Prop& figure, const Rect& bounds, Vec2 at, Vec2 size);

// Behind a nearer picture, the picture's outline runs just under its foot or across its lowest part, so that
// it would seem to sit on the picture's rim: on the top of something tall, or anywhere on a figure. One that
// the picture hides a good part of is behind it, as meant.
bool SeemsOnRim(const Prop& nearer, Vec2 at, Vec2 size);

}  // namespace magpie::bake
