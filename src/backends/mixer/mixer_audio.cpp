#include "backends/mixer/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/log.hpp"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// A browser has its own audio and nothing of ALSA (nor a way to load a library).
#ifdef __EMSCRIPTEN__
constexpr bool kAlsa = false;
#else
constexpr bool kAlsa = true;
#endif

// While SDL looks for a device, ALSA (which SDL loads itself) prints its own lines on standard error for
// every card it cannot find; we log one line of our own instead. The handler is ALSA's process-wide one, so
// it is put back once the device is open. Without libasound there is nothing to quieten.
class AlsaQuiet {
 public:
  AlsaQuiet() {
    if (!kAlsa) return;
    m_library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!m_library) m_library = dlopen("libasound.so.2", RTLD_LAZY);
    if (m_library) m_setHandler = reinterpret_cast<SetHandler>(dlsym(m_library, "snd_lib_error_set_handler"));
    if (m_setHandler) m_setHandler(&quietAlsa);
  }
  ~AlsaQuiet() {
    if (m_setHandler) m_setHandler(nullptr);  // ALSA's default handler again
    if (m_library) dlclose(m_library);
  }
  AlsaQuiet(const AlsaQuiet&) = delete;
  AlsaQuiet& operator=(const AlsaQuiet&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* m_library = nullptr;
  SetHandler m_setHandler = nullptr;
};

// Whether ALSA has a playback device at all (/dev/snd/pcmC0D0p and the like).
bool hasAlsaPlayback() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

// The sound servers SDL tries before ALSA, in its own order, then the silent driver (what the search came to
// once ALSA had failed).
constexpr const char* kDriversWithoutAlsa = "pipewire,pulseaudio,dummy";

}  // namespace

bool MixerAudio::tryOpen(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

MixerAudio::MixerAudio(Log& log) : m_log(log) {
  const AlsaQuiet quiet;
  std::string error;
  // Without an ALSA playback device SDL still picks ALSA after the sound servers, fails to open it, and then
  // takes up to 100 ms to stop ALSA's device watcher before the dummy driver can start (a tenth of a second
  // more before the first frame). Such a machine goes from the sound servers straight to the dummy driver;
  // a driver the player chose (SDL_AUDIODRIVER) is left alone.
  const bool skipAlsa = kAlsa && !SDL_GetHint(SDL_HINT_AUDIODRIVER) && !hasAlsaPlayback();
  if (skipAlsa) SDL_SetHint(SDL_HINT_AUDIODRIVER, kDriversWithoutAlsa);
  m_open = tryOpen(error);
  if (skipAlsa) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (m_open && skipAlsa && std::strcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0) {
    m_log.write("No sound device (no sound server and no sound card); the game plays silently");
  }
  if (!m_open) {
    // No sound device: SDL's dummy driver consumes the mix in real time, so everything else works as usual.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string dummyError;
    m_open = tryOpen(dummyError);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (m_open) {
      m_log.write("No sound device (" + error + "); the game plays silently");
    } else {
      m_log.write("Sound is off: SDL audio could not start (" + error + "; dummy driver: " + dummyError + ")");
      return;
    }
  }
  if (const char* name = SDL_GetCurrentAudioDriver()) m_driver = name;
  Mix_AllocateChannels(kVoices);
  int channels = 0;
  Mix_QuerySpec(&m_frequency, &m_format, &channels);
  m_channels = channels;
}

MixerAudio::~MixerAudio() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  for (auto& entry : m_chunks) Mix_FreeChunk(entry.second.chunk);
  m_chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const AudioClipRef& clip) {
  auto found = m_chunks.find(clip.get());
  if (found != m_chunks.end()) return found->second.chunk;
  if (clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;

  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                                      m_format, static_cast<Uint8>(m_channels), m_frequency);
  if (built < 0) {
    if (!m_warnedConversion) m_log.write(std::string("Sound clips cannot be converted for this device: ") + SDL_GetError());
    m_warnedConversion = true;
    return nullptr;
  }
  Converted converted;
  converted.clip = clip;
  const size_t sourceBytes = clip->samples.size() * sizeof(float);
  cvt.len = static_cast<int>(sourceBytes);
  converted.bytes.resize(sourceBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(converted.bytes.data(), clip->samples.data(), sourceBytes);
  size_t length = sourceBytes;
  if (built > 0) {
    cvt.buf = converted.bytes.data();
    if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    length = static_cast<size_t>(cvt.len_cvt);
  }
  converted.bytes.resize(length);
  converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(length));
  if (!converted.chunk) return nullptr;
  Mix_Chunk* chunk = converted.chunk;
  m_chunks.emplace(clip.get(), std::move(converted));
  return chunk;
}

int MixerAudio::play(const AudioClipRef& clip, float volume, int loops) {
  if (!m_open || !clip) return -1;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return -1;
  // Set the volume of a free voice before it starts, so the first samples are not too loud.
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  return Mix_PlayChannel(channel, chunk, loops);
}

void MixerAudio::playOnce(const AudioClipRef& clip, float volume, const std::string&) { play(clip, volume, 0); }

int MixerAudio::startLoop(const AudioClipRef& clip, float volume, const std::string&) {
  const int channel = play(clip, volume, -1);
  if (channel < 0) return 0;
  m_loopChannels.insert(channel);
  return channel + 1;
}

void MixerAudio::stopLoop(int voice) {
  const int channel = voice - 1;
  if (m_loopChannels.erase(channel) == 0) return;  // not one of ours: never stop a one-shot by mistake
  Mix_HaltChannel(channel);
}

}  // namespace engine
