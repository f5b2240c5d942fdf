/*
 * Runs web requests in the background of the frame loop. Get starts a transfer and at once hands
 * out a reply, which later calls of Poll complete. The Session holds the loaded library and the
 * multi handle that the transfers share, so it has to outlive them; the member order in CurlHttp
 * sees to that. A transfer refers to its reply only weakly, so a caller cancels a request by
 * letting go of the reply.
 */
#include "platform/curl_http.h"

#include <cmath>
#include <stdexcept>

#include "platform/curl_library.h"

namespace tolvaret::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kSilenceSeconds = 30;
constexpr int kWaitMilliseconds = 100;

}  // namespace

class CurlHttp::Session {
 public:
  Session() {
    if (_curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = _curl.multi_init();
    if (!_multi) throw std::runtime_error("libcurl cannot start");
  }
  ~Session() {
    // The multi handle goes first, as it needs the library's global state.
    _curl.multi_cleanup(_multi);
    _curl.global_cleanup();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const CurlLibrary& Curl() const { return _curl; }
  CURLM* Multi() const { return _multi; }

 private:
  CurlLibrary _curl;
  CURLM* _multi = nullptr;
};

// One request. libcurl keeps a pointer to this object for its callbacks, so it must never move: it
// cannot be copied, and the list that holds it keeps its address when others come and go.
class CurlHttp::Transfer {
 public:
  Transfer(const Session& session, const std::string& url, float timeoutSeconds,
           const std::shared_ptr<HttpReply>& reply)
      : _curl(session.Curl()), _multi(session.Multi()), _easy(_curl.easy_init(), _curl.easy_cleanup), _reply(reply) {
    CURL* easy = _easy.get();
    if (!easy) throw std::bad_alloc();
    _curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    _curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    _curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    _curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    _curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // Rounded up, because libcurl takes 0 to mean no time-out: 0.0004 s becomes 1 ms.
    _curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(timeoutSeconds * 1000)));
    // Even a request without a time-out gives up on a server that has fallen silent.
    _curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
    _curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    _curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Keeps libcurl from using signals for its time-outs, which do not go well with threads.
    _curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup that hangs must not hold up the frame in which its request times out.
    _curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    _curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::_Receive);
    _curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
    _curl.easy_setopt(easy, CURLOPT_PRIVATE, this);
    // Comes after the options. Nothing is sent until Poll next drives the multi handle.
    _curl.multi_add_handle(_multi, easy);
  }
  // The handle has to leave the multi handle before it is cleaned up, which _easy does after this
  // body.
  ~Transfer() { _curl.multi_remove_handle(_multi, _easy.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  /// Ended, or dropped by whoever asked.
  bool Over() const { return _reply.expired(); }

  // Fills in the reply if someone still holds it, then lets go, so that Over is true either way. A
  // 404 counts as an error but keeps its status and body.
  void End(CURLcode result) {
    if (const std::shared_ptr<HttpReply> reply = _reply.lock()) {
      reply->done = true;
      if (result == CURLE_OK) {
        long status = 0;
        _curl.easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        reply->body = std::move(_body);
        if (status / 100 != 2) reply->error = "HTTP status " + std::to_string(status);
      } else {
        reply->error = result == CURLE_WRITE_ERROR ? "the reply is too large" : _curl.easy_strerror(result);
      }
    }
    _reply.reset();
  }

 private:
  // libcurl hands over data in pieces. Returning less than the size of one makes it stop with
  // CURLE_WRITE_ERROR, which End reports as too large a reply. A body of exactly kLargestBody
  // still passes.
  static std::size_t _Receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_body;
    if (body.size() + size > kLargestBody) return 0;
    body.append(data, size);
    return size;
  }

  const CurlLibrary& _curl;
  CURLM* _multi;
  std::unique_ptr<CURL, void (*)(CURL*)> _easy;
  std::weak_ptr<HttpReply> _reply;
  std::string _body;
};

// Both are defined here because the members need Session and Transfer as complete types.
CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpReply> CurlHttp::Get(const std::string& url, float timeoutSeconds) {
  auto reply = std::make_shared<HttpReply>();
  try {
    // If this throws, _session stays null and the next request tries again. The caller then gets a
    // reply that is already done and carries the error.
    if (!_session) _session = std::make_unique<Session>();
    _transfers.emplace_back(*_session, url, timeoutSeconds, reply);
  } catch (const std::runtime_error& error) {
    // To the game, a machine without the library is one without a network.
    *reply = {.done = true, .error = error.what()};
  }
  return reply;
}

// A transfer implies a session, so the early return also guards the null pointer. Finished
// transfers are only marked in the loop and removed after it, since taking a handle away would
// invalidate its message. The same sweep drops requests whose reply nobody holds.
void CurlHttp::Poll() {
  if (_transfers.empty()) return;
  const CurlLibrary& curl = _session->Curl();
  int count = 0;
  curl.multi_perform(_session->Multi(), &count);
  while (const CURLMsg* message = curl.multi_info_read(_session->Multi(), &count)) {
    Transfer* transfer = nullptr;
    curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->End(message->data.result);
  }
  _transfers.remove_if([](const Transfer& transfer) { return transfer.Over(); });
}

// Each wait ends early when there is network activity, and after 100 ms at the latest.
void CurlHttp::Finish() {
  for (Poll(); !_transfers.empty(); Poll())
    _session->Curl().multi_poll(_session->Multi(), nullptr, 0, kWaitMilliseconds, nullptr);
}

}  // namespace tolvaret::platform
