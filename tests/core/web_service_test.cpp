/*
 * Runs the web service client against a local HTTP server. The client asks for /AppInfo, uses the
 * token and names of that answer to ask for /PromoteList, and then fetches the pictures listed
 * there. The card engine starts once the first exchange is over, whether it succeeded or not.
 * Tests set the answers with Serve, run the game for some frames with Exchange, and compare the
 * requests, the promotions and the cache folder. Answers and requests are shared with the server's
 * handlers and guarded by a mutex.
 */
#include "core/web_service.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "build_settings.h"
#include "cards/cards.h"
#include "core/file_utils.h"
#include "core/web_protocol.h"
#include "game/game_test.h"
#include "platform/picture_file.h"
#include "support/loopback_server.h"

namespace tolvaret {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using WebUtils::MD5String;

/// The game's name would not survive being escaped, or being filled into the link twice.
constexpr const char* kAccepted = R"({"Result":1,"Code":1,"Token":"T1","GameName":"G+{1}","DevName":"D","Data":{}})";
constexpr int kNeverAnswer = 0;
constexpr int kFramesForAllExchanges = 5;

class WebClient : public GameTest {
 protected:
  struct Answer {
    std::string body;
    int status = 200;
    std::chrono::milliseconds perByte{0};  // a server that dribbles
  };

  WebClient() {
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const Answer answer = _Take(request);
      // The request has already been recorded at this point, so it is counted even though no
      // answer follows.
      if (answer.status == kNeverAnswer) return _server.Stall();
      response.status = answer.status;
      if (answer.perByte.count() == 0) return response.set_content(answer.body, "application/octet-stream");
      // Hands out one byte per call with a pause before each. The answer is captured by value
      // because the provider is still called after this handler has returned.
      response.set_content_provider(answer.body.size(), "application/octet-stream",
                                    [answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      std::this_thread::sleep_for(answer.perByte);
                                      return sink.write(answer.body.data() + offset, 1);
                                    });
    });
    // Must be set before the first call of game(), which is why tests that need another address
    // change it at their very beginning.
    options.serviceUrl = _server.Start();
  }

  void Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answer);
  }
  /// Each entry is a game's name and the path of its picture.
  void ServePromotions(const std::vector<std::pair<std::string, std::string>>& games, const std::string& token = "T1") {
    std::string items;
    for (const auto& [name, path] : games) {
      // The path doubles as the description, so a test can tell which of two entries with the same
      // name was kept.
      items += std::string(items.empty() ? "" : ",") + R"({"GameName":")" + name + R"(","LinkImage":")" +
               options.serviceUrl + path + R"(","Description":")" + path + R"("})";
    }
    Serve("/picture", {Png()});
    Serve("/AppInfo", {kAccepted});
    Serve("/PromoteList", {R"({"Result":1,"Code":1,"Token":")" + token + R"(","Data":{"Items":[)" + items + "]}}"});
  }

  static std::string Png() {
    const Bytes png = platform::EncodePng(platform::Bitmap({4, 3}));
    return {png.begin(), png.end()};
  }

  /// What was asked for since the last call, with the query or without.
  std::vector<std::string> TakeRequests(bool withQuery = false) {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> targets = std::exchange(_requests, {});
    // With the query, the cut is made before the time, which differs from run to run. A target
    // without the mark is kept whole, since find then returns npos.
    for (std::string& target : targets) target = target.substr(0, target.find(withQuery ? "&Time=" : "?"));
    return targets;
  }

  /// Runs the exchanges of a game that has just started. Returns the games whose pictures were announced.
  std::vector<std::string> Exchange() {
    // The game has to exist before its web service can be subscribed to.
    game();
    // Shared with the subscription, which can outlive this function.
    const auto announced = std::make_shared<std::vector<std::string>>();
    VeltoWebService& client = VeltoWebService::Instance();
    client.onResourcePromoteReady.Subscribe(client,
                                            [announced](const std::string& name) { announced->push_back(name); });
    game().Step(kFramesForAllExchanges);
    return *announced;
  }

  static bool CardEngineRuns() {
    // Serves as a probe: the tests expect false before the engine has started and true afterwards.
    return Rules<Tuvesh>::Instance().IsLhsCanBeatRhs(Card<Tuvesh>(0), Card<Tuvesh>(0), kOpenStep);
  }
  static std::vector<JSONPromoteItem>& Promotions() { return WebConfig::Instance().PromoteDic; }

 private:
  Answer _Take(const httplib::Request& request) {
    const std::scoped_lock lock(_mutex);
    // The target includes the query, whereas answers are looked up by the path alone. Unknown
    // paths get a 404.
    _requests.push_back(request.target);
    return _answers.contains(request.path) ? _answers.at(request.path) : Answer{"not found", 404};
  }

  std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::vector<std::string> _requests;
  // Declared last and so destroyed first, before the mutex and the maps that its handlers use.
  LoopbackServer _server;
};

