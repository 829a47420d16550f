/*
 * Plays WAV files on ALSA's default device from one worker thread that waits on a single condition
 * variable for a pending path or a stop request. Play_Async overwrites the pending path and wakes
 * the worker, so of several quick requests only the last is played. The worker takes the path,
 * marks itself playing, and writes the samples in chunks, checking between chunks whether a new
 * path or a stop has come. Wait_Until_Quiet sleeps on the same condition variable until nothing is
 * pending and the worker is idle.
 */
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>

#include "platform/alsa_sound.h"
#include "platform/wave_file.h"

namespace platform {
namespace {

// The sound library would otherwise print its complaints on standard error.
void Silent_Errors(const char*, int, const char*, int, const char*, ...) {}

// A floating-point file is always sent as 32-bit float, whatever its bit count; integer widths
// other than 8, 16 and 24 fall to 32-bit signed.
snd_pcm_format_t Format_Of(const Wave_Data& wave) {
  if (wave.floating) return SND_PCM_FORMAT_FLOAT_LE;
  switch (wave.bits) {
    case 8: return SND_PCM_FORMAT_U8;
    case 16: return SND_PCM_FORMAT_S16_LE;
    case 24: return SND_PCM_FORMAT_S24_3LE;
    default: return SND_PCM_FORMAT_S32_LE;
  }
}

constexpr unsigned Latency_Microseconds = 100000;
constexpr snd_pcm_uframes_t Chunk_Frames = 1024;

}  // namespace

Alsa_Sound_Backend::Alsa_Sound_Backend() {
  // Installed before the worker starts, so no playback can report errors before they are silenced.
  snd_lib_error_set_handler(Silent_Errors);
  m_worker = std::thread([this] { Run(); });
}

Alsa_Sound_Backend::~Alsa_Sound_Backend() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  m_worker.join();
}

void Alsa_Sound_Backend::Play_Async(const std::string& wav_path) {
  {
    std::lock_guard lock(m_mutex);
    m_next = wav_path;
  }
  m_wake.notify_all();
}

void Alsa_Sound_Backend::Wait_Until_Quiet() {
  std::unique_lock lock(m_mutex);
  m_wake.wait(lock, [this] { return !m_next && !m_playing; });
}

bool Alsa_Sound_Backend::Interrupted() {
  std::lock_guard lock(m_mutex);
  return m_stop || m_next.has_value();
}

void Alsa_Sound_Backend::Run() {
  for (;;) {
    std::string path;
    {
      std::unique_lock lock(m_mutex);
      // Clearing the flag and notifying before the wait is what wakes Wait_Until_Quiet once a
      // sound ends.
      m_playing = false;
      m_wake.notify_all();
      m_wake.wait(lock, [this] { return m_stop || m_next.has_value(); });
      if (m_stop) return;
      path = std::move(*m_next);
      m_next.reset();
      m_playing = true;
    }
    Play(path);
  }
}

void Alsa_Sound_Backend::Play(const std::string& path) {
  const std::optional<Wave_Data> wave = Read_Wave_File(path);
  if (!wave || wave->samples.empty()) return;
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  if (snd_pcm_set_params(pcm, Format_Of(*wave), SND_PCM_ACCESS_RW_INTERLEAVED, wave->channels,
                         wave->rate, 1, Latency_Microseconds) < 0) {
    snd_pcm_close(pcm);
    return;
  }
  const size_t frame_bytes = wave->Frame_Bytes();
  // A trailing partial frame is left unplayed: 4100 bytes of 16-bit stereo (4 bytes a frame) give
  // 1025 frames, written as 1024 then 1.
  const snd_pcm_uframes_t frames = wave->samples.size() / frame_bytes;
  snd_pcm_uframes_t done = 0;
  bool cut = false;
  while (done < frames) {
    if (Interrupted()) {
      cut = true;
      break;
    }
    const snd_pcm_uframes_t count = std::min(Chunk_Frames, frames - done);
    const snd_pcm_sframes_t written =
        snd_pcm_writei(pcm, wave->samples.data() + done * frame_bytes, count);
    if (written < 0) {
      // After an underrun the stream is recovered and the same chunk retried; a recovery that
      // fails ends playback through the drain below.
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) break;
      continue;
    }
    done += static_cast<snd_pcm_uframes_t>(written);
  }
  // A cut sound drops its queued samples so the next starts at once; a finished one drains so its
  // end is heard.
  if (cut)
    snd_pcm_drop(pcm);
  else
    snd_pcm_drain(pcm);
  snd_pcm_close(pcm);
}

}  // namespace platform
