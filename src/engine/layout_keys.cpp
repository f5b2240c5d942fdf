/*
 * Turns the JSON of one node or one set of animation clips into typed values. ReadNode expands the
 * shorthands, reads the node's own properties, then passes each widget's object to its reader in
 * kWidgets. A reader returns a closure that adds the component to a node later, so building needs
 * no JSON. Reading goes through Fields, which drops each key once it is asked for; Finish must
 * therefore come last, as it throws on what is left.
 */
#include "engine/layout_keys.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene.h"
#include "engine/trigger_area.h"
#include "engine/widgets/drag_handler.h"
#include "engine/widgets/input_field.h"

namespace tolvaret {
namespace {

using Json = nlohmann::json;

// Views a braced list that lives only until the end of the calling expression, so pass it as an
// argument and never store it.
template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

template <class T>
T Choose(std::string_view name, Choices<T> choices) {
  for (const auto& [known, value] : choices) {
    if (known == name) return value;
  }
  throw std::runtime_error("unknown choice \"" + std::string(name) + "\"");
}

template <class T>
void Convert(const Json& json, T& value) {
  value = json.get<T>();
}

// A parameter that is a number can still be a name or a caption.
void Convert(const Json& json, std::string& text) { text = json.is_number() ? json.dump() : json.get<std::string>(); }

void Convert(const Json& json, Vec2& vector) { vector = ReadVec2(json); }

// A bare number goes into z alone: 90 gives (0, 0, 90).
void Convert(const Json& json, Vec3& angles) {
  angles = json.is_number() ? Vec3(0, 0, json.get<float>())
                            : Vec3(json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>());
}

void Convert(const Json& json, glm::bvec2& axes) {
  axes = json.is_boolean() ? glm::bvec2(json.get<bool>()) : glm::bvec2(json.at(0).get<bool>(), json.at(1).get<bool>());
}

// Accepts #rrggbb and #rrggbbaa. "#ff8000" gains an opaque "ff" and becomes 0xff8000ff, which
// gives red 1, green 128/255, blue 0 and alpha 1.
void Convert(const Json& json, Color& color) {
  std::string text = json.get<std::string>();
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  // from_chars stops at the first character that is not a hex digit, so only a pointer at the very
  // end proves that all eight were read. The size check comes first because it makes the indexing
  // valid.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9]) {
    throw std::runtime_error(json.dump() + " is not a colour");
  }
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
  color = {channel(24), channel(16), channel(8), channel(0)};
}

// An empty list gives one white, so the result always holds a colour.
void Convert(const Json& json, std::vector<Color>& colors) {
  colors.assign(std::max<std::size_t>(json.size(), 1), kWhite);
  for (std::size_t i = 0; i < json.size(); ++i) Convert(json[i], colors[i]);
}

template <class T>
void Convert(const Json& json, std::optional<T>& value) {
  Convert(json, value.emplace());
}

/// An object whose keys must all be asked for, so that a misspelt one is an error and not a silent default.
class Fields {
 public:
  explicit Fields(Json object) : _rest(std::move(object)) {
    if (!_rest.is_object()) throw std::runtime_error("expected an object, not " + _rest.dump());
  }

  // Null counts as not given: value keeps what it held, but the key is still erased so that Finish
  // accepts it.
  template <class T>
  Fields& Read(const char* key, T& value) {
    if (const auto found = _rest.find(key); found != _rest.end()) {
      if (!found->is_null()) Convert(*found, value);
      _rest.erase(found);
    }
    return *this;
  }
  template <class T>
  T Get(const char* key, T otherwise = {}) {
    Read(key, otherwise);
    return otherwise;
  }
  /// The first choice is the default.
  template <class T>
  T OneOf(const char* key, Choices<T> choices) {
    // A missing or null key yields the first name, which Choose then finds in the same list; the
    // list must not be empty.
    return Choose(Get(key, std::string(choices.begin()->first)), choices);
  }
  void Finish() const {
    if (!_rest.empty()) throw std::runtime_error("unknown key \"" + _rest.begin().key() + "\"");
  }

