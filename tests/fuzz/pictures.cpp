// Pictures as they are downloaded from the web (adverts, a player's portrait), in any format that the decoder knows.
#include "engine/render/bitmap.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const carbox::Bitmap picture = carbox::Bitmap::DecodeDownload({reinterpret_cast<const char*>(data), size});
  FUZZ_CHECK(picture.Empty() || picture.Pixels().size() == static_cast<size_t>(picture.Width()) * picture.Height());
  return 0;
}
