/*
 * Decodes an MP3 stream from the web a little at a time. Poll moves bytes from the request into
 * mpg123 and collects mono samples in `decoded`, from whose front Read takes them. Once `fault` is
 * set, decoding stops for good, but what is already decoded can still be read.
 */
#include "engine/audio/mp3_stream.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <deque>

#include "engine/http/request.h"

namespace carbox {
namespace {

constexpr float kDecodeAhead = 3;             ///< s
constexpr int kFramesPerPoll = 12;            ///< keeps a burst of data from lengthening a frame
constexpr size_t kMostJunkBytes = 512 << 10;  ///< this much without any sound is not MP3

class Mp3Stream : public SampleStream {
 public:
  explicit Mp3Stream(const std::string& url) : request(http::Request::Stream(url)) {
    if (!decoder) {
      fault = "there is no MP3 decoder";
      return;
    }
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_MONO_MIX, 0);
    mpg123_format_none(decoder.get());
    // Rate 0 admits every sample rate, which leaves 16-bit mono as the only output; DecodeFrame
    // relies on that for its array.
    mpg123_format2(decoder.get(), 0, MPG123_MONO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
  }

  float Poll() override {
    const bool closed = request.Poll();
    for (int frame = 0; frame < kFramesPerPoll && fault.empty() && Buffered() < kDecodeAhead; ++frame) {
      // Bytes are fed only when the decoder has run dry. Twelve passes yield at most 12 * 1152
      // samples, about 0.31 s at 44100 Hz.
      if (!DecodeFrame() && !Feed(closed)) break;
    }
    return Buffered();
  }

  int SampleRate() const override { return rate; }

  size_t Read(std::span<int16_t> samples) override {
    const size_t count = std::min(samples.size(), decoded.size());
    std::copy_n(decoded.begin(), count, samples.begin());
    decoded.erase(decoded.begin(), decoded.begin() + count);
    return count;
  }

  std::string Ended() const override { return fault; }

 private:
  // 66150 samples at 44100 Hz are 1.5 s. The rate starts out nonzero, so this holds before the
  // format is known.
  float Buffered() const { return static_cast<float>(decoded.size()) / rate; }

  /// False when the decoder needs more bytes.
  bool DecodeFrame() {
    // The most samples that one MP3 frame has per channel.
    std::array<int16_t, 1152> samples;
    size_t bytes = 0;
    const int status = mpg123_read(decoder.get(), samples.data(), sizeof samples, &bytes);
    decoded.insert(decoded.end(), samples.begin(), samples.begin() + bytes / sizeof(int16_t));
    if (bytes > 0) junkBytes = 0;
    if (status == MPG123_NEW_FORMAT) mpg123_getformat(decoder.get(), &rate, nullptr, nullptr);
    if (status == MPG123_ERR) fault = "the stream is not MP3";
    // An error answers true as well; the fault it has set ends the loop in Poll.
    return status != MPG123_NEED_MORE;
  }

  /// False when nothing has arrived.
  bool Feed(bool closed) {
    const std::string bytes = request.Take();
    if (bytes.empty()) {
      // Reached only when the last bytes have been taken, so the tail of a closed stream is still
      // decoded.
      if (closed) fault = request.Failed() ? request.Error() : "the station closed the stream";
      return false;
    }
    if (junkBytes > kMostJunkBytes) fault = "the stream is not MP3";
    junkBytes += bytes.size();
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return true;
  }

  http::Request request;
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder{mpg123_new(nullptr, nullptr), mpg123_delete};
  std::deque<int16_t> decoded;
  long rate = 44100;
  size_t junkBytes = 0;
  std::string fault;
};

}  // namespace

std::unique_ptr<SampleStream> OpenMp3Stream(const std::string& url) { return std::make_unique<Mp3Stream>(url); }

}  // namespace carbox
