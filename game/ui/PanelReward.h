#pragma once
// The rewarded-video unlock of the 44 video-locked items. A locked item's button marks itself
// as the one asked for (its request flag on GameController) and calls WatchVideo; a video
// watched to its end then unlocks every asked-for item for the rest of the scene: its lock flag
// goes false and its lock mark (shown over its button) hides. A video that was not watched
// changes nothing. The unlock is never stored: the next battle scene locks them all again.
//
// With advertising switched off no video can come, so the item stays locked; the request still
// goes to the advertising manager (which then does nothing), and the popup itself opens to say
// that videos are off rather than leave the press without a word.

#include "engine/core/Behaviour.h"
#include "game/sandbox/ItemLocks.h"

namespace rf {

class PanelReward : public Behaviour {
  public:
    // The popup's analytics event after a completed video.
    static constexpr const char* kRewardEvent = "ads_reward_show_item";

    // The lock marks, one per locked item.
#define RF_PR_DECLARE_MARK(method, lockFlag, pressFlag, mark) Ref<GameObject> mark;
    RF_ITEM_LOCKS(RF_PR_DECLARE_MARK)
#undef RF_PR_DECLARE_MARK
    // The no-internet notice.
    Ref<GameObject> panelNotInternet;

    // Asks for a rewarded video (or shows the no-internet notice when offline, or the popup
    // when advertising is switched off).
    void WatchVideo();
    // The popup's close button: forgets the item asked for.
    void Btn_OffPopup();
    // The video's result: true when it was watched to its end.
    void OnRewardedVideo(bool completed);
};

}  // namespace rf