 private:
  Json _rest;
};

using AddWidget = std::function<void(Node&)>;

PictureRef ReadPicture(Fields& fields, const Layouts& layouts) {
  const auto name = fields.Get<std::string>("picture");
  return name.empty() ? nullptr : layouts.assets().GetPicture(name);
}

Blend ReadBlend(Fields& fields) { return fields.Get("additive", false) ? Blend::Additive : Blend::Normal; }

AddWidget ReadImage(Fields& fields, NodeProperties& properties, Layouts& layouts) {
  Image::Style style{ReadPicture(fields, layouts)};
  style.fill =
      fields.OneOf<Image::Fill>("fill", {{"left", Image::Fill::FromLeft}, {"bottom", Image::Fill::FromBottom}});
  style.blend = ReadBlend(fields);
  fields.Read("amount", style.amount).Read("keepAspect", style.keepAspect);
  // ReadNode has filled the properties by now, so a node with neither a size nor a stretch takes
  // its picture's size. One non-zero axis is enough to count as sized: [100, 0] stays as it is.
  const bool sized = properties.size != Vec2(0) || properties.stretch.x || properties.stretch.y;
  if (style.picture && !sized) properties.size = style.picture->size;
  return [style](Node& node) { node.Add<Image>(style); };
}

AddWidget ReadText(Fields& fields, NodeProperties&, Layouts&) {
  TextStyle style;
  style.font = fields.OneOf<Font>("font", {{"body", Font::Body}, {"title", Font::Title}});
  style.align.x = fields.OneOf<float>("align", {{"centre", 0.5f}, {"left", 0}, {"right", 1}});
  style.align.y = fields.OneOf<float>("valign", {{"middle", 0.5f}, {"bottom", 0}, {"top", 1}});
  fields.Read("size", style.size).Read("lineHeight", style.lineHeight).Read("wrap", style.wrap).Read("fit", style.fit);
  fields.Read("outline", style.outline).Read("shadow", style.shadow).Read("edge", style.edgeColor);
  // The captures are evaluated now, not when the closure runs, so the key is asked for before
  // Finish and nothing refers to fields afterwards.
  return [value = fields.Get<std::string>("value"), style](Node& node) { node.Add<Text>(value, style); };
}

AddWidget ReadButton(Fields& fields, NodeProperties&, Layouts&) {
  return [gives = fields.Get("gives", true)](Node& node) { node.Add<Button>(gives); };
}

AddWidget ReadDrag(Fields&, NodeProperties&, Layouts&) {
  return [](Node& node) { node.Add<DragHandler>(); };
}

AddWidget ReadScroll(Fields& fields, NodeProperties& properties, Layouts&) {
  // Set after the node's own "clips" was read, so a scroll view clips even if the node says false.
  properties.clips = true;
  const auto axis = fields.Get("horizontal", false) ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical;
  return [axis, margin = fields.Get("margin", 12.f)](Node& node) { node.Add<ScrollView>(axis, margin); };
}

AddWidget ReadInput(Fields& fields, NodeProperties&, Layouts&) {
  return [limit = fields.Get("limit", 64)](Node& node) { node.Add<InputField>(limit); };
}

AddWidget ReadAnimator(Fields& fields, NodeProperties&, Layouts& layouts) {
  // The clip set is looked up and parsed here, so a mistake in it shows when the layout is
  // compiled; nodes built from this blueprint share one set.
  return [clips = layouts.Clips(fields.Get<std::string>("clips")), enabled = fields.Get("enabled", true)](Node& node) {
    node.Add<Animator>(clips, enabled);
  };
}

AddWidget ReadParticles(Fields& fields, NodeProperties&, Layouts& layouts) {
  Particles::Style style{ReadPicture(fields, layouts)};
  style.blend = ReadBlend(fields);
  fields.Read("count", style.count).Read("loops", style.loops).Read("life", style.life).Read("speed", style.speed);
  fields.Read("direction", style.direction).Read("size", style.size).Read("spin", style.spin);
  fields.Read("gravity", style.gravity).Read("colors", style.colors);
  return [style, playing = fields.Get("playing", false)](Node& node) {
    auto& particles = node.Add<Particles>(style);
    if (playing) particles.Play();
  };
}

AddWidget ReadArea(Fields& fields, NodeProperties&, Layouts&) {
  TriggerArea::Shape shape;
  fields.Read("tag", shape.tag).Read("from", shape.from).Read("to", shape.to).Read("radius", shape.radius);
  return [shape](Node& node) { node.Add<TriggerArea>(shape); };
}

struct WidgetKind {
  const char* key;
  const char* shorthand;  // the field that a bare value stands for
  AddWidget (*read)(Fields&, NodeProperties&, Layouts&);
};

// In drawing order.
constexpr WidgetKind kWidgets[] = {
    {"image", "picture", ReadImage}, {"text", "value", ReadText}, {"particles", "picture", ReadParticles},
    {"button", "gives", ReadButton}, {"drag", "", ReadDrag},      {"scroll", "margin", ReadScroll},
    {"input", "limit", ReadInput},   {"area", "tag", ReadArea},   {"animator", "clips", ReadAnimator},
};

ClipSet::Track ReadTrack(std::string_view name, const Json& keys, std::vector<std::string>& targets) {
  using enum ClipSet::Property;
  // Splits at the last dot: "arm/hand.rotation" gives the target "arm/hand" and the property
  // "rotation". Without a dot the target is empty, and npos + 1 wraps to 0, so the whole name is
  // the property.
  const std::size_t dot = name.rfind('.');
  const std::string_view target = dot == std::string_view::npos ? "" : name.substr(0, dot);
  // The list is shared by all clips of the set. A name is stored once and tracks refer to it by
  // index, so entries must not be reordered.
  if (std::ranges::find(targets, target) == targets.end()) targets.emplace_back(target);

  ClipSet::Track track{static_cast<int>(std::ranges::find(targets, target) - targets.begin()),
                       Choose<ClipSet::Property>(name.substr(dot + 1), {{"x", X},
                                                                        {"y", Y},
                                                                        {"rotation", Rotation},
                                                                        {"turnY", TurnY},
                                                                        {"scale", Scale},
                                                                        {"scaleX", ScaleX},
                                                                        {"scaleY", ScaleY},
                                                                        {"opacity", Opacity}})};
  for (const Json& key : keys) {
    // A key is [time, value] or [time, value, ease].
    const std::optional<Ease> ease = key.size() > 2 ? EaseNamed(key[2].get<std::string>()) : Ease::InOutSine;
    if (!ease) throw std::runtime_error("unknown ease " + key[2].dump());
    track.keys.push_back({key.at(0).get<float>(), key.at(1).get<float>(), *ease});
  }
  // ReadClipSet takes the last key's time as the end of the track, which needs at least one key
  // and rising order. Two keys at the same time pass.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipSet::Key::time)) {
    throw std::runtime_error("the track \"" + std::string(name) + "\" needs keys in order of time");
  }
  return track;
}

}  // namespace

