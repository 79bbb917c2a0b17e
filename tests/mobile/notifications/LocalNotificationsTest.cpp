#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "mobile/notifications/LocalNotificationsDouble.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

class LocalNotificationsTest : public MobileTestWorld {
  protected:
    system_clock::time_point now = system_clock::time_point{} + 500000h;

    LocalNotifications& Restart() {
        return phone().Install(
            std::make_unique<LocalNotifications>(env(), dataDir.string(), [this] { return now; }));
    }
    static LocalNotification Make(int id, std::chrono::milliseconds delay, std::string title) {
        LocalNotification n;
        n.id = id;
        n.delay = delay;
        n.title = std::move(title);
        n.message = "message of " + n.title;
        n.ticker = "ticker";
        n.smallIcon = NotificationSmallIcon::Bell;
        n.smallIconColor = Color(1, 1, 1, 1);
        n.largeIcon = "icon_large";
        return n;
    }
    static std::vector<int> Ids(const std::vector<PendingNotification>& list) {
        std::vector<int> ids;
        for (const auto& p : list)
            ids.push_back(p.notification.id);
        return ids;
    }
};

TEST_F(LocalNotificationsTest, TheStoredScheduleSurvivesARestart) {
    LocalNotifications& first = Restart();
    first.Schedule(Make(1, 10min, "soon"));
    first.Schedule(Make(2, 1h, "later"));
    first.Schedule(Make(3, 48h, "days"));

    now += 30min;  // the game was closed meanwhile
    LocalNotifications& second = Restart();
    EXPECT_EQ(second.shownWhileClosedCount(), 1);
    const auto pending = second.pending();
    ASSERT_EQ(Ids(pending), (std::vector<int>{2, 3}));
    const LocalNotification& n = pending[0].notification;
    EXPECT_EQ(pending[0].due, now + 30min);
    EXPECT_EQ(n.title, "later");
    EXPECT_EQ(n.message, "message of later");
    EXPECT_EQ(n.ticker, "ticker");
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_EQ(n.smallIcon, NotificationSmallIcon::Bell);
    EXPECT_EQ(n.smallIconColor, Color(1, 1, 1, 1));
    EXPECT_EQ(n.largeIcon, "icon_large");

    now += 1h;
    EXPECT_EQ(Ids(Restart().pending()), (std::vector<int>{3})) << "the drop was stored too";
}

TEST_F(LocalNotificationsTest, ADueNotificationShowsAsAToastWhileTheGameRuns) {
    LocalNotifications& n = Restart();
    n.Schedule(Make(7, 2s, "two seconds"));
    n.Schedule(Make(8, -5s, "overdue"));
    Frame();
    EXPECT_EQ(presenter().journal, (std::vector<std::string>{"toast overdue"}));
    RealSeconds(1.8f);
    EXPECT_EQ(n.shownCount(), 1);
    RealSeconds(0.3f);
    EXPECT_EQ(presenter().journal,
              (std::vector<std::string>{"toast overdue", "toast two seconds"}));
    EXPECT_TRUE(n.pending().empty());
    EXPECT_TRUE(Restart().pending().empty());
}

TEST_F(LocalNotificationsTest, CancelRemovesAndTheSameIdReplaces) {
    LocalNotifications& n = Restart();
    n.Schedule(Make(1, 1s, "first"));
    n.Schedule(Make(2, 1h, "two"));
    n.Schedule(Make(1, 1h, "replacement"));
    n.Schedule(Make(3, 1h, "three"));
    n.Cancel(3);
    n.Cancel(99);  // never scheduled: nothing happens
    ASSERT_EQ(Ids(n.pending()), (std::vector<int>{2, 1}));
    EXPECT_EQ(n.pending()[1].notification.title, "replacement");
    RealSeconds(1.5f);
    EXPECT_TRUE(presenter().journal.empty()) << "the replaced one never shows";
    n.CancelAll();
    EXPECT_TRUE(Restart().pending().empty());
}

