#pragma once
// A timeline of tweens, pauses and callbacks that runs as one tween:
//
//   Sequence::Create()->AppendInterval(1.5f)->AppendCallback(a)->AppendInterval(1.5f)->AppendCallback(b)
//       ->SetLink(gameObject());
//   auto s = Sequence::Create();
//   s->Append(Tween::DOPath(icon, points, 0.5f)->SetEase(Ease::OutQuad));
//   s->Join(Tween::DOScale(icon, 0.7f, 0.5f));
//   s->SetDelay(0.05f)->SetUpdate(true)->OnComplete(done);
//
// Append places an item at the current end, Join at the start of the item added last, Insert at a given time;
// AppendInterval moves the end on. Build the whole timeline in the frame the sequence is made (before it first
// runs); later additions are refused with a log line, as is a tween that already runs or sits in another sequence.
// A tween taken in is owned and driven by the sequence: its own clock, link and DOKill no longer apply, its delay
// is kept as a lead-in within its place, and an endless loop counts as one pass. Settle its settings before adding.
// Items run in the order they were added when they share a time. Each tween reads its start value when the
// timeline first reaches it. A callback runs when the timeline passes its time going forwards (once per pass; not on
// a yoyo's way back). A nested tween's OnComplete runs when the timeline reaches its end. The sequence's own
// OnComplete runs after everything on it. A nested tween whose target is gone is skipped; the rest goes on.
// Killing the sequence kills everything in it; Complete() runs the rest of the timeline at once, in order.
#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform {

class Sequence : public Tween {
 public:
  static SequenceHandle Create();

  SequenceHandle Append(TweenHandle tween);
  SequenceHandle Join(TweenHandle tween);
  SequenceHandle Insert(float atPosition, TweenHandle tween);
  SequenceHandle AppendInterval(float seconds);
  SequenceHandle AppendCallback(std::function<void()> callback);
  SequenceHandle InsertCallback(float atPosition, std::function<void()> callback);

  static Sequence* Inert();

 protected:
  Sequence();
  void Render(double position, bool forward) override;
  void OnPassStart(bool forward, bool restart) override;
  void MarkKilled() override;

 private:
  struct Item {
    double at = 0.0;
    double length = 0.0;
    Tween* tween = nullptr;  // owned by the tween system, driven only from here
    std::function<void()> callback;
  };

  SequenceHandle SelfSequence() const { return SequenceHandle(id()); }
  bool Accepting(const char* what) const;
  Tween* Adopt(TweenHandle handle, const char* what);
  void Place(Item item);
  void RenderTween(Tween& tween, double at, double position, bool forward);

  std::vector<Item> items_;
  double end_ = 0.0;        // where Append puts the next item
  double lastStart_ = 0.0;  // where Join puts the next item
  double lastPosition_ = -1.0;
};

}  // namespace Platform
