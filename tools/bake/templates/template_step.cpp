/*
 * Works in two passes: the first lists the sources and announces their asset files, the second
 * loads, links and writes each one, with templates expanded on the way. Announcing all of them
 * first lets sources name each other in any order. The shared definitions are loaded in between
 * and outside Check, so a fault in them ends the step before an asset is written.
 */
#include "bake/templates/template_step.h"

#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"
#include "bake/templates/asset_index.h"
#include "bake/templates/template_expander.h"

namespace magpie::bake {
namespace {

constexpr std::string_view SHARED_FOLDER = "templates/shared";

struct Source {
  std::string path;
  // Views a string literal, so it outlives the loop that sets it.
  std::string_view kind;

  // Folders only keep the files tidy, but for one with a dot in its name: "Game.Scenes/Loading".
  std::string AssetFile() const {
    // Just the innermost folder counts: "templates/Game.Scenes/Loading.xml" becomes
    // "Game.Scenes/Loading.template".
    const std::string folder = std::filesystem::path(path).parent_path().filename().string();
    const bool isInKey = folder.find('.') != std::string::npos;
    return fmt::format("{}{}.{}", isInKey ? folder + '/' : "", Stem(path), kind);
  }
};

void BakeXmlAssets(Job& job) {
  std::vector<Source> sources;
  for (const std::string_view kind : {"template", "material", "animation", "skeleton"}) {
    for (std::string& path : job.List(fmt::format("{}s", kind), ".xml")) {
      if (!path.starts_with(fmt::format("{}/", SHARED_FOLDER))) sources.push_back({std::move(path), kind});
    }
  }
  AssetIndex index(job);
  for (const Source& source : sources) index.Add(source.AssetFile());
  const TemplateExpander expander = LoadSharedDefinitions(job);

  for (const Source& source : sources) {
    job.Check(source.path, [&] {
      Element root = Element::Load(job, source.path);
      if (source.kind == "template") root = expander.ExpandFile(std::move(root));
      if (root.name != source.kind) throw BakeError(root.where, "the root must be <{}>", source.kind);
      // Link writes the "requires" attribute into the root, so it has to precede ToXml.
      index.Link(root);
      job.Write(source.AssetFile(), root.ToXml());
    });
  }
}

}  // namespace

TemplateExpander LoadSharedDefinitions(Job& job) {
  TemplateExpander expander;
  for (const std::string& path : job.List(SHARED_FOLDER, ".xml")) {
    Element holder = Element::Load(job, path);
    // This removes the definitions from the holder, so any child still there does not belong.
    expander.TakeDefinitions(holder);
    if (!holder.children.empty()) {
      throw BakeError(holder.children.front().where, "a shared file holds only <style> and <piece>");
    }
  }
  return expander;
}

void AddTemplateStep(Pipeline& pipeline) {
  pipeline.Add("templates", Stage::References, BakeXmlAssets);
}

}  // namespace magpie::bake
