#include "bots/estimate.h"

#include <algorithm>

namespace tolvaret {
namespace {

constexpr int kLargestCalmHand = 9;    // with more, a bot sheds its costly action cards first
constexpr int kLargestThreatHand = 4;  // a seat with more is not about to win
constexpr int kHighestIdleEstimate = 49;

constexpr float Percent(int value) { return static_cast<float>(value); }

}  // namespace

float VeltoEstimate::EstimateAction() const {
  return Percent(_sizes.own > kLargestCalmHand ? 100 : 50 - 5 * _NearerNeighbour());
}

float VeltoEstimate::EstimateWild() const { return Percent(100 - 10 * _NearerNeighbour()); }

float VeltoEstimate::EstimateReverse() const { return Percent(50 + 5 * (_sizes.previous - _sizes.next)); }

float VeltoEstimate::EstimateDrawTwo() const { return _Threat(_sizes.next, 10); }

float VeltoEstimate::EstimateSkip() const { return _Threat(_sizes.next, 8); }

float VeltoEstimate::EstimateSkipEveryOne() const { return _Threat(_sizes.least, 8); }

float VeltoEstimate::EstimateTradeHand() const {
  return Percent(_sizes.own < _sizes.least ? 105 - 5 * _sizes.least : 0);
}

// Suspicious both of a short hand, which has much to gain, and of a long one, which hardly lacks a colour.
float VeltoEstimate::EstimateChallenge() const {
  if (_sizes.last <= 5) return Percent(100 - 5 * _sizes.last);
  if (_sizes.last <= 8) return Percent(80 - 3 * _sizes.last);
  return 100;
}

// The cards of the neighbour who is nearer to winning.
int VeltoEstimate::_NearerNeighbour() const { return std::min(_sizes.next, _sizes.previous); }

// An attack is urgent on a short hand, and a whim on any other.
float VeltoEstimate::_Threat(int victimCards, int costPerCard) const {
  if (victimCards > kLargestThreatHand) return Percent(_dice.Int(0, kHighestIdleEstimate));
  return Percent(100 - costPerCard * victimCards);
}

}  // namespace tolvaret
