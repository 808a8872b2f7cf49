// The stack of dialogs, each over a backdrop of its own.
#pragma once

#include "engine/ui/navigation/modal.h"
#include "engine/ui/navigation/stack_container.h"

namespace magpie {

class ModalContainer final : public StackContainer {
private:
  bool Fits(const View& view) const override { return dynamic_cast<const Modal*>(&view) != nullptr; }
  Node* CreateBackdrop(const ViewOptions& options) override;
};

}  // namespace magpie
