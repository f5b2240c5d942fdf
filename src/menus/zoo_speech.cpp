// What the zoo's pets say. One cloud serves their small talk and their plea for clothes.

#include "core/data_manager.h"
#include "engine/effects.h"
#include "menus/zoo.h"

namespace tolvaret {
namespace {

constexpr std::array<std::string_view, kPetCount> kGreetings{
    "Hi, I'm Navy a cute rabbit.", "Hi, I'm Bob a handsome dog", "Hi, I'm Jack a friendly bear"};
constexpr std::array kSmallTalk{"Don't hurt me.",
                                "I'm hungry, let feed me please!",
                                "The weather today is very nice.",
                                "I'm sick, let feed me please!",
                                "Change avatar if you feel bored.",
                                "The game has many beautiful background.",
                                "Share game to your friend please!",
                                "Play Velto every day."};
constexpr std::array<std::string_view, kPetCount> kInvitations{
    "Let's play Sarvendi Gorrin!", "Let's play Sarvendi Morva!", "Let's play Sarvendi Tuvesh!"};

constexpr double kReadingTime = 2;

std::vector<std::string_view> ChatLinesOf(int pet) {
  std::vector<std::string_view> lines{kGreetings.at(pet)};
  for (const char* line : kSmallTalk) lines.emplace_back(line);
  if (pet == kRabbit) lines.emplace_back("I'm a smart rabbit.");
  lines.push_back(kInvitations.at(pet));
  return lines;
}

}  // namespace

void VeltoZoo::TalkButton() {
  const std::vector<std::string_view> lines = ChatLinesOf(Data().GetIndexPetChoosing());
  // The loop draws until the index differs, so no line is picked twice running, and the first pick
  // is never the greeting at 0. An index of 10 left by the rabbit does no harm to a pet with ten
  // lines: it is compared, then replaced before the lookup.
  const int last = _IndexChat;
  while (_IndexChat == last) _IndexChat = Rng().Int(0, static_cast<int>(lines.size()) - 1);
  _StartEffectPetText(lines[_IndexChat]);
}

// A chat line under way is not interrupted; the new one is dropped. A guide line leaves _CanChat
// alone, so it can be cut short here.
void VeltoZoo::_StartEffectPetText(std::string_view line) {
  if (!_CanChat) return;
  _CanChat = false;
  _speech.Stop();
  _speech = Start(_EffectPetText(line));
}

// The reading time begins once _Say has typed the whole line. Chat opens again only after the
// cloud is hidden.
Routine VeltoZoo::_EffectPetText(std::string_view line) {
  co_await _Say(line);
  co_await Seconds(kReadingTime);
  _CloudImageClothing->SetScale(0);
  _CanChat = true;
}

void VeltoZoo::_StartEffectGuideTextCloth(std::string_view line) {
  _speech.Stop();
  _CanChat = true;  // a chat line that is cut short never gets to say so itself
  _speech = Start(_EffectGuideTextCloth(line));
}

// A spoken line stays up, as nothing here hides it; after a purchase, BuyButton fades it. Without
// the pet's flag the cloud is hidden instead, which also clears away a chat line that was just cut
// short.
Routine VeltoZoo::_EffectGuideTextCloth(std::string_view line) {
  if (Data().GetGuideTextCloth(Data().GetIndexPetChoosing())) {
    co_await _Say(line);
  } else {
    _CloudImageClothing->SetScale(0);
  }
}

Routine VeltoZoo::_Say(std::string_view line) {
  KillTweens(_CloudImageClothing);  // the fade that follows a purchase
  // An earlier fade may have left the cloud partly or wholly clear, and an earlier chat line
  // leaves its scale at 0, so both are restored before typing.
  _CloudImageClothing->SetGroupTint(kWhite);
  _CloudImageClothing->SetScale(1);
  _CloudImageClothing->animator().SetTrigger("Show");
  co_await TypeOut(_GuideTextCloth, line);
}

}  // namespace tolvaret
