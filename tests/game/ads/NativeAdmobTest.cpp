// The native-ad view pool and the placeholders that borrow from it: the lists filled once per
// launch at their counts, short and empty template arrays, a second pool, the reset that parks
// every view hidden where it stands, the placement of a borrowed view, and the views handed
// back whichever way a screen is left.

#include "game/ads/NativeAdmob.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/PosNative.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

class NativeAdmobTest : public MobileTestWorld {
  protected:
    const Template* view = nullptr;

    void SetUp() override {
        MobileTestWorld::SetUp();
        world.templates().Register("View", [] {
            GameObject* go = GameObject::Create("View");
            RectTransform::Of(go);
            go->transform()->SetLocalPosition({1, 2, 0});  // taken relative to the pool parent
            return go;
        });
        view = world.templates().Find("View");
    }
    std::vector<const Template*> Views(std::size_t n) {
        return std::vector<const Template*>(n, view);
    }

    // A pool with full arrays (2 sandbox templates), run to its first frame.
    NativeAdmob* MakePool(std::size_t sandbox = 2, std::size_t campaign = 15, std::size_t item = 32,
                          std::size_t chose = 2) {
        GameObject* go = GameObject::Create("Pool");
        go->transform()->SetPosition({100, 50, 0});
        auto* pool = go->AddComponent<NativeAdmob>();
        pool->NativeSandbox = Views(sandbox);
        pool->NativeCampain = Views(campaign);
        pool->NativeItem = Views(item);
        pool->NativeChose = Views(chose);
        Frame();
        return pool;
    }
    static std::vector<std::size_t> Counts(const NativeAdmob& p) {
        return {p.listBig.size(), p.listCampain.size(), p.listItem.size(), p.listChose.size()};
    }
    // A placeholder of class P under `screen` that places its view under `parent` (`screen`
    // unless given), made; started at the next frame.
    template <class P>
    static P* MakePlaceholder(Transform* screen, int index, Vector3 at, Vector3 scale = {1, 1, 1},
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Slot");
        go->transform()->SetParent(screen, false);
        RectTransform::Of(go);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        auto* p = go->AddComponent<P>();
        p->index = index;
        p->parent = parent ? parent : screen;
        return p;
    }
    // The same, started.
    template <class P>
    P* Placeholder(Transform* screen, int index, Vector3 at, Vector3 scale = {1, 1, 1},
                   Transform* parent = nullptr) {
        P* p = MakePlaceholder<P>(screen, index, at, scale, parent);
        Frame();
        return p;
    }
};

TEST_F(NativeAdmobTest, TheListsAreFilledOncePerLaunchAtTheirCounts) {
    NativeAdmob* pool = MakePool(2, 20, 32, 2);
    EXPECT_EQ(Counts(*pool), (std::vector<std::size_t>{2, 15, 0, 0})) << "entries beyond 15 unused";
    GameObject* first = pool->listBig[0].get();
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    EXPECT_EQ(first->transform()->position(), (Vector3{101, 52, 0})) << "in the parent's space";
    EXPECT_TRUE(first->activeSelf()) << "as its template made it";

    pool->SpawnItemInGame();
    EXPECT_EQ(Counts(*pool), (std::vector<std::size_t>{2, 15, 32, 2}));
    pool->SpawnItemInGame();
    EXPECT_EQ(Counts(*pool), (std::vector<std::size_t>{2, 15, 64, 4})) << "it appends";
    EXPECT_EQ(pool->viewsMade(), 2 + 15 + 64 + 4);
}