TEST_F(WebClient, SendsTwoSignedRequestsOnce) {
  ServePromotions({});
  game();
  // The first exchange has not been run yet, so the engine must still be waiting.
  EXPECT_FALSE(CardEngineRuns());
  Exchange();
  // A second initialisation and further frames must not add requests to the two expected below.
  VeltoWebService::Instance().Initialize();
  Exchange();

  const DeviceInfo& device = game().system().Info();
  const std::string common = "&Partner=" + std::string(settings::kServicePartner) +
                             "&Platform=0&VersionCode=1&VersionName=1&IdentifyID=" + device.applicationId +
                             "&DevideID=" + device.deviceId;
  // The second request carries the names and the token from the first answer, and the name goes
  // into the link unescaped. The signature is the MD5 of both names, "01", the device id and the
  // token, which is still empty in the first request.
  EXPECT_THAT(
      TakeRequests(true),
      ElementsAre("/AppInfo?GameName=VELTO-FENWIT&DevName=OSKREN-VELTO-FENWIT" + common +
                      "&Token=&Lang=vi&Sign=" + MD5String("VELTO-FENWITOSKREN-VELTO-FENWIT01" + device.deviceId),
                  "/PromoteList?GameName=G+{1}&DevName=D" + common +
                      "&Token=T1&Lang=vi&Sign=" + MD5String("G+{1}D01" + device.deviceId + "T1")));
  EXPECT_EQ(MD5String("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(WebClient, TheCardEngineStartsHoweverTheExchangeEnds) {
  const struct {
    Answer answer;
    bool accepted;
  } cases[]{
      {{kAccepted}, true},
      {{kAccepted, 500}, true},  // the status is not looked at
      {{R"({"Result":1,"Code":2,"Token":"T1","Data":{}})"}, false},
      {{R"({"Result":0,"Code":1,"Token":"T1","Data":{}})"}, false},
      {{R"({"Result":1,"Code":1,"Token":"T1"})"}, false},
      {{R"({"Result":4294967297,"Code":1,"Token":"T1","Data":{}})"}, false},
      {{"[1,1]"}, false},
      {{"<html>\xff"}, false},
      {{"", kNeverAnswer}, false},
  };
  Exchange();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.answer.body);
    // Drops what earlier rounds asked for, so that the count at the end of the round covers this
    // one alone.
    TakeRequests();
    Serve("/AppInfo", row.answer);
    game().Restart();
    Exchange();
    EXPECT_TRUE(CardEngineRuns());
    EXPECT_EQ(VeltoWebService::Instance().Token(), row.accepted ? "T1" : "");
    // A refused first answer ends the exchange, so the list is never asked for.
    EXPECT_EQ(TakeRequests().size(), row.accepted ? 2 : 1);
  }
}

TEST_F(WebClient, ARefusedConnectionStartsTheCardEngine) {
  // The temporary server is gone at the end of this statement, so its address no longer has anyone
  // listening.
  options.serviceUrl = LoopbackServer().Start();
  Exchange();
  EXPECT_TRUE(CardEngineRuns());
}

