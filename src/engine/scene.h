// Everything a scene component usually needs, in one include.
#pragma once

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace tolvaret {

/// The component of that type on the root of the current scene. Use it from OnCreate on, when all of them exist.
template <class T>
T& SceneComponent() {
  return Engine::Instance().Scene()->Get<T>();
}

}  // namespace tolvaret
