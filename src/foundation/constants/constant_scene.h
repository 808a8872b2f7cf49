// Names and numbers that the scene's objects and the interface share.
#pragma once

namespace magpie {

struct ConstantLayer {
  // Two zooms closer than this count as the same.
  static constexpr float TOLERANCE_CAM_ZOOM = 0.01f;
};

struct ConstantSortingLayer {
  static constexpr const char* UI = "UI";
};

struct ConstantTag {
  static constexpr const char* DEFAULT = "Untagged";
  static constexpr const char* TARGET_OBJECT = "Target";
};

struct ConstantTextColor {
  static constexpr const char* BLUE_COLOR = "#42A5F9";
};

struct ConstantObject {
  static constexpr const char* WORLD_OBJECT_INFO = "world_object_info";
};

}  // namespace magpie
