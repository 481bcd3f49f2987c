// A window's look as a table: one row per control, as a designer draws it. `Form::design`
// applies the rows in order; a name the form does not have fails loudly.
#pragma once

#include <optional>
#include <string_view>

#include "ui/model/types.h"

namespace ui {

struct Design {
  std::string_view name;
  int left = 0;
  int top = 0;
  // 0 × 0 keeps the control's own size: an auto-sized label follows its text. A label given a
  // size keeps that size.
  int width = 0;
  int height = 0;
  std::string_view text = {};       // caption or text
  std::optional<Font> font = {};    // unset: the font it inherited when made
  std::optional<Color> color = {};  // background colour
  std::string_view picture = {};    // an Image's picture or an Animation's clip
  // The rest of the look, set by the calls below: a panel's two bevels, the hint, whether the
  // control shows, and a gauge's fill. Unset, each stays as the control has it.
  std::optional<Bevel> outerBevel = {};
  std::optional<Bevel> innerBevel = {};
  std::string_view hintText = {};
  std::optional<bool> shown = {};
  std::optional<Color> fill = {};

  constexpr Design bevels(Bevel outer, Bevel inner = Bevel::None) const {
    Design d = *this;
    d.outerBevel = outer;
    d.innerBevel = inner;
    return d;
  }
  constexpr Design hint(std::string_view h) const {
    Design d = *this;
    d.hintText = h;
    return d;
  }
  constexpr Design hidden() const {
    Design d = *this;
    d.shown = false;
    return d;
  }
  constexpr Design visible() const {
    Design d = *this;
    d.shown = true;
    return d;
  }
  constexpr Design filled(Color c) const {
    Design d = *this;
    d.fill = c;
    return d;
  }
};

}  // namespace ui
