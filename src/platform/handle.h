// Checked references. A `Handle` reads as empty once its object is gone, so whatever outlives a
// frame holds handles to things that can be destroyed, and plain pointers only to what lasts as
// long as the holder does.
#pragma once

#include <cassert>
#include <memory>

namespace hasol {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<char> life = std::make_shared<char>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object(object), life(object ? object->Object::life : nullptr) {}
  Handle(T& object) : Handle(&object) {}

  T* Get() const { return life.expired() ? nullptr : object; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    assert(Get());
    return *Get();
  }

 private:
  T* object = nullptr;
  std::weak_ptr<char> life;
};

}  // namespace hasol