TEST_F(WebClient, WithoutAServiceTheCardEngineStartsAtOnce) {
  options.serviceUrl.clear();
  // No frames are run here: the engine must be ready as soon as the game exists.
  game();
  EXPECT_TRUE(CardEngineRuns());
}

TEST_F(WebClient, AListWithAnotherTokenIsIgnored) {
  // /AppInfo hands out T1, so a list that carries T2 does not belong to this exchange.
  ServePromotions({{"Kites", "/picture"}}, "T2");
  Exchange();
  EXPECT_THAT(Promotions(), IsEmpty());
}

TEST_F(WebClient, PicturesAreDownloadedOnceAndThenComeFromTheCache) {
  // The second Kites replaces the first in its place, so /replaced is never requested and three
  // entries remain. Gone gets a 404 and Smudge no picture; both stay in the list without an image.
  ServePromotions({{"Kites", "/replaced"}, {"Gone", "/missing"}, {"Smudge", "/text"}, {"Kites", "/picture"}});
  Serve("/text", {"no picture"});
  EXPECT_THAT(Exchange(), ElementsAre("Kites"));
  EXPECT_THAT(TakeRequests(), UnorderedElementsAre("/AppInfo", "/PromoteList", "/picture", "/missing", "/text"));
  ASSERT_EQ(Promotions().size(), 3);
  EXPECT_EQ(Promotions()[0].Description, "/picture");
  EXPECT_FALSE(Promotions()[1].ImageData);
  EXPECT_FALSE(Promotions()[2].ImageData);

  game().Restart();
  // A cached picture is neither downloaded nor announced again, though its image is there.
  EXPECT_THAT(Exchange(), IsEmpty());
  EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains("/picture")));
  ASSERT_TRUE(Promotions()[0].ImageData);
  EXPECT_EQ(Promotions()[0].ImageData->size, Vec2(4, 3));

  // A cached file that cannot be decoded counts as missing, so the picture is fetched and
  // announced once more.
  std::ofstream(folder.Path() / "promote-res" / "Kites.png") << "damaged";
  game().Restart();
  EXPECT_THAT(Exchange(), ElementsAre("Kites"));
}

TEST_F(WebClient, APictureThatDribblesInIsGivenUpLikeAFailedOne) {
  ServePromotions({{"Kites", "/slow"}, {"Smudge", "/picture"}});
  // It would take 8 s, well beyond the time-out of a request.
  Serve("/slow", {Png(), 200, std::chrono::milliseconds(8000) / Png().size()});
  // The slow picture must not hold up the other one, and no partial file may be left in the cache
  // for the next start.
  EXPECT_THAT(Exchange(), ElementsAre("Smudge"));
  EXPECT_FALSE(Promotions().at(0).ImageData);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "promote-res" / "Kites.png"));
}

TEST_F(WebClient, ANameThatIsNoPlainFileNameIsShownButNotCached) {
  const std::string absolute = folder.Path() / "absolute";
  // A name that climbs out of the folder, an absolute path, an empty name and one with a NUL,
  // which the JSON escape produces. All four are announced, but not even the cache folder is
  // created.
  ServePromotions({{"../above", "/picture"}, {absolute, "/picture"}, {"", "/picture"}, {R"(cut\u0000)", "/picture"}});
  EXPECT_EQ(Exchange().size(), 4);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "promote-res"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "above.png"));
  EXPECT_FALSE(std::filesystem::exists(absolute + ".png"));
}

TEST_F(WebClient, APictureThatCannotBeCachedIsStillShown) {
  // An ordinary file takes the folder's name, so saving fails. The picture is still announced from
  // memory, and SaveImage reports the failure as false.
  std::ofstream(folder.Path() / "promote-res") << "a file where the folder should be";
  ServePromotions({{"Kites", "/picture"}});
  EXPECT_THAT(Exchange(), ElementsAre("Kites"));
  EXPECT_FALSE(FileUtils::SaveImage(folder.Path() / "promote-res" / "Kites.png", Promotions().at(0).ImageData));
}

}  // namespace
}  // namespace tolvaret
