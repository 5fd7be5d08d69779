// Walks the tree and hands what is visible to a painter.
#pragma once

#include "platform/devices.h"
#include "platform/node.h"

namespace hasol {

/// By sorting order, then tree order, as seen from `camera`.
void DrawWorld(Painter& painter, const Node& world, Vec2 camera);
/// In tree order. Rows that have scrolled out of their list are passed over.
void DrawCanvas(Painter& painter, const Node& canvas);

}  // namespace hasol
