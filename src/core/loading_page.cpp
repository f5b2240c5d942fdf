#include "core/loading_page.h"

#include "core/color_type_manager.h"
#include "core/data_manager.h"
#include "core/game_bundles.h"
#include "core/sound_manager.h"
#include "core/web_service.h"
#include "engine/scene.h"

namespace tolvaret {
namespace {

constexpr float kTitleStartScale = 5;
constexpr float kTitleScale = 0.65f;  // of the background's
constexpr float kTitleSeconds = 0.5f;
constexpr float kSecondsToMenu = 3;

}  // namespace

VeltoLoadingPage::VeltoLoadingPage(Node& node)
    : Component(node), _BackGround(Find("background")), _VeltoText(Find("title")) {}

void VeltoLoadingPage::OnStart() {
  VeltoWebService::Instance().Initialize();
  // A kill or a crash on the result screen kept it from being paid there.
  Data().PayUnclaimedWin();
  _AssetBundle();
  _VeltoText->SetActive(false);
  Start(_ReplaceScale());
  VeltoSoundManager::Instance().PlayBackGround();
  Start(_LoadSceneGamePlay());
}

void VeltoLoadingPage::_AssetBundle() {
  Engine& engine = Engine::Instance();
  const Device& device = engine.device();
  const GameBundles::Scenes scenes = GameBundles(device.files, device.system.Info().platform).Load(engine.assets());
  SceneNames::Instance().play = scenes.play;
  SceneNames::Instance().menu = scenes.menu;
}

Routine VeltoLoadingPage::_ReplaceScale() {
  co_await EndOfFrame();
  _VeltoText->SetScale(kTitleStartScale);
  _VeltoText->SetActive(true);
  TweenScale(_VeltoText, _BackGround->Scale() * kTitleScale, kTitleSeconds).With(Ease::OutCirc);
}

Routine VeltoLoadingPage::_LoadSceneGamePlay() {
  VeltoColorTypeManager::Instance().Initialize();
  co_await Seconds(kSecondsToMenu);
  // The first frame of the menu is long anyway; the first frame of a match need not be.
  Engine::Instance().PrepareScene(ScenePlay());
  Engine::Instance().LoadScene(SceneMenu());
}

}  // namespace tolvaret
