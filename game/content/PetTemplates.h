#pragma once
// The pets' and mounts' field templates, both sides of every catalogue row of the pet family,
// built by one builder from a row of the table in PetTemplates.cpp (kind, picture, health,
// speed, look-ahead, strike and sounds).
//
// A free pet: the root (the side's team tag, a rigid body, and as children the pet's own
// object and the point enemies aim at), the pet's own object (PetManager, the body's box, the
// voice; children: two look-ahead origins, the picture with its animation, the strike, the
// muzzles). A mount: the root is the pet's own object (PetManager, the boarding trigger, the
// board tag of its side), scaled by 10 and mirrored by its search, with a solid body part
// (DamePet) and the seats.

#include <string>

namespace rf {

class TemplateRegistry;

class PetTemplates {
  public:
    // Height of a horse's saddle (the root) above the ground its hooves stand on, world units.
    static float SaddleHeight();
    static void Register(TemplateRegistry& templates);
};

}  // namespace rf
