/*
 * Connects the game to the desktop: device details, network state, links, notices, text input and
 * downloaded pictures. The constructor gathers the details once and takes the device id from its
 * caller; StoredDeviceId can supply one that lasts between launches. Failures are not thrown by
 * the code here but come back as false or null, go to the log, or, for a notice, are passed over.
 */
#include "platform/desktop_system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "build_settings.h"
#include "engine/random.h"
#include "platform/bitmap.h"
#include "platform/owned.h"
#include "platform/picture_file.h"

namespace tolvaret::platform {
namespace {

constexpr std::array<std::string_view, 4> kLinkSchemes = {"http://", "https://", "market://", "itms-apps://"};
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kDeviceIdLength = 32;

}  // namespace

bool IsSafeLink(std::string_view url) {
  const auto opens = [&](std::string_view scheme) {
    return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  // Taken as unsigned, because bytes above 127 could otherwise be negative and count as control
  // characters.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
  return std::ranges::any_of(kLinkSchemes, opens) && std::ranges::none_of(url, isBlankOrControl);
}

std::string MakeDeviceId(std::uint64_t seed) {
  Random random(seed);
  std::string id(kDeviceIdLength, '0');
  for (char& digit : id) digit = random.Pick(kHexDigits);
  return id;
}

// A stored id counts only if it is exactly 32 lowercase hex digits; even a newline at its end gets
// it replaced. If the new one cannot be written, it still serves this run, but the next launch
// will not find it.
std::string StoredDeviceId(Files& files, std::uint64_t seed) {
  const std::filesystem::path file = files.DataFolder() / "device-id";
  const Bytes stored = files.Read(file).value_or(Bytes());
  std::string id(stored.begin(), stored.end());
  if (id.size() == kDeviceIdLength && id.find_first_not_of(kHexDigits) == std::string::npos) return id;

  id = MakeDeviceId(seed);
  if (!files.Write(file, Bytes(id.begin(), id.end()))) Log("cannot write " + file.string());
  return id;
}

DesktopSystem::DesktopSystem(std::string deviceId) {
  utsname names{};
  uname(&names);
  _info = {.applicationId = std::string(settings::kApplicationId),
           .applicationVersion = std::string(settings::kVersion),
           .deviceId = std::move(deviceId),
           .model = names.machine,
           .operatingSystem = std::string(names.sysname) + " " + names.release};
}

// Looks for a running interface, other than loopback, with an IPv4 or IPv6 address. Nothing is
// sent, so true means a network is up, not that a server answers.
bool DesktopSystem::InternetReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface without an address has a null pointer here.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool outward = (link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0;
    if (outward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

bool DesktopSystem::OpenUrl(const std::string& url) {
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  return IsSafeLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

// Sends the notice through a separate program and does not wait for it. The "--" keeps a title
// that begins with a dash from being read as an option. The detached thread collects the ended
// child, which would otherwise remain as a zombie, and holds its id by value because it outlives
// this call.
void DesktopSystem::Notify(const std::string& title, const std::string& text) {
  std::array<std::string, 4> words{"notify-send", "--", title, text};
  const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
  // It can take many seconds to find that no desktop answers.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopSystem::SetTextInput(bool wanted) {
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// Decoding comes first for every file, as it shows that the picture can be read and gives its
// size. The pixels are then dropped.
PictureRef DesktopSystem::DecodePicture(std::span<const std::uint8_t> file) const {
  const std::optional<Bitmap> bitmap = DecodeForeignPicture(file);
  if (!bitmap) return nullptr;
  // A PNG is kept byte for byte and other formats are encoded anew, so readFile returns PNG data
  // in both cases.
  Bytes png = IsPng(file) ? Bytes(file.begin(), file.end()) : EncodePng(*bitmap);
  return std::make_shared<Picture>(
      Picture{.name = "download", .size = bitmap->Size(), .readFile = [png = std::move(png)] { return png; }});
}

}  // namespace tolvaret::platform
