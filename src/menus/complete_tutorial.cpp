/*
 * Shows one of two fixed texts through Say, which is also told whether the tutorial was completed;
 * the sum in the text is wording only.
 */
#include "menus/complete_tutorial.h"

namespace tolvaret {
namespace {

constexpr const char* kCompleteTutorialText = "Congratulations on completing the tutorial. You are received 100 GOLD.";
constexpr const char* kNotCompleteTutorialText = "Tutorial not complete";

}  // namespace

VeltoCompleteTutorial::VeltoCompleteTutorial(Node& node) : PrizePopup(node, "tutorial-popup") {}

void VeltoCompleteTutorial::CompleteTutorial(bool completed) {
  Say(completed ? kCompleteTutorialText : kNotCompleteTutorialText, completed);
}

}  // namespace tolvaret
