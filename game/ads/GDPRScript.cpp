/*
 * Runs the consent flow as a chain of callbacks on the consent package: Start asks for an update,
 * a successful update leads to a form load, and a loaded form is shown only while the status is
 * Required. Dismissing a form leads back to the load step. The chain ends at an error, at an
 * update with no form available, or at a loaded form that need not be shown.
 */
#include "game/ads/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "mobile/core/MobilePackages.h"

namespace rf {
namespace {

// The return after the switch covers a value outside the four cases, which a C++ enum can hold.
const char* StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    return "unknown";
}

}  // namespace

ConsentRequestParameters GDPRScript::Request() {
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // Every build, the shipped one included: the settings act only on the listed test device,
    // so a player's phone is asked as it really is, and the desktop (the listed device) asks
    // for consent as a phone in the region would.
    request.debugSettings.geography = DebugGeography::EEA;
    request.debugSettings.testDeviceHashedIds = {MobilePackages::Current().settings().testDeviceId};
    return request;
}

void GDPRScript::Start() {
    StateDump::Add(
        "consent",
        [this] {
            MobilePackages& phone = MobilePackages::Current();
            return nlohmann::json{{"status", StatusName(phone.consent().status())},
                                  {"formsShown", formsShown_},
                                  {"personalisedAds", phone.environment().personalisedAds}};
        },
        this);
    MobilePackages::Current().consent().Update(
        Request(), this, [this](const std::optional<FormError>& e) { OnConsentInfoUpdated(e); });
}

void GDPRScript::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        RF_LOG_ERROR(*error);
        return;
    }
    if (MobilePackages::Current().consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    MobilePackages::Current().consent().LoadForm(
        this, [this](std::shared_ptr<ConsentForm> form, const std::optional<FormError>& e) {
            OnConsentFormLoaded(std::move(form), e);
        });
}

void GDPRScript::OnConsentFormLoaded(std::shared_ptr<ConsentForm> form,
                                     const std::optional<FormError>& error) {
    if (error) {
        RF_LOG_ERROR(*error);
        return;
    }
    _consentForm = std::move(form);
    // The form is stored before this test, so one that is not needed stays in _consentForm
    // unshown. With the status at Obtained, the reload after a dismissal ends here and formsShown_
    // keeps its value.
    if (MobilePackages::Current().consent().status() != ConsentStatus::Required) return;
    if (!_consentForm) return;
    // Counted before Show, so a form whose showing ends in an error counts too.
    ++formsShown_;
    _consentForm->Show(this,
                       [this](const std::optional<FormError>& e) { OnConsentFormDismissed(e); });
}

void GDPRScript::OnConsentFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        RF_LOG_ERROR(*error);
        return;
    }
    LoadConsentForm();
}

}  // namespace rf
