#pragma once
// The services scene ("services"): what the analytics handler, the remote configuration, the
// notification planner and the vibrator are doing, on one screen. The left card lists the
// notifications pending on this device (local due time, id, title); the right card the
// served capping interval and the remote defaults, the analytics dependency status and the
// vibrations asked for. Buttons schedule the test notification (it shows as a toast 5 s
// later), fetch the remote configuration again and vibrate for 6 ms. The state dump has a
// "services" field (pending, capping, vibrations).

#include <string>

#include "engine/core/Behaviour.h"

namespace rf {

class Text;
class NotificationController;

class ServicesShowcase : public Behaviour {
  public:
    static constexpr const char* kSceneName = "services";

    Ref<Text> notifications;
    Ref<Text> status;
    Ref<NotificationController> controller;

    static void Build();

    void TestNotification();
    void Fetch();
    void Vibrate();

  protected:
    void Start() override;
    void Update() override;

  private:
    std::string NotificationLines() const;
    std::string StatusLines() const;
};

}  // namespace rf