TEST_F(NativeAdmobTest, AShortOrEmptyTemplateArrayStopsItsStep) {
    struct Case {
        const char* name;
        std::size_t sandbox, campaign, item;
        int hole;  // an empty entry in the item array, or -1
        std::vector<std::size_t> counts;
    } cases[] = {
        {"no sandbox templates", 0, 15, 32, -1, {0, 15, 32, 2}},
        {"a short campaign array", 1, 9, 32, -1, {1, 9, 32, 2}},
        {"a short item array leaves the choice list empty", 1, 15, 20, -1, {1, 15, 20, 0}},
        {"an empty item entry", 1, 15, 32, 5, {1, 15, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (NativeAdmob::Instance) Destroy(NativeAdmob::Instance->gameObject());
        Frame();
        GameObject* go = GameObject::Create("Pool");
        auto* pool = go->AddComponent<NativeAdmob>();
        pool->NativeSandbox = Views(c.sandbox);
        pool->NativeCampain = Views(c.campaign);
        pool->NativeItem = Views(c.item);
        if (c.hole >= 0) pool->NativeItem[static_cast<std::size_t>(c.hole)] = nullptr;
        pool->NativeChose = Views(2);
        Frame();
        pool->SpawnItemInGame();
        EXPECT_EQ(Counts(*pool), c.counts);
    }
}

TEST_F(NativeAdmobTest, ASecondPoolDestroysItselfAndLeavesTheFirstAlone) {
    NativeAdmob* pool = MakePool();
    const std::vector<std::size_t> before = Counts(*pool);
    GameObject* copy = GameObject::Create("Pool copy");
    Ref<GameObject> copyRef(copy);
    auto* second = copy->AddComponent<NativeAdmob>();
    second->NativeSandbox = Views(3);
    Frames(2);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(NativeAdmob::Instance.get(), pool);
    EXPECT_EQ(Counts(*pool), before);
    EXPECT_EQ(pool->viewsMade(), 17);
}

TEST_F(NativeAdmobTest, TheResetParksEveryViewHiddenWhereItStands) {
    NativeAdmob* pool = MakePool();
    pool->ResetPoistion();  // before the item lists are filled
    for (const Ref<GameObject>& v : pool->listBig)
        EXPECT_FALSE(v->activeSelf());
    pool->SpawnItemInGame();

    // A view lent to a moved, scaled and turned screen.
    GameObject* screen = GameObject::Create("Screen");
    screen->transform()->SetPosition({-40, 10, 0});
    screen->transform()->SetLocalScale({2, 2, 1});
    screen->transform()->SetRotation(Quaternion::Euler({0, 0, 30}));
    Placeholder<PosNativeItem>(screen->transform(), 3, {-30, 30, 0}, {0.5f, 0.5f, 1});
    GameObject* lent = pool->listItem[3].get();
    ASSERT_EQ(lent->transform()->parent(), screen->transform());
    const Vector3 at = lent->transform()->position(), scale = lent->transform()->lossyScale();
    const Quaternion turn = lent->transform()->rotation();

    pool->ResetPoistion();
    pool->ResetPoistion();  // twice in a row changes nothing more
    EXPECT_EQ(lent->transform()->parent(), pool->transform());
    EXPECT_FALSE(lent->activeSelf());
    EXPECT_LT((lent->transform()->position() - at).magnitude(), 1e-3f);
    EXPECT_LT((lent->transform()->lossyScale() - scale).magnitude(), 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(lent->transform()->rotation(), turn), 0.0f, 1e-2f);
    for (auto* list : {&pool->listBig, &pool->listCampain, &pool->listItem, &pool->listChose})
        for (const Ref<GameObject>& v : *list) {
            EXPECT_EQ(v->transform()->parent(), pool->transform());
            EXPECT_FALSE(v->activeSelf());
        }

    // A view destroyed with a screen that was left without a reset is passed over.
    Placeholder<PosNativeChose>(screen->transform(), 1, {0, 0, 0});
    Destroy(screen);
    Frame();
    EXPECT_FALSE(pool->listChose[1]);
    pool->ResetPoistion();
    EXPECT_EQ(pool->listChose.size(), 2u) << "the list keeps its entries";
}

TEST_F(NativeAdmobTest, APlaceholderPutsItsViewAtItsPlaceAndShowsIt) {
    NativeAdmob* pool = MakePool();
    pool->ResetPoistion();  // every view hidden
    GameObject* screen = GameObject::Create("Screen");
    screen->transform()->SetPosition({10, 0, 0});
    screen->transform()->SetLocalScale({3, 3, 1});
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(screen->transform(), false);
    panel->transform()->SetLocalPosition({4, 5, 0});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});

    // Under its own parent the view takes the placeholder's place and world scale.
    auto* slot = Placeholder<PosNativeCampain>(panel->transform(), 4, {20, 30, -2}, {2, 2, 1});
    slot->parent = screen->transform();  // too late: placement ran once
    GameObject* v = pool->listCampain[4].get();
    EXPECT_TRUE(v->activeSelf());
    EXPECT_EQ(v->transform()->parent(), panel->transform());
    EXPECT_LT((v->transform()->position() - Vector3{20, 30, -2}).magnitude(), 1e-3f);
    EXPECT_EQ(v->transform()->localScale(), (Vector3{2, 2, 1}));
    EXPECT_LT((v->transform()->lossyScale() - Vector3{3, 3, 1}).magnitude(), 1e-4f);
    EXPECT_TRUE(slot->gameObject()->activeSelf()) << "the placeholder stays as it was";

    // `parent` other than the placeholder's own: the view lands on the placeholder all the
    // same, under `parent`, with the placeholder's local scale relative to it.
    GameObject* w = pool->listCampain[5].get();
    Placeholder<PosNativeCampain>(panel->transform(), 5, {-7, 12, -1}, {2, 2, 1},
                                  screen->transform());
    EXPECT_TRUE(w->activeSelf());
    EXPECT_EQ(w->transform()->parent(), screen->transform());
    EXPECT_LT((w->transform()->position() - Vector3{-7, 12, -1}).magnitude(), 1e-3f);
    EXPECT_EQ(w->transform()->localScale(), (Vector3{2, 2, 1}));
    EXPECT_LT((w->transform()->lossyScale() - Vector3{6, 6, 1}).magnitude(), 1e-4f);

    // A second placeholder of the same index takes the view; the first is left empty.
    Placeholder<PosNativeCampain>(screen->transform(), 4, {-5, 0, 0});
    EXPECT_EQ(v->transform()->parent(), screen->transform());
    EXPECT_TRUE(v->activeSelf());
    EXPECT_LT((v->transform()->position() - Vector3{-5, 0, 0}).magnitude(), 1e-3f);
}

