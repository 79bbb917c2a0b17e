#pragma once
// The pool of native-ad views, made once per launch and kept for the whole run, so a view
// keeps its ad from screen to screen. From its template arrays the pool makes the views under
// its `parent` into four lists, one per kind of screen: the sandbox views (one per template)
// and the 15 campaign views before its first frame, the 32 item views and the 2 choice views
// when the first home screen of the launch asks (SpawnItemInGame). The screens' placeholders
// (PosNative*) borrow views by position; ResetPoistion takes every view back, hidden, before
// the game leaves such a screen: the home screen's play button and the settings popup's exit
// call it, and the pool runs it itself before every scene unload, so no way out of a screen
// takes a view with it. No view is ever destroyed or made again.
//
// A filling step stops at a missing or empty template, leaving its list (and the steps after
// it) short; a placeholder of a short list shows nothing. A reset passes over a view that is
// gone (one destroyed with a screen it was lent to without a reset first).
//
// The state dump's `native` field gives the lists' counts, the views ever made, how many are
// lent out and active, and how many hold a loaded ad.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/Singleton.h"

namespace rf {

class TemplateRegistry;
class Transform;
struct Template;

class NativeAdmob : public Singleton<NativeAdmob> {
  public:
    static constexpr int kSandboxViews = 1;  // templates the run's pool carries
    static constexpr int kCampaignViews = 15;
    static constexpr int kItemViews = 32;
    static constexpr int kChooserViews = 2;
    static constexpr const char* kTemplate = "NativeAdmob";

    // Where every view is made and parked (this object unless set).
    Ref<Transform> parent;
    // View templates by screen; each filling step uses the counts above (every entry of
    // NativeSandbox) and ignores entries beyond them.
    std::vector<const Template*> NativeSandbox;
    std::vector<const Template*> NativeCampain;
    std::vector<const Template*> NativeItem;
    std::vector<const Template*> NativeChose;
    // The views by screen, in the order they were made from the arrays above.
    std::vector<Ref<GameObject>> listBig;
    std::vector<Ref<GameObject>> listCampain;
    std::vector<Ref<GameObject>> listItem;
    std::vector<Ref<GameObject>> listChose;

    // Makes the 32 item views, then the 2 choice views. Appends: a second call makes a
    // second set.
    void SpawnItemInGame();
    // Moves every view (listBig, listCampain, listItem, listChose, in list order) back under
    // `parent`, keeping its world pose, and hides it.
    void ResetPoistion();

    // Views made by this pool so far.
    int viewsMade() const { return viewsMade_; }

    // The name of view template `index` of an array ("NativeItem" gives "NativeItem_3").
    static std::string ViewTemplateName(const char* array, int index);
    // Registers kTemplate: a pool whose arrays hold the view templates registered under
    // ViewTemplateName (NativeSandbox, NativeCampain, NativeItem, NativeChose) when it is
    // made; a name not registered leaves its array short.
    static void RegisterTemplate(TemplateRegistry& templates);

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Makes views from `templates[0..count)` into `list`; false when it stopped at an empty
    // or missing entry.
    bool Fill(const std::vector<const Template*>& templates, std::size_t count,
              std::vector<Ref<GameObject>>& list);
    void AddDumpField();

    int viewsMade_ = 0;
};

}  // namespace rf
