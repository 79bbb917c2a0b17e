#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/StateDump.h"
#include "engine/render/Camera.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/UIFixture.h"

namespace rf::test {
namespace {

// A tiny scene: a button that counts into a label, a locked button, a hidden popup, and a
// cover over a third button.
class ScriptPlayerTest : public UIFixture {
  protected:
    Text* label = nullptr;
    Button* locked = nullptr;
    GameObject* popup = nullptr;
    int count = 0;
    void SetUp() override {
        UIFixture::SetUp();
        SetScreen(1920, 1080);
        Transform* root = MakeCanvas()->transform();
        Button* add = MakeButton(root, "Add", {-600, 0}, {200, 100});
        add->onClick.AddListener([this] { label->text = "Count: " + std::to_string(++count); });
        GameObject* text = GameObject::Create("Label");
        text->transform()->SetParent(add->transform(), false);
        label = text->AddComponent<Text>();
        label->text = "Count: 0";
        locked = MakeButton(root, "Locked", {-300, 0}, {200, 100});
        locked->SetInteractable(false);
        popup = Box(root, "Popup", {300, 300}, {300, 200})->gameObject();
        MakeButton(popup->transform(), "Close", {}, {100, 50});
        popup->SetActive(false);
        MakeButton(root, "Under", {300, -300}, {200, 100});
        Box(root, "Cover", {300, -300}, {400, 400});
        MakeButton(root, "Close", {600, 0}, {100, 50});  // a second, shown "Close"
        Frame();
    }
    // A list to scroll: a 200-high window onto 600 of content; returns the content.
    RectTransform* ScrollList() {
        Transform* root = GameObject::Find("Canvas")->transform();
        RectTransform* view = Box(root, "List", {0, -300}, {200, 200});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content =
            Element(view->transform(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 600});
        scroll->SetContent(content);
        return content;
    }
    // Runs the script frame by frame until it ends (or 1000 frames).
    ScriptPlayer::Status Play(const std::string& text, std::string* error = nullptr,
                              std::ostream* dump = nullptr) {
        Script script;
        std::string parseError;
        EXPECT_TRUE(Script::Parse(text, "t.txt", script, parseError)) << parseError;
        ScriptPlayer player(std::move(script));
        player.dumpOut = dump;
        for (int i = 0; i < 1000 && player.Step() == ScriptPlayer::Status::Running; ++i)
            Frame();
        if (error) *error = player.error();
        return player.status();
    }
};

TEST_F(ScriptPlayerTest, ClicksArriveBeforeTheNextLineAndWaitsUseTheGameClock) {
    std::string error;
    EXPECT_EQ(Play("click Add\nexpect Add text=Count: 1\nclick Add\nclick Add\n"
                   "expect Label text=Count: 3\nwait 2\n",
                   &error),
              ScriptPlayer::Status::Done)
        << error;
    EXPECT_NEAR(Time::time, 2.0 + 6.0 / 60, 0.02);
    // Doubled speed: two game seconds in one real second.
    Time::timeScale = 2.0f;
    double before = Time::unscaledTime;
    EXPECT_EQ(Play("wait 2\n"), ScriptPlayer::Status::Done);
    EXPECT_NEAR(Time::unscaledTime - before, 1.0, 0.05);
    Time::timeScale = 0.0f;
    EXPECT_EQ(Play("wait 1\n", &error), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:1: cannot wait: the game clock is stopped (time scale 0)");
}

TEST_F(ScriptPlayerTest, ClickRefusesWhatAPlayerCouldNotPress) {
    const std::pair<const char*, const char*> cases[] = {
        {"click Missing", "t.txt:1: cannot click: no object 'Missing'"},
        {"click Popup/Close", "t.txt:1: cannot click: 'Popup/Close' is hidden"},
        {"click Locked", "t.txt:1: cannot click: 'Locked' is not interactable"},
        {"click Under", "t.txt:1: cannot click: 'Under' is covered by 'Cover'"},
        {"click Cover", "t.txt:1: cannot click: nothing at the centre of 'Cover' takes a press"},
    };
    for (auto [line, message] : cases) {
        std::string error;
        EXPECT_EQ(Play(line, &error), ScriptPlayer::Status::Failed) << line;
        EXPECT_EQ(error, message);
    }
    // One hidden and one shown object of the same name: the shown one is meant.
    std::string error;
    EXPECT_EQ(Play("click Close\n", &error), ScriptPlayer::Status::Done) << error;
    // Two shown ones need a path.
    MakeButton(GameObject::Find("Canvas")->transform(), "Close", {0, 300}, {100, 50});
    EXPECT_EQ(Play("click Close\n", &error), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error,
              "t.txt:1: cannot click: 2 shown objects match 'Close'; name it by a path "
              "(Parent/Child)");
}

TEST_F(ScriptPlayerTest, ExpectationsReportWhatTheyFound) {
    std::string error;
    EXPECT_EQ(Play("expect Popup inactive\nexpect Add active\nexpect Popup/Close inactive\n"
                   "expect Gone inactive\nexpect Popup/Gone inactive\n",
                   &error),
              ScriptPlayer::Status::Done)
        << error;
    const std::pair<const char*, const char*> cases[] = {
        {"expect Popup active", "t.txt:1: expected 'Popup' active, but it is hidden"},
        {"expect Add inactive", "t.txt:1: expected 'Add' inactive, but it is shown"},
        {"expect Gone active", "t.txt:1: no object 'Gone'"},
        {"expect Gone text=x", "t.txt:1: no object 'Gone'"},
        {"expect Locked text=x", "t.txt:1: 'Locked' has no label"},
        {"expect Add text=Count: 9",
         "t.txt:1: expected 'Add' to read \"Count: 9\", but it reads \"Count: 0\""},
    };
    for (auto [line, message] : cases) {
        EXPECT_EQ(Play(line, &error), ScriptPlayer::Status::Failed) << line;
        EXPECT_EQ(error, message);
    }
}

TEST_F(ScriptPlayerTest, WaitForRunsTheGameUntilTheExpectationHoldsOrTheLimit) {
    // The popup opens 1.5 game seconds in.
    GameObject* shown = popup;
    Scheduler::Current().Schedule(label, 1.5f, [shown] { shown->SetActive(true); });
    double before = Time::time;
    std::string error;
    EXPECT_EQ(Play("waitfor Popup active 5\n", &error), ScriptPlayer::Status::Done) << error;
    EXPECT_NEAR(Time::time - before, 1.5, 0.05);
    before = Time::time;
    EXPECT_EQ(Play("waitfor Add text=Count: 1 2\n", &error), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error,
              "t.txt:1: expected 'Add' to read \"Count: 1\", but it reads \"Count: 0\" after 2 s "
              "of waiting");
    EXPECT_NEAR(Time::time - before, 2.0, 0.05);
    // Absent counts as inactive: a popup destroyed meanwhile ends the wait.
    popup->SetActive(true);
    GameObject* gone = popup;
    Scheduler::Current().Schedule(label, 1.0f, [gone] { World::Current().Destroy(gone); });
    before = Time::time;
    EXPECT_EQ(Play("waitfor Popup inactive 5\n", &error), ScriptPlayer::Status::Done) << error;
    EXPECT_NEAR(Time::time - before, 1.0, 0.1);
}

TEST_F(ScriptPlayerTest, DragWheelAndKeyGoThroughTheInputQueue) {
    RectTransform* content = ScrollList();
    std::string error;
    ASSERT_EQ(Play("drag 960 150 960 300 0.5\n", &error), ScriptPlayer::Status::Done) << error;
    EXPECT_NEAR(content->screenRect().yMax(), 340 + 150, 1e-3f);
    ASSERT_EQ(Play("wheel 2\n", &error), ScriptPlayer::Status::Done) << error;
    EXPECT_NEAR(content->screenRect().yMax(), 340 + 150 - 80, 1e-3f);

    struct KeyWatch : Behaviour {
        int downs = 0;
        void Update() override { downs += Input::GetKeyDown(KeyCode::Space) ? 1 : 0; }
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<KeyWatch>();
    ASSERT_EQ(Play("key space\n", &error), ScriptPlayer::Status::Done) << error;
    EXPECT_EQ(watch->downs, 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

// Drags one after the other scroll on, as a mouse's do: each starts where the last one
// ended or anywhere else.
TEST_F(ScriptPlayerTest, EveryDragOfAScriptScrolls) {
    RectTransform* content = ScrollList();
    std::string error;
    ASSERT_EQ(Play("drag 960 150 960 250 0.3\ndrag 960 150 960 250 0.3\n"
                   "drag 960 250 960 300 0.2\n",
                   &error),
              ScriptPlayer::Status::Done)
        << error;
    EXPECT_NEAR(content->screenRect().yMax(), 340 + 250, 1e-3f);
}

TEST_F(ScriptPlayerTest, TapWorldPressesWhereTheMainCameraShowsThePoint) {
    std::string error;
    EXPECT_EQ(Play("tapworld 1 1\n", &error), ScriptPlayer::Status::Failed);
    EXPECT_EQ(error, "t.txt:1: cannot tap the world: the scene has no main camera");

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({3, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    struct TapWatch : Behaviour {
        Camera* cam = nullptr;
        std::vector<Vector3> taps;
        void Update() override {
            if (Input::GetMouseButtonDown(0))
                taps.push_back(cam->ScreenToWorldPoint(
                    {Input::mousePosition().x, Input::mousePosition().y, 0}));
        }
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<TapWatch>();
    watch->cam = cam;
    ASSERT_EQ(Play("tapworld 5 -2.5\n", &error), ScriptPlayer::Status::Done) << error;
    ASSERT_EQ(watch->taps.size(), 1u);
    EXPECT_NEAR(watch->taps[0].x, 5.0f, 0.01f);
    EXPECT_NEAR(watch->taps[0].y, -2.5f, 0.01f);
}

TEST_F(ScriptPlayerTest, DumpPrintsOneJsonLineWithTheFieldsThatAreAlive) {
    auto* owner = GameObject::Create("Owner");
    StateDump::Add("count", [this] { return count; });
    StateDump::Add(
        "owned", [] { return "yes"; }, owner);
    std::ostringstream out;
    ASSERT_EQ(Play("click Add\ndump\n", nullptr, &out), ScriptPlayer::Status::Done);
    Destroy(owner);
    Frame();
    ASSERT_EQ(Play("dump\n", nullptr, &out), ScriptPlayer::Status::Done);
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["count"], 1);
    EXPECT_EQ(a["owned"], "yes");
    EXPECT_TRUE(a.contains("scene") && a.contains("time") && a.contains("frame"));
    EXPECT_FALSE(b.contains("owned"));
}

}  // namespace
}  // namespace rf::test
