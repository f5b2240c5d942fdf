// Cards by name, for tables of cases: "red-7 blue-skip wild". A name given twice is the next copy of that card.
#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/cards.h"

namespace tolvaret {

template <CardFamily F>
std::string NameOf(Card<F> card) {
  constexpr std::array kColors{"red", "yellow", "blue", "green", "pink", "teal", "orange", "purple"};
  constexpr std::array kKinds{"",           "skip",        "skipall",   "reverse",    "draw1",
                              "draw2",      "draw5",       "flip",      "hit2",       "discard",
                              "trade",      "discard",     "wild",      "wild-draw2", "wild-draw4",
                              "wild-color", "wild-hitall", "wild-fire", "wild-tuvesh"};
  std::string sign = card.Kind() == CardKind::Number ? std::to_string(card.Info().sign.number)
                                                     : kKinds.at(static_cast<int>(card.Kind()));
  if (card.Color()) return kColors.at(static_cast<int>(*card.Color())) + ("-" + sign);
  if constexpr (TwoSidedFamily<F>) {
    if (card.SideIndex() == VeltoMorvaSide::DarkSide) return "dark-" + sign;
  }
  return sign;
}

// In the order of the text.
template <CardFamily F>
std::vector<Card<F>> CardsNamed(const std::string& names) {
  std::vector<Card<F>> cards;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const auto free = [&](Card<F> card) { return NameOf(card) == name && std::ranges::count(cards, card) == 0; };
    int index = 0;
    while (index < kCardCount<F> && !free(Card<F>(index))) ++index;
    if (index == kCardCount<F>) throw std::invalid_argument("the deck has no further " + name);
    cards.emplace_back(index);
  }
  return cards;
}

template <CardFamily F>
Collection<F> CollectionNamed(const std::string& names) {
  return Collection<F>(CardsNamed<F>(names));
}

template <class Cards>
std::string NamesOf(const Cards& cards) {
  std::string names;
  for (const auto card : cards) names += (names.empty() ? "" : " ") + NameOf(card);
  return names;
}

}  // namespace tolvaret
