#pragma once
// One process-wide slot for a service interface, the seam a lower folder calls through when the service lives in a
// higher one. The service installs itself with Set when it is created and clears it (Set(nullptr)) when it goes;
// until then Current() answers with the interface's do-nothing stand-in, which the interface gives as a static
// `Fallback()`. The slot never owns the service. Main thread only.
//
//   class IGameAudio : public Platform::ServiceSlot<IGameAudio> {
//    public:
//     static IGameAudio& Fallback();  // defined beside the stand-in
//     ...
//   };
namespace Platform {

template <class Interface>
class ServiceSlot {
 public:
  static Interface& Current() { return installed_ != nullptr ? *installed_ : Interface::Fallback(); }
  // The installed service, or nullptr while the stand-in answers.
  static Interface* Installed() { return installed_; }
  static void Set(Interface* service) { installed_ = service; }

 private:
  static inline Interface* installed_ = nullptr;
};

}  // namespace Platform
