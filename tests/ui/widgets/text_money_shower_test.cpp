/*
 * Changes amounts in the shared wallet, publishes money messages and reads the outcome off the
 * Text that sits on the same node as the shower. The Add calls are expected to reach the label,
 * while the Cheat calls change an amount and leave the label stale. That difference lets a test
 * tell a refresh that happened from one that did not.
 */
#include "ui/widgets/text_money_shower.h"

#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "player_state/data_manager.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

class TextMoneyShowerTest : public GameFixture {
protected:
  void OnStarted() override {
    Node& node = Node::Create("amount");
    text = &node.AddComponent<Text>();
    shower = &node.AddComponent<TextMoneyShower>();
  }

  static PlayerResourceData& Wallet() { return Singleton::Of<DataManager>().Resource; }

  Text* text = nullptr;
  TextMoneyShower* shower = nullptr;
};

TEST_F(TextMoneyShowerTest, RefreshesForItsOwnMoneyAndForAll) {
  Wallet().AddMoney(MoneyType::COIN, 5);
  EXPECT_EQ(text->GetText(), "5");

  // The wallet now holds 7 and the label still says 5, so an unwanted refresh for ENERGY would
  // show.
  Wallet().CheatMoney(MoneyType::COIN, 7);
  GameMessenger::Publish<MessageType::UpdateMoney>(MoneyType::ENERGY);
  EXPECT_EQ(text->GetText(), "5");
  GameMessenger::Publish<MessageType::UpdateMoney>(MoneyType::ALL);
  EXPECT_EQ(text->GetText(), "7");
}

TEST_F(TextMoneyShowerTest, FollowsTheKindThatItIsSwitchedTo) {
  shower->SetResourceTypeToTrack(ResourceType::ITEM, ItemType::FIND);
  Wallet().AddItem(ItemType::FIND, 2);
  EXPECT_EQ(text->GetText(), "2");

  // With 9 in the wallet unannounced, a refresh set off by coins or by MAGNET would turn the 2
  // into a 9.
  Wallet().CheatItem(ItemType::FIND, 9);
  Wallet().AddMoney(MoneyType::COIN, 5);
  Wallet().AddItem(ItemType::MAGNET, 1);
  EXPECT_EQ(text->GetText(), "2");
}

TEST_F(TextMoneyShowerTest, CatchesUpWhenShownAgain) {
  shower->SetActive(false);
  Wallet().AddMoney(MoneyType::COIN, 5);
  EXPECT_EQ(text->GetText(), "0");
  shower->SetActive(true);
  EXPECT_EQ(text->GetText(), "5");
}

}  // namespace
}  // namespace magpie
