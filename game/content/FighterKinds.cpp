#include "game/content/FighterKinds.h"

#include <numeric>

namespace rf {
namespace {

// Values per body part in BodyPart order: Head, Body1, Body2, Body3, UpHandLeft, UpHandRight,
// LowerHandLeft, LowerHandRight, UpLegLeft, UpLegRight, LowerLegLeft, LowerLegRight. Written
// as (head, body1, body2, body3, upper arm, forearm, thigh, lower leg).
std::array<float, 12> PerPart(float head, float b1, float b2, float b3, float upHand, float lowHand,
                              float upLeg, float lowLeg) {
    return {head, b1, b2, b3, upHand, upHand, lowHand, lowHand, upLeg, upLeg, lowLeg, lowLeg};
}

std::array<float, 12> Times(std::array<float, 12> v, float k) {
    for (float& x : v)
        x *= k;
    return v;
}

// Balance rates shared by every kind: the torso holds hardest, the lower legs carry the
// weight, the arms follow their poses a little softer.
const std::array<float, 12> kBalance = PerPart(40, 50, 50, 50, 50, 50, 50, 50);

FighterKindSpec Base(FighterKind kind, const char* stem, BodyFamily family) {
    FighterKindSpec s;
    s.kind = kind;
    s.stem = stem;
    s.family = family;
    s.balance = kBalance;
    s.jumpForce = 400.0f;
    s.walkSpeed = 2.0f;
    s.legWait = 0.01f;
    s.limitX1 = 2.5f;
    s.limitX2 = 30.0f;
    s.limitY = 0.0f;
    s.limitY2 = 1.0f;
    return s;
}

// What sets the four plain kinds apart. Health and mass are per part as PerPart takes them.
struct PlainKind {
    FighterKind kind;
    const char* stem;
    BodyFamily family;
    bool FighterKindSpec::*flag;
    FighterLayout (*layout)();
    std::array<float, 8> health;
    std::array<float, 8> mass;
    float jumpForce;
};

// clang-format off
constexpr PlainKind kPlainKinds[] = {
    // First wound limits 260, 988, 1235, 865, 309, 247, 371, 185.
    {FighterKind::Ragdoll, "Ragdoll", BodyFamily::Ragdoll, &FighterKindSpec::isRagdoll,
     &FighterLayout::Ragdoll, {300, 1100, 1400, 1000, 350, 280, 420, 210},
     {4, 10, 15, 10, 3, 2, 8, 6}, 400.0f},
    // First wound limits 650, 2600, 3250, 2275, 813, 650, 1300, 975.
    {FighterKind::Android, "Android", BodyFamily::Android, &FighterKindSpec::isAndroid,
     &FighterLayout::Android, {750, 3000, 3700, 2600, 930, 750, 1500, 1100},
     {14, 35, 52, 35, 17, 14, 40, 30}, 1200.0f},
    // First wound limits 390, 1235, 1482, 988, 309, 247, 618, 556.
    {FighterKind::Bambo, "Bambo", BodyFamily::Bambo, &FighterKindSpec::isBambo,
     &FighterLayout::Bambo, {450, 1400, 1700, 1130, 350, 280, 700, 630},
     {2, 6, 7, 6, 3, 2, 8, 6}, 400.0f},
    // Break and death limits 130, 394, 518, 333, 155, 124, 186, 93: twice each to start with.
    {FighterKind::Bone, "Bone", BodyFamily::Bone, &FighterKindSpec::isBone,
     &FighterLayout::Ragdoll, {260, 790, 1040, 670, 310, 250, 370, 190},
     {4, 10, 15, 10, 3, 2, 8, 6}, 400.0f},
};
// clang-format on

std::array<float, 12> PerPart(const std::array<float, 8>& v) {
    return PerPart(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

FighterKindSpec Plain(const PlainKind& row) {
    FighterKindSpec s = Base(row.kind, row.stem, row.family);
    s.*row.flag = true;
    s.layout = row.layout();
    s.health = PerPart(row.health);
    s.mass = PerPart(row.mass);
    s.jumpForce = row.jumpForce;
    return s;
}

FighterKindSpec Ragdoll() {
    return Plain(kPlainKinds[0]);
}

// The big kinds: ragdoll bodies drawn 1.4 times larger, heavier and three times as tough,
// showing their shared art unpainted.
FighterKindSpec Big(FighterKind kind, const char* stem, bool gun) {
    FighterKindSpec s = Base(kind, stem, BodyFamily::Ragdoll);
    s.isRagdoll = true;
    s.isBoss = true;
    s.isBoss_Gun = gun;
    s.isBoss_Texture = true;
    s.layout = FighterLayout::Ragdoll().Scaled(1.4f);
    s.health = Times(Ragdoll().health, 3.0f);
    s.mass = Times(Ragdoll().mass, 1.8f);
    s.jumpForce = 900.0f;
    s.limitX1 = 3.5f;
    return s;
}

}  // namespace

float FighterKindSpec::HealthSum() const {
    return std::accumulate(health.begin(), health.end(), 0.0f);
}

const FighterKindSpec& FighterKinds::Get(FighterKind kind) {
    static const std::array<FighterKindSpec, kFighterKindCount> specs = {
        Plain(kPlainKinds[0]),
        Plain(kPlainKinds[1]),
        Plain(kPlainKinds[2]),
        Plain(kPlainKinds[3]),
        Big(FighterKind::Titan, "Titan", false),
        Big(FighterKind::ChainSaw, "ChainSaw", false),
        Big(FighterKind::Mutan, "Mutan", true),
        Big(FighterKind::MutanGreen, "MutanGreen", true),
    };
    return specs[static_cast<int>(kind)];
}

const std::array<FighterKind, kFighterKindCount>& FighterKinds::All() {
    static const std::array<FighterKind, kFighterKindCount> all = {
        FighterKind::Ragdoll, FighterKind::Android,  FighterKind::Bambo, FighterKind::Bone,
        FighterKind::Titan,   FighterKind::ChainSaw, FighterKind::Mutan, FighterKind::MutanGreen,
    };
    return all;
}

std::string FighterKinds::TemplateName(FighterKind kind, bool left) {
    return std::string(Get(kind).stem) + (left ? "_Xanh_L" : "_Do_R");
}

}  // namespace rf
