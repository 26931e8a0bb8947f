#pragma once
// The ad service as components see it, in the style of a mobile advertising SDK: initialise with an
// application id; create interstitial ads, banner views and rewarded ads, each for an ad unit; load each with
// an (always empty) request; ask whether it has loaded; show it. What happens comes back as events.
//
// Events: every event of an ad object is a list of handlers (an ActionList); each `add` attaches one more
// call, so a handler attached twice runs twice. Events are never raised inside the call that causes them: the
// service queues them and delivers them in frame step 4 (Service::dispatchInput), on the game's thread, an
// event caused during one delivery pass in a later frame. Handlers bound with bindAction hold a handle to their
// component, so an event that arrives after the component is gone (its scene was replaced) is dropped.
//
// Ownership: ad objects belong to the service and outlive scene loads; components keep a Handle to the latest
// one they created. The service lets go of an object (its handles read null) only at a scene unload, and only
// when it is idle (not loading, not on screen, no event pending): no component of the old scene can still
// want it. A banner, once loaded, stays at the bottom of the screen until a newer banner takes its place.
//
// Timing is real time (the unscaled frame time), so ads load and play on while the game's time stands still.
// What a load brings and what the viewer does with a shown ad is the implementation's policy: ScriptedAds
// (engine/scripted_ads.hpp) for tests and scripts, the emulator (backends/adsim) for the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.hpp"
#include "engine/draw2d.hpp"
#include "engine/handle.hpp"
#include "engine/math.hpp"
#include "engine/modal_overlay.hpp"
#include "engine/service.hpp"

namespace engine {

class AdService;
class Log;

// The request that a load sends. The game never sets anything on it.
struct AdRequest {};

// What a rewarded ad reports when the viewer has earned its reward (the game logs it and grants its own amounts).
struct AdReward {
  double amount = 1.0;
  std::string type = "Reward";
};

enum class AdFormat { Interstitial, Banner, Rewarded };
// The standard banner: 320 x 50 logical pixels.
enum class AdSize { Banner };
enum class AdPosition { Bottom, Top };

// Where an ad object stands. Loaded: ready to show (a banner: on screen or replaced by a newer one).
// Spent: shown and closed, or its show failed; a new load makes it usable again.
enum class AdState { Idle, Loading, Loaded, FailedToLoad, Showing, Spent };

std::string_view adFormatName(AdFormat format);  // "interstitial", "banner", "rewarded ad"

// What every ad object has.
class AdObject : public Tracked {
 public:
  ~AdObject() override = default;

  AdFormat format() const { return m_format; }
  const std::string& adUnitId() const { return m_adUnitId; }
  AdState state() const { return m_state; }
  // Ready to show (a banner: loaded).
  bool isLoaded() const { return m_state == AdState::Loaded; }

  // Starts loading; the outcome comes as the loaded or the failed-to-load event. Ignored (with a log line)
  // while the object is loading or on screen.
  void loadAd(const AdRequest& request = AdRequest{});

 protected:
  AdObject(AdService& service, AdFormat format, std::string adUnitId)
      : m_service(service), m_format(format), m_adUnitId(std::move(adUnitId)) {}
  AdService& service() const { return m_service; }

 private:
  friend class AdService;
  AdService& m_service;
  AdFormat m_format;
  std::string m_adUnitId;
  AdState m_state = AdState::Idle;
  uint64_t m_id = 0;
};

class InterstitialAd final : public AdObject {
 public:
  ActionList<> onAdLoaded;
  ActionList<const std::string&> onAdFailedToLoad;  // the failure message
  ActionList<> onAdOpening;
  ActionList<> onAdClosed;
  ActionList<> onAdLeavingApplication;
  // Not one of the events the game handles: show() of an ad that is not loaded, or while another covers the screen.
  ActionList<const std::string&> onAdFailedToShow;

  // Covers the screen with the ad; closing it raises onAdClosed. An ad that is not loaded fails to show.
  void show();

 private:
  friend class AdService;
  InterstitialAd(AdService& service, std::string adUnitId)
      : AdObject(service, AdFormat::Interstitial, std::move(adUnitId)) {}
};

class RewardedAd final : public AdObject {
 public:
  ActionList<> onAdLoaded;
  ActionList<const std::string&> onAdFailedToLoad;
  ActionList<> onAdOpening;
  ActionList<const std::string&> onAdFailedToShow;
  ActionList<const AdReward&> onUserEarnedReward;  // raised just before onAdClosed of an ad watched to its end
  ActionList<> onAdClosed;

  void show();

 private:
  friend class AdService;
  RewardedAd(AdService& service, std::string adUnitId) : AdObject(service, AdFormat::Rewarded, std::move(adUnitId)) {}
};

// A banner slot; once loaded it shows itself at its position and stays there. Nothing hides or removes it.
class BannerView final : public AdObject {
 public:
  ActionList<> onAdLoaded;
  ActionList<const std::string&> onAdFailedToLoad;
  ActionList<> onAdOpening;  // the viewer tapped the banner
  ActionList<> onAdClosed;   // and came back
  ActionList<> onAdLeavingApplication;

  AdSize size() const { return m_size; }
  AdPosition position() const { return m_position; }

