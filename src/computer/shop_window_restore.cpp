// The shop after a load.
#include "computer/shop_window.h"

namespace game {

void ShopWindow::restoreAfterLoad() {
  for (computer::shop::Item item : computer::shop::kItems)
    itemButton(item).setEnabled(!computer::shop::atTop(state_, item));
}

}  // namespace game