TEST_F(NativeAdmobTest, LeavingAScreenByAnySceneLoadHandsItsViewsBackFirst) {
    NativeAdmob* pool = MakePool();
    pool->SpawnItemInGame();
    // A screen that borrows three item views and a choice view, and nothing resets on the way
    // out of it.
    world.RegisterScene("screen", [] {
        Transform* screen = GameObject::Create("Screen")->transform();
        for (int i = 0; i < 3; ++i)
            MakePlaceholder<PosNativeItem>(screen, i, {10.0f * i, 0, 0});
        MakePlaceholder<PosNativeChose>(screen, 1, {0, 40, 0});
        MakePlaceholder<PosNativeSandbox>(screen, 0, {0, -40, 0});
    });
    world.RegisterScene("elsewhere", [] {});
    const std::vector<GameObject*> lent = {pool->listItem[0].get(), pool->listItem[1].get(),
                                           pool->listItem[2].get(), pool->listChose[1].get(),
                                           pool->listBig[0].get()};
    std::vector<Ref<GameObject>> refs(lent.begin(), lent.end());
    auto onScreen = [&] {
        int n = 0;
        for (const Ref<GameObject>& v : refs)
            n += v && v->activeInHierarchy() && v->transform()->parent() != pool->transform();
        return n;
    };
    // The screen, the same screen again (a replay), then another scene.
    for (const char* next : {"screen", "screen", "elsewhere"}) {
        SCOPED_TRACE(next);
        world.LoadScene(next);
        Frames(2);
        for (const Ref<GameObject>& v : refs)
            ASSERT_TRUE(v) << "no view goes with a screen";
        EXPECT_EQ(onScreen(), std::string(next) == "screen" ? 5 : 0);
    }
    for (auto* list : {&pool->listBig, &pool->listCampain, &pool->listItem, &pool->listChose})
        for (const Ref<GameObject>& v : *list) {
            ASSERT_TRUE(v);
            EXPECT_EQ(v->transform()->parent(), pool->transform());
            EXPECT_FALSE(v->activeSelf());
        }
    EXPECT_EQ(pool->viewsMade(), 2 + 15 + 32 + 2) << "none made again";
}

TEST_F(NativeAdmobTest, APlaceholderWithNothingToBorrowMovesNothing) {
    NativeAdmob* pool = MakePool();
    GameObject* screen = GameObject::Create("Screen");
    auto views = [pool] {
        std::vector<std::pair<Transform*, bool>> out;
        for (auto* list : {&pool->listBig, &pool->listCampain})
            for (const Ref<GameObject>& v : *list)
                out.emplace_back(v->transform()->parent(), v->activeSelf());
        return out;
    };
    const auto before = views();
    Placeholder<PosNativeSandbox>(screen->transform(), 2, {});  // the count of the list
    Placeholder<PosNativeSandbox>(screen->transform(), -1, {});
    Placeholder<PosNativeItem>(screen->transform(), 0, {});  // not filled yet
    EXPECT_EQ(views(), before);

    pool->SpawnItemInGame();
    Frames(2);
    EXPECT_EQ(pool->listItem[0]->transform()->parent(), pool->transform())
        << "an early placeholder does not try again";

    Destroy(pool->gameObject());
    Frame();
    Placeholder<PosNativeChose>(screen->transform(), 0, {});  // no pool at all
    SUCCEED();
}

}  // namespace
}  // namespace rf::test
