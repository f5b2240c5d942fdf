/*
 * Recomputes the shade's scale each frame as canvas size over sprite size.
 */
#include "menus/scaler.h"

namespace tolvaret {

void VeltoScaler::OnStart() {
  Update();
  SetUpdating(true);
}

void VeltoScaler::Update() { _sprite->SetScale(Engine::Instance().viewport().CanvasSize() / _sprite->Size()); }

}  // namespace tolvaret
