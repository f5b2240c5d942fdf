#include "menus/complete_tutorial.h"

namespace tolvaret {
namespace {

constexpr const char* kCompleteTutorialText = "Congratulations on completing the tutorial. You are received 100 GOLD.";
constexpr const char* kNotCompleteTutorialText = "Tutorial not complete";

}  // namespace

VeltoCompleteTutorial::VeltoCompleteTutorial(Node& node)
    : Popup(node, "tutorial-popup"),
      _TutorialText(Panel()->Find("message")),
      _prize(Panel()->Find("prize")),
      _noPrize(Panel()->Find("no-prize")) {
  CloseOnTap("ok");
}

void VeltoCompleteTutorial::CompleteTutorial(bool completed) {
  _TutorialText->text().Set(completed ? kCompleteTutorialText : kNotCompleteTutorialText);
  _prize->SetActive(completed);
  _noPrize->SetActive(!completed);
}

}  // namespace tolvaret
