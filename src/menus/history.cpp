/*
 * Fills the list of matches once at the start, and fills the details view from one record when the
 * button of its row is tapped. Row i of the list stands for record i, and that index is all that
 * passes between the two views. Both get avatar, name and gold from _UpdateInfo, for which
 * _GetScore works the gold out from the ranking and the stored amounts.
 */
#include "menus/history.h"

#include <span>
#include <string>

#include "core/card_faces.h"
#include "core/data_manager.h"
#include "core/sound_manager.h"

namespace tolvaret {
namespace {

constexpr PerMode<std::string_view> kDictRule{"SARVENDI CLASSIC", "SARVENDI MORVA", "SARVENDI GORRIN",
                                              "SARVENDI TUVESH"};

/// How a row of the list shows the human's result.
struct Outcome {
  std::string_view badge, word;
  float badgeScale, badgeHeight;
};
constexpr Outcome kWin{"history/win", "Won", 0.6f, 15};
constexpr Outcome kLoss{"history/loss", "Lost", 0.7f, 0};

constexpr Color kGoldWon = Color::Rgb(24, 128, 62), kGoldPaid = Color::Rgb(196, 52, 42);
constexpr float kCardSpacing = 78;

const std::vector<History>& Records() { return Data().GetListHistory().listHistory; }

bool IsWinner(const History& match, Seat seat) { return match.Ranking.front() == SeatIndex(seat); }

}  // namespace

VeltoHistory::VeltoHistory(Node& node)
    : Popup(node, "history-popup"),
      _HistoryTab(Panel()->Find("list")),
      _DetailsTab(Panel()->Find("details")),
      _ScrollRectDetails(_DetailsTab->Find("places")),
      _RulesDetailsText(_DetailsTab->Find("mode")),
      _Match(_HistoryTab->FindAll("match")),
      _TopBoardInDetails(_DetailsTab->FindAll("place")) {
  for (int i = 0; i < std::ssize(_Match); ++i) {
    _Match[i]->Find("more")->button().OnClick = [this, i] { MoreInfoButton(i); };
  }
  OnTap("back", [this] { BackButton(); });
  CloseOnTap("close");
}

void VeltoHistory::OnStart() { _ShowMatch(); }

void VeltoHistory::MoreInfoButton(int index) {
  PlayClick();
  _ShowTab(_DetailsTab);
  _ScrollRectDetails->scrollView().SetScrollPosition(1);
  _ShowPlayerActive(index);
}

void VeltoHistory::BackButton() {
  PlayClick();
  _ShowTab(_HistoryTab);
}

void VeltoHistory::_ShowTab(const NodeRef& tab) {
  // Without this return, opening the popup on a list that is still showing would play its Appear
  // animation again.
  if (tab->Active()) return;
  _HistoryTab->SetActive(tab == _HistoryTab);
  _DetailsTab->SetActive(tab == _DetailsTab);
  tab->animator().SetTrigger("Appear");
}

void VeltoHistory::_ShowMatch() {
  _HistoryTab->Find("empty")->SetActive(Records().empty());
  for (int i = 0; i < std::ssize(_Match); ++i) {
    // Rows without a record are hidden and must not be filled, since _UpdateInfoMatch reads the
    // record with at(). With three records, rows 0 to 2 are filled.
    _Match[i]->SetActive(i < std::ssize(Records()));
    if (_Match[i]->Active()) _UpdateInfoMatch(i);
  }
}

void VeltoHistory::_UpdateInfoMatch(int index) {
  const History& match = Records().at(index);
  const Node& row = *_Match.at(index);
  row.Find("mode")->text().Set(std::string(kDictRule[match.Rule]));
  _UpdateInfo(row, match, Player);

  const Outcome& outcome = IsWinner(match, Player) ? kWin : kLoss;
  row.Find("outcome")->text().Set(std::string(outcome.word));
  const NodeRef badge = row.Find("badge");
  badge->image().SetPicture(outcome.badge);
  // The native size is that of the current picture, so this has to follow SetPicture.
  badge->image().SetNativeSize();
  badge->SetScale(outcome.badgeScale);
  badge->SetPosition({0, outcome.badgeHeight});
}

void VeltoHistory::_ShowPlayerActive(int index) {
  const History& match = Records().at(index);
  _RulesDetailsText->text().Set(std::string(kDictRule[match.Rule]));
  for (int place = 0; place < kSeatCount; ++place) {
    Node& row = *_TopBoardInDetails.at(place);
    // Ranking is indexed by place and holds seat indexes. A place held by kNobody has no seat, so
    // its row is hidden and skipped before the seat is looked up.
    row.SetActive(match.Ranking[place] != History::kNobody);
    if (!row.Active()) continue;
    const Seat seat = kSeats.at(match.Ranking[place]);
    _UpdateInfo(row, match, seat, seat == Player ? " (me)" : "");
    UpdateCardInfo(row, match, seat);
  }
}

// A loser paid the points left in hand, and the winner took what the losers paid.
int VeltoHistory::_GetScore(const History& match, Seat seat) {
  // Amounts are stored as positive numbers and get their sign here. If the losers' amounts are 20,
  // 35 and 5, they score -20, -35 and -5, and the winner scores 60; the winner's own stored amount
  // is not used.
  if (!IsWinner(match, seat)) return -match.TotalCurrency[seat];
  int sum = 0;
  for (const int loser : std::span(match.Ranking).subspan(1)) {
    if (loser != History::kNobody) sum += match.TotalCurrency[kSeats.at(loser)];
  }
  return sum;
}

// What the rows of both views have in common: who it was, and the gold that changed hands.
void VeltoHistory::_UpdateInfo(const Node& row, const History& match, Seat seat, const std::string& nameSuffix) {
  row.Find("avatar")->image().SetPicture(AvatarPicture(match.IndexAvatar[seat]));
  row.Find("name")->text().Set(match.Name[seat] + nameSuffix);

  const int score = _GetScore(match, seat);
  const NodeRef gold = row.Find("gold");
  // to_string writes a minus but no plus, so the plus is added here. A score of 0 reads "+0" and
  // takes the winning colour.
  gold->text().Set((score >= 0 ? "+" : "") + std::to_string(score) + " " + VeltoDataManager::GetNameMoney(match.Rule));
  gold->SetTint(score >= 0 ? kGoldWon : kGoldPaid);
}

// Lays the seat's cards out in the row. The pictures are made on demand and kept for the next record.
void VeltoHistory::UpdateCardInfo(const Node& row, const History& match, Seat seat) {
  const std::vector<int>& hand = match.ListIndexCard[seat].lIndex;
  const NodeRef cards = row.Find("cards");
  while (cards->ChildCount() < std::ssize(hand)) InitCard(*cards);
  // Surplus pictures are hidden, not removed: a hand of 7 shown after one of 10 leaves pictures 7
  // to 9 inactive.
  for (int i = 0; i < cards->ChildCount(); ++i) cards->Child(i)->SetActive(i < std::ssize(hand));
  for (int i = 0; i < std::ssize(hand); ++i) {
    cards->Child(i)->image().SetPicture(_GetCardSprite(match.Rule, hand[i]));
    _UpdateIconCard(*cards->Child(i), match.Rule, hand[i]);
  }
  row.Find("no-cards")->SetActive(hand.empty());
  row.Find("hand")->scrollView().SetScrollPosition(1);
}

void VeltoHistory::InitCard(Node& cards) {
  // The count is taken before the new card is added, so the first card lies at x = 0, the second
  // at 78 and the third at 156.
  const float x = kCardSpacing * static_cast<float>(cards.ChildCount());
  cards.Instantiate("history-card")->SetPosition({x, 0});
}

std::string VeltoHistory::_GetCardSprite(VeltoGameType rule, int index) {
  return WithFamily(rule, [index]<class F>(F) { return std::string(FacePicture(Card<F>(index))); });
}

// Set for every card: the picture may have shown one of another mode before.
void VeltoHistory::_UpdateIconCard(const Node& picture, VeltoGameType rule, int index) {
  const bool darkSide = rule == VeltoGameType::MORVA && Data().GetSideCardPlaying() == VeltoMorvaSide::DarkSide;
  // darkSide is tested first and is false outside MORVA, so an index from another mode is not read
  // as a Morva card.
  picture.Child(0)->SetActive(darkSide && Card<Morva>(index).Kind() == CardKind::Number);
}

}  // namespace tolvaret
