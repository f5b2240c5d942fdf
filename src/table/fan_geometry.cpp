/*
 * Works out how cards lie in a fan, from the size of the hand alone and, for HandFan, a gap beside
 * the middle. Up to 31 cards take their places from hand-set tables; a larger hand is spread by
 * interpolation over the widest of these fans. BotFanAngles is separate and gives only tilts.
 * Nothing is kept between calls, so a changed hand needs its whole fan computed anew.
 */
#include "table/fan_geometry.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <span>

namespace tolvaret {
namespace {

/// The two slots that lie equally far from the middle card.
struct SlotPair {
  Vec2 left, right;
};

// Each table runs from the middle outwards.
// clang-format off
constexpr SlotPair kSlots9[] = {
    {{-70, -0.8f}, {80, -3.8f}}, {{-150, -7.4f}, {160, -13.3f}},
    {{-230, -20.5f}, {240, -28.4f}}, {{-320, -39.5f}, {320, -49}},
};
constexpr SlotPair kSlots11[] = {
    {{-50, 0.1f}, {60, -3}}, {{-110, -3.8f}, {120, -8.5f}},
    {{-170, -10.2f}, {180, -17.2f}}, {{-230, -20}, {240, -29.4f}},
    {{-290, -32.9f}, {300, -45.4f}},
};
constexpr SlotPair kSlots15[] = {
    {{-45, 0}, {54.9f, -2.3f}}, {{-99.8f, -2.8f}, {109.8f, -6.3f}},
    {{-154.1f, -7.4f}, {163.3f, -12.6f}}, {{-207.6f, -14.7f}, {216.2f, -21.3f}},
    {{-259.6f, -24.3f}, {267.9f, -32.1f}}, {{-310.4f, -35.7f}, {317.8f, -45.4f}},
    {{-359.3f, -49.7f}, {365.8f, -60.9f}},
};
constexpr SlotPair kSlots21[] = {
    {{-40, -0.2f}, {39.9f, -1.8f}}, {{-80, -0.6f}, {79.7f, -4.4f}},
    {{-119.7f, -3.3f}, {119.1f, -8.8f}}, {{-158.9f, -7.7f}, {158, -14.1f}},
    {{-197.7f, -13.1f}, {196.3f, -21.3f}}, {{-235.8f, -19.6f}, {233.8f, -29.3f}},
    {{-273.2f, -27.4f}, {270.3f, -38.8f}}, {{-309.4f, -35.7f}, {305.9f, -49}},
    {{-345.2f, -45.8f}, {340.4f, -60.4f}}, {{-379.3f, -56.8f}, {373.5f, -72.7f}},
};
constexpr SlotPair kSlots25[] = {
    {{-26.05f, 0}, {36.05f, -0.9f}}, {{-57.1f, -0.3f}, {67.1f, -2.5f}},
    {{-88.15f, -1.9f}, {98.15f, -5}}, {{-119.2f, -4.2f}, {129.2f, -8.4f}},
    {{-150.25f, -7.4f}, {160.25f, -12.7f}}, {{-181.3f, -11.5f}, {191.3f, -17.8f}},
    {{-212.35f, -16.2f}, {222.35f, -23.8f}}, {{-243.4f, -21.9f}, {253.4f, -30.4f}},
    {{-274.45f, -28.5f}, {284.45f, -38}}, {{-305.5f, -36.1f}, {315.5f, -46.7f}},
    {{-336.55f, -44.5f}, {346.55f, -56}}, {{-367.6f, -53.6f}, {377.6f, -66.4f}},
};
constexpr SlotPair kSlots31[] = {
    {{-23.98f, 0}, {33.98f, -0.5f}}, {{-52.96f, -0.5f}, {62.96f, -1.4f}},
    {{-81.94f, -1.5f}, {91.94f, -2.8f}}, {{-110.92f, -3}, {120.92f, -4.8f}},
    {{-139.9f, -5}, {149.9f, -7.4f}}, {{-168.88f, -7.4f}, {178.88f, -10.6f}},
    {{-197.86f, -10.3f}, {207.86f, -14}}, {{-226.84f, -13.8f}, {236.84f, -18}},
    {{-255.82f, -17.7f}, {265.82f, -23}}, {{-284.8f, -22.3f}, {294.8f, -28.2f}},
    {{-313.78f, -27.6f}, {323.78f, -34}}, {{-342.76f, -33}, {352.76f, -40.4f}},
    {{-371.74f, -38.9f}, {381.74f, -47}}, {{-400.72f, -45.5f}, {410.72f, -54}},
    {{-429.7f, -52.5f}, {439.7f, -61.8f}},
};
// clang-format on

struct Band {
  int largestHand;
  std::span<const SlotPair> slots;
  float angleStep;
};

// Must stay sorted by largestHand for the binary search in TabledFan. Each table needs
// (largestHand - 1) / 2 pairs, such as 7 for 15 cards, or a full hand would read past its end.
constexpr Band kBands[] = {
    {9, kSlots9, 4},   {11, kSlots11, 3},    {15, kSlots15, 2.5f},
    {21, kSlots21, 2}, {25, kSlots25, 1.5f}, {31, kSlots31, 1},
};
constexpr int kWidestFan = 31;
/// An even hand leaves the outermost right slot empty, and moves right to make up for it.
constexpr float kEvenShift = 20;

/// The widest tilt of a bot's fan, by the number of pairs in it.
constexpr std::array<float, kLargestBotFan / 2> kRangeDegree{20, 20, 20, 25, 25, 25, 30, 30};

std::vector<CardPose> TabledFan(int count, float halfGap) {
  // Finds the first band that holds the hand: 12 cards take the one for 15. The count must not
  // exceed 31, or there is no band to find.
  const Band& band = *std::ranges::lower_bound(kBands, count, {}, &Band::largestHand);
  std::vector<CardPose> fan;
  for (int i = 0; i < count; ++i) {
    // With 4 cards this runs from -2 to 1, so an even hand has one card more on the left.
    const int fromMiddle = i - count / 2;
    Vec2 position{};
    if (fromMiddle < 0) position = band.slots[-fromMiddle - 1].left;
    if (fromMiddle > 0) position = band.slots[fromMiddle - 1].right;
    // The middle card moves with the right side, so the gap opens to its left, twice halfGap wide.
    // For 4 cards and a halfGap of 10, x becomes -140, -80, 30 and 110.
    position.x += (fromMiddle < 0 ? -halfGap : halfGap) + (count % 2 == 0 ? kEvenShift : 0);
    fan.push_back({position, -band.angleStep * static_cast<float>(fromMiddle)});
  }
  return fan;
}

/// Keeps the width and the arc of the widest fan, with the cards evenly closer.
std::vector<CardPose> CrowdedFan(int count, float halfGap) {
  // Being odd, 31 brings no even shift, whatever the real count is.
  const std::vector<CardPose> widest = TabledFan(kWidestFan, halfGap);
  std::vector<CardPose> fan;
  for (int i = 0; i < count; ++i) {
    // Spreads the cards over slots 0 to 30. With 41 cards the second lies at 0.75, three quarters
    // of the way from the first slot to the next.
    const float slot = static_cast<float>(i * (kWidestFan - 1)) / static_cast<float>(count - 1);
    // The last card lands on slot 30 exactly; held to 29, it is mixed with a share of 1 instead of
    // reading beyond the fan.
    const int before = std::min(static_cast<int>(slot), kWidestFan - 2);
    const float share = slot - static_cast<float>(before);
    const CardPose &from = widest[before], &to = widest[before + 1];
    fan.push_back({glm::mix(from.position, to.position, share), glm::mix(from.angle, to.angle, share)});
  }
  return fan;
}

}  // namespace

std::vector<CardPose> HandFan(int count, float halfGap) {
  return count <= kWidestFan ? TabledFan(count, halfGap) : CrowdedFan(count, halfGap);
}

// Cards shrink as soon as the hand outgrows the first band, at 10 cards.
float HandCardScale(int count) { return count <= kBands[0].largestHand ? 0.7f : 0.6f; }

std::vector<float> BotFanAngles(int handSize) {
  const int shown = std::min(handSize, kLargestBotFan);
  const int pairs = shown / 2;
  // Five cards make two pairs, so 20 degrees are shared out in steps of 10. A single card has no
  // pair, and must not divide by 0.
  const float step = pairs > 0 ? kRangeDegree[pairs - 1] / static_cast<float>(pairs) : 0;
  // Two cards would otherwise lie at 0 and 20; starting at -10 gives -10 and 10.
  const float first = shown == 2 ? -step / 2 : 0;
  std::vector<float> angles;
  for (int i = 0; i < shown; ++i) {
    const int steps = (i + 1) / 2;
    // The angles run from the middle outwards, on alternating sides, not from one edge to the
    // other: five cards get 0, 10, -10, 20, -20.
    angles.push_back(first + step * static_cast<float>(i % 2 == 1 ? steps : -steps));
  }
  return angles;
}

}  // namespace tolvaret
