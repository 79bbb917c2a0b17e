/*
 * Turns a table of pets and mounts into spawnable templates. Register walks the rows, and each row
 * found in the item catalogue gives a left and a right template whose factory calls Build. Build
 * hangs a PetManager, colliders, a painted picture, sounds, animations and a strike or muzzles on
 * one rigid body. The parts meet by name: clip curves address the picture's pieces by piece name,
 * and the strike and rearm events in the clips are the names that PetManager is given. The order
 * inside Build matters, because children inherit their parent's layer when made and the wheels are
 * looked up among pieces already added.
 */
#include "game/content/PetTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Palette.h"
#include "game/content/PetArt.h"
#include "game/content/ProjectileEffects.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/SideTrim.h"
#include "game/core/GameLayers.h"
#include "game/core/GameTags.h"
#include "game/core/Kinds.h"
#include "game/pets/DameEagle.h"
#include "game/pets/DamePet.h"
#include "game/pets/EnemyToilet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetRoot.h"
#include "game/pets/PetStrike.h"
#include "game/pets/RollingWheel.h"
#include "game/pets/WheelDucati.h"
#include "game/sandbox/ItemCatalog.h"
#include "game/weapons/melee/DragonDame.h"

namespace rf {
namespace {

using P = PiecePainter;

constexpr float kPixel = 0.1f;        // world units per picture pixel
constexpr float kMountScale = 10.0f;  // a mount's root scale; its search mirrors it
constexpr int kOrder = 4;             // between a rider's far leg and its torso
// Negative z is nearer. A piece's order counts ten of these steps and a layer inside the piece
// counts one, so order 2, layer 3 lies at -0.020 - 0.003 = -0.023. A piece with more than ten
// layers would reach into the depth of the next order.
constexpr float kNearer = -0.001f;    // per piece and picture of the stack
constexpr float kEyeHeight = 0.8f;    // look-ahead height above the feet

// What a strike looks like.
enum class StrikeLook { None, Fire, Bite, Claw, Sting, Talons, Boulder };
// What a kind's voice sounds like.
enum class Voice { Roar, Neigh, Grunt, Trumpet, Howl, Screech, Buzz, Engine, Flush, Bubble };

// One row per catalogue row of the pet family: everything its template sets.
struct PetSpec {
    // Looked up with FindItemRow; a row whose name is not in the catalogue registers nothing.
    const char* item;  // catalogue row (template names)
    PetType kind;
    PetArtKind art;
    int health;      // PetManager
    // Read only where Build adds a DamePet or a DameEagle, so it stays 0 for kinds whose single
    // health is PetManager's.
    int partHealth;  // the mount's DamePet or the eagle's DameEagle
    float speed;     // speedMove
    float mass;
    StrikeLook strike;
    // Stretches the picture and the hit box of fire, bites and claws. Stings and talons have a
    // fixed size and do not use it for either.
    float reach;  // how far the strike reaches ahead of the mouth, units
    // Goes into PetStrike as a range, but the dragon's fire takes the middle of it: {40, 60} burns
    // for 50. Rows with no strike or with a boulder leave it empty, as Build does not read it for
    // them.
    DamageRange damage;
    Voice voice;
};

// clang-format off
const PetSpec kPets[] = {
//   row                    kind                 picture                        health part speed mass strike              reach damage      voice
    {"Pet_Dragon",          PetType::Dragon,    PetArtKind::Dragon,            3000, 0,    4, 60,  StrikeLook::Fire,    19, {40, 60},  Voice::Roar},
    {"Pet_Horse",           PetType::Horse,     PetArtKind::Horse,             2000, 1500, 6, 30,  StrikeLook::None,    0,  {},        Voice::Neigh},
    {"Pet_Camel",           PetType::Camel,     PetArtKind::Camel,             2200, 1700, 5, 32,  StrikeLook::None,    0,  {},        Voice::Grunt},
    {"Pet_Wolf",            PetType::Wolf,      PetArtKind::Wolf,              1200, 0,    7, 25,  StrikeLook::Bite,    7,  {50, 80},  Voice::Howl},
    {"Pet_Elephants",       PetType::Elephants, PetArtKind::Elephants,         4000, 3000, 4, 80,  StrikeLook::None,    0,  {},        Voice::Trumpet},
    {"Pet_Saber",           PetType::Saber,     PetArtKind::Saber,             1500, 0,    7, 28,  StrikeLook::Bite,    8,  {70, 100}, Voice::Roar},
    {"Pet_Eagle",           PetType::Eagle,     PetArtKind::Eagle,             800,  800,  6, 8,   StrikeLook::Talons,  2,  {60, 90},  Voice::Screech},
    {"Pet_KingKong",        PetType::KingKong,  PetArtKind::KingKong,          3000, 0,    4, 70,  StrikeLook::Boulder, 0,  {},        Voice::Grunt},
    {"Pet_ToiletRagdoll",   PetType::Toilet_1,  PetArtKind::Toilet,            1000, 0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_ToiletAndroid",   PetType::Toilet_1,  PetArtKind::ToiletAndroid,     1200, 0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_Toile_3Ragdoll",  PetType::Toilet_3,  PetArtKind::Toilet3,           1400, 0,    0, 35,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_BonCauRagdoll",   PetType::Toilet_1,  PetArtKind::BonCau,            900,  0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_BonCauAndroid",   PetType::Toilet_1,  PetArtKind::BonCauAndroid,     1100, 0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_ThungRacRagdoll", PetType::Toilet_1,  PetArtKind::ThungRac,          900,  0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_ThungRacAndroid", PetType::Toilet_1,  PetArtKind::ThungRacAndroid,   1100, 0,    0, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_Tiger",           PetType::Tiger,     PetArtKind::Tiger,             1800, 0,    6, 800, StrikeLook::Claw,    6,  {80, 120}, Voice::Roar},
    {"Pet_Kamakize",        PetType::Kamikaze,  PetArtKind::Kamikaze,          600,  0,    5, 30,  StrikeLook::None,    0,  {},        Voice::Flush},
    {"Pet_Fish",            PetType::Fish,      PetArtKind::Fish,              1000, 0,    5, 20,  StrikeLook::Bite,    7,  {40, 70},  Voice::Bubble},
    {"Pet_Bee",             PetType::Bee,       PetArtKind::Bee,               500,  0,    7, 4,   StrikeLook::Sting,   2,  {30, 50},  Voice::Buzz},
    {"Pet_Ducati",          PetType::Ducati,    PetArtKind::Ducati,            1500, 1500, 8, 25,  StrikeLook::None,    0,  {},        Voice::Engine},
    {"Pet_Car",             PetType::Car,       PetArtKind::Car,               3000, 3000, 7, 60,  StrikeLook::None,    0,  {},        Voice::Engine},
    {"Pet_Reindeer",        PetType::Reindeer,  PetArtKind::Reindeer,          1800, 1400, 6, 28,  StrikeLook::None,    0,  {},        Voice::Neigh},
};
// clang-format on

constexpr const char* kStrikeEvent = "strike";
// Knock-back of a strike on a head or trunk part.
constexpr int kStrikeForce = 2000;
constexpr const char* kRearmEvent = "rearm";
constexpr int kLookAhead = 600;
constexpr int kKamikazeBlastMin = 200, kKamikazeBlastMax = 300;
constexpr float kChargeReach = 20.0f;  // the motorbike charges what is this near ahead

// Decides two things: faster, wider wing beats in the skeletal motions, and a box that pushes only
// against a reduced set of layers.
bool Flyer(PetType t) {
    return t == PetType::Eagle || t == PetType::Bee;
}
// These kinds play plain Animation clips; the rest get a SkeletonAnimation with events. Build
// fills different PetManager fields for the two groups, so moving a kind across also changes which
// field its behaviour must read.
bool Legacy(PetType t) {
    return t == PetType::Toilet_1 || t == PetType::Toilet_3 || t == PetType::Kamikaze ||
           t == PetType::Ducati || t == PetType::Car;
}

// ---- sounds ----

struct Voices {
    // A set idle clip also tells VoicesOf that the whole set has been built.
    std::shared_ptr<AudioClip> idle, move, shoot, die;
};

// Derives four clips from one base timbre: the waveform, pitch and noise are chosen once, and each
// clip only bends the pitch and changes the length and loudness. The clip names carry the enum's
// number, so reordering Voice renames them.
Voices VoiceOf(Voice v) {
    auto tone = [](Waveform w, float f, float to, float start, float dur, float vol) {
        Tone t;
        t.wave = w;
        t.frequency = f;
        t.endFrequency = to;
        t.start = start;
        t.duration = dur;
        t.volume = vol;
        return t;
    };
    auto noise = [](float start, float dur, float vol, float low) {
        Tone t;
        t.wave = Waveform::Noise;
        t.start = start;
        t.duration = dur;
        t.volume = vol;
        t.lowPass = low;
        return t;
    };
    // The timbre that all the clips of a voice share, apart from the footsteps, which are plain
    // noise.
    struct Base {
        Waveform wave;
        float pitch;
        float noise;  // low-pass of the noise layer, 0 for none
    };
    // A fallback for a voice that has no case below.
    Base b{Waveform::Saw, 110, 600};
    switch (v) {
        case Voice::Roar:
            b = {Waveform::Saw, 90, 500};
            break;
        case Voice::Neigh:
            b = {Waveform::Triangle, 520, 0};
            break;
        case Voice::Grunt:
            b = {Waveform::Square, 120, 300};
            break;
        case Voice::Trumpet:
            b = {Waveform::Saw, 330, 0};
            break;
        case Voice::Howl:
            b = {Waveform::Sine, 380, 0};
            break;
        case Voice::Screech:
            b = {Waveform::Saw, 1400, 0};
            break;
        case Voice::Buzz:
            b = {Waveform::Square, 210, 0};
            break;
        case Voice::Engine:
            b = {Waveform::Saw, 55, 400};
            break;
        case Voice::Flush:
            b = {Waveform::Sine, 240, 1200};
            break;
        case Voice::Bubble:
            b = {Waveform::Sine, 600, 0};
            break;
    }
    std::string n = "pet_voice_" + std::to_string(static_cast<int>(v));
    // Lays the noise over exactly the same span as the tone at half its volume, so a voice with
    // noise 0 stays a pure tone. A Flush shot at volume 0.9 gets noise at 0.45.
    auto layer = [&](Synth& s, float pitch, float to, float start, float dur, float vol) {
        s.Add(tone(b.wave, pitch, to, start, dur, vol));
        if (b.noise > 0) s.Add(noise(start, dur, vol * 0.5f, b.noise));
    };
    Voices out;
    {
        Synth s(0.5f);
        // A call that rises by a tenth: a Roar goes from 90 to 99.
        layer(s, b.pitch, b.pitch * 1.1f, 0, 0.45f, 0.5f);
        out.idle = s.Normalize(0.35f).Build(n + "_idle");
    }
    {
        Synth s(0.3f);
        // Things that hum rev up by half, an Engine from 55 to 82.5. Everything else moves with
        // two short muffled thuds, 0.15 apart, the second a little softer.
        if (v == Voice::Engine || v == Voice::Buzz) {
            layer(s, b.pitch, b.pitch * 1.5f, 0, 0.3f, 0.6f);
        } else {
            s.Add(noise(0, 0.06f, 0.8f, 400));
            s.Add(noise(0.15f, 0.06f, 0.7f, 400));
        }
        out.move = s.Normalize(0.3f).Build(n + "_move");
    }
    {
        Synth s(0.6f);
        // Starts above the base pitch and drops below it, so it stands out from the idle call: a
        // Roar goes from 117 to 72.
        layer(s, b.pitch * 1.3f, b.pitch * 0.8f, 0, 0.55f, 0.9f);
        out.shoot = s.Normalize(0.5f).Build(n + "_shoot");
    }
    {
        Synth s(0.9f);
        // The longest clip, sinking to two fifths of the pitch: a Roar falls from 90 to 36.
        layer(s, b.pitch, b.pitch * 0.4f, 0, 0.85f, 0.8f);
        out.die = s.Normalize(0.45f).Build(n + "_die");
    }
    return out;
}

const Voices& VoicesOf(Voice v) {
    // Sized from the last enumerator, so a voice added after Bubble needs this bound moved with it
    // or it would index past the end.
    static Voices cache[static_cast<int>(Voice::Bubble) + 1];
    Voices& c = cache[static_cast<int>(v)];
    // Synthesised on first use and then kept, so later pets with the same voice share the clips
    // and pay nothing for them. The returned reference stays valid because the cache is static.
    if (!c.idle) c = VoiceOf(v);
    return c;
}

// ---- animations ----

// The rotation keys of a sine swing over `length`, starting at `phase` of the cycle.
std::vector<Keyframe> Swing(float length, float amplitude, float phase, float centre = 0.0f,
                            int cycles = 1) {
    // Uses eight keys per cycle plus a closing one. With whole cycles the last key equals the
    // first, so a looping clip has no jump at its seam. For length 0.8, amplitude 40 and phase 0,
    // key 2 is at 0.2 with angle 40, and key 6 at 0.6 with -40. Length and cycles must both be
    // above zero, since both are divisors.
    std::vector<Keyframe> keys;
    const int steps = 8 * cycles;
    for (int k = 0; k <= steps; ++k) {
        float t = length * static_cast<float>(k) / static_cast<float>(steps);
        float angle = 6.2831853f * (static_cast<float>(cycles) * t / length + phase);
        keys.push_back({t, centre + amplitude * std::sin(angle)});
    }
    return keys;
}

// How each piece moves in one named animation.
struct Move {
    float length;
    // The head's full amplitude shows only in the attack; the other motions use a quarter of it.
    float leg, head, tail, wing, bob;  // swing amplitudes (degrees; bob in units)
    // Full beats per clip, not per second: 12 in the 2.4 long flight is five a second.
    int wingCycles;
    float lean;  // the whole picture's lean (degrees) at the end, for falls and lunges
};

// Picks by the text of the name, the first match winning, and an unknown name falls through to the
// calm idle set. The length given here also bounds the event times in AddSkeletal.
Move MoveOf(const std::string& name, bool flyer) {
    // Only flyers beat their wings widely and often; on other kinds a wing piece just stirs. Walk,
    // run, attack and the flying motions set their own widths.
    float wing = flyer ? 35.0f : 12.0f;
    int beats = flyer ? 4 : 1;
    if (name == PetManager::kWalk || name == PetManager::kRun)
        return {0.7f, 28, 6, 14, flyer ? wing : 20, 0.08f, flyer ? 3 : 1, 0};
    if (name == PetManager::kAttack) return {0.9f, 8, 30, 20, 30, 0.05f, beats, 0};
    if (name == PetManager::kPounceRight || name == PetManager::kPounceLeft)
        return {0.8f, 40, 25, 25, 0, 0.1f, 1, 0};
    if (name == PetManager::kFlight) return {2.4f, 0, 20, 10, 45, 0.0f, 12, 0};
    if (name == PetManager::kRetreat) return {0.6f, 0, 8, 10, 40, 0.0f, 3, 0};
    if (name == PetManager::kHurt) return {0.4f, 10, 18, 0, wing, 0.0f, beats, 0};
    // The swings are all zero here, so the fall is the lean of the whole picture plus the leg fold
    // that Motion adds.
    if (name == PetManager::kDie) return {0.8f, 0, 0, 0, 0, 0.0f, 1, -85};
    if (name == PetManager::kSearch) return {1.4f, 0, 12, 12, wing, 0.03f, beats, 0};
    return {1.6f, 0, 4, 8, wing, 0.04f, beats, 0};  // idle, stand
}

// Builds one clip for a picture by giving each piece keys that suit its motion. The curves carry
// the piece's name, so the clip fits a picture whose holders AddPieces named from the same look.
std::shared_ptr<AnimationClip> Motion(const std::string& name, const PetLook& look, bool flyer,
                                      bool loop) {
    Move m = MoveOf(name, flyer);
    auto clip = AnimationClip::Create(name, m.length, loop ? WrapMode::Loop : WrapMode::Once);
    for (const PetPiece& piece : look.pieces) {
        std::vector<Keyframe> keys;
        switch (piece.motion) {
            case PieceMotion::Leg:
                // The piece's own phase sets the gait: legs half a cycle apart swing in opposite
                // directions, and legs with an equal phase move together.
                keys = Swing(m.length, m.leg, piece.phase);
                break;
            case PieceMotion::Head:
                // The attack is a single lunge instead of a swing: with amplitude 30 the head goes
                // to -30 at 0.3, on to 9 at 0.5 and back to 0 at the end. The inner times are
                // fixed, so the attack must stay longer than 0.5.
                keys = name == PetManager::kAttack ? std::vector<Keyframe>{{0, 0},
                                                                           {0.3f, -m.head},
                                                                           {0.5f, m.head * 0.3f},
                                                                           {m.length, 0}}
                                                   : Swing(m.length, m.head * 0.25f, piece.phase);
                break;
            case PieceMotion::Tail:
                // Starts a quarter cycle in, at the far end of its swing, so the tail does not
                // move in step with pieces of phase 0.
                keys = Swing(m.length, m.tail, 0.25f);
                break;
            case PieceMotion::Wing:
                // Swings around 5 degrees instead of 0: a flight amplitude of 45 runs from -40 to
                // 50.
                keys = Swing(m.length, m.wing, piece.phase, 5.0f, m.wingCycles);
                break;
            default:
                break;
        }
        // A zero swing would leave stiff legs on the fallen body, so they fold to 35 degrees
        // instead.
        if (name == PetManager::kDie && piece.motion == PieceMotion::Leg)
            keys = {{0, 0}, {m.length, 35}};
        // Pieces of the None, Wheel and Body motions have no keys and get no curve. Wheels are
        // turned by components that Build adds, and a curve here would compete with them for the
        // same rotation.
        if (!keys.empty())
            clip->AddTransformCurve(piece.name, TransformProperty::RotationZ, std::move(keys));
    }
    // The body's bob and, for a fall, the whole picture's lean.
    if (m.bob > 0.0f)
        clip->AddTransformCurve("", TransformProperty::PositionY,
                                Swing(m.length, m.bob, 0.0f, 0.0f, 2));
    // A clip without a lean still keys the rotation, at 0, so that playing it after the fall sets
    // the picture upright again.
    if (m.lean != 0.0f) {
        clip->AddTransformCurve("", TransformProperty::RotationZ, {{0, 0}, {m.length, m.lean}});
    } else {
        clip->AddTransformCurve("", TransformProperty::RotationZ, {{0, 0}, {m.length, 0}});
    }
    return clip;
}

// Gives the skeleton the same set of named motions whatever the kind; only the flight's event
// times depend on it. An event must lie before the end of its clip or it is not reached: the
// attack is 0.9 long with its last event at 0.8, and the pounce is 0.8 with 0.7.
void AddSkeletal(SkeletonAnimation* skeleton, const PetLook& look, PetType kind) {
    const bool flyer = Flyer(kind);
    struct Entry {
        const char* name;
        bool loop;
        std::vector<std::pair<float, std::string>> events;
    };
    // The attack, the flight and the death play once. The pounces loop, so their strike and rearm
    // come round again in every cycle.
    std::vector<Entry> entries = {
        {PetManager::kIdle, true, {}},
        {PetManager::kWalk, true, {}},
        {PetManager::kRun, true, {}},
        {PetManager::kStand, true, {}},
        {PetManager::kSearch, true, {}},
        {PetManager::kHurt, true, {}},
        {PetManager::kDie, false, {}},
        {PetManager::kAttack, false, {{0.35f, kStrikeEvent}, {0.8f, kRearmEvent}}},
        {PetManager::kPounceRight, true, {{0.3f, kStrikeEvent}, {0.7f, kRearmEvent}}},
        {PetManager::kPounceLeft, true, {{0.3f, kStrikeEvent}, {0.7f, kRearmEvent}}},
        {PetManager::kRetreat, true, {}},
    };
    // The Eagle strikes on its second event name; the Bee's second event starts its retreat.
    if (kind == PetType::Eagle) {
        // The flight lasts 2.4 for both groups, so the Eagle strikes at its middle and is rearmed
        // just before the end.
        entries.push_back(
            {PetManager::kFlight, false, {{1.2f, kStrikeEvent}, {2.2f, kRearmEvent}}});
    } else {
        entries.push_back(
            {PetManager::kFlight, false, {{0.6f, kStrikeEvent}, {1.3f, kRearmEvent}}});
    }
    for (const Entry& e : entries) {
        SkeletonAnimationData data;
        data.name = e.name;
        data.motion = Motion(e.name, look, flyer, e.loop);
        // Taken from the clip itself, so the skeleton's timing cannot drift from the length in
        // MoveOf.
        data.duration = data.motion->length();
        data.events = e.events;
        skeleton->AddAnimation(std::move(data));
    }
}

// The clips for the Legacy kinds. None of those is a Flyer, which is why Motion is asked for
// ground wing beats. The last argument matters only to the motorbike, whose charge starts from its
// body part.
void AddClips(Animation* clips, const PetLook& look, PetType kind, GameObject* bikePart) {
    for (const char* name : {PetManager::kIdle, PetManager::kRun, PetManager::kStand,
                             PetManager::kSearch, PetManager::kDie}) {
        bool loop = std::string(name) != PetManager::kDie;
        auto clip = Motion(name, look, false, loop);
        // The motorbike's charge: once in a run cycle, with what it drives at near ahead, it
        // backs off and rams. Far from it, it drives on at its own speed (a charge in every
        // cycle took it back and forth at a crawl all the way).
        if (kind == PetType::Ducati && std::string(name) == PetManager::kRun) {
            // The run's own length is 0.7, so the charge event at 2.0 would never come round.
            // Stretching the clip to 2.5 gives one chance to charge in each cycle.
            clip->SetLength(2.5f);
            // The callback is stored in the clip, so it keeps a Ref and asks it again each time,
            // giving up quietly when the part, its DamePet or the pet is gone.
            Ref<GameObject> part(bikePart);
            clip->AddEvent(2.0f, [part](GameObject&) {
                GameObject* go = part.get();
                auto* d = go ? go->GetComponent<DamePet>() : nullptr;
                PetManager* bike = d ? d->pet.get() : nullptr;
                if (!bike) return;
                const float ahead = bike->DriveAhead();
                // A negative distance counts as nothing to charge at, and 20 itself is already too
                // far.
                if (ahead >= 0.0f && ahead < kChargeReach) d->Attack();
            });
        }
        clips->AddClip(clip, name);
    }
}

// ---- pictures ----

// Adds the picture's pieces under `art` and returns the trims for SideTrim.
void AddPieces(GameObject* art, const PetLook& look, SideTrim* trim) {
    for (const PetPiece& piece : look.pieces) {
        // Named after the piece because the clip curves and the wheel lookup in Build find it by
        // that name. Rotating the holder turns all its layers around the piece's pivot.
        GameObject* holder = GameObject::Create(piece.name);
        holder->transform()->SetParent(art->transform(), false);
        holder->transform()->SetLocalPosition(
            {piece.at.x * kPixel, piece.at.y * kPixel, kNearer * 10.0f * piece.order});
        for (std::size_t k = 0; k < piece.look.layers.size(); ++k) {
            GameObject* go = GameObject::Create(piece.look.layers[k].trim ? "Trim" : "Paint");
            go->transform()->SetParent(holder->transform(), false);
            go->transform()->SetLocalPosition({0, 0, kNearer * static_cast<float>(k)});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = piece.look.layers[k].sprite;
            // Every layer has the same sorting order, so only the depths set above stack the
            // picture.
            sr->sortingOrder = kOrder;
            if (piece.look.layers[k].trim) trim->trims.emplace_back(sr);
        }
    }
}

PieceLook StrikePicture(StrikeLook s, float reach) {
    // Back to picture pixels: a reach of 19 units paints 190 pixels of flame. The pictures start
    // at x 0, the mouth, and grow toward +x; Build mirrors them for the right side.
    float r = reach / kPixel;
    switch (s) {
        case StrikeLook::Fire: {
            P p(Rect(0, -32, r + 2, 64));
            // A tongue of flame that thins out, so the fight shows through it.
            p.Fill(P::Poly({{0, -3},
                            {r * 0.5f, -10},
                            {r, -16},
                            {r * 0.85f, 0},
                            {r, 16},
                            {r * 0.5f, 10},
                            {0, 3}}),
                   Color(1.0f, 0.54f, 0.12f, 0.5f));
            p.Fill(P::Poly({{0, -2}, {r * 0.6f, -5}, {r * 0.75f, 0}, {r * 0.6f, 5}, {0, 2}}),
                   Color(1.0f, 0.82f, 0.29f, 0.75f));
            return p.Finish("pet_strike_fire", {0, 0});
        }
        case StrikeLook::Bite:
        case StrikeLook::Claw: {
            P p(Rect(0, -12, r + 2, 24));
            for (int k = 0; k < 3; ++k) {
                // Three parallel scratches at -6, 0 and 6, each starting a fifth of the way out:
                // for a reach of 7 they run from 14 to 70 pixels.
                float y = -6.0f + 6.0f * static_cast<float>(k);
                p.Fill(Shape::Polyline({{r * 0.2f, y - 3}, {r * 0.6f, y + 2}, {r, y - 2}}, 1.6f),
                       s == StrikeLook::Claw ? Palette::kWhite : Color::Hex(0xFFE9E0));
            }
            return p.Finish(s == StrikeLook::Claw ? "pet_strike_claw" : "pet_strike_bite", {0, 0});
        }
        case StrikeLook::Sting:
        case StrikeLook::Talons: {
            // A small spark centred on the mouth, the same size whatever the reach.
            P p(Rect(-12, -12, 24, 24));
            p.Fill(P::Poly({{-10, 0}, {0, 3}, {10, 0}, {0, -3}}), Palette::kFireLight);
            p.Fill(P::Poly({{0, -10}, {3, 0}, {0, 10}, {-3, 0}}), Palette::kFireLight);
            p.Fill(Shape::Circle({0, 0}, 2.5f), Palette::kWhite);
            return p.Finish(s == StrikeLook::Sting ? "pet_strike_sting" : "pet_strike_talons",
                            {0, 0});
        }
        case StrikeLook::Boulder: {
            P p(Rect(-8, -8, 16, 16));
            p.Plate(P::Poly({{-6, -4}, {-2, -7}, {5, -5}, {7, 1}, {3, 6}, {-4, 5}, {-7, 1}}),
                    Palette::kMetalDark, Palette::kMetal);
            return p.Finish("pet_boulder", {0, 0});
        }
        case StrikeLook::None:
            break;
    }
    return {};
}

// ---- the builder ----

GameObject* Child(GameObject* parent, const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    // Copied once, at creation, so the parent's layer must be set before its children are made; a
    // later change does not pass down. Tags are not copied.
    go->layer = parent->layer;
    return go;
}

// Assembles one pet or mount for one side. The body is always on the root, while PetManager sits
// on the root of a mount but on a child of a free pet. Lengths hung under a mount's root are
// multiplied by u to cancel its scale, and signs depend on the side and on whether the kind is
// ridden.
GameObject* Build(const PetSpec& spec, const std::string& name, bool left) {
    const PetLook& look = PetArt::Look(spec.art);
    const bool ridden = Kind(spec.kind).ridden;
    // A mount's root is ten times life size, so 3 world units are written as 0.3 under it and come
    // out as 3 again. Forgetting the factor on a new child makes it ten times too large or too far
    // away.
    const float u = ridden ? 1.0f / kMountScale : 1.0f;  // root-local units per world unit
    const float feet = look.feet * kPixel;

    GameObject* root = GameObject::Create(name);
    // Set before any child exists, as Child hands the layer on.
    root->layer = LayerMask::NameToLayer(left ? GameLayers::Fighter_L : GameLayers::Fighter_R);
    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetMass(spec.mass);
    body->SetGravityScale(3.0f);
    body->SetFreezeRotation(true);

    GameObject* own = root;
    GameObject* aim = nullptr;
    if (ridden) {
        root->SetTag(left ? GameTags::PetItem_L : GameTags::PetItem_R);
        // The left side's negative x flips everything under the root, so the same child offsets
        // serve both sides.
        root->transform()->SetLocalScale(
            {left ? -kMountScale : kMountScale, kMountScale, kMountScale});
    } else {
        root->SetTag(left ? GameTags::Team_L : GameTags::Team_R);
        // Free pets keep the body and the team tag on the root and the behaviour on this child;
        // PetRoot leads from the one to the other.
        own = Child(root, "Pet", {});
        aim = Child(root, "Aim", {0, 0, 0});
    }
    auto* pet = own->AddComponent<PetManager>();
    if (own != root) root->AddComponent<PetRoot>()->pet = pet;
    pet->itemTypePet = spec.kind;
    pet->isLeft = left;
    pet->Healthy = spec.health;
    pet->speedMove = spec.speed;
    pet->i = kLookAhead;
    pet->a = left ? 1 : -1;
    // The other side's fighters, mounts and second car seats. The strike and the blast below reuse
    // this mask as their list of enemies.
    pet->layer = LayerMask::GetMask({left ? GameLayers::Fighter_R : GameLayers::Fighter_L,
                                     left ? GameLayers::Mount_R : GameLayers::Mount_L,
                                     left ? GameLayers::CarSeat2_R : GameLayers::CarSeat2_L});
    pet->parent = root->transform();
    pet->parentRb2d = body;
    pet->rb = body;
    pet->bone2 = own->transform();
    // Both names must match the events AddSkeletal writes. They are swapped for the Eagle, whose
    // strike therefore arrives as the second event and its rearm as the first.
    pet->eventNameDragon = spec.kind == PetType::Eagle ? kRearmEvent : kStrikeEvent;
    pet->eventNameDragon2 = spec.kind == PetType::Eagle ? kStrikeEvent : kRearmEvent;
    (void)aim;

    // The look-ahead origins: the mounts' first child, the free pets' second, low enough to
    // meet the small kinds.
    const float eyeY = -feet + kEyeHeight;
    // A mount's picture is mirrored under its root, so its front is toward -x there.
    const float front = ridden ? -1.0f : (left ? 1.0f : -1.0f);
    // Made before every other child of this object, since these two are found by their position
    // among the children; a child added earlier would be taken for one of them. For a left mount
    // with a half width of 20 pixels, x is -0.2 locally, and the root's -10 turns that into 2
    // units ahead.
    Child(own, "Look", {front * look.half.x * kPixel * u, eyeY * u, 0});
    Child(own, "Eye", {front * look.half.x * kPixel * 0.5f * u, eyeY * u, 0});

    // The body's box: from the feet to the top of the back.
    const Vector2 half = look.half * kPixel;
    // Feet and back lie at different distances from the centre, so the box is shifted as well as
    // sized. With half.y at 8 and feet at 16 pixels it is 2.4 high around -0.4, which spans -1.6
    // to 0.8.
    const Vector2 size{half.x * 2.0f, half.y + feet};
    const Vector2 centre{0, (half.y - feet) * 0.5f};

    auto* voice = own->AddComponent<AudioSource>();
    pet->audioShoot = voice;
    const Voices& v = VoicesOf(spec.voice);
    pet->panzerIdle = v.idle;
    pet->panzerMove = v.move;
    pet->panzerShoot = v.shoot;
    pet->panzerDie = v.die;

    // The picture: mounts are mirrored (a mount at the positive scale looks toward -x), free
    // pets of the right side too (at no turn they look toward their enemy side).
    GameObject* art = Child(own, "Art", {});
    const float mirror = (ridden || !left) ? -1.0f : 1.0f;
    // The pictures face +x. A left mount's -1 here and -10 on the root cancel to face +x, while a
    // right mount ends up facing -x.
    art->transform()->SetLocalScale({mirror * u, u, u});
    auto* trim = own->AddComponent<SideTrim>();
    trim->left = left;
    AddPieces(art, look, trim);

    GameObject* solid = nullptr;
    if (ridden) {
        auto* board = root->AddComponent<BoxCollider2D>();
        board->SetIsTrigger(true);
        // A trigger that goes past the solid body by 0.6 at each end and 0.5 above and below, so a
        // fighter overlaps it before touching the box.
        board->SetSize(Vector2{size.x + 1.2f, size.y + 1.0f} * u);
        board->SetOffset(centre * u);
        // The solid box and the DamePet sit on their own child, so it can carry a hit tag while
        // the root keeps its mount tag.
        solid = Child(root, "Body", {});
        auto* box = solid->AddComponent<BoxCollider2D>();
        box->SetSize(size * u);
        box->SetOffset(centre * u);
        auto* part = solid->AddComponent<DamePet>();
        part->Healthy = spec.partHealth;
        part->pet = pet;
        part->isLeft = left;
        part->isEle = spec.kind == PetType::Elephants;
        part->isCar = spec.kind == PetType::Car;
        // An elephant that runs into the other side's elephant is hurt at each blow, a car
        // pressed against the other side's car at every step: each body carries the tag its
        // enemy's part answers to.
        if (part->isEle) solid->SetTag(left ? GameTags::ElephantHit_R : GameTags::ElephantHit_L);
        if (part->isCar) solid->SetTag(left ? GameTags::CarHit_R : GameTags::CarHit_L);
        // Uses the same mirror and scale as the picture, which keeps the seat over the place
        // painted for it on both sides.
        GameObject* seat =
            Child(root, "Seat", {look.seat.x * kPixel * mirror * u, look.seat.y * kPixel * u, 0});
        pet->parent2 = seat->transform();
        // The second seat lies on the other side of the centre, two and a half times as far out: a
        // first seat at 4 pixels puts it at -10.
        if (spec.kind == PetType::Car) {
            GameObject* second =
                Child(root, "Seat2",
                      {-look.seat.x * kPixel * mirror * u * 2.5f, look.seat.y * kPixel * u, 0});
            pet->parent3 = second->transform();
        }
        // Until a fighter sits on it, the enemy searches find the mount by this mark: a mount
        // nobody rides still counts among its side's people, and nothing that the enemy does
        // would ever seek it out otherwise.
        GameObject* mark = Child(root, "FoeMark", {});
        mark->SetTag(left ? GameTags::Team_L : GameTags::Team_R);
        Child(mark, "Top", {0, (centre.y + size.y * 0.5f) * u, 0});
        Child(mark, "Aim", {0, centre.y * u, 0});
        pet->foeMark = mark;
    } else if (spec.kind == PetType::Eagle) {
        // The Eagle's box is on a child so that its DameEagle can hold health apart from
        // PetManager's; it is also handed the body and the box.
        solid = Child(own, "Body", {});
        auto* box = solid->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(centre);
        box->SetPushLayers(GameLayers::AllButSideBodies());
        auto* part = solid->AddComponent<DameEagle>();
        part->Healthy = spec.partHealth;
        part->pet = pet;
        part->rb = body;
        part->box = box;
    } else {
        // The other free pets have no separate part: the box shares an object with PetManager and
        // belongs to the root's rigid body.
        auto* box = own->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(centre);
        if (Flyer(spec.kind)) box->SetPushLayers(GameLayers::AllButSideBodies());
    }
    // Aim was made at the root's origin before the box was known; it now moves to the middle of
    // the box, as the feet and back are not evenly spaced.
    if (aim) aim->transform()->SetLocalPosition({0, centre.y, 0});

    // Animation.
    if (Legacy(spec.kind)) {
        auto* clips = art->AddComponent<Animation>();
        // The solid part is null for kinds that have neither a mount's nor the Eagle's body, which
        // is harmless because only the motorbike's run clip uses it.
        AddClips(clips, look, spec.kind, solid);
        if (spec.kind == PetType::Ducati || spec.kind == PetType::Car) {
            pet->animDutica = clips;
        } else {
            pet->animToilet = clips;
        }
    } else {
        auto* skeleton = art->AddComponent<SkeletonAnimation>();
        AddSkeletal(skeleton, look, spec.kind);
        pet->anim = skeleton;
        // The same skeleton is also stored under the field for its kind, so a new skeletal kind
        // needs a case here as well as the general field.
        switch (spec.kind) {
            case PetType::Dragon:
                pet->animDragon = skeleton;
                break;
            case PetType::Horse:
            case PetType::Camel:
            case PetType::Elephants:
            case PetType::Reindeer:
                pet->animHorse = skeleton;
                break;
            case PetType::Wolf:
                pet->animWolf = skeleton;
                break;
            case PetType::Saber:
                pet->animSaber = skeleton;
                break;
            case PetType::Eagle:
            case PetType::Bee:
                pet->animEgle = skeleton;
                break;
            case PetType::Tiger:
                pet->animTiger = skeleton;
                break;
            case PetType::Fish:
                pet->animFish = skeleton;
                break;
            case PetType::KingKong:
                pet->animKingKong = skeleton;
                break;
            default:
                break;
        }
        if (ridden) {
            if (auto* part = solid ? solid->GetComponent<DamePet>() : nullptr)
                part->anim = skeleton;
        }
    }

    // Wheels turn with the ground speed; the motorbike's also spin at its charge's rate.
    for (const char* wheelName : {"WheelA", "WheelF"}) {
        // Looked up among the pieces just added, so the names in the picture must match; a look
        // without wheels simply skips this.
        Transform* w = art->transform()->Find(wheelName);
        if (!w) continue;
        auto* roll = w->gameObject()->AddComponent<RollingWheel>();
        roll->radius = 0.75f;
        // The root is what travels; the wheel reads its movement from there.
        roll->body = root->transform();
        if (spec.kind == PetType::Ducati) {
            auto* spin = w->gameObject()->AddComponent<WheelDucati>();
            if (auto* part = solid ? solid->GetComponent<DamePet>() : nullptr)
                (std::string(wheelName) == "WheelF" ? part->wheel_F : part->wheel_A) = spin;
        }
    }

    // The strike, hidden until the attack shows it.
    const Vector2 mouth = look.mouth * kPixel;
    if (spec.strike != StrikeLook::None) {
        // Written in world units without u, so giving a strike to a ridden kind would show it ten
        // times too large.
        GameObject* fx = Child(own, "Strike", {mouth.x * (left ? 1.0f : -1.0f), mouth.y, 0});
        fx->transform()->SetLocalScale({left ? 1.0f : -1.0f, 1, 1});
        PieceLook picture = StrikePicture(spec.strike, spec.reach);
        for (std::size_t k = 0; k < picture.layers.size(); ++k) {
            auto* sr = fx->AddComponent<SpriteRenderer>();
            sr->sprite = picture.layers[k].sprite;
            sr->sortingOrder = kOrder + 2;
            break;
        }
        // A boulder is only shown; it gets no hit area because King Kong's harm comes from the
        // stone template set up below.
        if (spec.strike != StrikeLook::Boulder) {
            auto* area = fx->AddComponent<BoxCollider2D>();
            area->SetIsTrigger(true);
            float reach = std::max(spec.reach, 1.5f);
            bool point = spec.strike == StrikeLook::Sting || spec.strike == StrikeLook::Talons;
            // A bite or a breath reaches back to the look-ahead's origin too: a pet that
            // stopped with its enemy already against its muzzle still strikes it.
            const float back = std::max(0.0f, (look.mouth.x - look.half.x * 0.5f) * kPixel);
            area->SetSize(
                point ? Vector2{2.5f, 2.5f}
                      : Vector2{reach + back, spec.strike == StrikeLook::Fire ? 4.0f : 2.5f});
            // Shifts the box so that it runs from back behind the mouth to reach ahead of it. With
            // a reach of 7, the mouth at 25 and a half width of 20 pixels, back is 1.5, the width
            // 8.5 and the offset 2.75, which covers -1.5 to 7.
            area->SetOffset(point ? Vector2{0, 0} : Vector2{(reach - back) * 0.5f, 0});
            if (spec.kind == PetType::Dragon) {
                // The dragon's fire burns whatever enters it, every time the breath shows; on
                // its side's held-weapon layer it never meets its own side's fighters.
                fx->layer = left ? GameLayers::kWeapon_L : GameLayers::kWeapon_R;
                auto* burn = fx->AddComponent<DragonDame>();
                burn->damage = (spec.damage.min + spec.damage.max) / 2;
                burn->force = kStrikeForce;
                burn->isLeft = left;
            } else {
                auto* hurt = fx->AddComponent<PetStrike>();
                hurt->damageMin = spec.damage.min;
                hurt->damageMax = spec.damage.max;
                hurt->force = kStrikeForce;
                hurt->interval = spec.strike == StrikeLook::Fire ? 0.3f : 0.5f;
                hurt->enemies = pet->layer;
            }
        }
        // Hidden only once its parts are in place. The handle is the same for every strike,
        // whatever its name says about fire.
        fx->SetActive(false);
        pet->effect_Fire = fx;
    }

    // Shots.
    if (spec.kind == PetType::KingKong || spec.kind == PetType::Toilet_1 ||
        spec.kind == PetType::Toilet_3) {
        // Other templates are looked up when a pet is built, not when it is registered, so the
        // order of registration is free as long as they exist by the first spawn.
        TemplateRegistry& reg = World::Current().templates();
        ProjectileKind shot =
            spec.kind == PetType::KingKong ? ProjectileKind::Stone : ProjectileKind::ToiletBullet;
        pet->bulletPrefab_L = reg.Find(ProjectileTemplates::Name(shot, true), name);
        pet->bulletPrefab_R = reg.Find(ProjectileTemplates::Name(shot, false), name);
        Ref<Transform>* muzzles[] = {&pet->bulletSpawnPoint, &pet->bulletSpawnPoint2,
                                     &pet->bulletSpawnPoint3};
        int count = spec.kind == PetType::Toilet_3 ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            // Three muzzles fan out at -8, 0 and 8 degrees, set 0.4 below, level with and 0.4
            // above the mouth. With one muzzle the factor is 0, so it points straight.
            float spread = (static_cast<float>(k) - 1.0f) * (count > 1 ? 8.0f : 0.0f);
            GameObject* m = Child(own, "Muzzle",
                                  {mouth.x * (left ? 1.0f : -1.0f), mouth.y + spread * 0.05f, 0});
            // The angle changes sign on the right side, so the upper muzzle still tilts upward
            // when the pet faces the other way.
            m->transform()->SetLocalRotation(
                Quaternion::Euler(0, 0, spread * (left ? 1.0f : -1.0f)));
            *muzzles[k] = m->transform();
        }
    }

    // Kind by kind.
    if (spec.kind == PetType::Kamikaze || spec.kind == PetType::Ducati || spec.kind == PetType::Car)
        pet->effect_Topping = World::Current().templates().Find(ProjectileEffects::kBlast, name);
    if (spec.kind == PetType::Kamikaze) {
        // The blast sits on the pet itself instead of on a Strike child, and works by radius, so
        // it needs no trigger box of its own.
        auto* blast = own->AddComponent<PetStrike>();
        blast->damageMin = kKamikazeBlastMin;
        blast->damageMax = kKamikazeBlastMax;
        blast->force = 6000;
        blast->enemies = pet->layer;
        blast->blastRadius = 8.0f;
    }
    if (spec.kind == PetType::Toilet_1 || spec.kind == PetType::Toilet_3 ||
        spec.kind == PetType::Kamikaze) {
        auto* upright = root->AddComponent<EnemyToilet>();
        upright->targetRotation = 0.0f;
        upright->force = 4.0f;
        // Undoes the freeze set at the top for these kinds: they may tip over, and EnemyToilet
        // works toward rotation 0. Without this line it would have nothing to correct.
        body->SetFreezeRotation(false);
    }
    if (spec.kind == PetType::Car) {
        GameObject* smoke =
            Child(own, "Smoke", {-half.x * u * mirror * -1.0f, (-feet + 0.6f) * u, 0});
        auto* sr = smoke->AddComponent<SpriteRenderer>();
        P p(Rect(-8, -5, 16, 10));
        p.Fill(Shape::Circle({-3, 0}, 3.5f), Color(0.54f, 0.54f, 0.54f, 0.6f));
        p.Fill(Shape::Circle({3, 1}, 4.5f), Color(0.6f, 0.6f, 0.6f, 0.45f));
        // Both puffs are painted without trim and the sprite is taken from the front layer, so one
        // renderer shows them.
        sr->sprite = p.Finish("pet_car_smoke", {0, 0}).layers.front().sprite;
        sr->sortingOrder = kOrder;
        // Cancels the mount's scale for the sprite, just as the picture does.
        smoke->transform()->SetLocalScale({u, u, u});
        smoke->SetActive(false);
        pet->effectSmoke = smoke;
    }
    return root;
}

void Pet(TemplateRegistry& templates, const PetSpec& spec) {
    const ItemRow* row = FindItemRow(spec.item);
    // A missing catalogue row skips both sides without an error, so a mistyped item name shows up
    // only as a template that cannot be found.
    if (!row) return;
    for (bool left : {true, false}) {
        std::string name = left ? row->leftName : row->rightName;
        // Captures copies, because the factory runs long after the loop's name and side are gone.
        // Nothing is built here.
        templates.Register(name, [spec, name, left] { return Build(spec, name, left); });
    }
}

}  // namespace

float PetTemplates::SaddleHeight() {
    // The drop from the body's centre to the feet in world units, read from the horse's picture
    // alone; changing that picture's feet changes the height for every caller.
    return PetArt::Look(PetArtKind::Horse).feet * kPixel;
}

void PetTemplates::Register(TemplateRegistry& templates) {
    // Twenty-two rows give at most 44 templates. A new pet needs a row here, a catalogue entry
    // with both names, and a picture kind.
    for (const PetSpec& spec : kPets)
        Pet(templates, spec);
}

}  // namespace rf
