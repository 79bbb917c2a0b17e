#include "game/items/BladeHit.h"

#include "engine/core/GameObject.h"
#include "engine/time/Random.h"
#include "game/fighter/IBodyPartDamage.h"
#include "game/modes/endless/ITowerDamage.h"
#include "game/pets/IMachineDamage.h"
#include "game/pets/IPetDamage.h"
#include "game/pets/IPetPartDamage.h"

namespace rf {

int BladeHit::Draw(const Damage& d, int& last) {
    last = d.max > d.min ? Random::Range(d.min, d.max) : d.min;
    return last;
}

unsigned BladeHit::Strike(GameObject* touched, unsigned which, const Damage& d, int& last,
                          const std::function<void(Receiver)>& after) {
    if (!touched) return 0;
    unsigned hit = 0;
    auto done = [&](Receiver r) {
        hit |= r;
        if (after) after(r);
    };
    if (which & BodyPart)
        if (auto* part = touched->GetComponent<IBodyPartDamage>()) {
            int damage = Draw(d, last);
            if (d.stab) {
                part->TakeDamage_Stab(damage, d.force);
            } else {
                part->TakeDamage(damage, d.force);
            }
            done(BodyPart);
        }
    if (which & Machine)
        if (auto* m = touched->GetComponent<IMachineDamage>()) {
            m->TakeDamage(Draw(d, last));
            done(Machine);
        }
    if (which & Pet)
        if (auto* p = touched->GetComponent<IPetDamage>()) {
            p->TakeDamage(Draw(d, last));
            done(Pet);
        }
    if (which & PetPart)
        if (auto* p = touched->GetComponent<IPetPartDamage>()) {
            p->TakeDamage(Draw(d, last));
            done(PetPart);
        }
    if (which & Tower)
        if (auto* t = touched->GetComponent<ITowerDamage>()) {
            t->TakeDamage(Draw(d, last));
            done(Tower);
        }
    return hit;
}

}  // namespace rf
