/*
 * Builds a two-card screen and keeps its texts up to date by polling. The static Build creates the
 * objects and gives the component its labels and the planner. From then on Update composes both
 * texts anew each frame from the current mobile packages and the analytics handler. The buttons
 * only start an action; its effect shows up through the same polling, with no callback into this
 * class.
 */
#include "game/services/ServicesShowcase.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/StateDump.h"
#include "engine/core/Template.h"
#include "engine/platform/LocalTime.h"
#include "game/sandbox/GameController.h"
#include "game/services/HandleFireBase.h"
#include "game/services/NotificationController.h"
#include "game/services/Vibration.h"
#include "mobile/core/MobilePackages.h"
#include "mobile/ui/PanelKit.h"

namespace rf {
namespace {

// Rows the left card lists at most; the rest appear only as a count.
constexpr std::size_t kListed = 15;
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Local day, month and time, such as " 5 Mar 08:30"; the day is padded to two places.
std::string When(std::chrono::system_clock::time_point due) {
    const CivilTime c = LocalTime::ToCivil(due);
    char buf[32];
    // Months count from 1, so (month + 11) % 12 gives the table index: 1 becomes 0 (Jan) and 12
    // becomes 11 (Dec). The remainder also keeps a month of 0 inside the table.
    std::snprintf(buf, sizeof buf, "%2d %s %02d:%02d", c.day, kMonths[(c.month + 11) % 12], c.hour,
                  c.minute);
    return buf;
}

// Shows a value together with where it came from, so that a default can be told from a value the
// server sent. A key with neither is marked "no value".
std::string Served(const std::string& key) {
    const ConfigValue v = MobilePackages::Current().remoteConfig().GetValue(key);
    const char* source = v.source == ValueSource::Remote    ? "served"
                         : v.source == ValueSource::Default ? "default"
                                                            : "no value";
    return key + " = \"" + v.text + "\" (" + source + ")";
}

}  // namespace

void ServicesShowcase::Build() {
    // The analytics handler is shared through Instance, so an existing one is reused. The planner
    // has no such check and is instantiated at every build.
    if (!HandleFireBase::Instance) Instantiate(HandleFireBase::kTemplate);
    GameObject* planner = Instantiate(NotificationController::kTemplate);

    Canvas* canvas = PanelKit::MakeCanvas("Services", 0);
    Transform* root = canvas->transform();
    // Not a raycast target, because the backdrop is only decoration and should not take pointer
    // input.
    PanelKit::MakeBackdrop(root, "Background", Color::Hex(0x24303F))->raycastTarget = false;
    PanelKit::MakeLabel(root, "Services", 76, FontStyle::Bold, {0.5f, 1.0f}, {0, -90}, {1200, 100});
    auto* show = canvas->gameObject()->AddComponent<ServicesShowcase>();
    // Without a planner the reference stays null; the screen still works and the test button does
    // nothing.
    show->controller = planner ? planner->GetComponent<NotificationController>() : nullptr;

    const Vector2 mid{0.5f, 0.5f};
    const Color card = Color::Hex(PanelKit::kCard);
    Image* left =
        PanelKit::MakeCard(root, "NotificationsCard", mid, mid, {-355, 20}, {690, 700}, card);
    PanelKit::MakeLabel(left->transform(), "Notifications planned", 40, FontStyle::Bold,
                        {0.5f, 1.0f}, {0, -50}, {650, 60});
    // Created empty, as is the status label below; Update fills both.
    show->notifications =
        PanelKit::MakeLabel(left->transform(), "", 27, FontStyle::Normal, {0.5f, 0.5f}, {0, -30},
                            {640, 580}, TextAnchor::UpperLeft);
    Image* right = PanelKit::MakeCard(root, "StatusCard", mid, mid, {355, 20}, {690, 700}, card);
    PanelKit::MakeLabel(right->transform(), "Configuration and device", 40, FontStyle::Bold,
                        {0.5f, 1.0f}, {0, -50}, {650, 60});
    show->status = PanelKit::MakeLabel(right->transform(), "", 27, FontStyle::Normal, {0.5f, 0.5f},
                                       {0, -30}, {640, 580}, TextAnchor::UpperLeft);

    PanelKit::MakeButton(
        root, "TestNotification", "Notify in 5 s", Color::Hex(PanelKit::kOrange), mid, mid,
        {-460, -430}, {420, 110}, [show] { show->TestNotification(); }, show);
    PanelKit::MakeButton(
        root, "Fetch", "Fetch config", Color::Hex(PanelKit::kGreen), mid, mid, {0, -430},
        {420, 110}, [show] { show->Fetch(); }, show);
    PanelKit::MakeButton(
        root, "Vibrate", "Vibrate 6 ms", Color::Hex(PanelKit::kSlate), mid, mid, {460, -430},
        {420, 110}, [show] { show->Vibrate(); }, show);
}

void ServicesShowcase::Start() {
    // The callback captures nothing and looks the packages up whenever it runs, so a dump holds
    // the figures of that moment rather than those at registration.
    StateDump::Add(
        "services",
        [] {
            MobilePackages& phone = MobilePackages::Current();
            return nlohmann::json{
                {"pending", phone.notifications().pending().size()},
                {"capping", phone.remoteConfig().GetValue(GameController::kCappingKey).text},
                {"vibrations", phone.vibrator().totalRequests()}};
        },
        this);
}

// Goes straight to ScheduleCustom with the same id, delay and texts as the controller's own test,
// past the planner, so the stored date and day counter stay as they are.
void ServicesShowcase::TestNotification() {
    if (controller)
        controller->ScheduleCustom(
            NotificationController::kTestId, NotificationController::kTestDelay,
            NotificationController::kTestMessage, NotificationController::kTestTitle);
}

// Instance is tested at each press, since the handler may not exist. The outcome is not awaited
// here; StatusLines reads the last fetch status.
void ServicesShowcase::Fetch() {
    if (HandleFireBase::Instance) HandleFireBase::Instance->FetchFireBase();
}

void ServicesShowcase::Vibrate() {
    Vibration::Vibrate(6);
}

std::string ServicesShowcase::NotificationLines() const {
    // A local list, sorted here for display. The stable sort keeps entries due at the same time in
    // the order the package gave them, so their rows do not swap from frame to frame.
    std::vector<PendingNotification> pending = MobilePackages::Current().notifications().pending();
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.due < b.due; });
    std::string text;
    for (std::size_t i = 0; i < pending.size() && i < kListed; ++i) {
        const LocalNotification& n = pending[i].notification;
        text += When(pending[i].due) + "   #" + std::to_string(n.id) + "   " + n.title + "\n";
    }
    if (pending.empty()) text = "Nothing pending.\n";
    // With 40 pending, 15 rows are followed by "... and 25 more"; with exactly 15 there is no such
    // line.
    if (pending.size() > kListed)
        text += "... and " + std::to_string(pending.size() - kListed) + " more\n";
    return text;
}

