// An event with any number of subscribers, each of which listens for as long as its owner lives.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace tolvaret {

template <class... Args>
class Event {
 public:
  void Subscribe(Tracked& owner, std::function<void(Args...)> listener) {
    std::erase_if(_subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
    _subscribers.push_back({owner, std::move(listener)});
  }
  void Unsubscribe(const Tracked& owner) {
    std::erase_if(_subscribers, [&](const Subscriber& subscriber) { return subscriber.owner.Get() == &owner; });
  }

  /// Calls those who are subscribed at this moment, in the order in which they subscribed.
  void Raise(Args... args) const {
    const std::vector<Subscriber> present = _subscribers;
    for (const Subscriber& subscriber : present) {
      if (subscriber.owner) subscriber.listener(args...);
    }
  }

 private:
  struct Subscriber {
    Handle<Tracked> owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Subscriber> _subscribers;
};

}  // namespace tolvaret
