/*
 * Runs full-screen and banner ads as timed events on a clock of its own. Loading and showing ask
 * planLoad and planView what should happen, change the ad's state and queue events; dispatchInput,
 * which must run once per frame, advances the clock, applies each due event to the shared state
 * and then calls the ad's handlers. The service owns the ad objects and callers get handles, while
 * queued events, m_showing and m_banner point at the ads directly. For that reason sceneUnloaded
 * frees only ads that none of these still refers to.
 */
#include "engine/ads.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

namespace {
// Sums of frame times meet a due time up to rounding.
constexpr double kDueTolerance = 1e-9;
}  // namespace

std::string_view adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Rewarded:
      return "rewarded ad";
  }
  // Reached only by a value that no case names, since each case returns.
  return "ad";
}

// The request's contents play no part: the outcome comes from planLoad and arrives later through
// the handlers.
void AdObject::loadAd(const AdRequest&) { m_service.load(*this); }

void InterstitialAd::show() { service().show(*this); }

void RewardedAd::show() { service().show(*this); }

AdService::~AdService() = default;

// An empty id leaves the stored one as it is; a different id replaces it and is logged again.
void AdService::initialize(std::string_view applicationId) {
  if (applicationId.empty()) {
    logLine("Ad service: initialise was given no application id; ads load all the same");
    return;
  }
  if (applicationId == m_applicationId) return;  // every menu start initialises again: say it once
  m_applicationId = std::string(applicationId);
  logLine("Ad service: initialised for application " + m_applicationId);
}

template <class T>
Handle<T> AdService::adopt(std::unique_ptr<T> ad) {
  ad->m_id = m_nextId++;
  // The handle is taken before the move, while `ad` still points at the object. The object itself
  // stays at its address when m_ads grows, so the raw pointers in events remain good.
  Handle<T> handle(*ad);
  m_ads.push_back(std::move(ad));
  return handle;
}

Handle<InterstitialAd> AdService::createInterstitial(std::string_view adUnitId) {
  return adopt(std::unique_ptr<InterstitialAd>(new InterstitialAd(*this, std::string(adUnitId))));
}

Handle<BannerView> AdService::createBannerView(std::string_view adUnitId, AdSize size, AdPosition position) {
  return adopt(std::unique_ptr<BannerView>(new BannerView(*this, std::string(adUnitId), size, position)));
}

Handle<RewardedAd> AdService::createRewardedAd(std::string_view adUnitId) {
  return adopt(std::unique_ptr<RewardedAd>(new RewardedAd(*this, std::string(adUnitId))));
}

// ---------------------------------------------------------------------------------------------------------
// Loading and showing

void AdService::load(AdObject& ad) {
  if (ad.m_state == AdState::Loading) {
    logLine("Ad service: " + describe(ad) + " is loading already; the new request is ignored");
    return;
  }
  if (ad.m_state == AdState::Showing) {
    logLine("Ad service: " + describe(ad) + " is on screen; it cannot load now");
    return;
  }
  LoadOutcome outcome = planLoad(ad);
  // A missing unit id overrides even a planned fill, but keeps the planned delay, so this failure
  // arrives as late as any other outcome would.
  if (ad.adUnitId().empty()) outcome = {false, "No ad unit id was given", outcome.delay};
  if (!outcome.filled && outcome.message.empty()) outcome.message = "No fill";
  ad.m_state = AdState::Loading;
  // Even with no delay the result waits for dispatchInput, so handlers added right after loadAd
  // returns still hear it. A negative delay counts as zero.
  queue(ad, outcome.filled ? EventKind::Loaded : EventKind::FailedToLoad, m_clock + std::max(0.0, outcome.delay),
        outcome.filled ? std::string() : outcome.message);
}

void AdService::show(AdObject& ad) {
  if (ad.format() == AdFormat::Banner) return;  // a banner shows itself once loaded
  std::string refusal;
  if (m_showing == &ad) {
    refusal = "The ad is on screen already";
  } else if (m_showing) {
    refusal = "Another ad is on screen";
  } else if (ad.m_state != AdState::Loaded) {
    refusal = "The ad is not loaded";
  }
  if (!refusal.empty()) {
    logLine("Ad service: " + describe(ad) + " cannot show: " + refusal);
    // A refusal leaves the ad's state alone: a loaded ad turned away because another is on screen
    // can be shown later.
    queue(ad, EventKind::FailedToShow, m_clock, refusal);
    return;
  }
  const ViewPlan plan = planView(ad);
  if (plan.action == ViewPlan::Action::Fail) {
    // Unlike a refusal, a planned failure uses the ad up, and it must load again before another
    // show.
    ad.m_state = AdState::Spent;
    queue(ad, EventKind::FailedToShow, m_clock, plan.message.empty() ? "The ad could not be shown" : plan.message);
    return;
  }
  ad.m_state = AdState::Showing;
  // Set at once, before Opening is delivered, so a second show in the same frame is refused and
  // the screen counts as covered from this call on.
  m_showing = &ad;
  m_showStart = m_clock;
  m_showLength = std::max(0.0, plan.seconds);
  m_showEarnsReward = plan.action == ViewPlan::Action::Watch;
  queue(ad, EventKind::Opening, m_clock);
  if (m_showEarnsReward) {
    // Reward is queued before Closed because both fall due together and ties go by queueing order.
    // A 30 second view started at clock 12 opens at 12, then rewards and closes at 42.
    if (ad.format() == AdFormat::Rewarded) queue(ad, EventKind::Reward, m_clock + m_showLength);
    queue(ad, EventKind::Closed, m_clock + m_showLength);
  } else {
    // A view that is not watched to its end queues no Reward, and a short ad closes at its own
    // length if that comes before kEarlyCloseSeconds.
    queue(ad, EventKind::Closed, m_clock + std::min(kEarlyCloseSeconds, m_showLength));
  }
}

