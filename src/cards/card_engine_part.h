#pragma once

#include <stdexcept>

namespace tolvaret {

// Base of the objects of which a run has exactly one. The CardEngine owns them; Instance() finds the one of the
// current run, so nothing survives into the next.
template <class Part>
class CardEnginePart {
 public:
  CardEnginePart(const CardEnginePart&) = delete;
  CardEnginePart& operator=(const CardEnginePart&) = delete;

  static Part& Instance() {
    if (_instance == nullptr) throw std::logic_error("the cards were used while no CardEngine exists");
    return static_cast<Part&>(*_instance);
  }

 protected:
  CardEnginePart() { _instance = this; }
  ~CardEnginePart() {
    // The next run's engine may be made before this one goes.
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline CardEnginePart* _instance = nullptr;
};

}  // namespace tolvaret