Vec2 ReadVec2(const Json& value) {
  return value.is_number() ? Vec2(value.get<float>()) : Vec2(value.at(0).get<float>(), value.at(1).get<float>());
}

void ExpandShorthands(Json& node) {
  for (const WidgetKind& kind : kWidgets) {
    const auto widget = node.find(kind.key);
    // Objects and nulls are left alone, so a second run changes nothing; ReadNode runs this again
    // on nodes that _Resolve has already expanded.
    if (widget == node.end() || widget->is_object() || widget->is_null()) continue;
    // True asks for the widget with its defaults; false turns into null, which ReadNode skips. So
    // "button": false means no button, not a button with "gives" set to false.
    if (widget->is_boolean()) {
      *widget = widget->get<bool>() ? Json::object() : Json();
    } else {
      *widget = Json::object({{kind.shorthand, *widget}});
    }
  }
}

Blueprint ReadNode(Json node, Layouts& layouts) {
  ExpandShorthands(node);
  Fields fields(std::move(node));
  Blueprint blueprint;
  NodeProperties& p = blueprint.properties;
  fields.Read("name", p.name).Read("control", p.control).Read("at", p.position).Read("anchor", p.anchor);
  fields.Read("size", p.size).Read("stretch", p.stretch).Read("pivot", p.pivot).Read("scale", p.scale);
  fields.Read("rotation", p.rotation).Read("active", p.active).Read("tint", p.tint).Read("groupTint", p.groupTint);
  fields.Read("order", p.order).Read("blocks", p.blocks).Read("clips", p.clips);

  // The properties must be read before this loop, since readers look at them and change them.
  for (const WidgetKind& kind : kWidgets) {
    Json widget = fields.Get<Json>(kind.key, nullptr);
    if (widget.is_null()) continue;
    Fields widgetFields(std::move(widget));
    blueprint.widgets.push_back(kind.read(widgetFields, p, layouts));
    widgetFields.Finish();
  }
  // The caller must have taken out "children" and "into", or they are reported here as unknown.
  fields.Finish();
  return blueprint;
}

std::shared_ptr<const ClipSet> ReadClipSet(const Json& json) {
  auto set = std::make_shared<ClipSet>();
  Json clips;
  Fields(json).Read("first", set->first).Read("clips", clips).Finish();

  for (const auto& [name, source] : clips.items()) {
    ClipSet::Clip& clip = set->clips[name];
    Fields fields(source);
    // Kept in a variable because items() only refers to the JSON it walks. Without tracks it is
    // null and the loop does nothing.
    const Json tracks = fields.Get<Json>("tracks", nullptr);
    for (const auto& [trackName, keys] : tracks.items()) {
      clip.tracks.push_back(ReadTrack(trackName, keys, set->targets));
      // The longest track counts: last keys at 0.5 and 0.8 raise the length to at least 0.8. An
      // explicit "length" is read after this and replaces it.
      clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
    fields.Read("length", clip.length).Read("blend", clip.blend).Read("loops", clip.loops).Read("hides", clip.hides);
    fields.Read("next", clip.next).Finish();
  }
  return set;
}

}  // namespace tolvaret
