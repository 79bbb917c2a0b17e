#pragma once
// Asks the player for consent to advertising through the consent package. At its first frame
// it brings this device's consent information up to date; when a form is available it loads
// one, and shows it while the package reports consent as required. Each closing of the form
// loads a new one, so the form comes back for as long as consent is still required. Failures
// go to the error log and end the flow.
//
// Nothing waits for this flow: the ad packages start on their own. What the package learns
// reaches the ad packages through the package itself (the stand-ins read its record), so no
// ad is chosen from the device's data before consent is known.
//
// The debug settings (the European region, this device as a test device) are sent by every
// build; they act only on the listed test device, which the desktop is.

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "mobile/consent/ConsentForm.h"
#include "mobile/consent/ConsentTypes.h"

namespace rf {

class GDPRScript : public Behaviour {
  public:
    // The request the flow sends: the under-age tag off, the debug geography with this
    // device's test id.
    static ConsentRequestParameters Request();

    // Forms shown so far by this component (for the state dump and tests).
    int formsShown() const { return formsShown_; }

  protected:
    void Start() override;

  private:
    void OnConsentInfoUpdated(const std::optional<FormError>& error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<ConsentForm> form,
                             const std::optional<FormError>& error);
    void OnConsentFormDismissed(const std::optional<FormError>& error);

    // The last form the package loaded.
    std::shared_ptr<ConsentForm> _consentForm;
    int formsShown_ = 0;
};

}  // namespace rf
