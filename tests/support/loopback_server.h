#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace carbox {

/// A web server on a free port of this computer, for as long as the object lives. Unknown paths answer 404.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string target;                         ///< path and query as they were sent
    std::map<std::string, std::string> fields;  ///< the query and the form, decoded
  };
  struct Reply {
    std::string body;
    int status = 200;
    float delay = 0;            ///< s on the wall clock before it answers; cut short when the server stops
    bool endless = false;       ///< repeats the body until the client leaves
    std::string location = "";  ///< where a redirect points
  };
  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// Answers GET and POST of `path`, replacing an earlier answer.
  void Serve(const std::string& path, const Reply& reply);
  void Handle(const std::string& path, Handler handler);
  /// Takes the server down: connections are refused from now on.
  void Stop();

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// What has been asked of `path` so far, oldest first.
  std::vector<Request> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace carbox
