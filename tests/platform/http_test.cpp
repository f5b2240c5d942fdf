/*
 * Checks the HTTP client against a server on the same machine, whose routes each answer well or
 * fail in one chosen way. Fetch carries a single request from Get through Finish and returns a
 * copy of the reply. A good reply has a body and no error, a refusal keeps its status, and a
 * network failure leaves an error with status 0 and no body. The last test runs two requests side
 * by side and drops one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/curl_http.h"
#include "support/loopback_server.h"

namespace tolvaret::platform {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  static constexpr float kAmpleSeconds = 60;

  HttpTest() {
    _server.Get("/bytes/(\\d+)", [](const Request& request, Response& response) {
      response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    _server.Get("/to", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("url"));
    });
    _server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    _server.Get("/stall", [this](const Request&, Response&) { _server.Stall(); });
    // Sends 64 KB pieces without ever naming a length, so the client can notice the excess only
    // while it is receiving.
    _server.Get("/endless", [](const Request&, Response& response) {
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(1 << 16, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Promises 100 bytes, sends 4 and breaks off, which the client has to report as a partial
    // body.
    _server.Get("/cut", [](const Request&, Response& response) {
      response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    base = _server.Start();
  }

  HttpReply Fetch(const std::string& url, float seconds = kAmpleSeconds) {
    CurlHttp http;
    const auto reply = http.Get(url, seconds);
    // Get only starts the request. The reply is filled in later, while Finish or Poll drives the
    // transfer.
    EXPECT_FALSE(reply->done);
    http.Finish();
    EXPECT_TRUE(reply->done);
    return *reply;
  }

  std::string base;

 private:
  LoopbackServer _server;
};

TEST_F(HttpTest, FetchesThroughARedirectUpToTheLimit) {
  // A body of exactly the limit must pass. One byte more is the first failure in the table of the
  // next test but one.
  const HttpReply reply = Fetch(base + "/to?url=/bytes/" + std::to_string(CurlHttp::kLargestBody));
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body.size(), CurlHttp::kLargestBody);
}

TEST_F(HttpTest, ARefusalIsAnErrorWithAStatus) {
  const HttpReply reply = Fetch(base + "/nothing-here");
  EXPECT_EQ(reply.status, 404);
  EXPECT_NE(reply.error, "");
}

TEST_F(HttpTest, EveryNetworkFailureGivesAnErrorAndNoBody) {
  const std::pair<std::string, std::string> cases[] = {
      {base + "/bytes/" + std::to_string(CurlHttp::kLargestBody + 1), "too large"},
      {base + "/endless", "too large"},
      {base + "/cut", "partial"},
      {base + "/loop", "redirects"},
      {"file:///etc/passwd", "protocol"},
      {base + "/to?url=file:///etc/passwd", "protocol"},
      {base + "/to?url=ftp://127.0.0.1/", "protocol"},
      {"", "URL"},
  };
  for (const auto& [url, error] : cases) {
    const HttpReply reply = Fetch(url);
    EXPECT_THAT(reply.error, HasSubstr(error)) << url;
    EXPECT_EQ(reply.body, "") << url;
    EXPECT_EQ(reply.status, 0) << url;
  }
  EXPECT_THAT(Fetch(base + "/stall", 0.05f).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, ADroppedRequestEndsAndHoldsUpNoOther) {
  CurlHttp http;
  // The time allowed is so long that only dropping the reply can end this request.
  auto stalled = http.Get(base + "/stall", 1e6f);
  const auto quick = http.Get(base + "/bytes/3", kAmpleSeconds);
  while (!quick->done) http.Poll();
  EXPECT_EQ(quick->body, "xxx");
  EXPECT_FALSE(stalled->done);

  stalled.reset();
  http.Finish();  // would never return, were the request still under way
}

}  // namespace
}  // namespace tolvaret::platform
