// How a text is set in its box. Lengths are in the units of the node that shows the text.
#pragma once

namespace magpie {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  static constexpr float DEFAULT_SIZE = 48;
  static constexpr float DEFAULT_SHRINK = 0.6f;

  // The height of an em.
  float size = DEFAULT_SIZE;
  // How far the text shrinks to fit its box; 0 stands for DEFAULT_SHRINK times the size.
  float minSize = 0;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Without wrapping, lines end only at line feeds.
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace magpie
