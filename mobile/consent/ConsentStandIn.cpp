#include "mobile/consent/ConsentStandIn.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/StoredJson.h"
#include "mobile/core/OwnedCallback.h"

namespace rf {
namespace {

// Error codes of the consent package.
constexpr int kErrorInternal = 1;
constexpr int kErrorNetwork = 2;
constexpr int kErrorMisuse = 3;

}  // namespace

ConsentStandIn::ConsentStandIn(StandInEnvironment& env, std::string deviceId, std::string dataDir)
    : env_(env), deviceId_(std::move(deviceId)) {
    if (!dataDir.empty())
        file_.emplace((std::filesystem::path(dataDir) / kFileName).string(), "consent answer",
                      StoredFile::kLimit);
    LoadAnswer();
    // An answer of an earlier run is known from the start, as a phone keeps it.
    if (answered_) env_.personalisedAds = consented_;
}

void ConsentStandIn::LoadAnswer() {
    if (!file_) return;
    nlohmann::json j;
    if (!LoadStoredJson(*file_, j)) return;
    auto it = j.is_object() ? j.find("consented") : j.end();
    if (!j.is_object() || it == j.end() || !it->is_boolean()) {
        file_->SetAside("key 'consented' must be true or false", "the answer is asked again");
        return;
    }
    answered_ = true;
    consented_ = it->get<bool>();
}

void ConsentStandIn::SaveAnswer() const {
    if (file_) file_->Save(nlohmann::json{{"consented", consented_}}.dump() + "\n");
}

void ConsentStandIn::RecordForAds() {
    env_.personalisedAds =
        status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && consented_);
}

void ConsentStandIn::Update(const ConsentRequestParameters& parameters, const Object* owner,
                            Done done) {
    const auto& debug = parameters.debugSettings;
    const auto& ids = debug.testDeviceHashedIds;
    const bool testDevice = std::find(ids.begin(), ids.end(), deviceId_) != ids.end();
    const bool inRegion = testDevice && debug.geography == DebugGeography::EEA;
    OwnedCallback<const std::optional<FormError>&> callback(owner, std::move(done));
    Post(env_.timings.consent, [this, inRegion, callback] {
        if (!StandInEnvironment::online()) {
            callback(FormError{kErrorNetwork, "no network connection"});
            return;
        }
        updated_ = true;
        inRegion_ = inRegion;
        formAvailable_ = inRegion_;
        status_ = !inRegion_  ? ConsentStatus::NotRequired
                  : answered_ ? ConsentStatus::Obtained
                              : ConsentStatus::Required;
        RecordForAds();
        callback(std::nullopt);
    });
}

void ConsentStandIn::LoadForm(const Object* owner, FormLoaded loaded) {
    OwnedCallback<std::shared_ptr<ConsentForm>, const std::optional<FormError>&> callback(
        owner, std::move(loaded));
    Post(env_.timings.consent, [this, callback] {
        if (!updated_ || !formAvailable_) {
            callback(nullptr, FormError{kErrorMisuse, "no consent form available"});
        } else if (!StandInEnvironment::online()) {
            callback(nullptr, FormError{kErrorNetwork, "no network connection"});
        } else {
            callback(std::make_shared<ConsentForm>(this), std::nullopt);
        }
    });
}

void ConsentStandIn::ShowForm(ConsentForm& form, const Object* owner, Done dismissed) {
    OwnedCallback<const std::optional<FormError>&> callback(owner, std::move(dismissed));
    if (form.used() || formOnScreen_) {
        const char* why = form.used() ? "this form was shown already" : "a form is on screen";
        Post(0.0f, [callback, why] { callback(FormError{kErrorInternal, why}); });
        return;
    }
    MarkUsed(form);
    formOnScreen_ = true;
    OwnedCallback<bool> answer(this, [this, callback](bool consented) {
        if (!formOnScreen_) return;  // answered already
        formOnScreen_ = false;
        answered_ = true;
        consented_ = consented;
        status_ = ConsentStatus::Obtained;
        RecordForAds();
        SaveAnswer();
        Post(0.0f, [callback] { callback(std::nullopt); });
    });
    env_.presenter().ShowConsentForm(answer);
}

void ConsentStandIn::Reset() {
    answered_ = consented_ = false;
    updated_ = formAvailable_ = false;
    status_ = ConsentStatus::Unknown;
    RecordForAds();
    if (!file_) return;
    std::error_code ec;
    std::filesystem::remove(file_->path(), ec);
}

}  // namespace rf
