// Cards by the names of their pictures, for tables of cases: "red-7 blue-skip wild". A name given twice is the next
// copy of that card.
#pragma once

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "core/card_faces.h"

namespace tolvaret {

template <CardFamily F>
std::string NameOf(Card<F> card) {
  const std::string picture = FacePicture(card);
  return picture.substr(picture.find('/') + 1);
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
