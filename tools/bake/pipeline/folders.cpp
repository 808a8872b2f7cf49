/*
 * Joins the source folder fixed at build time with its subfolders, and takes the remaining folders
 * straight from build definitions.
 */
#include "bake/pipeline/folders.h"

namespace magpie::bake {

Folders ProjectFolders() {
  const std::filesystem::path project = MAGPIE_SOURCE_DIR;
  return {.content = project / "content",
          .pictures = project / "node_modules/@iconify-json/noto",
          .fonts = MAGPIE_FONTS_DIR,
          .assets = MAGPIE_ASSETS_DIR,
          .journal = MAGPIE_BAKE_JOURNAL_DIR};
}

}  // namespace magpie::bake
