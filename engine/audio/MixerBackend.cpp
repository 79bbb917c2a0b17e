#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/QuietStderr.h"

namespace rf {
namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    // The sound libraries print their own lines when no device is there; the caller says it.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerBackend> m(new MixerBackend());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    m->rate_ = freq > 0 ? freq : 44100;
    Mix_AllocateChannels(kChannels);
    m->generation_.assign(kChannels, 0);
    return m;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::DropFreed() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool busy = false;
        for (int ch = 0; ch < kChannels && !busy; ++ch)
            busy = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        if (it->second.life.expired() && !busy) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* MixerBackend::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.id());
    if (it != chunks_.end()) return it->second.chunk;
    DropFreed();
    Converted c;
    c.life = clip.lifeToken();
    // Resample (nearest) to the device rate and duplicate to both channels.
    const auto& in = clip.samples();
    double step = static_cast<double>(clip.frequency()) / rate_;
    std::size_t frames = static_cast<std::size_t>(in.size() / step);
    c.pcm.resize(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t src = std::min(in.size() - 1, static_cast<std::size_t>(i * step));
        auto v = static_cast<std::int16_t>(std::clamp(in[src], -1.0f, 1.0f) * 32767.0f);
        c.pcm[2 * i] = c.pcm[2 * i + 1] = v;
    }
    if (frames == 0) return nullptr;
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                static_cast<Uint32>(c.pcm.size() * sizeof(std::int16_t)));
    if (!c.chunk) {
        Log::Once(LogLevel::Error, "mixer chunk",
                  std::string("cannot load a sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c.chunk;
    chunks_.emplace(clip.id(), std::move(c));
    return chunk;
}

std::int64_t MixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    std::uint32_t gen = ++generation_[static_cast<std::size_t>(ch)];
    return (static_cast<std::int64_t>(gen) << 8) | ch;
}

int MixerBackend::ChannelOf(std::int64_t handle) const {
    if (handle < 0) return -1;
    int ch = static_cast<int>(handle & 0xFF);
    auto gen = static_cast<std::uint32_t>(handle >> 8);
    if (ch >= kChannels || generation_[static_cast<std::size_t>(ch)] != gen) return -1;
    return ch;
}

void MixerBackend::Stop(std::int64_t handle) {
    int ch = ChannelOf(handle);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerBackend::SetVolume(std::int64_t handle, float volume) {
    int ch = ChannelOf(handle);
    if (ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace rf