TEST_F(LocalNotificationsTest, ABrokenStoreIsSetAsideAndBadEntriesAreDropped) {
    WriteData(LocalNotifications::kFileName, "{\"pending\": 3}");
    EXPECT_TRUE(Restart().pending().empty());
    EXPECT_EQ(ReadData("notifications.json.corrupt-1"), "{\"pending\": 3}");
    int errors = 0;

    Restart().Schedule(Make(4, 1h, "good"));
    std::string text = ReadData(LocalNotifications::kFileName);
    text.replace(text.rfind("]"), 1, ", {\"id\": 5}]");
    WriteData(LocalNotifications::kFileName, text);
    errors = Log::errorCount();
    EXPECT_EQ(Ids(Restart().pending()), (std::vector<int>{4}));
    EXPECT_EQ(Log::errorCount(), errors + 1);
}

TEST_F(LocalNotificationsTest, StoredTimesAndIdsOutOfRangeAreDroppedBeforeAnyArithmetic) {
    Restart().Schedule(Make(4, 1h, "good"));
    const std::string good = ReadData(LocalNotifications::kFileName);
    struct Case {
        const char* key;
        const char* stored;
    };
    // Each overflowed the clock's count (or an int) when read.
    const Case cases[] = {
        {"due_ms", "9223372036854775807"},
        {"due_ms", "-9223372036854775808"},
        {"due_ms", "18446744073709551615"},
        {"due_ms", "9223372036854776"},
        {"id", "2147483648"},
        {"id", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        nlohmann::json root = nlohmann::json::parse(good);
        nlohmann::json bad = root["pending"][0];
        bad["id"] = 5;
        bad[c.key] = nlohmann::json::parse(c.stored);
        root["pending"].push_back(bad);
        WriteData(LocalNotifications::kFileName, root.dump());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Ids(Restart().pending()), (std::vector<int>{4}));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("bad key '") + c.key + "'"), std::string::npos) << log;
    }
}

TEST_F(LocalNotificationsTest, ASaveThatCannotBeWrittenKeepsTheStoredScheduleAndSaysSoOnce) {
    Restart().Schedule(Make(4, 1h, "good"));
    const std::string good = ReadData(LocalNotifications::kFileName);
    // A file-size limit smaller than the schedule stands for a full disk. Before, the write
    // was checked before it was flushed, so an empty file replaced the good one (or the game
    // was ended by SIGXFSZ).
    // The child's messages go through a pipe: the limit holds for a capture file too.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // A child of this run (its world included), ended with _exit so that it saves nothing more.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
        LocalNotifications& n = Restart();
        for (int id = 10; id < 47; ++id)
            n.Schedule(Make(id, 2h, "more"));
        if (n.pending().size() != 38) ::_exit(4);  // kept in memory all the same
        ::_exit(0);
    }
    int wait = 0;
    ASSERT_EQ(::waitpid(child, &wait, 0), child);
    const int status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    ::close(pipeFds[1]);
    std::string log;
    char buf[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        log.append(buf, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << log;  // one line for 37 failed saves
    EXPECT_NE(log.find("notification schedule cannot be saved"), std::string::npos) << log;
    EXPECT_EQ(ReadData(LocalNotifications::kFileName), good);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "notifications.json.tmp"));
}

TEST_F(LocalNotificationsTest, DoubleJournalsEveryCallInOrder) {
    auto& n = phone().Install(std::make_unique<LocalNotificationsDouble>(env()));
    n.CancelAll();
    n.Schedule(Make(10, 1h, "a"));
    n.Schedule(Make(10, 2h, "b"));
    n.Cancel(10);
    ASSERT_EQ(n.calls.size(), 4u);
    EXPECT_EQ(n.calls[0].kind, LocalNotificationsDouble::Call::Kind::CancelAll);
    EXPECT_EQ(n.calls[3].kind, LocalNotificationsDouble::Call::Kind::Cancel);
    const auto scheduled = n.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[1].title, "b");
    EXPECT_EQ(scheduled[1].delay, 2h);
    EXPECT_TRUE(n.pending().empty());
    EXPECT_FALSE(std::filesystem::exists(dataDir / LocalNotifications::kFileName));
}

}  // namespace
}  // namespace rf::test
