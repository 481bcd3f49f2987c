/*
 * Builds a fixed dialog of instructions from a design table and gives it three click actions: the
 * picture opens a message box, the heading changes the window caption and the button closes the
 * guide. It neither reads nor changes the game state.
 */
#include "main/start_guide.h"

#include "ui/model/application.h"
#include "ui/model/fonts.h"

namespace game {

namespace {

using namespace ui::fonts;

// Label2 to Label6 start at 92 to clear the picture, which ends at 11 + 65 = 76; Label7 and Label8
// can start at 12 because it ends at 28 + 81 = 109, above them. Words are split by hand between
// Label4, Label5 and Label6, so rewording one line may mean changing its neighbour.
constexpr ui::Design kForm18[] = {
    {"Form18", 0, 0, 312, 218, "Руководство к действию"},
    ui::Design{"Panel1", 8, 8, 297, 169}.bevels(ui::Bevel::Lowered, ui::Bevel::Lowered),
    {"Image1", 11, 28, 65, 81, "", {}, {}, "plaster_head"},  // a click: the version box
    {"Label1", 100, 16, 0, 0, "Play and enjoy!", kSerifBoldItalic16.in(ui::colors::Navy)},
    {"Label2", 92, 48, 0, 0, "Пройдя эту игру вы станете", kBold8},
    {"Label3", 92, 64, 0, 0, "настоящим компьютерным асом", kBold8},
    {"Label4", 92, 80, 0, 0, "Вам предстоит устроится на ра-", kBold8},
    {"Label5", 92, 96, 0, 0, "боту, купить компьютер, устана-", kBold8},
    {"Label6", 92, 112, 0, 0, "вливать на него полезный софт,", kBold8},
    {"Label7", 12, 128, 0, 0, "взламывать банки :), а также многое другое!", kBold8},
    {"Label8", 12, 144, 0, 0, "Вобщем играйте и, конечно, выигрывайте ! ", kBold8},
    {"Button1", 128, 185, 75, 25, "Okey"},
};

}  // namespace

StartGuide::StartGuide(ui::Application& app) : ui::Form(app, "Form18") {
  design(kForm18);
  setUpDialog();
  Image1.onClick = [this] {
    // Needs this->, since plain app would name the constructor's parameter, which the lambda does
    // not capture.
    this->app().messageBox("Байтолов версия 1.5\nСделано командой Tylvaren, 1998");
  };
  Label1.onClick = [this] { setCaption("Как стать юным байтоловом!"); };
  Button1.setCancel(true);  // Escape closes the guide as well
  Button1.onClick = [this] { close(); };
  centre();
}

}  // namespace game
