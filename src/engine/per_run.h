// The base of objects of which a run has exactly one.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tolvaret {

/// Makes T reachable through `T::Instance()` for as long as it lives. Whoever makes the object owns it, so dropping a
/// run and making another is a clean restart.
template <class T>
class PerRun {
 public:
  static T& Instance() {
    if (!_instance) throw std::logic_error(std::string("this run has no ") + typeid(T).name());
    return static_cast<T&>(*_instance);
  }
  static bool Exists() { return _instance != nullptr; }

  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

 protected:
  /// The first one stays the instance.
  PerRun() {
    if (!_instance) _instance = this;
  }
  ~PerRun() {
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline PerRun* _instance = nullptr;
};

}  // namespace tolvaret
