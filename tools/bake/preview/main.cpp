// The preview: shows a world, or a sheet of pictures, straight from the content of the project that it is run
// in. content/worlds/README.md lists its options.
#include <array>
#include <thread>

#include <fmt/ranges.h>

#include "bake/pipeline/files.h"
#include "bake/pipeline/job.h"
#include "bake/preview/arguments.h"
#include "bake/preview/contact_sheet.h"
#include "bake/preview/world_preview.h"

namespace magpie::bake {
namespace {

// Arguments throws for an option that is not listed here. The count must match the list, as a
// larger one would add empty names at the end.
constexpr std::array<std::string_view, 14> OPTIONS{"--out",   "--area",  "--view",  "--zoom",  "--rect",
                                                   "--ppu",   "--grid",  "--spots", "--level", "--rings",
                                                   "--cards", "--check", "--sheet", "--names"};

// The first match decides: --names, then --sheet, then the number of a world, which has to stand
// before the first option. With a world, --check prints figures and no picture is saved.
void Preview(Job& job, const Arguments& arguments) {
  const auto save = [&](const Bitmap& bitmap) {
    const std::filesystem::path file =
        std::filesystem::absolute(arguments.Word("--out").value_or("preview.png"));
    WriteFile(file, bitmap.ToPng());
    fmt::print("{}\n", file.string());
  };
  if (arguments.Has("--names")) {
    fmt::print("{}\n", fmt::join(FindPictures(job, arguments.Words("--names")), " "));
  } else if (arguments.Has("--sheet")) {
    save(PaintContactSheet(job, FindPictures(job, arguments.Words("--sheet"))));
  } else if (const std::optional<float> world = arguments.Number(""); !world) {
    throw std::runtime_error("give the number of a world, --sheet or --names; see content/worlds/README.md");
  } else if (arguments.Has("--check")) {
    CheckWorld(job, static_cast<int>(*world));
  } else {
    save(PreviewWorld(job, static_cast<int>(*world), arguments));
  }
}

int Run(std::span<char*> words) {
  Folders folders = ProjectFolders();
  // A content folder in the current directory replaces that of the project, while the other
  // folders stay as they are.
  if (std::filesystem::is_directory("content")) folders.content = "content";
  // hardware_concurrency may return 0 when it cannot tell, and Workers starts its allowance at one
  // less than it is given.
  Workspace workspace(folders, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  Job job(workspace);
  // Arguments is built inside the body, so that Check meets what it throws in the same way as what
  // Preview throws.
  job.Check("preview", [&] { Preview(job, Arguments(words, OPTIONS)); });
  for (const std::string& fault : job.Faults()) fmt::print(stderr, "error: {}\n", fault);
  // A single fault makes the run fail, even if a picture was saved.
  return job.Faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace magpie::bake

int main(int argc, char** argv) {
  return magpie::bake::Run(std::span(argv, argc).subspan(1));
}
