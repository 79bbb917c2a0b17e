#pragma once
// The machines' pictures, painted in code at the fighters' density (10 pixels a unit, point
// filtered) with the dark outline and the side's colour on every machine: one picture per
// moving piece, each turning about its own origin (an axle, a hinge, a turret ring), facing +x
// (the left side's way; the right side mirrors the machine).

#include <memory>

namespace rf {

class Sprite;

enum class MachinePiece {
    Wheel,           // a spoked wooden wheel
    RoadWheel,       // a track's road wheel
    BallistaBody,    // cart, rail and bow
    TrebuchetFrame,  // the A-frame on its base
    TrebuchetArm,    // the throwing arm with its counterweight, from the axle along +x
    CanonCarriage,   // the wooden carriage
    CanonBarrel,     // the barrel, from its trunnion along +x
    HwachaCart,      // cart, handles and the rocket rack
    TankHull,        // hull over its track belt
    TankTurret,      // the turret on its ring
    TankBarrel,      // the gun from the mantlet along +x
    WalkerBase,      // the Terminator's tracked base
    WalkerBody,      // its torso and head
    WalkerArm,       // its gatling arm, from the shoulder
    DroneBody,       // body, arms and gun pod
    DroneRotor,      // one rotor blade, seen from the side
    RobotBody,       // the round bomb robot with its fuse and gun
    RobotLeg,        // one leg, from the hip
    Flash,           // a muzzle flash along +x
    Count
};

class MachineArt {
  public:
    static constexpr float kPixelsPerUnit = 10.0f;
    // The picture of `piece` in the colours of the side `left` (made once, then shared).
    static std::shared_ptr<Sprite> Picture(MachinePiece piece, bool left);
};

}  // namespace rf
