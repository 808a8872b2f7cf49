/*
 * Loads assets by key, in the background or at once, and shares one load among those who ask for
 * the same key. Open maps keys to files, and Request starts a decode job and records the load.
 * Advance then carries it through decoding, requirements and OnLoaded to success or failure.
 * Update advances the running loads and must be called repeatedly for LoadAsync to finish, while
 * Load does the same work before it returns. Handles share the load itself, so they see its status
 * change.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "engine/core/app_local.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"

namespace magpie {

// A load is decoding while its future is valid, then waits for its requirements, then has a status.
struct AssetHandle::Load {
  std::string key;
  LoadStatus status = LoadStatus::None;
  std::future<std::shared_ptr<Asset>> decoding;
  std::shared_ptr<Asset> asset;
  std::vector<std::shared_ptr<Load>> requirements;
  // Only Update counts this down. With 2, the first two updates pass the load over and the third
  // advances it.
  int framesToDawdle = 0;
};

LoadStatus AssetHandle::Status() const {
  return _load->status;
}

// Null while the load is running and after it has failed, even if the file itself was decoded.
std::shared_ptr<Asset> AssetHandle::Loaded() const {
  return _load->status == LoadStatus::Success ? _load->asset : nullptr;
}

struct AssetStore::State {
  using Load = AssetHandle::Load;
  // Poll leaves a load unfinished when its decoding is not ready; Block waits for it.
  enum class Patience { Poll, Block };

  // The load of that key that is running or has succeeded, else a new one.
  std::shared_ptr<Load> Request(std::string_view key, Patience patience) {
    const auto known = loads.find(key);
    // A failed load is replaced, so asking again retries the file, while old handles keep showing
    // the failure.
    if (known != loads.end() && known->second->status != LoadStatus::Failed) return known->second;

    auto load = std::make_shared<Load>();
    load->key = key;
    // Whoever blocks decodes the file itself, and does not queue behind the worker's other jobs.
    load->decoding = patience == Patience::Block ? std::async(std::launch::deferred, DecodeJob(load->key))
                                                 : worker.Run(DecodeJob(load->key));
    if (pacing == Pacing::Sluggish) load->framesToDawdle = Random::Range(0, 2 * FrameTime::FRAMES_PER_SECOND);
    loads[load->key] = load;
    running.push_back(load);
    return load;
  }

  // Looks everything up on the calling thread and captures copies, so the job never touches the
  // maps from the worker. An unknown key gives an empty path, whose empty extension matches no
  // decoder. The error is thrown inside the job, so it surfaces as a failed load and not in
  // Request.
  std::function<std::shared_ptr<Asset>()> DecodeJob(const std::string& key) const {
    const auto file = files.find(key);
    const std::filesystem::path path = file == files.end() ? "" : file->second;
    const auto kind = decoders.find(path.extension().string());
    return [key, path, decode = kind == decoders.end() ? AssetDecoder() : kind->second] {
      if (!decode) throw std::runtime_error("there is no such asset");
      std::shared_ptr<Asset> asset = decode({key, path, ReadWholeFile(path)});
      if (!asset) throw std::runtime_error("the file is damaged");
      return asset;
    };
  }

  // Takes the load as far as it can go.
  void Advance(Load& load, Patience patience) {
    if (load.status != LoadStatus::None) return;
    try {
      if (load.decoding.valid()) {
        const bool isReady = load.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!isReady && patience == Patience::Poll) return;
        // Runs a deferred job on this thread, or waits for the worker, and rethrows what the job
        // threw. It also makes the future invalid, so later calls skip this block and go straight
        // to the requirements.
        load.asset = load.decoding.get();
        load.asset->SetName(load.key);
        // The requirements are all requested before the first is waited for, so under Poll their
        // jobs are already queued.
        for (const std::string& key : load.asset->Requirements())
          load.requirements.push_back(Request(key, patience));
      }
      for (const auto& required : load.requirements) {
        Advance(*required, patience);
        // Still waiting; a later call takes up the list again from its start, where finished loads
        // return at once.
        if (required->status == LoadStatus::None) return;
        if (required->status == LoadStatus::Failed) throw std::runtime_error("it needs " + required->key);
      }
      // The status is set only after OnLoaded returns, so a handle never gives out an asset whose
      // OnLoaded has thrown.
      load.asset->OnLoaded();
      load.status = LoadStatus::Success;
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Cannot load the asset \"{}\": {}", load.key, error.what()));
      load.status = LoadStatus::Failed;
    }
  }

  Pacing pacing = Pacing::Repeatable;
  std::map<std::string, std::filesystem::path> files;
  // By file extension.
  std::map<std::string, AssetDecoder> decoders;
  // Keeps finished loads as well, which is what makes a second request cheap. The transparent
  // comparison allows a lookup by string_view.
  std::map<std::string, std::shared_ptr<Load>, std::less<>> loads;
  std::vector<std::shared_ptr<Load>> running;
  Worker worker;
};

AssetStore& AssetStore::Current() {
  return AppLocal<AssetStore>();
}

AssetStore::AssetStore() : _state(std::make_unique<State>()) {}

// Defined here because State is complete only in this file.
AssetStore::~AssetStore() = default;

// The kinds must be added first, since their extensions settle which file gets a shared key. For
// example, level/one.layout and level/one.png both give the key level/one, and the layout wins in
// whichever order the folder is walked. Between two known extensions the one visited last wins.
void AssetStore::Open(const std::filesystem::path& folder, Pacing pacing) {
  _state->pacing = pacing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string key = entry.path().lexically_relative(folder).replace_extension().generic_string();
    // Files that belong to an asset, such as pictures, lie beside it and must not take its key.
    std::filesystem::path& file = _state->files[key];
    if (file.empty() || _state->decoders.contains(entry.path().extension().string())) file = entry.path();
  }
}

void AssetStore::AddKind(std::string kind, AssetDecoder decoder) {
  // The dot is added because path::extension() returns it too. Adding a kind again replaces its
  // decoder.
  _state->decoders["." + std::move(kind)] = std::move(decoder);
}

// Skips decoding and does not look at the requirements. If OnLoaded throws, the exception reaches
// the caller and the key keeps its former load.
void AssetStore::Add(const std::string& key, std::shared_ptr<Asset> asset) {
  asset->SetName(key);
  asset->OnLoaded();
  _state->loads[key] =
      std::make_shared<AssetHandle::Load>(AssetHandle::Load{key, LoadStatus::Success, {}, std::move(asset)});
}

AssetHandle AssetStore::LoadAsync(std::string_view key) {
  return AssetHandle(_state->Request(key, State::Patience::Poll));
}

// Failure is logged and shown by the status of the handle, not thrown. If the key is already
// decoding on the worker, this waits for that job.
AssetHandle AssetStore::Load(std::string_view key) {
  auto load = _state->Request(key, State::Patience::Block);
  _state->Advance(*load, State::Patience::Block);
  return AssetHandle(std::move(load));
}

void AssetStore::Release(const AssetHandle& handle) {
  // Compares the load and not the key, so an old handle cannot drop a newer load of the same key.
  // Those who still hold the asset keep it alive.
  std::erase_if(_state->loads, [&](const auto& entry) { return entry.second == handle._load; });
}

void AssetStore::Update() {
  // Outside Background pacing the update waits for the decoding, so the frame in which a load ends
  // does not depend on the speed of the worker.
  const auto patience = _state->pacing == Pacing::Background ? State::Patience::Poll : State::Patience::Block;
  auto& running = _state->running;
  // Requirements are appended while this runs.
  for (size_t i = 0; i < running.size(); ++i) {
    // A load that another one requires is also advanced through that one, without regard to its
    // own count.
    if (running[i]->framesToDawdle-- <= 0) _state->Advance(*running[i], patience);
  }
  std::erase_if(running, [](const auto& load) { return load->status != LoadStatus::None; });
}

}  // namespace magpie