 private:
  friend class AdService;
  BannerView(AdService& service, std::string adUnitId, AdSize size, AdPosition position)
      : AdObject(service, AdFormat::Banner, std::move(adUnitId)), m_size(size), m_position(position) {}
  AdSize m_size;
  AdPosition m_position;
};

// The service: owns the ad objects and their queued events, keeps the real-time clock and is the modal overlay
// of the ads on screen (a full-screen ad covers the screen, a banner its strip), so that the UI keeps their
// presses from the game. Implementations decide what a load brings and what the viewer does (planLoad, planView).
class AdService : public Service, public ModalOverlay {
 public:
  static constexpr double kDefaultLoadDelay = 0.5;   // seconds from a request to its outcome
  static constexpr double kDefaultWatchSeconds = 2;  // an ad watched to its end
  static constexpr double kEarlyCloseSeconds = 0.5;  // a viewer who closes the ad early
  static constexpr int kBannerWidth = 320;
  static constexpr int kBannerHeight = 50;

  // What a load brings, decided when the request is made.
  struct LoadOutcome {
    bool filled = true;
    std::string message;  // the failure message when not filled
    double delay = kDefaultLoadDelay;
  };
  // What the viewer does with an ad on screen, decided when it is shown.
  struct ViewPlan {
    enum class Action { Watch, Close, Fail };
    Action action = Action::Watch;
    double seconds = kDefaultWatchSeconds;  // how long a watched ad plays
    std::string message;                    // the failure message of Fail
  };

  AdService() = default;
  ~AdService() override;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  // The game awaits nothing from it; ads load with or without it.
  void initialize(std::string_view applicationId);
  const std::string& applicationId() const { return m_applicationId; }

  Handle<InterstitialAd> createInterstitial(std::string_view adUnitId);
  Handle<BannerView> createBannerView(std::string_view adUnitId, AdSize size = AdSize::Banner,
                                      AdPosition position = AdPosition::Bottom);
  Handle<RewardedAd> createRewardedAd(std::string_view adUnitId);

  // --- What covers the screen (the modal overlay; the emulator draws it) --------------------------------
  // The interstitial or rewarded ad on screen, or null.
  const AdObject* showingAd() const;
  bool fullScreenAdShowing() const { return showingAd() != nullptr; }
  bool coversScreen() const override { return fullScreenAdShowing(); }
  // "a full-screen ad (UNIT)"
  std::string describeCover() const override;
  // Seconds the ad on screen has been showing, and how long its viewer will watch (a closing viewer: until
  // the close).
  double showingSeconds() const;
  double showingLength() const;
  // The banner on screen, or null, and its rectangle on a screen of `screenSize` (logical pixels, top-left origin).
  const BannerView* displayedBanner() const;
  std::optional<Rect> bannerRect(Vec2 screenSize) const;
  // A point that an ad takes instead of the game: anywhere while a full-screen ad shows, else the banner strip.
  bool coversPoint(Vec2 screenPoint, Vec2 screenSize) const override;

  // --- The viewer's own moves, for the emulator's window (and tests) --------------------------------------
  // Closes the ad on screen now; an ad closed before its end earns no reward.
  void closeShowingAd();
  // Taps the ad on screen (an interstitial leaves the application; a rewarded ad ignores it).
  void clickShowingAd();
  // Taps the banner on screen: it opens, leaves the application, and the viewer comes back.
  void clickBanner();

  // Real seconds since the service started (the sum of unscaled frame times it has seen).
  double clock() const { return m_clock; }
  // Objects the service holds now (loading, on screen, idle).
  size_t adCount() const { return m_ads.size(); }
  // Events waiting for delivery.
  size_t pendingEvents() const { return m_events.size(); }

  // Step 4: the clock advances by the frame's real time, then every event due by now is delivered.
  void dispatchInput(Engine& engine) override;
  // Lets go of idle objects (see the header comment).
  void sceneUnloaded(Engine& engine) override;

  // For the ad objects.
  void load(AdObject& ad);
  void show(AdObject& ad);

 protected:
  virtual LoadOutcome planLoad(const AdObject& ad) = 0;
  virtual ViewPlan planView(const AdObject& ad) = 0;
  // The log that service lines and handler failures go to (set at the first dispatch, or by the owner).
  void setLog(Log* log) { m_log = log; }
  Log* log() const { return m_log; }
  void logLine(const std::string& line) const;

 private:
  enum class EventKind { Loaded, FailedToLoad, Opening, FailedToShow, Reward, Closed, LeavingApplication };
  struct Event {
    double due = 0;
    uint64_t order = 0;
    AdObject* ad = nullptr;
    EventKind kind = EventKind::Loaded;
    std::string message;
    AdReward reward;
  };
  template <class T>
  Handle<T> adopt(std::unique_ptr<T> ad);
  void queue(AdObject& ad, EventKind kind, double due, std::string message = {}, AdReward reward = {});
  void apply(const Event& event);
  void raise(const Event& event);
  bool hasPendingEvents(const AdObject& ad) const;
  void dropPending(const AdObject& ad, EventKind kind);
  std::string describe(const AdObject& ad) const;

  std::vector<std::unique_ptr<AdObject>> m_ads;
  std::vector<Event> m_events;
  std::string m_applicationId;
  AdObject* m_showing = nullptr;
  double m_showStart = 0;
  double m_showLength = 0;
  bool m_showEarnsReward = false;
  BannerView* m_banner = nullptr;
  Log* m_log = nullptr;
  double m_clock = 0;
  uint64_t m_nextOrder = 1;
  uint64_t m_nextId = 1;
};

}  // namespace engine
