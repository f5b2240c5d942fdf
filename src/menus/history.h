// The last five matches, and for any of them the places with the cards that were left in each hand.
#pragma once

#include <string>
#include <vector>

#include "core/popup.h"
#include "core/records.h"

namespace tolvaret {

class VeltoHistory final : public Popup {
 public:
  explicit VeltoHistory(Node& node);

  /// Fills the list once: the menu is built anew after every match.
  void OnStart() override;

  /// Turns from the list to the details of its row `index`.
  void MoreInfoButton(int index);
  void BackButton();

 private:
  void OnOpen() override { _ShowTab(_HistoryTab); }
  void _ShowTab(const NodeRef& tab);

  void _ShowMatch();
  void _UpdateInfoMatch(int index);
  void _ShowPlayerActive(int index);

  static int _GetScore(const History& match, Seat seat);
  static void _UpdateInfo(const Node& row, const History& match, Seat seat, const std::string& nameSuffix = "");
  static void UpdateCardInfo(const Node& row, const History& match, Seat seat);
  static void InitCard(Node& cards);
  static std::string _GetCardSprite(VeltoGameType rule, int index);
  static void _UpdateIconCard(const Node& picture, VeltoGameType rule, int index);

  NodeRef _HistoryTab, _DetailsTab, _ScrollRectDetails, _RulesDetailsText;
  std::vector<NodeRef> _Match;              // a row for each record, the newest first
  std::vector<NodeRef> _TopBoardInDetails;  // a row for each place
};

}  // namespace tolvaret
