#pragma once
// Base of the managers that exist once: the first object of T whose creation step runs becomes
// `Instance`; any later object of T destroys its own scene object. T is the derived class
// itself, so every manager class has its own instance:
//
//   class GameManager : public Singleton<GameManager> { ... };
//   if (GameManager::Instance) GameManager::Instance->ResetData();
//
// `Instance` is a plain class-wide field that any code may read or write. Reading it never
// creates anything: it is empty until an object of T has run its creation step, and it reads
// as empty again once that object is destroyed (destruction takes effect at the end of the
// frame of the Destroy call; until then the object still reads as present).
//
// An instance whose object is already asked to be destroyed hands over: the next object of T
// to run its creation step takes `Instance` (a level object replaced within one frame must not
// see its own successor destroy itself as a duplicate).
//
// The creation step is Awake. A derived class that overrides Awake replaces it; the four
// objects kept for the whole run (root, ads, app-open ads, native ads) do so and call
// `TakeInstanceKeptAcrossLoads` there. The destruction step (OnDestroy) clears `Instance` when
// it is this object; a derived class that overrides OnDestroy calls it first.

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace rf {

template <class T>
class Singleton : public Behaviour {
  public:
    // The shared instance of T, or empty.
    static inline Ref<T> Instance;

    // Runs once on the object that becomes the instance, right after it is stored (not for
    // the persistent form). Empty here.
    virtual void Init() {}

  protected:
    // Creation step: the first object takes `Instance` and gets Init; another object of T
    // destroys its whole scene object; the instance itself changes nothing.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!Instance || Instance->gameObject()->destroyRequested()) {
            Instance = self;
            Init();
        } else if (Instance.get() != self) {
            Destroy(gameObject());
        }
    }

    // Destruction step: a duplicate destroyed by the creation step leaves `Instance` alone.
    void OnDestroy() override {
        if (Instance.get() == static_cast<T*>(this)) Instance = nullptr;
    }

    // Persistent creation step: the first object keeps its scene object across scene loads and
    // takes `Instance` (no Init); an object of T in a scene loaded later destroys its own.
    void TakeInstanceKeptAcrossLoads() {
        T* self = static_cast<T*>(this);
        if (!Instance) {
            DontDestroyOnLoad(gameObject());
            Instance = self;
        } else if (Instance.get() != self) {
            Destroy(gameObject());
        }
    }
};

}  // namespace rf
