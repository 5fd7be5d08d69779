// Recycles the objects that the game needs again and again. An object is free only once it has been
// released, whether or not it is shown. Taking one activates it; it keeps the parent, position and
// scale of its last use, so the taker sets what it needs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/scenes.h"
#include "record/managers.h"

namespace hasol {

enum class PoolFamily { Character, Effect, Gatcha, Castle };

/// Marks an object of the pool.
struct Pooled final : Component {
  using Component::Component;

  bool taken = false;
  std::uint64_t use = 0;  ///< Counts how often it has been taken.
};

/// One use of a pooled object, for whoever releases it later: it reads as empty once the object has
/// been released or destroyed, even if somebody has taken it again.
class Lease {
 public:
  Lease() = default;
  explicit Lease(Node& object) : pooled(object.Get<Pooled>()), use(pooled ? pooled->use : 0) {}

  Node* Get() const {
    return pooled && pooled->taken && pooled->use == use ? &pooled->node : nullptr;
  }

 private:
  Handle<Pooled> pooled;
  std::uint64_t use = 0;
};

class ObjectPooling : public Manager {
 public:
  using Manager::Manager;

  /// Defines a template and makes it one of the family's.
  void Define(PoolFamily family, const std::string& name, Templates::Builder build);

  // Null if the family has no template of that name.
  Node* GetCharacterObject(std::string_view type) { return Take(characterObjects, type); }
  Node* GetEffectObject(std::string_view type) { return Take(effectObjects, type); }
  Node* GetGatchaObject(std::string_view type) { return Take(gatchaObjects, type); }
  Node* GetCastleObject(std::string_view type) { return Take(castleObjects, type); }

  /// Deactivates the object and makes it free. Null is ignored.
  void ReleaseObject(Node* object);
  void ReleaseObject(const Lease& lease) { ReleaseObject(lease.Get()); }
  /// Releases the pooled objects below `carrier` and takes them off it, so that they neither die
  /// with it nor show again when it is next used.
  void ReleaseCarried(Node& carrier);

 private:
  using Instances = std::vector<Handle<Pooled>>;
  using Pool = std::map<std::string, Instances, std::less<>>;  ///< By the name of the template.

  Node* Take(Pool& pool, std::string_view type);

  Pool characterObjects, effectObjects, gatchaObjects, castleObjects;
};

}  // namespace hasol
