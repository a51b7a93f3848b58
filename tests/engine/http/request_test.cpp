/*
 * Runs requests against a server on loopback and looks at both ends: what the server received and
 * what the caller can read. It covers the encoding of fields, the wording of failures, a stream
 * that is read in portions, and the filter in front of the link opener. Requests are driven by
 * Flush, which gives true once they are finished.
 */
#include "engine/http/request.h"

#include "engine/http/links.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace carbox::http {
namespace {

using testing::HasSubstr;
using testing::Not;

// The limit of 20 is above the longest timeout used with it, 15, so a stuck request ends by its
// own timeout before this wait gives up.
Request Finished(Request request) {
  EXPECT_TRUE(request.Flush(20));
  return request;
}

TEST(HttpRequest, QueriesAndFormsArriveAsTheyWereGiven) {
  LoopbackServer server;
  // The length is given because a string made from the literal alone would end at the zero byte.
  server.Serve("/echo", {std::string("a\0b", 3)});
  // The characters &, =, +, # and the space each have a meaning in a query, so they arrive intact
  // only if they are escaped.
  const Fields fields{{"name", "张 三&x=1+2#"}, {"empty", ""}};

  const Request get = Finished(Request::Get(WithQuery(server.Url("/echo"), fields)));
  const Request post = Finished(Request::Post(server.Url("/echo"), fields));

  EXPECT_EQ(get.Text(), std::string("a\0b", 3));
  EXPECT_EQ(post.Status(), 200);
  const auto seen = server.Requests("/echo");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].method, "POST");
  for (const auto& request : seen)
    EXPECT_EQ(request.fields, (std::map<std::string, std::string>(fields.begin(), fields.end())));
}

TEST(HttpRequest, FailuresSayWhyWithoutTheQueryAndBringNoText) {
  LoopbackServer server, down;
  // The stopped server still supplies an address, but nothing accepts a connection there.
  down.Stop();
  server.Serve("/refused", {"details", 400});
  server.Serve("/slow", {.body = "late", .delay = 30});
  server.Serve("/huge", {.body = std::string(1000, 'x'), .endless = true});
  server.Serve("/escape", {.status = 302, .location = "file:///etc/passwd"});

  const struct {
    std::string url, error;
    float timeout = 15;
  } cases[] = {{server.Url("/refused"), "400"},
               {server.Url("/slow"), "timed out", 0.2f},
               {server.Url("/huge"), "longer"},
               {server.Url("/escape"), "protocol"},
               {down.Url("/"), "connect"},
               {"file:///etc/passwd", "http(s)"},
               {"", "no address"}};
  for (const auto& [url, error, timeout] : cases) {
    // Every address carries the token in its query, so the check below can tell whether an error
    // message repeats it. The endless body runs past the limit of 5000.
    const Request request = Finished(Request::Get(WithQuery(url, {{"token", "hunter2"}}), {timeout, 5000}));
    EXPECT_THAT(request.Error(), HasSubstr(error)) << url;
    EXPECT_THAT(request.Error(), Not(HasSubstr("hunter2")));
    EXPECT_EQ(request.Text(), "");
  }
}

TEST(HttpRequest, AStreamWaitsForItsReaderAndLosesNothing) {
  LoopbackServer server;
  // Each bar is 1000 bytes with a single b at its end, so a lost or repeated byte shifts the
  // pattern and shows up in the comparison.
  const std::string bar = std::string(999, 'a') + 'b';
  server.Serve("/radio", {.body = bar, .endless = true});
  constexpr size_t kBuffer = 50'000;
  auto stream = Request::Stream(server.Url("/radio"), {.maxBytes = kBuffer});

  std::string heard;
  for (int round = 0; round < 4; ++round) {
    while (stream.Text().size() < kBuffer) ASSERT_FALSE(stream.Flush(0.01f)) << stream.Error();
    // The buffer is already full here. Giving the transfer more time without taking anything must
    // not let it grow to twice its limit.
    stream.Flush(0.02f);
    EXPECT_LT(stream.Text().size(), 2 * kBuffer);
    heard += stream.Take();
  }
  // Only whole bars are compared, as the last Take may end in the middle of one.
  for (size_t i = 0; i + bar.size() <= heard.size(); i += bar.size()) ASSERT_EQ(heard.substr(i, bar.size()), bar);
}

using HttpLinks = WorldTest;

TEST_F(HttpLinks, OnlyWebAddressesReachTheOpener) {
  std::vector<std::string> opened;
  SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // These lack a web scheme or a host, or contain a space or a line break.
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:1", "--help", "http://", "http:///x", "http://a b", "http://a\nb"}) {
    EXPECT_FALSE(OpenLink(url)) << url;
  }
  EXPECT_TRUE(OpenLink("HTTPS://example.org/?a=$(id)"));
  // The refused addresses must be missing here, and the accepted one arrives unchanged, capitals
  // and shell characters included.
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=$(id)"));
}

}  // namespace
}  // namespace carbox::http
