/*
 * Waits for a picture request, decodes the reply and hands over a texture only when both steps
 * succeed.
 */
#include "services/root/download.h"

#include "engine/core/log.h"
#include "engine/http/request.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

// 4 << 20 is 4,194,304 bytes.
constexpr http::Limits kPictureLimits{.timeout = 30, .maxBytes = 4u << 20};

}  // namespace

Routine DownloadPicture(std::string url, std::shared_ptr<Texture>* texture) {
  auto request = http::Request::Get(url, kPictureLimits);
  co_await request.Done();
  // A failed request becomes an empty bitmap, so one test below covers both kinds of failure.
  Bitmap picture = request.Failed() ? Bitmap() : Bitmap::DecodeDownload(request.Text());
  if (picture.Empty()) {
    Log::Error("Picture download: {}", request.Failed() ? request.Error() : "the reply is no picture");
  } else {
    *texture = Texture::Create(std::move(picture), Sampling::Clamped());
  }
}

}  // namespace carbox
