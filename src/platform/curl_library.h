// The functions of libcurl that the game calls. The library brings some thirty others with it, which cost memory and
// time at every launch, and most runs make no request. So it is not linked, but loaded when it is first needed.
#pragma once

#include <curl/curl.h>

namespace tolvaret::platform {

class CurlLibrary {
  // A name lookup can outlive its request, so the library is never unloaded.
  void* _library = _Open();

 public:
  /// Throws when the library is not installed.
  CurlLibrary() = default;

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is the name of a member
#define TOLVARET_CURL_FUNCTION(name) \
  decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(_Find("curl_" #name))
  // NOLINTEND(bugprone-macro-parentheses)
  TOLVARET_CURL_FUNCTION(global_init);
  TOLVARET_CURL_FUNCTION(global_cleanup);
  TOLVARET_CURL_FUNCTION(easy_init);
  TOLVARET_CURL_FUNCTION(easy_cleanup);
  TOLVARET_CURL_FUNCTION(easy_setopt);
  TOLVARET_CURL_FUNCTION(easy_getinfo);
  TOLVARET_CURL_FUNCTION(easy_strerror);
  TOLVARET_CURL_FUNCTION(multi_init);
  TOLVARET_CURL_FUNCTION(multi_cleanup);
  TOLVARET_CURL_FUNCTION(multi_add_handle);
  TOLVARET_CURL_FUNCTION(multi_remove_handle);
  TOLVARET_CURL_FUNCTION(multi_perform);
  TOLVARET_CURL_FUNCTION(multi_info_read);
  TOLVARET_CURL_FUNCTION(multi_poll);
#undef TOLVARET_CURL_FUNCTION

 private:
  static void* _Open();
  void* _Find(const char* function) const;
};

}  // namespace tolvaret::platform
