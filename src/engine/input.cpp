#include "engine/input.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/scene.h"
#include "engine/widgets/drag_handler.h"
#include "engine/widgets/input_field.h"

namespace tolvaret {
namespace {

// A finger that moves less than this, in canvas units, is still tapping.
constexpr float kDragThreshold = 10;

template <class Widget>
Widget* WidgetOf(const NodeRef& node) {
  return node ? node->TryGet<Widget>() : nullptr;
}

/// Calls a copy, because a handler may replace itself.
template <class Handler, class... Args>
void Call(Handler handler, const Args&... args) {
  if (handler) handler(args...);
}

ScrollView* ScrollViewAround(const NodeRef& start, Vec2 movement) {
  for (const Node* node = start.Get(); node; node = node->Parent()) {
    auto* view = node->TryGet<ScrollView>();
    if (view && view->Scrolls(movement)) return view;
  }
  return nullptr;
}

}  // namespace

void Input::Dispatch(Node& root, const Viewport& viewport) {
  using enum InputEvent::Kind;
  _backPressed = false;
  if (_focus && !_focus->Visible()) Focus(nullptr);

  const std::vector<InputEvent> events = std::exchange(_queue, {});
  for (auto next = events.begin(); next != events.end(); ++next) {
    // What comes after a request for another scene is meant for that one: a drummed tile starts one thing.
    if (Engine::Instance().SceneRequested()) {
      _queue.insert(_queue.begin(), next, events.end());
      break;
    }
    const InputEvent& event = *next;
    const Vec2 point = viewport.ToCanvas(event.pixel);
    const auto under = [&] { return DisplayList(root).HitTest(point); };
    switch (event.kind) {
      case PointerDown: _Press(under(), point); break;
      case PointerMove:
        if (_pressPoint) {
          _Move(point);
        } else {
          _lastPoint = point;
          _Hover(under());
        }
        break;
      case PointerUp: _Release(under(), point, false); break;
      case PointerGone:
        _Release(nullptr, _lastPoint, true);
        _Hover(nullptr);
        break;
      case Wheel:
        if (ScrollView* view = ScrollViewAround(under(), {1, 1})) view->Wheel(event.notches);
        break;
      case BackDown: _BackDown(); break;
      case BackUp: _backHeld = false; break;
      case Text:
      case Backspace:
      case Enter: _Type(event); break;
    }
  }
  // A popup that opens under a still pointer, or a button that goes away from it, ends the hover all the same.
  if (_hovered && !_pressPoint) _Hover(DisplayList(root).HitTest(_lastPoint));
}

void Input::CaptureBackKey(Tracked& owner, std::function<void()> handler) {
  _backOwner = owner;
  _backHandler = std::move(handler);
  _backHeld = _backPressed = false;
}

void Input::_BackDown() {
  if (_backOwner) return Call(_backHandler);
  _backHeld = _backPressed = true;
}

void Input::Focus(const NodeRef& field) {
  if (field == _focus) return;
  const NodeRef left = std::exchange(_focus, field);
  Engine::Instance().device().system.SetTextInput(static_cast<bool>(field));
  if (const auto* input = WidgetOf<InputField>(left)) Call(input->OnEndEdit, input->Value());
}

void Input::_Hover(const NodeRef& node) {
  if (node == _hovered) return;
  if (const auto* left = WidgetOf<Button>(std::exchange(_hovered, node))) Call(left->OnHover, false);
  if (const auto* entered = WidgetOf<Button>(node)) Call(entered->OnHover, true);
}

void Input::_Press(const NodeRef& node, Vec2 point) {
  if (_pressPoint) return;
  _pressPoint = _lastPoint = point;
  _movedOff = false;
  _Hover(node);
  Focus(WidgetOf<InputField>(node) ? node : nullptr);

  // A button that is enabled only during the press does not click.
  _pressed = node;
  auto* button = WidgetOf<Button>(node);
  _mayClick = button && button->Enabled();
  if (_mayClick) button->SetPressed(true);
}

void Input::_Move(Vec2 point) {
  if (!_movedOff && _pressPoint && glm::distance(point, *_pressPoint) > kDragThreshold)
    _BeginDrag(point, point - *_pressPoint);
  if (auto* handler = WidgetOf<DragHandler>(_dragged)) {
    handler->Move(point);
  } else if (auto* view = WidgetOf<ScrollView>(_dragged)) {
    view->Drag(point - _lastPoint);
  }
  _lastPoint = point;
}

void Input::_BeginDrag(Vec2 point, Vec2 movement) {
  _movedOff = true;
  auto* handler = WidgetOf<DragHandler>(_pressed);
  if (handler && handler->Enabled()) {
    _dragged = _pressed;
  } else if (const ScrollView* view = ScrollViewAround(_pressed, movement)) {
    _dragged = view->node();
  } else {
    return;
  }
  _mayClick = false;
  if (auto* button = WidgetOf<Button>(_pressed)) button->SetPressed(false);
  if (handler && _dragged == _pressed) handler->Begin(point);
}

void Input::_Release(const NodeRef& under, Vec2 point, bool cancelled) {
  const std::optional<Vec2> pressPoint = std::exchange(_pressPoint, std::nullopt);
  if (!pressPoint) return;

  const NodeRef dragged = std::exchange(_dragged, nullptr);
  if (auto* handler = WidgetOf<DragHandler>(dragged)) {
    // A drag that is cut off ends where it began, so that it does nothing.
    if (cancelled) handler->Move(*pressPoint);
    handler->End(cancelled ? *pressPoint : point);
  } else if (auto* view = WidgetOf<ScrollView>(dragged)) {
    view->Release();
  }

  const NodeRef pressed = std::exchange(_pressed, nullptr);
  auto* button = WidgetOf<Button>(pressed);
  if (!button) return;
  button->SetPressed(false);
  // A control that slid from under a still finger is tapped all the same, but not one that was hidden or covered.
  const bool onTarget = under == pressed || (!_movedOff && Engine::Instance().Display().Reachable(*pressed));
  if (_mayClick && !cancelled && button->Enabled() && onTarget) Call(button->OnClick);
}

void Input::_Type(const InputEvent& event) {
  auto* field = WidgetOf<InputField>(_focus);
  if (!field) return;
  if (event.kind == InputEvent::Kind::Text) {
    field->Type(event.text);
  } else if (event.kind == InputEvent::Kind::Backspace) {
    field->Backspace();
  } else {
    Focus(nullptr);
  }
}

}  // namespace tolvaret
