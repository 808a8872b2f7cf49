// The base of the component on the root of a ListScroller's cell template. A cell is hidden when its row
// leaves the view, and is shown again, still with its old content, just before the delegate fills it for
// another row.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class Template;

class ListCell : public Component {
public:
  // The row that it shows; set once the delegate has handed it over.
  int DataIndex() const { return _dataIndex; }

private:
  friend class ListScroller;

  const Template* _template = nullptr;
  int _dataIndex = -1;
};

}  // namespace magpie
