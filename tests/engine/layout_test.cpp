/*
 * Builds nodes from JSON templates and checks their parameters, error messages, the order of
 * component callbacks and the layout of text. Define has to register a template before Show or
 * Instantiate uses it.
 */
#include "engine_fixture.h"

namespace tolvaret {
namespace {

using LayoutTest = EngineTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(LayoutTest, TemplatesTakeParametersOverridesAndChildren) {
  Define(R"({"templates": {
      "box": {"params": {"title": "none", "size": [10, 10]}, "into": "inside", "at": [1, 1], "size": "{size}",
              "children": [{"name": "inside", "text": "{title}!"}]},
      "wide-box": {"params": {"title": ""}, "use": "box", "with": {"title": "{title}", "size": [90, 10]}}}})");
  Node& scene = Show(R"([{"name": "box{i}", "each": [1, 3], "grid": {"step": [100, -20], "columns": 2}, "at": [5, 0],
      "use": "wide-box", "with": {"title": "No. {i}"}, "children": [{"name": "extra{i}", "each": 2}]}])");

  // FindAll matches the names box1 to box3 by their beginning. With two columns the third box
  // starts a new row: x returns to 5 and y falls by 20. The child goes into "inside", as "into"
  // demands, and the title passes through wide-box into box.
  const std::vector<NodeRef> boxes = scene.FindAll("box");
  ASSERT_EQ(boxes.size(), 3);
  EXPECT_THAT(boxes[1]->Position(), IsNear(105, 0));
  EXPECT_THAT(boxes[2]->Position(), IsNear(5, -20));
  EXPECT_THAT(boxes[2]->Size(), IsNear(90, 10));
  EXPECT_EQ(scene.Find("box3/inside")->FindAll("extra").size(), 2);
  // Without arguments the defaults apply, hence "none!".
  scene.Instantiate("box");
  EXPECT_THAT(engine.Display().Texts(), ElementsAre("No. 1!", "No. 2!", "No. 3!", "none!"));
}

TEST_F(LayoutTest, AMistakeIsReportedWithFileAndName) {
  // Defining these templates raises nothing; the mistakes come to light when one is instantiated.
  Define(R"({"templates": {"key": {"colour": 1}, "picture": {"image": "ui/nothing"}, "tint": {"tint": "#12"},
      "field": {"text": {"fnot": "title"}}, "loop": {"use": "loop"}, "param": {"use": "fine", "with": {"x": 1}}, "fine": {}}})");
  Node& scene = Show();
  const std::pair<std::string, std::string> cases[] = {{"key", "colour"},  {"picture", "ui/nothing"},
                                                       {"tint", "#12"},    {"field", "fnot"},
                                                       {"loop", "itself"}, {"param", "\"x\""}};
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { scene.Instantiate(mistake.first); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("kit.json"), HasSubstr(mistake.second))));
  }
  // The template itself is fine, but its node still knows its file, so a failed search can name
  // it.
  EXPECT_THAT([&] { scene.Instantiate("fine")->Find("lost"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("kit.json"), HasSubstr("lost"))));
  EXPECT_THAT([&] { engine.assets().LoadBundle("gameplay", std::make_unique<MemorySource>(Bytes(100, 7))); },
              ThrowsMessage<std::runtime_error>(HasSubstr("gameplay")));
}

TEST_F(LayoutTest, ASceneIsConstructedThenCreatedThenStarted) {
  struct Probe : Component {
    Probe(Node& node, std::vector<std::string>* events, std::string id) : Component(node), log(*events), name(id) {
      log.push_back("new " + name);
    }
    void OnCreate() override { log.push_back("create " + name); }
    void OnStart() override { log.push_back("start " + name); }
    std::vector<std::string>& log;
    std::string name;
  };
  // Must be registered before Show, under the name that the first Show gives its scene.
  engine.RegisterScene("Scene0", [this](Node& root) {
    root.Add<Probe>(&log, "a");
    root.Add<Probe>(&log, "b");
  });
  Show();
  // Each phase finishes for all components before the next begins, so OnCreate can count on its
  // siblings being constructed, and OnStart on their being created.
  EXPECT_THAT(log, ElementsAre("new a", "new b", "create a", "create b", "start a", "start b"));
}

TEST_F(LayoutTest, TextWrapsIndentsAndShrinksToFit) {
  const Rect box{{0, -100}, {100, 0}};  // ten letters wide at size 20
  const auto lines = [&](const char* text, const TextStyle& style) {
    std::vector<std::string> found;
    for (const auto& run : LayOutText(text, style, box, device.typesetter).runs) {
      found.push_back(std::to_string(std::lround(run.origin.x)) + ":" + run.text);
    }
    return found;
  };
  const TextStyle wrapped{.size = 20, .align = {0, 1}, .wrap = true, .fit = false};
  // A letter is 10 wide, so "one two three" would need 130. The tab's indent of 24 also holds for
  // the wrapped line: "four five" would end at 24 + 90 = 114.
  EXPECT_THAT(lines("one two three\n\tfour five", wrapped), ElementsAre("0:one two", "0:three", "24:four", "24:five"));
  // A word too long for the line breaks between characters, not within the two bytes of an é.
  EXPECT_THAT(lines("ééééééé", wrapped), ElementsAre("0:ééééé", "0:éé"));
  // Centred by default: (100 - 40) / 2 = 30.
  EXPECT_THAT(lines("four", {.size = 20}), ElementsAre("30:four"));

  const TextLayout fitted = LayOutText("twenty letters wide.", {.size = 20}, box, device.typesetter);
  // Twenty characters need 200 at size 20, so the size must halve to fit 100, and should not
  // shrink much further.
  EXPECT_THAT(fitted.size, AllOf(testing::Le(10), testing::Gt(9)));
}

}  // namespace
}  // namespace tolvaret
