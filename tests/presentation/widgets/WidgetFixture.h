#pragma once
// A fresh engine with a canvas and an event system, for the widget tests. Frames run on the virtual clock.

#include <gtest/gtest.h>

#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"

namespace qv::testing {

class WidgetTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    auto* canvasObject = platform::GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    canvas = canvasObject->AddComponent<platform::Canvas>();
    platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  }
  // A UI element under `parent` (the canvas when null), centred on its anchors.
  platform::GameObject* Element(const char* name, platform::Transform* parent = nullptr,
                                platform::Vector2 position = {}, platform::Vector2 size = {100, 100},
                                platform::Vector2 pivot = {0.5f, 0.5f}) {
    auto* go = platform::GameObject::Create(name, parent ? parent : &canvas->transform());
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size, pivot);
    return go;
  }
  // Runs `count` frames of `dt` seconds.
  static void Step(int count, double dt) { platform::PlayerLoop::StepFrames(count, dt); }

  platform::Canvas* canvas = nullptr;
};

}  // namespace qv::testing
