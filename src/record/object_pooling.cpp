/*
 * Keeps the instances of each template in a list by family and name, and grows a list only when
 * nothing in it is free. An object stays in its list while it is in use; just its taken mark
 * changes.
 */
#include "record/object_pooling.h"

#include <array>

#include "platform/engine.h"

namespace hasol {

void ObjectPooling::Define(PoolFamily family, const std::string& name, Templates::Builder build) {
  engine.templates.Define(name, std::move(build));
  const std::array pools{&characterObjects, &effectObjects, &gatchaObjects, &castleObjects};
  // The order of pools must match PoolFamily. A name defined again keeps the instances it has.
  pools[static_cast<int>(family)]->try_emplace(name);
}

Node* ObjectPooling::Take(Pool& pool, std::string_view type) {
  const auto found = pool.find(type);
  if (found == pool.end()) return nullptr;

  Instances& instances = found->second;
  // Handles of destroyed objects read as empty and must go first, since the search below
  // dereferences each one.
  std::erase_if(instances, [](const Handle<Pooled>& instance) { return !instance; });
  const auto free = std::ranges::find_if(
      instances, [](const Handle<Pooled>& instance) { return !instance->taken; });
  Pooled& pooled =
      free != instances.end()
          ? **free
          : *instances.emplace_back(engine.templates.Instantiate(type, node).Add<Pooled>());
  pooled.taken = true;
  // A Lease from an earlier use no longer matches and reads as empty.
  ++pooled.use;
  pooled.node.Show();
  return &pooled.node;
}

void ObjectPooling::ReleaseObject(Node* object) {
  if (!object) return;
  object->Hide();
  if (auto* pooled = object->Get<Pooled>()) pooled->taken = false;
}

void ObjectPooling::ReleaseCarried(Node& carrier) {
  // From the back, because the children leave as they are found.
  for (std::size_t i = carrier.Children().size(); i-- > 0;) {
    Node& child = *carrier.Children()[i];
    // Deeper levels go first, so that a pooled child is released without other pooled objects
    // still below it.
    ReleaseCarried(child);
    if (!child.Get<Pooled>()) continue;
    ReleaseObject(&child);
    child.SetParent(node);
  }
}

}  // namespace hasol
