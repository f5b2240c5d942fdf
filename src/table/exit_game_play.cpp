/*
 * Suits the question to the state of the match at each opening; "yes" loads the menu scene, "no"
 * only closes.
 */
#include "table/exit_game_play.h"

#include "core/data_manager.h"
#include "core/loading_page.h"
#include "core/sound_manager.h"

namespace tolvaret {
namespace {

constexpr auto kPlaying = "Let finish this game please!\n(game automatic save)";
constexpr auto kGameEnded = "Are you sure you want to leave game?";

}  // namespace

VeltoExitGamePlay::VeltoExitGamePlay(Node& root)
    : Popup(root, "leave-popup", {.click = PopupManner::Click::OnClose, .setsHavePopupOpen = false}),
      _ShowingText(Panel()->Find("message")) {
  OnTap("yes", Exit);
  CloseOnTap("no");
}

void VeltoExitGamePlay::Exit() {
  // The popup's own click comes with closing, which this way out does not go through.
  PlayClick();
  Engine::Instance().LoadScene(VeltoLoadingPage::SceneMenu());
}

void VeltoExitGamePlay::OnOpen() {
  const bool playing = Data().GetPlaying();
  _ShowingText->text().Set(playing ? kPlaying : kGameEnded);
  // Only the longer text, on two lines, is fitted to its box.
  _ShowingText->text().SetBestFit(playing);
}

}  // namespace tolvaret
