#pragma once
// The sample's screen, built in code: an overlay canvas with the button that shows a loaded overlay again, the
// element the sample is given (inspected by a RectLayoutDebugger at the first frame), and the Example component.
#include <string>

class Example;

class ExampleScene {
 public:
  static Example* Build(const std::string& adUnitId);
};
