// Keeps the pages that frames show in the array texture, reading them in the background. When a frame shows
// more pages than a detail level has slots for, the rest are drawn from a coarser level.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/gles/page_reader.h"
#include "platform/gles/page_slots.h"

namespace magpie {

class CoverageTexture;

class PageCache {
public:
  enum class Patience { TakeWhatIsReady, WaitForAll };

  struct Status {
    // Pixels that the frame shows have been uploaded.
    bool hasChanged = false;
    // Some page is not there yet at any level.
    bool hasGaps = false;
  };

  // Leaves the array texture bound. Throws std::runtime_error when there is no memory for it.
  PageCache();
  PageCache(const PageCache&) = delete;
  PageCache& operator=(const PageCache&) = delete;
  ~PageCache();

  void ReadAhead(const Texture& page);
  // Begins a frame that shows these runs.
  Status Prepare(std::span<const DrawList::Run> runs, Patience patience);

  // The filled slot nearest to that level, or null.
  const PageSlots::Slot* Locate(const Texture& page, int level);
  // A slot that is all white, for what has no texture.
  const PageSlots::Slot& White() const { return _slots.Spare(); }

private:
  struct Page {
    // Keeps another texture from taking this one's address.
    std::shared_ptr<const Texture> texture;
    int64_t lastShownFrame = 0;
    bool isUnreadable = false;
    // How much of a coverage texture has been uploaded.
    int generation = 0;
    size_t uploadedAreas = 0;
  };
  struct Need {
    const Texture* page = nullptr;
    int level = 0;
    PageSlots::Slot* slot = nullptr;
  };

  Page& PageOf(const Texture& texture);
  void ListNeeds(std::span<const DrawList::Run> runs);
  void ClaimSlots();
  bool IsWaiting() const;
  void Receive(const PageReader::Result& result);
  void UploadCoverage(const CoverageTexture& texture, PageSlots::Slot& slot);

  GLuint _texture = 0;
  PageSlots _slots;
  std::unordered_map<const Texture*, Page> _pages;
  // After the pages, so that its workers stop before the textures go.
  PageReader _reader;
  int64_t _frame = 0;
  std::vector<Need> _needs;
  bool _hasChanged = false;
  std::vector<ColorBytes> _staging;
};

}  // namespace magpie
