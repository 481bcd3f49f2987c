// What each of the game's pictures shows, in a few words a screen reader reads in its place.
#pragma once

#include <span>

#include "ui/model/accessibility.h"

namespace game {

std::span<const ui::PictureDescription> pictureDescriptions();

}  // namespace game
