#pragma once
namespace Ombrel::Utils {

// Name of the single analytics event the game sends.
struct Event_Firebase {
  static constexpr const char* EVENT_GAME = "event_game";
};

}  // namespace Ombrel::Utils
