#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

// Starts its object's clip in its first Update and notes when the clip's event reaches it.
class Listener : public Behaviour {
  public:
    std::string clipName = "swing";
    float clipSpeed = 1.0f;
    double startedAt = -1;
    std::vector<double> heard;
    float targetAngle = 0.0f;  // a float field a clip drives
    void Update() override {
        if (startedAt >= 0) return;
        startedAt = Time::time;
        auto* anim = GetComponent<Animation>();
        anim->Play(clipName);
        (*anim)[clipName]->speed = clipSpeed;
    }
    void OnHit() { heard.push_back(Time::time - startedAt); }
};

// A part a clip drives.
class Limb : public Behaviour {
  public:
    float targetAngle = 0.0f;
};

class AnimationTest : public TestWorld {
  protected:
    GameObject* Rig(std::shared_ptr<AnimationClip> clip, float speed = 1.0f) {
        GameObject* go = GameObject::Create("rig");
        auto* anim = go->AddComponent<Animation>();
        anim->playAutomatically = false;
        anim->AddClip(clip);
        auto* l = go->AddComponent<Listener>();
        l->clipName = clip->name;
        l->clipSpeed = speed;
        return go;
    }
    static std::shared_ptr<AnimationClip> Swing(WrapMode wrap = WrapMode::Once) {
        auto clip = AnimationClip::Create("swing", 1.0f, wrap);
        clip->AddEvent(0.5f, &Listener::OnHit);
        clip->AddTransformCurve("", TransformProperty::PositionX, {{0, 0}, {1, 2}});
        return clip;
    }
};

TEST_F(AnimationTest, EventFiresOnceInTheFrameThatPassesItsTime) {
    struct Case {
        float speed;
        double firesAfter;
    } cases[] = {{1.0f, 0.5}, {0.5f, 1.0}, {2.0f, 0.25}};
    for (const Case& c : cases) {
        GameObject* go = Rig(Swing(), c.speed);
        auto* l = go->GetComponent<Listener>();
        Seconds(3);
        ASSERT_EQ(l->heard.size(), 1u) << "speed " << c.speed;
        EXPECT_NEAR(l->heard[0], c.firesAfter, 1e-4) << "speed " << c.speed;
        Destroy(go);
        Frame();
    }
}

TEST_F(AnimationTest, LoopingClipFiresEachPassAndOnceClipStopsAtItsEnd) {
    GameObject* looped = Rig(Swing(WrapMode::Loop));
    GameObject* once = Rig(Swing());
    Seconds(3.2f);
    EXPECT_EQ(looped->GetComponent<Listener>()->heard.size(), 3u);
    EXPECT_NEAR(looped->transform()->position().x, 0.4f, 0.05f);  // 0.2 s into the 4th pass
    auto* a = once->GetComponent<Animation>();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(once->transform()->position().x, 2.0f);  // left at its last frame
}

TEST_F(AnimationTest, KeysDriveTransformsSpritesAndFloatFields) {
    auto tex = Texture2D::Create(4, 4);
    auto first = Sprite::Create(tex), second = Sprite::Create(tex);
    auto clip = AnimationClip::Create("walk", 1.0f, WrapMode::ClampForever);
    clip->AddTransformCurve("Leg", TransformProperty::RotationZ, {{0, -30}, {1, 30}});
    clip->AddTransformCurve("Leg", TransformProperty::ScaleY, {{0, 1}, {1, 3}});
    clip->AddSpriteCurve("Leg", {{0, first}, {0.5f, second}});
    clip->AddFloatCurve("", &Listener::targetAngle, {{0, 10}, {1, 20}});
    clip->AddTransformCurve("Missing/Part", TransformProperty::PositionY, {{0, 5}});  // skipped
    GameObject* go = Rig(clip);
    GameObject* leg = GameObject::Create("Leg");
    leg->transform()->SetParent(go->transform(), false);
    auto* r = leg->AddComponent<SpriteRenderer>();
    Frame();  // starts at 0
    EXPECT_NEAR(leg->transform()->localEulerAngles().z, 330, 1e-3);
    EXPECT_EQ(r->sprite, first);
    Seconds(0.5f);
    EXPECT_NEAR(leg->transform()->localScale().y, 2.0f, 1e-3);
    EXPECT_NEAR(go->GetComponent<Listener>()->targetAngle, 15.0f, 1e-3);
    EXPECT_EQ(r->sprite, second);
    Seconds(2.0f);  // ClampForever holds the end and keeps playing
    EXPECT_NEAR(leg->transform()->localEulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(go->GetComponent<Animation>()->isPlaying());
}

TEST_F(AnimationTest, AFloatCurveFollowsItsTargetWhenItIsRenamedMovedOrLosesItsComponent) {
    // The players keep a curve's target between frames; whatever changes the target must
    // still be seen in the next frame.
    auto clip = AnimationClip::Create("hold", 1.0f, WrapMode::ClampForever);
    clip->AddFloatCurve("Arm", &Limb::targetAngle, {{0, 40}, {1, 40}});
    GameObject* go = Rig(clip);
    auto child = [go](const char* name) {
        GameObject* c = GameObject::Create(name);
        c->transform()->SetParent(go->transform(), false);
        return c->AddComponent<Limb>();
    };
    Limb* first = child("Arm");
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(first->targetAngle, 40.0f);
    first->targetAngle = 0.0f;
    first->gameObject()->name = "OldArm";  // renamed: no longer the target
    Limb* second = child("Other");
    second->gameObject()->name = "Arm";
    Frame();
    EXPECT_FLOAT_EQ(first->targetAngle, 0.0f);
    EXPECT_FLOAT_EQ(second->targetAngle, 40.0f);
    second->targetAngle = 0.0f;
    second->transform()->SetParent(nullptr, true);  // moved away from the rig
    Frame();
    EXPECT_FLOAT_EQ(second->targetAngle, 0.0f);
    Limb* third = child("Arm");
    Frame();
    EXPECT_FLOAT_EQ(third->targetAngle, 40.0f);
    Destroy(third);  // the component goes: nothing to write, nothing read after it
    Frame();
    Frame();
}

TEST_F(AnimationTest, RewindPlayAtSpeedZeroHoldsTheFirstPoseAndDisabledDoesNotAdvance) {
    auto stand = AnimationClip::Create("stand", 1.0f, WrapMode::Loop);
    stand->AddTransformCurve("", TransformProperty::PositionY, {{0, 1}, {1, 3}});
    auto walk = AnimationClip::Create("walk", 1.0f, WrapMode::Loop);
    walk->AddTransformCurve("", TransformProperty::PositionX, {{0, 0}, {1, 4}});
    GameObject* go = GameObject::Create("fighter");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(stand);
    anim->AddClip(walk);
    Frame();
    EXPECT_TRUE(anim->IsPlaying("stand"));  // the first clip plays automatically
    anim->Play("walk");
    Seconds(0.5f);
    EXPECT_FALSE(anim->IsPlaying("stand"));
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 0.1f);
    anim->Rewind();
    anim->Play("stand");
    (*anim)["stand"]->speed = 0;
    Seconds(1);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 1.0f);
    (*anim)["stand"]->speed = 1;
    anim->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ((*anim)["stand"]->time(), 0.0f);
    anim->SetEnabled(true);
    Seconds(0.5f);
    EXPECT_GT(go->transform()->position().y, 1.5f);
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_EQ((*anim)["nope"], nullptr);
}

