// A screen of a local service, shown over whatever scene there is.
#pragma once

#include "engine/component.h"

namespace tolvaret::platform {

/// Its template has the clips "Show" and "Hide" and a button "close". While it is open it takes the back key, which
/// closes it too. Once closed it fades and destroys its node.
class Overlay : public Component {
 public:
  explicit Overlay(Node& node);

  bool IsOpen() const { return _open; }
  void Close();

 protected:
  virtual void OnClosed() {}

 private:
  Routine _Leave();

  bool _open = true;
};

}  // namespace tolvaret::platform