std::string ServicesShowcase::StatusLines() const {
    MobilePackages& phone = MobilePackages::Current();
    // Also the wording for a Pending status, whose case below leaves it unchanged.
    const char* fetch = "not yet";
    switch (phone.remoteConfig().info().lastFetchStatus) {
        case LastFetchStatus::Success:
            fetch = "success";
            break;
        case LastFetchStatus::Failure:
            fetch = "failed";
            break;
        case LastFetchStatus::Pending:
            break;
    }
    std::string text = "Interstitial capping:\n  " + Served(GameController::kCappingKey) + "\n";
    text += "Defaults:\n";
    for (const char* key : {HandleFireBase::kDefaultTextKey, HandleFireBase::kDefaultIntKey,
                            HandleFireBase::kDefaultRealKey, HandleFireBase::kDefaultFlagKey})
        text += "  " + Served(key) + "\n";
    text += std::string("Last fetch: ") + fetch + "\n";
    text +=
        std::string("Analytics: ") +
        (HandleFireBase::Instance ? DependencyStatusName(HandleFireBase::Instance->dependencyStatus)
                                  : "no handler") +
        "\n";
    text += "Vibrations asked for: " + std::to_string(phone.vibrator().totalRequests()) + "\n";
    return text;
}

// Both texts are composed every frame, but a label is assigned only when its wording differs. Each
// label is tested on its own, so losing one does not stop the other from updating.
void ServicesShowcase::Update() {
    if (notifications) {
        std::string lines = NotificationLines();
        if (notifications->text != lines) notifications->text = std::move(lines);
    }
    if (status) {
        std::string lines = StatusLines();
        if (status->text != lines) status->text = std::move(lines);
    }
}

}  // namespace rf
