#pragma once
// A test that runs a probe program in a window under Xvfb at 1280x720 and reads the frame it saved (picture rows
// from the top). The probe gets a folder of its own, removed after the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/engine/FileSystem.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Texture.h"

struct Pixel {
  int r, g, b;
};

class ProbeFrameTest : public ::testing::Test {
 protected:
  // Runs `probe ARGUMENTS` with the frame's path and the data folder in place of {png} and {data}; leak checks are
  // off in the probe, since leaks inside Mesa and X11 are not ours.
  void RunProbe(const std::string& name, const std::string& probe, const std::string& arguments) {
    // One folder per process: engineers' runs on a shared machine must not take each other's frames.
    dir = std::filesystem::temp_directory_path() / ("hm-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "frame.png").string();
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " + probe + " " +
                                Fill(Fill(arguments, "{png}", png), "{data}", (dir / "data").string()) +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto bytes = Platform::FileSystem::ReadAll(png);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(Platform::LoadImage(picture, *bytes));
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // Points outside the frame read its nearest edge.
  Pixel At(int x, int y) const {
    x = std::clamp(x, 0, picture.width - 1), y = std::clamp(y, 0, picture.height - 1);
    size_t i = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
  }
  static bool Near(Pixel p, Pixel q, int tolerance = 12) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
  }
  static bool HaveXvfbRun() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

  Platform::Texture picture;
  std::filesystem::path dir;

 private:
  static std::string Fill(std::string text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
    return text;
  }
};
