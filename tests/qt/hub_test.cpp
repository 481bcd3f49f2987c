// The hacking hub in a real window: its message line and the separator under its sub-panels,
// as the player sees them.
#include <string_view>
#include <vector>

#include "audio/common/silent_audio.h"
#include "core/random.h"
#include "game/game.h"
#include "hacking/exchange_rules.h"
#include "hacking/hub_rules.h"
#include "hacking/hub_window.h"
#include "qt_support.h"

namespace {

namespace exchange = hacking::exchange;
namespace hub_rules = hacking::hub;

class HubQt : public qttest::QtTest {
 protected:
  HubQt() {
    app.setTitle("Байтолов");
    app.start();
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
  game::HubWindow& hub = static_cast<game::HubWindow&>(*app.findForm("Form10"));
};

// The white line lies over the foot of the board and of the exchange alike.
TEST_F(HubQt, TheSeparatorShowsUnderTheBoardAndTheExchange) {
  game.state().Money = 100;
  for (ui::Button* open : {&hub.Button2, &hub.Button3}) {
    open->onClick();
    ASSERT_TRUE(hub.Panel3.visible()) << open->name();
    const QImage img = qttest::canvasImage(host, hub);
    for (int x = 8; x < 8 + 270; ++x) {
      for (int y = 127; y < 129; ++y)
        ASSERT_EQ(img.pixel(x, y), qttest::rgb(255, 255, 255)) << open->name() << " " << x;
    }
    hub.Button1.onClick();
  }
}

// Every message of the hub fits its line inside the lowered strip, in the font it is drawn in.
TEST_F(HubQt, EveryMessageFitsTheMessageLine) {
  std::vector<std::string_view> lines;
  auto add = [&](std::array<std::string_view, 2> pair) {
    lines.insert(lines.end(), pair.begin(), pair.end());
  };
  for (const auto& pair :
       {hub_rules::kWelcome, hub_rules::kBoardWelcome, hub_rules::kListWelcome,
        hub_rules::kBreakInWelcome, hub_rules::kTooPoor, hub_rules::kBoardPaid,
        hub_rules::kNotProgrammer, exchange::kOwned, exchange::kAllBought, exchange::kWelcome})
    add(pair);
  for (int kind = 1; kind <= static_cast<int>(exchange::kOfferCount); ++kind) {
    add(exchange::offer(kind).done);
    add(exchange::offer(kind).refused);
  }
  const int room = hub.Panel1.width() - 2;  // inside the bevel
  for (ui::Label* label : {&hub.Label1, &hub.Label2}) {
    for (std::string_view text : lines)
      EXPECT_LE(label->left() + host.textWidth(label->font(), text), room) << text;
  }
}

}  // namespace
