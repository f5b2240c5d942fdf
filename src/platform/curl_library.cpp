/*
 * Opens libcurl at run time and finds its functions by name; a null result from either step
 * becomes an exception with the text of dlerror.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace tolvaret::platform {
namespace {

void* Required(void* found) {
  if (!found) throw std::runtime_error(std::string("libcurl cannot be loaded: ") + dlerror());
  return found;
}

}  // namespace

void* CurlLibrary::_Open() { return Required(dlopen("libcurl.so.4", RTLD_LAZY)); }

void* CurlLibrary::_Find(const char* function) const { return Required(dlsym(_library, function)); }

}  // namespace tolvaret::platform