// The ad stays in m_showing until the new Closed event is applied. A second call before then
// replaces that event, so the handlers still hear one close.
void AdService::closeShowingAd() {
  if (!m_showing) return;
  // The scheduled end goes; an ad closed now, before its end, earns nothing.
  dropPending(*m_showing, EventKind::Reward);
  dropPending(*m_showing, EventKind::Closed);
  queue(*m_showing, EventKind::Closed, m_clock);
}

void AdService::clickShowingAd() {
  // Rewarded ads are left out, as raise has no handler to call for them on this event.
  if (m_showing && m_showing->format() == AdFormat::Interstitial) {
    queue(*m_showing, EventKind::LeavingApplication, m_clock);
  }
}

void AdService::clickBanner() {
  // A banner that is loading again keeps its slot but takes no clicks until it has loaded.
  if (!m_banner || m_banner->m_state != AdState::Loaded) return;
  queue(*m_banner, EventKind::Opening, m_clock);
  queue(*m_banner, EventKind::LeavingApplication, m_clock);
  queue(*m_banner, EventKind::Closed, m_clock);
}

// ---------------------------------------------------------------------------------------------------------
// What covers the screen

const AdObject* AdService::showingAd() const { return m_showing; }

std::string AdService::describeCover() const {
  return m_showing ? "a full-screen ad (" + m_showing->adUnitId() + ")" : std::string();
}

double AdService::showingSeconds() const { return m_showing ? m_clock - m_showStart : 0.0; }

// The planned length, also for a view that closes early, so showingSeconds may stop well short of
// it.
double AdService::showingLength() const { return m_showing ? m_showLength : 0.0; }

const BannerView* AdService::displayedBanner() const { return m_banner; }

// Centred across the screen, with y counted from the top edge. A banner 300 wide on a screen 400
// wide starts at x = 50; a narrower screen shrinks the width to fit.
std::optional<Rect> AdService::bannerRect(Vec2 screenSize) const {
  if (!m_banner) return std::nullopt;
  const float width = std::min(static_cast<float>(kBannerWidth), screenSize.x);
  const float height = static_cast<float>(kBannerHeight);
  const float y = m_banner->position() == AdPosition::Top ? 0.0f : screenSize.y - height;
  return Rect{(screenSize.x - width) * 0.5f, y, width, height};
}

bool AdService::coversPoint(Vec2 screenPoint, Vec2 screenSize) const {
  if (m_showing) return true;
  const std::optional<Rect> banner = bannerRect(screenSize);
  return banner && banner->contains(screenPoint);
}

// ---------------------------------------------------------------------------------------------------------
// Events

void AdService::queue(AdObject& ad, EventKind kind, double due, std::string message, AdReward reward) {
  // m_nextOrder rises with each event and records the queueing order that dispatchInput uses to
  // settle equal due times.
  m_events.push_back(Event{due, m_nextOrder++, &ad, kind, std::move(message), std::move(reward)});
}

bool AdService::hasPendingEvents(const AdObject& ad) const {
  return std::any_of(m_events.begin(), m_events.end(), [&ad](const Event& e) { return e.ad == &ad; });
}

void AdService::dropPending(const AdObject& ad, EventKind kind) {
  m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                [&](const Event& e) { return e.ad == &ad && e.kind == kind; }),
                 m_events.end());
}

