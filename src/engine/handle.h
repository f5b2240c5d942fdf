// Checked references to nodes and components, which know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tolvaret {

/// Thrown on the use of a handle whose target was destroyed. A routine that it passes through simply ends.
struct DeadHandle : std::logic_error {
  DeadHandle() : std::logic_error("use of a destroyed node or component") {}
};

/// The base of everything a Handle can refer to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool Alive() const { return *_alive; }

 protected:
  ~Tracked() { Expire(); }
  /// Turns every handle false. The memory may stay for a while, so that running calls can return.
  void Expire() { *_alive = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : _target(&target), _alive(target.Tracked::_alive) {}

  explicit operator bool() const { return _alive && *_alive; }
  /// Null when the target is gone.
  T* Get() const { return *this ? _target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_alive) throw std::logic_error("use of an empty handle");
    if (!*_alive) throw DeadHandle();
    return *_target;
  }
  bool operator==(const Handle& other) const { return _alive == other._alive; }

 private:
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

class Node;
using NodeRef = Handle<Node>;

}  // namespace tolvaret
