/*
 * Sends one Twitter and one Facebook post through ShareManager and checks what the recording Share
 * service received. The Twitter answer arrives through the callback on the next stepped frame, not
 * inside the call; the Facebook answer is delivered by hand through OnShareManagerResult.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Share.h"
#include "services/device/ShareManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

TEST(ShareManager, PostsThroughTheStandInAndAnswersOnALaterFrame) {
  Engine engine;
  const auto folder = std::filesystem::temp_directory_path() / ("qv_share_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Application::SetPersistentDataPath(folder);
  Share::ClearRecorded();
  auto* share = GameObject::Create("DontDestroyObject")->AddComponent<ShareManager>();
  EXPECT_EQ(share->TexturePath, (folder / "SNSTexture.png").string());

  int answers = 0;
  bool succeeded = false;
  share->ShareTwitter("a new record!", "/tmp/shot.png", [&](bool ok) {
    ++answers;
    succeeded = ok;
  });
  EXPECT_EQ(answers, 0);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(succeeded);

  // 4 x 4 pixels of 4 bytes each make 64 bytes.
  std::vector<std::uint8_t> red(4 * 4 * 4, 255);
  auto texture = Texture::FromRgba(4, 4, red);
  share->ShareFacebook("", *texture, [&](bool ok) { succeeded = ok; });
  // The texture is already on disk when the call returns; no frame has been stepped since.
  EXPECT_TRUE(std::filesystem::exists(share->TexturePath));
  ASSERT_EQ(Share::Recorded().size(), 2u);
  EXPECT_EQ(Share::Recorded()[1].kind, Share::Kind::Facebook);
  EXPECT_EQ(Share::Recorded()[1].imagePath, share->TexturePath);
  // No frame has run since the Facebook post, so its callback is still waiting. The flag was left
  // true by the Twitter post, which means a false here proves that the second callback ran.
  share->OnShareManagerResult("1");
  EXPECT_FALSE(succeeded);
  Share::SetResultHandler({});
  std::filesystem::remove_all(folder);
}

}  // namespace
