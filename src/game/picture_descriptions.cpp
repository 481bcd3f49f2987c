#include "game/picture_descriptions.h"

namespace game {

namespace {

// One row per picture name, wherever in the windows it is shown.
constexpr ui::PictureDescription kPictures[] = {
    {"title", "Заставка: надпись «Байтолов» на фоне облачного неба"},
    {"portrait", "Портрет автора: бородатый программист в очках и свитере"},
    {"plaster_head", "Гипсовая голова в профиль"},
    {"computer", "Компьютер на столе"},
    {"computer_bbs", "Компьютер с модемом на столе"},
    {"computer_hub", "Компьютер хакера на столе"},
    {"pastime", "Девушка в гамаке между пальмами на пляже"},
    {"find_computer", "Анимация: идёт поиск компьютера"},
    {"find_file", "Анимация: идёт поиск файлов"},
};

}  // namespace

std::span<const ui::PictureDescription> pictureDescriptions() {
  return kPictures;
}

}  // namespace game
