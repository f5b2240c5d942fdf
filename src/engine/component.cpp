/*
 * Connects a component to the engine's scheduler and update list, and to its node's searches.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace tolvaret {

Routine Component::Start(Routine routine) {
  Engine::Instance().scheduler().Start(routine, *this);
  return routine;
}

void Component::SetUpdating(bool updating) {
  _updating = updating;
  // Switching off leaves the entry in the list, so the flag prevents a second one when updating is
  // switched on again.
  if (updating && !std::exchange(_onUpdateList, true)) Engine::Instance()._updating.emplace_back(*this);
}

NodeRef Component::Find(std::string_view path) const { return _node.Find(path); }

std::vector<NodeRef> Component::FindAll(std::string_view prefix) const { return _node.FindAll(prefix); }

}  // namespace tolvaret
