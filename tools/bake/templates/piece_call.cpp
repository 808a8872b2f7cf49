/*
 * Fills in a piece in two phases. The constructor surveys the piece for parameters and slots and
 * moves what matches out of the use; Body then copies the piece's children, applying conditions,
 * values and slot content. The piece is held by reference and must outlive the call object.
 */
#include "bake/templates/piece_call.h"

#include <cctype>
#include <functional>

#include "bake/pipeline/bake_error.h"

namespace magpie::bake {
namespace {

constexpr const char* DEFAULT_SLOT = "content";

std::string SlotName(const Element& slot) {
  const std::string* name = slot.Find("name");
  return name ? *name : DEFAULT_SLOT;
}

// Replaces each $name and ${name}. Any other dollar sign, as in "$1.99", stands for itself.
std::string ReplaceParameters(std::string_view text,
                              const std::function<std::string(const std::string&)>& valueOf) {
  std::string result;
  // Text shrinks from the front as it is consumed, and inserted values go straight to the result,
  // so a dollar sign inside a value is not replaced again. In "$1.99" the name would start with a
  // digit, so the dollar is kept and the search goes on at "1.99". An unclosed "${" is kept too.
  for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '_')) {
      ++length;
    }
    if (const auto brace = text.find('}'); text.starts_with('{') && brace != std::string_view::npos) {
      result += valueOf(std::string(text.substr(1, brace - 1)));
      text.remove_prefix(brace + 1);
    } else if (length > 0 && !std::isdigit(text.front())) {
      result += valueOf(std::string(text.substr(0, length)));
      text.remove_prefix(length);
    } else {
      result += '$';
    }
  }
  return result.append(text);
}

// Anything but an empty text and "false" is true, even "0".
bool IsTrue(const std::string& condition) {
  return !condition.empty() && condition != "false";
}

}  // namespace

// The survey must come first, because it finds the parameters without a default and the slots that
// the children are sorted into.
PieceCall::PieceCall(const Element& piece, Element& use) : _piece(piece), _where(use.where) {
  for (const auto& [name, fallback] : piece.attributes) {
    _parameters.insert(name);
    _values[name] = fallback;
  }
  for (const Element& child : piece.children) Survey(child);
  for (const std::string& name : _parameters) {
    if (auto value = use.Take(name)) _values[name] = std::move(*value);
  }

  for (Element& child : std::exchange(use.children, {})) {
    const std::optional<std::string> named = child.Take("slot");
    const auto slot = _slots.find(named.value_or(DEFAULT_SLOT));
    if (named && slot == _slots.end()) throw BakeError(child.where, "the piece has no slot \"{}\"", *named);
    const bool isForRoot = slot == _slots.end() || (!named && (child.IsComponent() || child.name == "edit"));
    (isForRoot ? use.children : slot->second).push_back(std::move(child));
  }
}

std::vector<Element> PieceCall::Body() const {
  std::vector<Element> body;
  for (const Element& child : _piece.children) Append(child, body);
  return body;
}

void PieceCall::Survey(const Element& element) {
  if (element.name == "slot") _slots.try_emplace(SlotName(element));
  for (const auto& [attribute, value] : element.attributes) {
    // Runs the replacement just for its callback, which records each name; the text it returns is
    // dropped.
    ReplaceParameters(value, [&](const std::string& name) { return *_parameters.insert(name).first; });
  }
  for (const Element& child : element.children) Survey(child);
}

void PieceCall::Append(Element element, std::vector<Element>& siblings) const {
  // Conditions are settled before the other attributes are filled in, so an element that is left
  // out may mention parameters without a value.
  if (!IsTrue(Substitute(element.Take("if").value_or("true")))) return;
  if (IsTrue(Substitute(element.Take("unless").value_or("false")))) return;

  if (element.name == "slot") {
    const std::size_t first = siblings.size();
    // Given content is copied, as the piece may show a slot twice. It is not substituted here,
    // since its dollar signs are not this piece's parameters; the fallback children are.
    const std::vector<Element>& given = _slots.at(SlotName(element));
    siblings.insert(siblings.end(), given.begin(), given.end());
    if (given.empty()) {
      for (Element& fallback : element.children) Append(std::move(fallback), siblings);
    }
    // A slot inside a <use> hands its content on to a slot of that piece.
    if (const std::string* onward = element.Find("slot")) {
      for (std::size_t i = first; i < siblings.size(); ++i) siblings[i].Set("slot", *onward);
    }
    return;
  }

  for (auto& [attribute, written] : std::exchange(element.attributes, {})) {
    std::string value = Substitute(written);
    // An attribute that substitution leaves empty is dropped: icon="$icon" vanishes when the value
    // is empty, while a written icon="" stays.
    if (!value.empty() || written.empty()) element.Set(attribute, std::move(value));
  }
  for (Element& child : std::exchange(element.children, {})) Append(std::move(child), element.children);
  element.where += ", used at " + _where;
  siblings.push_back(std::move(element));
}

std::string PieceCall::Substitute(const std::string& text) const {
  return ReplaceParameters(text, [&](const std::string& name) {
    const auto found = _values.find(name);
    if (found == _values.end()) throw BakeError(_where, "the piece needs the parameter \"{}\"", name);
    return found->second;
  });
}

}  // namespace magpie::bake
