// One run of a step, and its only way to the outside. Whatever the step reads through its job is remembered,
// so a step never declares its inputs: it runs again when one of them changes. Every operation is safe on any
// thread. Paths use '/', and those of content are relative to the content folder: "art/ui/panel.svg".
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/bake_error.h"
#include "bake/pipeline/record.h"

namespace magpie::bake {

class Job {
public:
  explicit Job(Workspace& workspace) : _workspace(workspace) {}

  // A content file; throws BakeError when it is missing.
  std::string Read(std::string_view path);
  bool Exists(std::string_view path);
  // The paths of the content files at any depth below a folder, sorted: List("art/ui", ".svg").
  std::vector<std::string> List(std::string_view folder, std::string_view ending);

  // A file below the system's font folder; throws BakeError when it is missing.
  std::string ReadFont(std::string_view path);
  const PicturePackage& Pictures();

  // What the steps of earlier stages wrote: ListAssets(".atlas"), ReadAsset("atlas_ui.atlas").
  std::vector<std::string> ListAssets(std::string_view ending);
  std::string ReadAsset(std::string_view file);

  // Writes a file of the asset folder: Write("sfx_click.audio", bytes). Throws BakeError the second time.
  void Write(std::string_view file, std::string_view bytes);

  // Fails the step but lets it go on, so that one bake shows all the faults. Throwing fails it at once.
  void Report(const std::exception& fault);
  // Runs the action and reports an error that escapes it, blamed on `where` unless it is a BakeError.
  void Check(std::string_view where, const std::function<void()>& action);

  // Calls body(0) to body(count - 1) on all the cores that are free; passes on the first error.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& body);

  // For after the step has ended.
  const Record& Result() const { return _record; }
  const std::vector<std::string>& Faults() const { return _faults; }

private:
  void DependOn(const Input& input);
  std::string Fetch(const Input& input);

  Workspace& _workspace;
  std::mutex _mutex;
  Record _record;
  std::vector<std::string> _faults;
};

}  // namespace magpie::bake
