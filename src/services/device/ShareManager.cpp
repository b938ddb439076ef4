/*
 * Posts a picture to a share service and reports the outcome through a single stored callback,
 * which the next request replaces. Requests with a texture first write it to TexturePath and then
 * post like those with a path. Results come back through Update, which has them delivered to the
 * handler set in Awake.
 */
#include "services/device/ShareManager.h"

#include <exception>
#include <stdexcept>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/services/Share.h"

namespace qv {

using namespace qv::platform;

void ShareManager::Awake() {
  if (CheckInstance()) return;
  TexturePath = (Application::PersistentDataPath() / "SNSTexture.png").string();
  // The handler can be called after this component is gone, so it holds a Ref and tests it instead
  // of capturing this.
  Ref<ShareManager> self(this);
  Share::SetResultHandler([self](const std::string& result) {
    if (self) self->OnShareManagerResult(result);
  });
}

void ShareManager::Update() { Share::DeliverResults(); }

void ShareManager::ShareTwitter(const std::string& message, const std::string& path, std::function<void(bool)> done) {
  callback = std::move(done);
  PostTwitter(message, path);
}

// The message is dropped: the post carries an empty text and the picture.
void ShareManager::ShareFacebook(const std::string&, const std::string& path, std::function<void(bool)> done) {
  callback = std::move(done);
  PostFacebook(path);
}

void ShareManager::ShareTwitter(const std::string& message, const Texture& texture, std::function<void(bool)> done) {
  // The callback must be stored before the write, because WriteTexture reports its own failure
  // through it.
  callback = std::move(done);
  if (WriteTexture(texture)) PostTwitter(message, TexturePath);
}

void ShareManager::ShareFacebook(const std::string&, const Texture& texture, std::function<void(bool)> done) {
  callback = std::move(done);
  if (WriteTexture(texture)) PostFacebook(TexturePath);
}

void ShareManager::PostTwitter(const std::string& message, const std::string& imagePath) {
  Share::Post(Share::Kind::Twitter, message, imagePath);
}

void ShareManager::PostFacebook(const std::string& imagePath) { Share::Post(Share::Kind::Facebook, "", imagePath); }

void ShareManager::CreateChooser(const std::string& message, const std::string& imagePath) {
  Share::OpenSheet(message, "", imagePath);
}

void ShareManager::OnShareManagerResult(const std::string& result) {
  // Only the exact text "0" counts as success; without a callback the answer is dropped.
  if (callback) callback(result == "0");
}

// A picture that cannot be written is a failed post, reported to the caller at once.
bool ShareManager::WriteTexture(const Texture& texture) {
  try {
    const auto png = texture.EncodeToPng();
    // An empty encoding is thrown so that it leaves the same way as a failed write: logged, one
    // false to the callback, and no post.
    if (png.empty()) throw std::runtime_error("the picture could not be encoded");
    RemoveStaleTemporaryFiles(TexturePath);
    WriteFileAtomically(TexturePath, std::string(png.begin(), png.end()));
    return true;
  } catch (const std::exception& e) {
    Log::Error("The picture to share could not be written: {}", e.what());
    if (callback) callback(false);
    return false;
  }
}

}  // namespace qv
