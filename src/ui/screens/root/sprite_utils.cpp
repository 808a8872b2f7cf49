/*
 * Builds a sprite name from an identifier and looks it up in one of seven atlases, all through
 * GetSprite. The public getters are plain functions that format the name at once and return the
 * task of the lookup, so a reference argument such as the locale is not needed after the call.
 * GetResourceSprite only chooses between the money and item getters.
 */
#include "ui/screens/root/sprite_utils.h"

#include <fmt/core.h>

#include "engine/assets/atlas.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/text/locale.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/k_log.h"
#include "player_state/wallet/resource.h"

namespace magpie {
namespace {

constexpr const char* ATLAS_ICON = "atlas_icon";
constexpr const char* ATLAS_OBJECT = "atlas_object";
constexpr const char* ATLAS_AGENT = "atlas_agent";
constexpr const char* ATLAS_AREA = "atlas_area";
constexpr const char* ATLAS_LANGUAGE = "atlas_language";
constexpr const char* ATLAS_HOME_LEVEL = "atlas_home_level";
constexpr const char* ATLAS_PACK = "atlas_pack";

// The name is taken by value because the coroutine may be suspended while the atlas loads, when a
// reference to the caller's temporary string would already dangle.
Task<const Sprite*> GetSprite(const char* atlasKey, std::string name) {
  const auto atlas = co_await GameLoader::Load<Atlas>(atlasKey, false);
  co_return atlas ? atlas->GetSprite(name) : nullptr;
}

// GetResourceSprite is not a coroutine and has to return a task even for an invalid type; this one
// yields null.
Task<const Sprite*> NoSprite() {
  co_return nullptr;
}

}  // namespace

// Money with the id 3 becomes "money_3" and an item with the same id "item_3", both in the icon
// atlas.
Task<const Sprite*> SpriteUtils::GetResourceSprite(const Resource& resource) {
  if (resource.resourceType == ResourceType::MONEY) return GetMoneySprite(resource.resourceId);
  if (resource.resourceType == ResourceType::ITEM) return GetItemSprite(resource.resourceId);
  KLog::LogError("Invalid resource type");
  return NoSprite();
}

Task<const Sprite*> SpriteUtils::GetItemSprite(int itemType) {
  return GetSprite(ATLAS_ICON, fmt::format("item_{}", itemType));
}

Task<const Sprite*> SpriteUtils::GetMoneySprite(int moneyType) {
  return GetSprite(ATLAS_ICON, fmt::format("money_{}", moneyType));
}

Task<const Sprite*> SpriteUtils::GetBoosterSprite(BoosterType boosterType) {
  // The enum's number is part of the sprite name, so renumbering BoosterType breaks the match with
  // the art.
  return GetSprite(ATLAS_ICON, fmt::format("booster_{}", static_cast<int>(boosterType)));
}

Task<const Sprite*> SpriteUtils::GetRawPackSprite(std::string productId) {
  // The product id is the sprite name as it stands, without a prefix.
  return GetSprite(ATLAS_PACK, std::move(productId));
}

Task<const Sprite*> SpriteUtils::GetObjectSprite(int objectId) {
  // The name is the bare number: object 12 is looked up as "12".
  return GetSprite(ATLAS_OBJECT, std::to_string(objectId));
}

Task<const Sprite*> SpriteUtils::GetAgentSprite(int agentId) {
  return GetSprite(ATLAS_AGENT, fmt::format("agent_{}", agentId));
}

Task<const Sprite*> SpriteUtils::GetAreaAvatar(int mapId, int currentArea) {
  return GetSprite(ATLAS_AREA, fmt::format("area_{}_{}", mapId, currentArea));
}

Task<const Sprite*> SpriteUtils::GetLanguageSprite(const Locale& locale) {
  return GetSprite(ATLAS_LANGUAGE, fmt::format("language_{}", locale.Code));
}

Task<const Sprite*> SpriteUtils::GetHomeLevelSprite(int mapId, int levelType) {
  // The level type comes before the map, the reverse of the parameters: map 3 with type 1 gives
  // "level_avatar_1_3".
  return GetSprite(ATLAS_HOME_LEVEL, fmt::format("level_avatar_{}_{}", levelType, mapId));
}

Task<const Sprite*> SpriteUtils::GetHomeChallengeGroupSprite(int id) {
  return GetSprite(ATLAS_HOME_LEVEL, fmt::format("level_challenge_group_{}", id));
}

Task<const Sprite*> SpriteUtils::GetLevelBeginImage(int levelType) {
  return GetSprite(ATLAS_HOME_LEVEL, fmt::format("level_begin_type_{}", levelType));
}

void SpriteUtils::FitViewport(SpriteRenderer* spriteRenderer, const Sprite* sprite, Vec2 viewPort) {
  if (!spriteRenderer || !sprite) return;
  // The smaller ratio keeps both sides inside the box: a sprite of 200 by 100 in a box of 100 by
  // 100 gets min(0.5, 1) = 0.5. The scale is set and not multiplied, so a repeated call changes
  // nothing.
  spriteRenderer->GetNode().SetLocalScale(std::min(viewPort.x / sprite->size.x, viewPort.y / sprite->size.y));
}

}  // namespace magpie
