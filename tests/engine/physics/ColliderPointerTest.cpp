#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "support/PhysicsScene.h"

namespace rf::test {
namespace {

// Writes the pointer hooks it hears as "name.Down" / "name.Up" / "name.Button", and "name.Update"
// in the frame a touch began, so the order within that frame shows.
class PointerLog : public Behaviour {
  public:
    Journal* journal = nullptr;
    std::string tag;
    void OnMouseDown() override { journal->Add(tag + ".Down"); }
    void OnMouseUp() override { journal->Add(tag + ".Up"); }
    void OnMouseUpAsButton() override { journal->Add(tag + ".Button"); }
    void Update() override {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
            journal->Add(tag + ".Update");
    }
};

// A camera at z = -10 over the origin and colliders listening to the pointer.
class ColliderPointerTest : public PhysicsScene {
  protected:
    Journal journal;
    Ref<Camera> camera;

    void SetUp() override {
        PhysicsScene::SetUp();
        GameObject* eye = GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
    }
    // A 2 x 2 box at `at` (depth z) whose object logs the hooks as `name`.
    GameObject* Target(const std::string& name, Vector2 at, float z = 0.0f, bool trigger = true) {
        GameObject* go = Box(name, at, {2.0f, 2.0f}, RigidbodyType2D::Static, false);
        go->transform()->SetPosition({at.x, at.y, z});
        go->GetComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        Listen(go, name);
        return go;
    }
    PointerLog* Listen(GameObject* go, const std::string& name) {
        auto* log = go->AddComponent<PointerLog>();
        log->journal = &journal;
        log->tag = name;
        return log;
    }
    Vector2 ScreenOf(Vector2 point) const {
        Vector3 s = camera->WorldToScreenPoint({point.x, point.y, 0});
        return {s.x, s.y};
    }
    void Press(Vector2 point) {
        Input::TouchDown(1, ScreenOf(point));
        Frame();
    }
    void Release(Vector2 point) {
        Input::TouchUp(1, ScreenOf(point));
        Frame();
        Frame();
    }
    void Tap(Vector2 point, Vector2 release) {
        Press(point);
        Release(release);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out = journal.lines;
        journal.Clear();
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(ColliderPointerTest, APressHearsDownBeforeUpdateAndItsReleaseUpThenButton) {
    Target("a", {1, 1});
    Target("b", {-3, 0});
    Press({1.5f, 1.5f});
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "b.Update"}));
    Frames(3);
    EXPECT_EQ(Take(), Lines{});
    Release({0.5f, 0.5f});
    EXPECT_EQ(Take(), (Lines{"a.Up", "a.Button"}));

    // The mouse is the first touch too.
    Input::MouseDown(ScreenOf({-3, 0}));
    Frame();
    Input::MouseUp(ScreenOf({-3, 0}));
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"b.Down", "a.Update", "b.Update", "b.Up", "b.Button"}));
}

TEST_F(ColliderPointerTest, AReleaseOffTheColliderOrACancelIsUpOnly) {
    Target("a", {1, 1});
    Target("b", {-3, 0});
    Tap({1, 1}, {5, 5});
    Tap({1, 1}, {-3, 0});
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "b.Update", "a.Up", "a.Down", "a.Update",
                             "b.Update", "a.Up"}));
    Press({1, 1});
    Input::TouchCancel(1);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "b.Update", "a.Up"}));
    // A press on nothing is no one's, wherever it is released.
    Tap({5, 5}, {1, 1});
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update"}));
}

TEST_F(ColliderPointerTest, OfOverlappingCollidersTheNearestToTheCameraIsPressed) {
    // Solid and trigger, far and near, first and later made.
    Target("far", {0, 0}, 0.0f, false);
    Target("near", {0.5f, 0}, -2.0f, true);
    Target("same", {-0.5f, 0}, 0.0f, false);
    Tap({0.2f, 0}, {0.2f, 0});
    // Only a release over the pressed collider is a tap, even when another one is nearer there.
    Tap({0.2f, 0}, {-1.2f, 0});
    // At equal depth the earlier made wins.
    Tap({-0.9f, 0}, {-0.9f, 0});
    Lines heard;
    for (const std::string& line : Take())
        if (line.find("Update") == std::string::npos) heard.push_back(line);
    EXPECT_EQ(heard, (Lines{"near.Down", "near.Up", "near.Button", "near.Down", "near.Up",
                            "far.Down", "far.Up", "far.Button"}));
}

TEST_F(ColliderPointerTest, NoCameraOrALayerTheCameraDoesNotShowMeansNoPress) {
    GameObject* a = Target("a", {0, 0});
    a->layer = 2;  // "Ignore Raycast"
    Tap({0, 0}, {0, 0});
    a->layer = 8;
    camera->cullingMask = LayerMask(~(1u << 8));
    Tap({0, 0}, {0, 0});
    camera->cullingMask = LayerMask::All();
    camera->SetEnabled(false);
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.Update", "a.Update"}));

    // The camera goes between press and release: the release is still heard, not as a tap.
    camera->SetEnabled(true);
    Press({0, 0});
    const Vector2 screen = ScreenOf({0, 0});
    Destroy(camera->gameObject());
    Frame();
    Input::TouchUp(1, screen);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "a.Up"}));
}

TEST_F(ColliderPointerTest, OnlyEnabledBehavioursOfALiveActiveObjectHear) {
    GameObject* a = Target("a", {0, 0});
    PointerLog* off = Listen(a, "off");
    off->SetEnabled(false);
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "a.Up", "a.Button"}));

    // Disabled between press and release.
    Press({0, 0});
    a->GetComponent<PointerLog>()->SetEnabled(false);
    off->SetEnabled(true);
    Release({0, 0});
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "off.Up", "off.Button"}));

    // Switched off between press and release.
    Press({0, 0});
    a->SetActive(false);
    Release({0, 0});
    a->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"off.Down", "off.Update"}));

    // Destroyed between press and release: nothing is called, and the next press is free.
    Target("b", {0, 0});
    Press({0, 0});
    Destroy(a);
    Frame();
    Release({0, 0});
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(Take(), (Lines{"off.Down", "off.Update", "b.Update", "b.Down", "b.Update", "b.Up",
                             "b.Button"}));
}

TEST_F(ColliderPointerTest, ASecondFingerNeitherPressesNorReleases) {
    Target("a", {0, 0});
    Target("b", {4, 0});
    Press({0, 0});
    Input::TouchDown(2, ScreenOf({4, 0}));
    Frame();
    Input::TouchUp(2, ScreenOf({4, 0}));
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"a.Down", "a.Update", "b.Update"}));
    Release({0, 0});
    EXPECT_EQ(Take(), (Lines{"a.Up", "a.Button"}));
}

}  // namespace
}  // namespace rf::test
