/*
 * Installs the input, UI, sound and link services of a run. installUiServices sets up the headless
 * set; installDesktopUiServices then installs real audio and links under the same interface types,
 * which puts them in place of the headless ones. Input is not replaced: SdlInput is built around
 * the Input already there, so the second function must run after the first.
 */
#include "app/ui_services.hpp"

#include <memory>

#include "game/assets/sound_bank.hpp"
#include "backends/mixer/mixer_audio.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/sdl_url_opener.hpp"
#ifdef __EMSCRIPTEN__
#include "backends/web/web_url_opener.hpp"
#endif
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/url.hpp"

namespace app {

void installUiServices(engine::Engine& engine) {
  engine.install<engine::Input>(std::make_unique<engine::Input>(&engine.log()));
  engine.install<engine::ui::UiSystem>(std::make_unique<engine::ui::UiSystem>());
  engine.install<engine::Audio>(std::make_unique<engine::HeadlessAudio>());
  engine.install<engine::UrlOpener>(std::make_unique<engine::HeadlessUrlOpener>(&engine.log()));
  engine.install<assets::SoundBank>(std::make_unique<assets::SoundBank>());
}

void installDesktopUiServices(engine::Engine& engine) {
  engine.install<engine::Audio>(std::make_unique<engine::MixerAudio>(engine.log()));
#ifdef __EMSCRIPTEN__
  // A page opens a new tab only from the gesture that asked for it, which the page itself sees end.
  engine.install<engine::UrlOpener>(std::make_unique<engine::WebUrlOpener>(engine.log()));
#else
  engine.install<engine::UrlOpener>(std::make_unique<engine::SdlUrlOpener>(engine.log()));
#endif
  // The size is asked for through a callback, so each call sees the Screen installed at that
  // moment and its current size.
  auto input = std::make_unique<engine::SdlInput>(engine.service<engine::Input>(), [&engine] {
    const auto* screen = engine.findService<engine::Screen>();
    return screen ? engine::Vec2(screen->width(), screen->height())
                  : engine::Vec2(engine::Screen::kLongSide, engine::Screen::kShortSide);
  });
  // Must come before the move below, which leaves `input` null.
  input->openDevices();
  engine.install<engine::SdlInput>(std::move(input));
}

}  // namespace app
