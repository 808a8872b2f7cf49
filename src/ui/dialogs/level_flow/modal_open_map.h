// Announces a new area of the map. OK glides the camera there; the close button only lifts the area's fog.
//
// Argument: the area, from 0; one that the map lacks counts as none. Attribute: alwaysGlides, for a mode in
// which nothing is left to do where the camera stands: closing then glides, too.
#pragma once

#include "engine/core/task.h"
#include "ui/dialogs/common/guarded_modal.h"

namespace magpie {

class Button;
class Image;

class ModalOpenMap final : public GuardedModal {
public:
  Task<> OnClickOk();
  Task<> OnClickClose();

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> SetupUI();

  Button* _btnClose = nullptr;
  Button* _btnOk = nullptr;
  Image* _newAreaImage = nullptr;

  bool _alwaysGlides = false;
  int _mapId = 0;
  int _nextArea = 0;
};

}  // namespace magpie
