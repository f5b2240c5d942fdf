/*
 * Drives the settings popup by its controls and checks what is left in the stored data, mostly
 * after a restart with the popup still open. Each test starts with the popup open on the profile,
 * from where the game tab is one choice away.
 */
#include "game/menu_test.h"

namespace tolvaret {
namespace {

using testing::Contains;

class SettingsTest : public MenuTest {
 protected:
  void SetUp() override {
    OpenMenu();
    ChooseFromDropDown("menu.settings");
  }

  // Twenty backspaces are more than the sixteen characters a name can have, so any name is
  // emptied.
  void ClearName() { game().Type(std::string(20, '\b')); }
};

TEST_F(SettingsTest, EveryChoiceSurvivesAKillWithThePopupOpen) {
  Choose("avatar.21");
  Choose("settings.game");
  Choose("background.3");
  Choose("alert.on");
  Choose("sound.off");
  EXPECT_EQ(game().audio().music, "");

  RestartToMenu();
  EXPECT_EQ(Data().GetAvatarUser(Player), 21);
  EXPECT_EQ(Data().GetBackGround(), 3);
  EXPECT_TRUE(Data().GetAlertInGame());
  EXPECT_FALSE(Data().GetSound());
  EXPECT_EQ(game().audio().music, "");
}

TEST_F(SettingsTest, TheNameIsStoredAsItIsTypedUpToSixteenCharacters) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit counts characters, not bytes: sixteen two-byte letters fit. Quotes, backslashes and
  // four-byte characters come back unchanged, while the tab, the delete character and the invalid
  // byte are dropped.
  for (const Case& test : {Case{"Zoë \"Ñ\" \\ 猫🐈", "Zoë \"Ñ\" \\ 猫🐈"}, Case{"ääääääääääääääääää", "ääääääääääääääää"},
                           Case{"A\tb\x7f\xff", "Ab"}, Case{"", ""}}) {
    Choose("settings.edit");
    ClearName();
    game().Type(test.typed);
    RestartToMenu();
    EXPECT_EQ(Data().GetUserName(Player), test.kept);
    Choose("menu.profile");
  }
}

TEST_F(SettingsTest, ClosingEndsTheTypingAndThePopupReopensOnTheProfile) {
  Choose("settings.name");
  game().Type(" II");
  EXPECT_TRUE(game().system().typing);
  Choose("settings.game");
  Choose("settings.close");
  EXPECT_FALSE(game().system().typing);
  EXPECT_THAT(Texts(), Contains("Harry II"));

  Choose("menu.profile");
  EXPECT_TRUE(game().CanTap("settings.name"));
  EXPECT_FALSE(game().CanTap("sound.on"));
}

}  // namespace
}  // namespace tolvaret
