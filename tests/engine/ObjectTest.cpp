#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "engine/core/Tags.h"
#include "support/TestWorld.h"

namespace rf::test {
namespace {

struct Damageable {
    virtual ~Damageable() = default;
    virtual void Hit(int amount) = 0;
};

class Part : public Behaviour, public Damageable {
  public:
    int health = 10;
    void Hit(int amount) override { health -= amount; }
};

class Listener : public Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    Signal<>* list = nullptr;
    std::function<void(Listener&)> onFire;
    void Subscribe(Signal<>& s) {
        list = &s;
        s.Add(this, [this] {
            log->push_back(label);
            if (onFire) onFire(*this);
        });
    }
};

class ObjectTest : public TestWorld {};

TEST_F(ObjectTest, RefReadsEmptyOnlyOnceDestructionTakesEffect) {
    GameObject* go = GameObject::Create("enemy");
    Ref<GameObject> ref = go;
    Ref<Part> part = go->AddComponent<Part>();
    Ref<Damageable> asInterface = go->GetComponent<Damageable>();
    ASSERT_TRUE(asInterface);
    asInterface->Hit(3);
    EXPECT_EQ(part->health, 7);

    Destroy(go);
    Destroy(go);  // twice is harmless
    EXPECT_TRUE(ref) << "still present until the end of the frame";
    EXPECT_TRUE(go->destroyRequested());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(part);
    EXPECT_FALSE(asInterface);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ObjectTest, DelayedDestroyTakesEffectAtTheFirstFrameEndAfterTheDelay) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Ref<GameObject> p = parent, c = child;
    Destroy(parent, 0.5f);
    Frames(29);  // 0.483 s
    EXPECT_TRUE(p);
    Frames(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(c) << "children go with their parent";
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ObjectTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("x");
    Ref<Part> part = go->AddComponent<Part>();
    Destroy(part.get());
    Frame();
    EXPECT_FALSE(part);
    EXPECT_EQ(go->GetComponent<Part>(), nullptr);
    EXPECT_TRUE(go->alive());
}

// Requests in one frame for an object and for things that go with it (a child, a component),
// in either order: everything goes once, nothing is touched after it was freed.
TEST_F(ObjectTest, DestroyingAnObjectWithItsChildrenAndComponentsInOneFrame) {
    for (bool parentFirst : {true, false}) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child");
        child->transform()->SetParent(parent->transform());
        Ref<Part> onChild = child->AddComponent<Part>();
        Ref<Part> onParent = parent->AddComponent<Part>();
        Ref<GameObject> p = parent, c = child;
        if (parentFirst) {
            Destroy(parent);
            Destroy(child);
            Destroy(onChild.get());
        } else {
            Destroy(onParent.get());
            Destroy(child);
            Destroy(parent);
        }
        Frame();
        EXPECT_FALSE(p || c || onChild || onParent);
    }
}

