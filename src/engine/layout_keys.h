// Reads the keys of one layout node or clip set, after templates and repetition have been expanded.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/layouts.h"

namespace tolvaret {

/// A pair, or one number for both.
Vec2 ReadVec2(const nlohmann::json& value);
/// Rewrites widgets given in short ("image": "ui/coin") as objects.
void ExpandShorthands(nlohmann::json& node);
/// The node alone, without children.
Blueprint ReadNode(nlohmann::json node, Layouts& layouts);
std::shared_ptr<const ClipSet> ReadClipSet(const nlohmann::json& json);

}  // namespace tolvaret
