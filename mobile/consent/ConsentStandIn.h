#pragma once
// The consent package on the desktop. The desktop counts as outside the European Economic Area
// (consent not required, no form) unless the request's debug settings place it inside and
// name this device's test id (the `test_device_id` setting). Inside, consent is required
// until the player has answered the form once; the answer is stored in `consent.json` in the
// data directory and makes the status "obtained" on later runs.
//
// Update and LoadForm take timings.consent and fail while offline. A form shows once; the
// environment's presenter asks the player. Each status it learns is recorded in the
// environment's `personalisedAds` for the ad stand-ins.

#include <optional>
#include <string>

#include "engine/platform/StoredFile.h"
#include "mobile/consent/Consent.h"
#include "mobile/core/StandInEnvironment.h"

namespace rf {

class ConsentStandIn : public Consent {
  public:
    static constexpr const char* kFileName = "consent.json";

    // `deviceId` is this device's hashed test id; `dataDir` empty keeps the answer in memory.
    ConsentStandIn(StandInEnvironment& env, std::string deviceId, std::string dataDir);

    void Update(const ConsentRequestParameters& parameters, const Object* owner,
                Done done) override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    ConsentStatus status() const override { return status_; }
    void LoadForm(const Object* owner, FormLoaded loaded) override;
    void Reset() override;

    // Whether the player consented in the stored answer (false when not answered).
    bool consented() const { return consented_; }

  protected:
    void ShowForm(ConsentForm& form, const Object* owner, Done dismissed) override;

  private:
    void RecordForAds();
    void LoadAnswer();
    void SaveAnswer() const;

    StandInEnvironment& env_;
    std::string deviceId_;
    mutable std::optional<StoredFile> file_;  // none: the answer is kept in memory only
    bool inRegion_ = false;
    bool updated_ = false;
    bool answered_ = false;
    bool consented_ = false;
    bool formOnScreen_ = false;
    bool formAvailable_ = false;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace rf