void AdService::dispatchInput(Engine& engine) {
  if (!m_log) m_log = &engine.log();
  // Unscaled time keeps ads running while the game's own time is slowed or stopped. It is added
  // before the early return so that the clock also moves when nothing is queued.
  m_clock += engine.time().unscaledDeltaTime();
  if (m_events.empty()) return;
  // Only what is due now is delivered; what the handlers cause waits for a later frame.
  std::vector<Event> due;
  std::vector<Event> later;
  // The tolerance stops rounding from costing a frame: ten steps of 0.1 add up to
  // 0.9999999999999999, which still meets a due time of 1.0.
  for (Event& event : m_events) (event.due <= m_clock + kDueTolerance ? due : later).push_back(std::move(event));
  if (due.empty()) {
    // The loop has moved the events out of m_events, so they must be put back even when none is
    // due.
    m_events.swap(later);
    return;
  }
  // Done before any handler runs: a handler that calls show or loadAd adds to m_events, not to the
  // list being walked.
  m_events.swap(later);
  std::sort(due.begin(), due.end(),
            [](const Event& a, const Event& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (const Event& event : due) {
    // State changes first so that handlers see the result: onAdLoaded can show the ad at once, and
    // onAdClosed can load it again or show another.
    apply(event);
    raise(event);
  }
}

void AdService::apply(const Event& event) {
  AdObject& ad = *event.ad;
  switch (event.kind) {
    case EventKind::Loaded:
      ad.m_state = AdState::Loaded;
      if (ad.format() == AdFormat::Banner) m_banner = static_cast<BannerView*>(&ad);  // a newer banner takes the slot
      break;
    case EventKind::FailedToLoad:
      ad.m_state = AdState::FailedToLoad;
      // A failed reload takes down the displayed banner, while the failure of a different banner
      // leaves it in place.
      if (m_banner == &ad) m_banner = nullptr;
      break;
    case EventKind::Closed:
      // A banner's Closed event, queued by a click, does not match m_showing, so the banner stays
      // loaded and displayed.
      if (m_showing == &ad) {
        m_showing = nullptr;
        ad.m_state = AdState::Spent;
      }
      break;
    case EventKind::Opening:
    case EventKind::FailedToShow:
    case EventKind::Reward:
    case EventKind::LeavingApplication:
      break;
  }
}

void AdService::raise(const Event& event) {
  // Names the ad in the log if a handler throws; invoke catches the exception, so the remaining
  // events are still delivered.
  const std::string what = describe(*event.ad) + " handler";
  switch (event.ad->format()) {
    case AdFormat::Interstitial: {
      // The casts here rely on format() matching the object's real class; a new ad class needs its
      // own format and case.
      auto& ad = static_cast<InterstitialAd&>(*event.ad);
      switch (event.kind) {
        case EventKind::Loaded: ad.onAdLoaded.invoke(m_log, what); break;
        case EventKind::FailedToLoad: ad.onAdFailedToLoad.invoke(m_log, what, event.message); break;
        case EventKind::Opening: ad.onAdOpening.invoke(m_log, what); break;
        case EventKind::FailedToShow: ad.onAdFailedToShow.invoke(m_log, what, event.message); break;
        case EventKind::Closed: ad.onAdClosed.invoke(m_log, what); break;
        case EventKind::LeavingApplication: ad.onAdLeavingApplication.invoke(m_log, what); break;
        case EventKind::Reward: break;
      }
      break;
    }
    case AdFormat::Rewarded: {
      auto& ad = static_cast<RewardedAd&>(*event.ad);
      switch (event.kind) {
        case EventKind::Loaded: ad.onAdLoaded.invoke(m_log, what); break;
        case EventKind::FailedToLoad: ad.onAdFailedToLoad.invoke(m_log, what, event.message); break;
        case EventKind::Opening: ad.onAdOpening.invoke(m_log, what); break;
        case EventKind::FailedToShow: ad.onAdFailedToShow.invoke(m_log, what, event.message); break;
        case EventKind::Reward: ad.onUserEarnedReward.invoke(m_log, what, event.reward); break;
        case EventKind::Closed: ad.onAdClosed.invoke(m_log, what); break;
        case EventKind::LeavingApplication: break;
      }
      break;
    }
    case AdFormat::Banner: {
      auto& ad = static_cast<BannerView&>(*event.ad);
      switch (event.kind) {
        case EventKind::Loaded: ad.onAdLoaded.invoke(m_log, what); break;
        case EventKind::FailedToLoad: ad.onAdFailedToLoad.invoke(m_log, what, event.message); break;
        case EventKind::Opening: ad.onAdOpening.invoke(m_log, what); break;
        case EventKind::Closed: ad.onAdClosed.invoke(m_log, what); break;
        case EventKind::LeavingApplication: ad.onAdLeavingApplication.invoke(m_log, what); break;
        case EventKind::FailedToShow:
        case EventKind::Reward: break;
      }
      break;
    }
  }
}

void AdService::sceneUnloaded(Engine&) {
  // No component of the old scene is left to want an idle object; busy ones stay until a later unload.
  m_ads.erase(std::remove_if(m_ads.begin(), m_ads.end(),
                             [this](const std::unique_ptr<AdObject>& ad) {
                               // Pending events are checked apart from the state because a spent
                               // ad may still have a FailedToShow waiting, and freeing it would
                               // leave that event with a dangling pointer.
                               const bool busy = ad->m_state == AdState::Loading || ad->m_state == AdState::Showing;
                               return !busy && ad.get() != m_banner && !hasPendingEvents(*ad);
                             }),
              m_ads.end());
}

void AdService::logLine(const std::string& line) const {
  // Without a log, lines are dropped; dispatchInput takes the engine's log on its first run if
  // none was set.
  if (m_log) m_log->write(line);
}

std::string AdService::describe(const AdObject& ad) const {
  return "the " + std::string(adFormatName(ad.format())) + " \"" + ad.adUnitId() + "\"";
}

}  // namespace engine
