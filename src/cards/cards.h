#pragma once

// The whole card rules engine: the four families with their cards, collections, catalogues, decks and rules.

#include "cards/card_engine.h"
#include "cards/deck.h"
