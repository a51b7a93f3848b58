/*
 * Runs web requests on libcurl's non-blocking multi interface. Get, Post and Stream build a
 * Transfer, which prepares the handles; each Poll then calls Advance until End has stored the
 * outcome. While Advance runs, libcurl passes arriving bytes to Receive, which gathers them in
 * `body`. End frees the handles but leaves body, status and error for the readers. Take empties
 * the body and wakes a stream that paused because it was full.
 */
#include "engine/http/request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace carbox::http {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr int kFlushSliceMs = 10;

float SecondsSince(WallClock::time_point start) {
  return std::chrono::duration<float>(WallClock::now() - start).count();
}

// Expects an address that has passed IsWebAddress, so that "//" is there to be found.
bool IsLoopback(std::string_view url) {
  const std::string_view host = url.substr(url.find("//") + 2);
  return host.starts_with("127.0.0.1") || host.starts_with("localhost") || host.starts_with("[::1]");
}

}  // namespace

/// Each transfer has a multi handle of its own, so requests share no state and need no frame hook.
struct Request::Transfer {
  Transfer(const std::string& url, Limits limits, bool isStream) : limits(limits), isStream(isStream) {
    if (!IsWebAddress(url)) {
      // Ending here sets `done` before any handle exists, so Poll answers true at once and never
      // reaches Advance with null handles.
      End(url.empty() ? "no address is set" : "not an http(s) address");
      return;
    }
    // Being static, this runs once, for the first valid address, and later transfers reuse its
    // result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    easy = started == CURLE_OK ? curl_easy_init() : nullptr;
    multi = curl_multi_init();
    if (!easy || !multi) {
      End("the network library could not start");
      return;
    }
    Configure(url);
    curl_multi_add_handle(multi, easy);
  }
  // libcurl keeps `this` as the target for Receive, so a Transfer must stay at its address. Moving
  // a Request moves just the pointer to it.
  Transfer(const Transfer&) = delete;
  ~Transfer() { Release(); }

  void Configure(const std::string& url) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Turns a status of 400 and above into CURLE_HTTP_RETURNED_ERROR, which Describe puts into
    // words.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // abandoning a request must not wait for its name look-up
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Carbox");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // An empty string switches off even a proxy named in the environment, which could not reach
    // this machine's own loopback.
    if (IsLoopback(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (isStream) {
      statusAliases = curl_slist_append(nullptr, "ICY 200 OK");  // how many radio servers greet
      // libcurl does not copy the list, so it has to live as long as the easy handle.
      curl_easy_setopt(easy, CURLOPT_HTTP200ALIASES, statusAliases);
    }
  }

  // With a limit of 100 bytes, 90 held and 20 arriving, a plain request fails because 110 is too
  // many. A stream takes all 20 and pauses at the next call, so it can exceed its limit by one
  // chunk. libcurl keeps a refused chunk and delivers it again after the pause.
  static size_t Receive(char* data, size_t, size_t count, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    if (self.isStream) {
      // Restarting the clock with every chunk makes a stream's timeout measure silence; a plain
      // request's clock runs from its construction.
      self.waitingSince = WallClock::now();
      self.paused = self.body.size() >= self.limits.maxBytes;
      if (self.paused) return CURL_WRITEFUNC_PAUSE;
    } else if (self.body.size() + count > self.limits.maxBytes) {
      return CURL_WRITEFUNC_ERROR;
    }
    self.body.append(data, count);
    return count;
  }

  void Advance() {
    int running = 0;
    int queued = 0;
    const CURLMcode code = curl_multi_perform(multi, &running);
    long reported = 0;
    // Must be read before any End below, which frees the handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reported);
    status = static_cast<int>(reported);
    if (code != CURLM_OK) {
      End(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      End(Describe(message->data.result));
    } else if (!paused && SecondsSince(waitingSince) > limits.timeout) {
      End("the request timed out");
    }
  }

  std::string Describe(CURLcode result) const {
    switch (result) {
      case CURLE_OK: return {};
      case CURLE_HTTP_RETURNED_ERROR: return fmt::format("HTTP status {}", status);
      case CURLE_WRITE_ERROR: return fmt::format("the reply is longer than {} bytes", limits.maxBytes);
      default: return curl_easy_strerror(result);
    }
  }

  void End(std::string why) {
    done = true;
    error = std::move(why);
    // A broken stream keeps its bytes for a last Take, while a failed plain request shows no
    // partial reply.
    if (!error.empty() && !isStream) body.clear();
    Release();
  }

  // Detaches the easy handle before either is freed, and frees the list last because the easy
  // handle refers to it. The exchanged nulls make the destructor's second call harmless after End.
  void Release() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_multi_cleanup(std::exchange(multi, nullptr));
    curl_slist_free_all(std::exchange(statusAliases, nullptr));
  }

  Limits limits;
  bool isStream;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* statusAliases = nullptr;
  WallClock::time_point waitingSince = WallClock::now();
  bool paused = false;
  bool done = false;
  int status = 0;
  std::string body;
  std::string error;
};

Request::Request(std::unique_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
Request::Request(Request&&) noexcept = default;
Request& Request::operator=(Request&&) noexcept = default;
Request::~Request() = default;

Request Request::Get(const std::string& url, Limits limits) {
  return Request(std::make_unique<Transfer>(url, limits, /*isStream=*/false));
}

Request Request::Post(const std::string& url, const Fields& form, Limits limits) {
  Request request = Get(url, limits);
  // The encoded form is a temporary, so libcurl must copy it. Setting it after Get is early
  // enough, as nothing is sent before the first Poll. The handle is null if the transfer ended in
  // its constructor.
  if (CURL* easy = request.transfer->easy) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
  return request;
}

Request Request::Stream(const std::string& url, Limits limits) {
  return Request(std::make_unique<Transfer>(url, limits, /*isStream=*/true));
}

bool Request::Poll() {
  if (!transfer->done) transfer->Advance();
  return transfer->done;
}

Wait Request::Done() {
  // The condition captures `this`, so the Request must not move or be destroyed while the Wait is
  // in use.
  return Until([this] { return Poll(); });
}

// Polls at least once, even for 0 seconds. Between polls it sleeps until a socket stirs or the
// slice ends, so it can overrun by about one slice.
bool Request::Flush(float seconds) {
  const auto start = WallClock::now();
  while (!Poll() && SecondsSince(start) < seconds) curl_multi_poll(transfer->multi, nullptr, 0, kFlushSliceMs, nullptr);
  return transfer->done;
}

const std::string& Request::Error() const { return transfer->error; }
int Request::Status() const { return transfer->status; }
const std::string& Request::Text() const { return transfer->body; }

float Request::Progress() const {
  // Comes first because the handle is null once the transfer is done; a failed request reads 1 as
  // well.
  if (transfer->done) return 1;
  curl_off_t length = -1;
  curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length > 0 ? std::min(1.f, static_cast<float>(transfer->body.size()) / static_cast<float>(length)) : 0;
}

std::string Request::Take() {
  std::string taken = std::exchange(transfer->body, {});
  // Resuming may call Receive before curl_easy_pause returns, so the body is emptied and `paused`
  // cleared beforehand. The clock restarts because time spent paused is not the server's silence.
  if (!transfer->done && std::exchange(transfer->paused, false)) {
    transfer->waitingSince = WallClock::now();
    curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
  }
  return taken;
}

}  // namespace carbox::http
