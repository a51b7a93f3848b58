#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/http/url.h"

namespace carbox::http {

/// How long a request may take and how much it may bring.
struct Limits {
  float timeout = 15;          ///< s on the wall clock; for a stream, of silence
  size_t maxBytes = 8u << 20;  ///< a longer reply is an error; a stream waits while this much lies untaken
};

/// One web request, http(s) only. It never blocks: it advances when it is polled, and is abandoned when destroyed.
///
///     auto request = http::Request::Get(url);
///     co_await request.Done();
///     if (request.Failed()) Log::Error("{}", request.Error());
class Request {
 public:
  static Request Get(const std::string& url, Limits limits = {});
  static Request Post(const std::string& url, const Fields& form, Limits limits = {});
  /// A GET whose reply need not end, such as a radio station. Read it with `Take`.
  static Request Stream(const std::string& url, Limits limits = {.timeout = 10, .maxBytes = 256u << 10});

  Request(Request&&) noexcept;
  Request& operator=(Request&&) noexcept;
  ~Request();

  /// Sends and receives what it can without waiting, and answers whether the request has ended.
  bool Poll();
  /// For a routine: polls once a frame until the request has ended.
  Wait Done();
  /// Blocks until the request has ended or `seconds` have passed. For the way out of the program, when no frame
  /// follows.
  bool Flush(float seconds);

  bool Failed() const { return !Error().empty(); }
  /// Why it failed (a status of 400 and above is a failure), or empty. Never holds the query, so it is safe to log.
  const std::string& Error() const;
  /// The reply's status code; 0 before there is one.
  int Status() const;
  /// 0..1; stays 0 until the end when the server gives no length.
  float Progress() const;
  /// The reply's body, as bytes.
  const std::string& Text() const;
  /// Removes and returns what has arrived so far.
  std::string Take();

 private:
  struct Transfer;
  explicit Request(std::unique_ptr<Transfer> transfer);

  std::unique_ptr<Transfer> transfer;
};

}  // namespace carbox::http
