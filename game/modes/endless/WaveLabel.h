#pragma once
// The wave counter of the endless panel: "WAVE n" for the last wave sent, "GET READY" before
// the first one.

#include "engine/core/Behaviour.h"

namespace rf {

class Text;

class WaveLabel : public Behaviour {
  public:
    Ref<Text> label;

  protected:
    void LateUpdate() override;

  private:
    int shown_ = -1;
};

}  // namespace rf
