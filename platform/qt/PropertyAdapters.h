#pragma once
// Adapters from the functions of a kind to the apply and read steps of its properties, for
// the property tables of windows and controls.

#include <functional>
#include <optional>
#include <variant>

#include "platform/Property.h"

namespace platform::qt {

// A property of a kind: how setting it acts on the widget, how it is read when not from
// what was stored, and what it reads before it is first set.
inline PropertyDescriptor Declare(const char* name, PropertyType type,
                                  std::function<void(PropertyHolder&, const PropertyValue&)> apply = {},
                                  std::function<PropertyValue(const PropertyHolder&)> read = {},
                                  std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, std::move(apply), std::move(read), std::move(initial)};
}

// A property that is only stored and read back.
inline PropertyDescriptor Stored(const char* name, PropertyType type, std::optional<PropertyValue> initial = std::nullopt) {
  return {name, type, {}, {}, std::move(initial)};
}

template <class Kind, class Value, class Function>
auto ApplyTo(Function function) {
  return [function](PropertyHolder& holder, const PropertyValue& value) {
    function(static_cast<Kind&>(holder), std::get<Value>(value));
  };
}

template <class Kind, class Function>
auto ReadFrom(Function function) {
  return [function](const PropertyHolder& holder) -> PropertyValue { return function(static_cast<const Kind&>(holder)); };
}

}  // namespace platform::qt
