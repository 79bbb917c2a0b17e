// The consent flow: the request it sends, the form shown while consent is required and again
// after each closing, the ends of the flow (no form, not required, an error at any step), and
// on the desktop stand-in the form at the first start only, with ads personalised only once
// consent is known.

#include "game/ads/GDPRScript.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "mobile/consent/ConsentDouble.h"
#include "mobile/consent/ConsentStandIn.h"
#include "support/MobileTestWorld.h"

namespace rf::test {
namespace {

class GDPRScriptTest : public MobileTestWorld {
  protected:
    GDPRScript* Start() {
        auto* flow = GameObject::Create("GDPRScript")->AddComponent<GDPRScript>();
        Frames(12);
        return flow;
    }
    ConsentDouble& Double() { return phone().Install(std::make_unique<ConsentDouble>()); }
};

TEST_F(GDPRScriptTest, TheRequestCarriesTheDebugRegionAndThisDeviceInEveryBuild) {
    ConsentRequestParameters p = GDPRScript::Request();
    EXPECT_FALSE(p.tagForUnderAgeOfConsent);
    EXPECT_EQ(p.debugSettings.geography, DebugGeography::EEA);
    EXPECT_EQ(p.debugSettings.testDeviceHashedIds,
              std::vector<std::string>{phone().settings().testDeviceId});
}

TEST_F(GDPRScriptTest, WhileConsentIsRequiredTheFormShowsAgainAfterEachClosing) {
    ConsentDouble& consent = Double();
    consent.statusAfterUpdate = ConsentStatus::Required;
    consent.dismissesAtOnce = false;
    GDPRScript* flow = Start();
    EXPECT_EQ(consent.updates, 1);
    EXPECT_EQ(consent.loads, 1);
    EXPECT_EQ(consent.shows, 1);
    EXPECT_EQ(flow->formsShown(), 1);

    consent.ReportDismissed();  // still required afterwards
    Frames(6);
    EXPECT_EQ(consent.loads, 2);
    EXPECT_EQ(consent.shows, 2);

    consent.statusAfterDismiss = ConsentStatus::Obtained;
    consent.ReportDismissed();
    Frames(6);
    EXPECT_EQ(consent.loads, 3) << "a form is loaded after every closing";
    EXPECT_EQ(consent.shows, 2) << "but shown only while consent is required";
    EXPECT_EQ(consent.updates, 1) << "the information is brought up to date once";
    EXPECT_EQ(consent.availabilityQueries, 1);
}

TEST_F(GDPRScriptTest, TheFlowEndsWithoutAFormOrWhenConsentIsNotRequired) {
    struct Case {
        const char* name;
        ConsentStatus status;
        bool available;
        int loads;
    } cases[] = {
        {"no form", ConsentStatus::NotRequired, false, 0},
        {"a form, not required", ConsentStatus::NotRequired, true, 1},
        {"a form, obtained before", ConsentStatus::Obtained, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentDouble& consent = Double();
        consent.statusAfterUpdate = c.status;
        consent.formAvailableAfterUpdate = c.available;
        GDPRScript* flow = Start();
        EXPECT_EQ(consent.loads, c.loads);
        EXPECT_EQ(consent.shows, 0);
        EXPECT_EQ(flow->formsShown(), 0);
    }
}

TEST_F(GDPRScriptTest, AnErrorAtAnyStepIsLoggedOnceAndEndsTheFlow) {
    struct Case {
        const char* name;
        std::optional<FormError> ConsentDouble::*step;
        int loads, shows;
    } cases[] = {
        {"update", &ConsentDouble::updateError, 0, 0},
        {"load", &ConsentDouble::loadError, 1, 0},
        {"show", &ConsentDouble::showError, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentDouble& consent = Double();
        consent.*c.step = FormError{7, "broken"};
        const int errors = Log::errorCount();
        Start();
        Frames(12);
        EXPECT_EQ(Log::errorCount(), errors + 1);
        EXPECT_EQ(consent.updates, 1);
        EXPECT_EQ(consent.loads, c.loads) << "nothing is tried again";
        EXPECT_EQ(consent.shows, c.shows);
    }
}

TEST_F(GDPRScriptTest, AFlowWhoseObjectIsGoneHearsNothingMore) {
    ConsentDouble& consent = Double();
    consent.dismissesAtOnce = false;
    GDPRScript* flow = Start();
    ASSERT_EQ(consent.shows, 1);
    Destroy(flow->gameObject());
    Frame();
    consent.ReportDismissed();
    Frames(6);
    EXPECT_EQ(consent.loads, 1);
}

// The desktop stand-in: inside the debug region the form shows at the first start; the answer
// is kept, so the next start shows none. Native ads are chosen from the device's data only
// once the answer allows it.
TEST_F(GDPRScriptTest, OnTheStandInTheFormShowsAtTheFirstStartOnly) {
    EXPECT_FALSE(env().personalisedAds);
    GameObject::Create("GDPRScript")->AddComponent<GDPRScript>();
    RealSeconds(2 * env().timings.consent + 0.05f);
    EXPECT_EQ(phone().consent().status(), ConsentStatus::Required);
    EXPECT_FALSE(env().personalisedAds) << "nothing personalised before the answer";
    ASSERT_EQ(presenter().journal, std::vector<std::string>{"consent form"});
    RealSeconds(presenter().reactionTime + 2 * env().timings.consent + 0.1f);
    EXPECT_EQ(phone().consent().status(), ConsentStatus::Obtained);
    EXPECT_TRUE(env().personalisedAds) << "the headless player consents";

    // The next start: a fresh package on the same data directory.
    env().personalisedAds = false;
    phone().Install(
        std::make_unique<ConsentStandIn>(env(), phone().settings().testDeviceId, dataDir.string()));
    EXPECT_TRUE(env().personalisedAds) << "the stored answer is known from the start";
    presenter().journal.clear();
    GameObject::Create("GDPRScript")->AddComponent<GDPRScript>();
    RealSeconds(4 * env().timings.consent);
    EXPECT_EQ(phone().consent().status(), ConsentStatus::Obtained);
    EXPECT_TRUE(presenter().journal.empty());
}

}  // namespace
}  // namespace rf::test
