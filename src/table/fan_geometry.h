// Where the cards of a fan lie: the human's hand along the bottom edge, and the face-down fans of the bots.
#pragma once

#include <vector>

#include "engine/math.h"

namespace tolvaret {

struct CardPose {
  Vec2 position{};
  float angle = 0;
};

/// One pose for each card, from left to right, local to the hand's anchor. Each half of the fan stands `halfGap` away
/// from the centre.
std::vector<CardPose> HandFan(int count, float halfGap);
float HandCardScale(int count);

/// A bot's fan shows no more cards than this, however many it holds.
inline constexpr int kLargestBotFan = 17;

/// The angle of each card shown. They alternate to either side of the first.
std::vector<float> BotFanAngles(int handSize);

}  // namespace tolvaret
