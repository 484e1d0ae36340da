#pragma once
// The audio output, as an engine system. Headless it is the null device: it plays nothing, keeps the last plays
// for tests and advances every source once per frame (at the end of the frame, by the frame's real time). The
// window build keeps using it for the bookkeeping and mixes from Voices(), a copy it may hand to its audio thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RecentRecords.h"

namespace Platform {

class AudioSource;

class AudioDevice : public EngineSystem {
 public:
  struct PlayRecord {
    std::string source;  // the source's object name
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    int64_t frame = 0;
  };
  struct Voice {
    uint64_t source = 0;  // stable for the source's life
    uint64_t playId = 0;  // changes when the source restarts
    AudioClipRef clip;
    int64_t sampleOffset = 0;
    float volume = 1.0f;
    bool loop = false;
    int priority = 128;
  };

  // The running engine's device (made on first use); nullptr when no engine runs.
  static AudioDevice* Current();

  void OnFrameEnd() override;
  void NotePlay(AudioSource* source);

  // Sounds playing now, most important first: lower priority number, then the most recently started.
  std::vector<Voice> Voices() const;
  // The latest plays, oldest first.
  const RecentRecords<PlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  std::vector<Handle<AudioSource>> sources_;
  RecentRecords<PlayRecord> plays_;
};

}  // namespace Platform
