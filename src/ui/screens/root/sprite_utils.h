// Turns an identifier into its picture. The names here are a contract with the art: see
// content/art/README.md. Each getter blocks for the first load of its atlas, and gives null when the atlas or
// the sprite is missing.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "foundation/constants/booster_type.h"

namespace magpie {

struct Resource;
class SpriteRenderer;
struct Locale;
struct Sprite;

class SpriteUtils {
public:
  // Logs an error for a resource that is neither money nor an item.
  static Task<const Sprite*> GetResourceSprite(const Resource& resource);
  static Task<const Sprite*> GetItemSprite(int itemType);
  static Task<const Sprite*> GetMoneySprite(int moneyType);
  static Task<const Sprite*> GetBoosterSprite(BoosterType boosterType);
  static Task<const Sprite*> GetRawPackSprite(std::string productId);
  static Task<const Sprite*> GetObjectSprite(int objectId);
  static Task<const Sprite*> GetAgentSprite(int agentId);
  static Task<const Sprite*> GetAreaAvatar(int mapId, int currentArea);
  static Task<const Sprite*> GetLanguageSprite(const Locale& locale);
  static Task<const Sprite*> GetHomeLevelSprite(int mapId, int levelType);
  static Task<const Sprite*> GetHomeChallengeGroupSprite(int id);
  static Task<const Sprite*> GetLevelBeginImage(int levelType);

  // Scales the renderer so that the sprite would fit a box of that many of its pixels. Nothing happens when
  // either is missing, and the renderer's sprite is left alone.
  static void FitViewport(SpriteRenderer* spriteRenderer, const Sprite* sprite, Vec2 viewPort);
};

}  // namespace magpie
