#pragma once
// Direct posting of a picture with a message, through the share stand-in (on a phone: the app's own activity). No
// flow of the game calls it; a scene may bind it. Lives on the persistent object.

#include <functional>
#include <memory>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "platform/render/Sprite.h"

namespace qv {

class ShareManager : public SceneSingleton<ShareManager> {
 public:
  std::function<void(bool)> callback;
  std::string TexturePath;  // "<data folder>/SNSTexture.png" once created

  void Awake() override;
  void Update() override;

  void ShareTwitter(const std::string& message, const std::string& path, std::function<void(bool)> done);
  void ShareFacebook(const std::string& message, const std::string& path, std::function<void(bool)> done);
  void ShareTwitter(const std::string& message, const platform::Texture& texture, std::function<void(bool)> done);
  void ShareFacebook(const std::string& message, const platform::Texture& texture, std::function<void(bool)> done);
  void PostTwitter(const std::string& message, const std::string& imagePath);
  void PostFacebook(const std::string& imagePath);
  void CreateChooser(const std::string& message, const std::string& imagePath);
  // The platform's answer: "0" is success.
  void OnShareManagerResult(const std::string& result);

 private:
  bool WriteTexture(const platform::Texture& texture);
};

}  // namespace qv