TEST_F(ObjectTest, SignalFiresFromASnapshotAndSkipsTheDead) {
    std::vector<std::string> log;
    Signal<> start;
    auto make = [&](const std::string& label) {
        auto* l = GameObject::Create(label)->AddComponent<Listener>();
        l->log = &log;
        l->label = label;
        l->Subscribe(start);
        return l;
    };
    Listener* a = make("a");
    Listener* b = make("b");
    make("c");
    a->onFire = [](Listener& self) { self.list->Clear(); };  // empties the list while firing
    start.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(start.empty());

    log.clear();
    a->onFire = nullptr;
    a->Subscribe(start);
    b->Subscribe(start);
    Destroy(b->gameObject());
    start.Fire();  // destruction not yet in effect: b still hears it
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Frame();
    log.clear();
    start.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    start.Remove(a);
    start.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(ObjectTest, TagsAndLayersFindActiveObjectsInCreationOrderAndRejectUnknownNames) {
    Tags::Declare({"Player_L", "Player_R"});
    LayerMask::Declare({"Default", "", "", "", "", "", "", "", "layer_L", "layer_R"});
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    for (GameObject* g : {a, b, c})
        g->SetTag("Player_L");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player_L"), (std::vector<GameObject*>{a, c}));
    EXPECT_EQ(GameObject::FindWithTag("Player_L"), a);
    EXPECT_TRUE(a->CompareTag("Player_L"));

    int errors = Log::errorCount();
    EXPECT_FALSE(a->CompareTag("NoSuchTag"));
    EXPECT_EQ(GameObject::FindWithTag("NoSuchTag"), nullptr);
    EXPECT_EQ(Log::errorCount(), errors + 1) << "reported once per name";
    a->SetTag("NoSuchTag");
    EXPECT_TRUE(a->CompareTag("Player_L"));

    EXPECT_EQ(LayerMask::NameToLayer("layer_R"), 9);
    EXPECT_EQ(LayerMask::GetMask({"layer_L", "layer_R", "nope"}).value, (1u << 8) | (1u << 9));
}

// The searches read a list per tag: tags given out of creation order, changed, and objects
// destroyed (with their parent too) keep it in creation order with nothing stale in it.
TEST_F(ObjectTest, TagSearchesKeepCreationOrderThroughRetaggingAndDestruction) {
    Tags::Declare({"Player_L", "Player_R"});
    std::vector<GameObject*> g;
    for (const char* name : {"a", "b", "c", "d", "e"})
        g.push_back(GameObject::Create(name));
    g[4]->transform()->SetParent(g[3]->transform());
    for (int i : {4, 2, 0, 3, 1})
        g[static_cast<std::size_t>(i)]->SetTag("Player_L");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player_L"), g);
    g[1]->SetTag("Player_R");
    g[2]->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player_L"),
              (std::vector<GameObject*>{g[0], g[3], g[4]}));
    EXPECT_EQ(GameObject::FindWithTag("Player_R"), g[1]);
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), g[2]);
    g[1]->SetTag("Player_L");
    Destroy(g[3]);  // and its child e
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player_L"),
              (std::vector<GameObject*>{g[0], g[1]}));
    EXPECT_EQ(GameObject::FindWithTag("Player_R"), nullptr);
    GameObject* late = GameObject::Create("late");
    late->SetTag("Player_R");
    g[0]->SetTag("Player_R");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player_R"),
              (std::vector<GameObject*>{g[0], late}));
}

TEST_F(ObjectTest, GetComponentLooksUpClassesAndInterfacesThroughTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    Part* p = leaf->AddComponent<Part>();
    EXPECT_EQ(root->GetComponentInChildren<Damageable>(), p);
    EXPECT_EQ(leaf->GetComponentInParent<Part>(), p);
    EXPECT_EQ(root->GetComponentInParent<Part>(), nullptr);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Part>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Part>(true), p);
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(root->transform()->GetChild(0), mid->transform());
    EXPECT_EQ(GameObject::FindObjectOfType<Part>(), nullptr) << "inactive objects are not found";
}

TEST_F(ObjectTest, GetComponentAnswersFollowComponentsAddedAndRemoved) {
    // Lookups are kept between calls: a component added after a miss is found, the first of
    // two is the answer, and a destroyed one is no longer given once it is gone.
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(go->GetComponent<Damageable>(), nullptr);
    Part* first = go->AddComponent<Part>();
    EXPECT_EQ(go->GetComponent<Damageable>(), first);
    EXPECT_EQ(go->GetComponent<Part>(), first);
    Part* second = go->AddComponent<Part>();
    EXPECT_EQ(go->GetComponent<Part>(), first);
    Destroy(first);
    Frame();
    EXPECT_EQ(go->GetComponent<Part>(), second);
    EXPECT_EQ(go->GetComponent<Damageable>(), second);
    Destroy(second);
    Frame();
    EXPECT_EQ(go->GetComponent<Damageable>(), nullptr);
}

}  // namespace
}  // namespace rf::test