// Receives the robot gun's event from its animator.
class Gun : public Behaviour {
  public:
    int actions = 0;
    void EventAction() { ++actions; }
};

TEST_F(AnimationTest, AnimatorStatesSpeedRebindAndEvents) {
    auto idle = AnimationClip::Create("idle", 1.0f, WrapMode::Loop);
    idle->AddTransformCurve("", TransformProperty::RotationZ, {{0, 0}, {1, 0}});
    auto attack = AnimationClip::Create("attack", 1.0f, WrapMode::Once);
    attack->AddTransformCurve("", TransformProperty::RotationZ, {{0, 0}, {1, 90}});
    attack->AddEvent(0.5f, &Gun::EventAction);
    GameObject* go = GameObject::Create("gun");
    go->transform()->SetLocalPosition({3, 0, 0});
    auto* gun = go->AddComponent<Gun>();
    auto* animator = go->AddComponent<Animator>();
    animator->AddState({"idle", idle});
    animator->AddState({"attack", attack, 1.0f, "idle"});
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->Play("attack");
    Seconds(0.25f);
    animator->speed = 0;  // holds the pose
    float held = go->transform()->localEulerAngles().z;
    Seconds(1);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, held, 1e-3);
    EXPECT_EQ(gun->actions, 0);
    animator->speed = 1;  // runs on from the held frame
    Seconds(0.3f);
    EXPECT_EQ(gun->actions, 1);
    Seconds(0.6f);
    EXPECT_TRUE(animator->IsInState("idle"));  // went on to `next` at the end
    // Rebind restores the first-seen pose and the default state.
    animator->Play("attack");
    Seconds(0.5f);
    animator->Rebind();
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0, 1e-3);
    EXPECT_TRUE(animator->IsInState("idle"));
    EXPECT_FALSE(animator->Play("missing"));
    // Re-enabling starts again from the default state.
    animator->Play("attack");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("idle"));
}

class Pet : public Behaviour {
  public:
    std::vector<std::string> events;
    int completes = 0;
};

TEST_F(AnimationTest, SkeletonTracksDeliverNamedEventsToHandlers) {
    GameObject* go = GameObject::Create("wolf");
    auto* skel = go->AddComponent<SkeletonAnimation>();
    auto motion = AnimationClip::Create("bite motion", 0.8f);
    motion->AddTransformCurve("", TransformProperty::PositionY, {{0, 0}, {0.8f, 1}});
    skel->AddAnimation({"idle", 1.0f, {}, nullptr});
    skel->AddAnimation({"bite", 0.8f, {{0.6f, "rearm"}, {0.3f, "strike"}}, motion});
    auto* pet = go->AddComponent<Pet>();
    skel->onEvent.Add(pet, [pet](const TrackEntry& e, const std::string& name) {
        pet->events.push_back(e.animationName + ":" + name);
    });
    skel->onComplete.Add(pet, [pet](const TrackEntry&) { ++pet->completes; });

    skel->Initialize();
    ASSERT_NE(skel->SetAnimation(1, "bite", false), nullptr);
    Seconds(2);
    EXPECT_EQ(pet->events, (std::vector<std::string>{"bite:strike", "bite:rearm"}));
    EXPECT_EQ(pet->completes, 1);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 1.0f);  // holds its end
    EXPECT_TRUE(skel->GetCurrent(1)->complete);

    pet->events.clear();
    skel->SetAnimation(1, "bite", true);
    Seconds(1.7f);  // two passes and a bit
    EXPECT_EQ(pet->events.size(), 4u);
    skel->SetToSetupPose();
    EXPECT_FLOAT_EQ(go->transform()->position().y, 0.0f);
    skel->ClearTracks();
    EXPECT_EQ(skel->GetCurrent(1), nullptr);
    EXPECT_EQ(skel->SetAnimation(0, "unknown", true), nullptr);

    // A handler whose owner is gone is not called.
    skel->SetAnimation(1, "bite", true);
    Destroy(pet);
    Seconds(1);
    SUCCEED();
}

}  // namespace
}  // namespace rf::test
