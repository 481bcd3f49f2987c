// Every read-out and label of the main window and the BBS window fits where it stands with the
// longest text it can show, in the font it is drawn in: inside its panel or group box, one
// pixel clear of the border, and short of the control beside it. A name the player types has
// no longest: it is shortened at the edge instead.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "audio/common/silent_audio.h"
#include "computer/shop_rules.h"
#include "computer/software_rules.h"
#include "core/format.h"
#include "core/ladders.h"
#include "core/random.h"
#include "core/status_rules.h"
#include "events/virus_rules.h"
#include "game/game.h"
#include "hacking/attack_rules.h"
#include "hacking/programs.h"
#include "qt_support.h"
#include "ui/model/controls.h"
#include "work/bbs_rules.h"
#include "work/jobs_rules.h"

namespace {

// The last column, in form coordinates, that text in this control may use: inside the window
// and every panel and group box around it, a pixel clear of a border, so that no letter
// touches it.
int roomRight(const ui::Control& c) {
  int right = INT_MAX;
  for (const ui::Control* p = c.parent(); p; p = p->parent()) {
    if (p->kind() == ui::Control::Kind::Form) {
      right = std::min(right, static_cast<const ui::Form*>(p)->clientWidth());
      continue;
    }
    int border = 0;
    if (p->kind() == ui::Control::Kind::Panel) {
      const auto& panel = static_cast<const ui::Panel&>(*p);
      border = (panel.bevelOuter() != ui::Bevel::None) + (panel.bevelInner() != ui::Bevel::None);
    } else if (p->kind() == ui::Control::Kind::GroupBox) {
      border = 2;
    }
    right = std::min(right, p->formRect().left + p->width() - border);
  }
  return right - 2;
}

struct Fit {
  const char* form;
  const char* label;
  std::vector<std::string> texts;  // the longest it shows, and those of the same kind
  int left = -1;                   // where it stands for them, when that moves
  const char* beside = nullptr;    // the control to its right, which it may not reach
};

class FitQt : public qttest::QtTest {
 protected:
  FitQt() {
    app.setTitle("Байтолов");
    app.start();
    app.mainForm()->setClientSize(441, 343);  // the play screen's size
  }

  ui::Control& control(const char* form, const char* name) {
    ui::Form* f = app.findForm(form);
    ui::Control* c = f ? f->find(name) : nullptr;
    if (!c) throw std::runtime_error(std::string("no control ") + form + "." + name);
    return *c;
  }

  audio::SilentAudio audio;
  core::Random random{1998};
  game::Game game{app, audio, random};
};

template <typename Range>
std::vector<std::string> all(const Range& r) {
  return {r.begin(), r.end()};
}

std::vector<std::string> levels(computer::shop::Item item) {
  std::vector<std::string> out{std::string(core::kNone)};
  for (const auto& step : computer::shop::ladder(item).steps)
    out.emplace_back(step.to);
  return out;
}

TEST_F(FitQt, EveryReadOutAndLabelFitsWithItsLongestText) {
  using computer::shop::Item;
  // A saved game holds no number past a billion either way.
  const int most = 1000000000;
  std::vector<std::string> works{"Безработный  /0$ в день"};
  for (const auto& job : work::jobs::kOffers)
    works.emplace_back(job.labWork);
  std::vector<std::string> systems, languages;
  for (int button = 1; button <= 8; ++button) {
    const auto& row = computer::installRow(button);
    (row.system ? systems : languages).emplace_back(row.readout);
  }
  std::vector<std::string> downloads, uploads;
  for (int amount = 1; amount <= 15; ++amount)
    downloads.push_back("Вы скачали " + std::to_string(amount) + " мегабайт полезного софта");
  for (int amount = 1; amount <= 11; ++amount)
    uploads.push_back("Вы закачали " + std::to_string(amount) + " мегабайт софта на BBS");
  std::vector<std::string> messages{std::string(core::status::kAntivirusLost1),
                                    std::string(core::status::kAntivirusLost2),
                                    std::string(hacking::attack::kSysadminMessage1),
                                    std::string(hacking::attack::kSysadminMessage2),
                                    events::virus::eatenText(99999),
                                    "Так! Схитрить пытался ? :)",
                                    "Это панель сообщений",
                                    "Вы должны иметь статус",
                                    "не ниже Юзера"};
  for (int hour = 0; hour <= 200; ++hour) {
    if (const auto tip = core::status::startTip(hour)) {
      messages.emplace_back(tip->line1);
      messages.emplace_back(tip->line2);
    }
  }
  core::GameState broke;
  broke.Money = -99999;
  std::vector<std::string> endings;
  for (const auto& lines : {core::status::bankruptcyLines(broke), core::status::depressionLines()})
    endings.insert(endings.end(), lines.begin(), lines.end());
  std::vector<std::string> hubStandings{"Не опасный"};
  for (const auto& row : hacking::kStandings)
    hubStandings.emplace_back(row.name);
  const std::vector<Fit> table = {
      {"Form1", "Lab_Mes1", messages},
      {"Form1", "Lab_Mes2", messages},
      {"Form1", "Label2", endings},
      {"Form1", "Lab_Money", {core::moneyText(-most), core::moneyText(most)}},
      {"Form1", "Lab_Bonus", {std::to_string(-most), std::to_string(most)}},
      {"Form1", "Lab_Status", all(core::kRanks)},
      {"Form1", "Lab_Emoc", all(core::kMoods)},
      {"Form1", "Lab_Work", works},
      {"Form1", "Lab_Computer", levels(Item::Computer)},
      {"Form1", "Lab_Memory", levels(Item::Memory)},
      {"Form1", "Lab_HDD", levels(Item::HDD)},
      {"Form1", "Lab_Modem", levels(Item::Modem)},
      {"Form1", "Lab_CD_ROM", levels(Item::CD_ROM)},
      {"Form1", "Lab_SB", levels(Item::SB)},
      {"Form1", "Lab_Systema", systems},
      {"Form1", "Lab_Anti_Virus", {std::string(core::kNone), "28.12.1999"}},
      {"Form1", "Lab_Anti_Virus", {"Хакерский"}, 120},
      {"Form1", "Lab_Language", languages},
      {"Form1", "Lab_Soft", {core::softText(99999)}},
      {"Form1", "Label8", {"28.12.1999"}, -1, "Panel7"},
      {"Form10", "Lab_Status", hubStandings},
      {"Form10", "Lab_Bonus", {"9999"}},
      {"Form7", "Label1", {"Можно звонить на BBS", "Для работы вам нужен комп,"}, -1, "Button3"},
      {"Form7", "Label2", {"или создать свою", "память, винчестер и модем"}, -1, "Button3"},
      {"Form7", "Label4", {"ATDT " + std::string(work::bbs::kPhoneNumber)}},
      {"Form7", "Label8", {std::string(work::bbs::kAskWhat.text)}, work::bbs::kAskWhat.left},
      {"Form7", "Label8", all(work::bbs::kBoard), work::bbs::kBoardLeft},
      {"Form7", "Label8", {std::string(work::bbs::kNoSoftware.text)}, work::bbs::kNoSoftware.left},
      {"Form7", "Label8", {std::string(work::bbs::kUploading.text)}, work::bbs::kUploading.left},
      {"Form7",
       "Label8",
       {std::string(work::bbs::kDownloading.text)},
       work::bbs::kDownloading.left},
      {"Form7", "Label8", downloads, 11},
      {"Form7", "Label8", uploads, 16},
      {"Form7", "Label8", {"Вы скачали свежий антивирус !"}, 46},
      {"Form7", "Label9", {"Закачали: 9999Mb"}, -1, "Label10"},
      {"Form7", "Label10", {"Забрали: 9999Mb"}},
      {"Form7", "Label11", {"Ваш статус: Низкий", "Ваш статус: Средний", "Ваш статус: Высокий"}},
  };
  for (const Fit& fit : table) {
    const ui::Control& c = control(fit.form, fit.label);
    const int left = c.formRect().left - c.left() + (fit.left >= 0 ? fit.left : c.left());
    int right = roomRight(c);
    if (fit.beside) right = std::min(right, control(fit.form, fit.beside).formRect().left - 2);
    // A label of fixed width shortens what it cannot hold: the label itself must fit.
    if (c.kind() == ui::Control::Kind::Label && !static_cast<const ui::Label&>(c).autoSize()) {
      EXPECT_LE(left + c.width() - 1, right) << fit.form << "." << fit.label;
    }
    for (const std::string& text : fit.texts) {
      const int end = left + host.textWidth(c.font(), text) - 1;
      EXPECT_LE(end, right) << fit.form << "." << fit.label << " \"" << text << "\" ends at "
                            << end;
    }
  }
}

// What has no longest (a BBS named by the player, megabytes loaded from a file) ends in "..."
// inside its box: no letter is cut, none reaches the border, and the game keeps the whole.
TEST_F(FitQt, ATextWithoutLongestIsShortenedInsideItsBox) {
  ui::Form& main = *app.mainForm();
  main.find("Panel1")->setVisible(false);  // the play screen
  const std::string name = "Очень_длинное_имя_моей_собственной_BBS";
  for (const char* label : {"Lab_BBS", "Lab_Soft"}) {
    auto& l = static_cast<ui::Label&>(control("Form1", label));
    l.setText(label == std::string("Lab_BBS") ? name : core::softText(1000000000));
    const QImage img = qttest::canvasImage(host, main);
    const ui::Rect r = l.formRect();
    int lastInk = -1;
    for (int y = r.top; y < r.top + r.height; ++y) {
      for (int x = r.left; x < img.width(); ++x) {
        if (img.pixel(x, y) == qttest::rgb(0x80, 0x00, 0x80)) lastInk = std::max(lastInk, x);
      }
    }
    EXPECT_GT(lastInk, r.left) << label << ": something is shown";
    EXPECT_LE(lastInk, roomRight(l)) << label;
    // The last letters are dots on the base line, not a letter cut through.
    int highest = r.top + r.height;
    for (int y = r.top; y < r.top + r.height; ++y) {
      for (int x = lastInk - 8; x <= lastInk; ++x) {
        if (img.pixel(x, y) == qttest::rgb(0x80, 0x00, 0x80)) highest = std::min(highest, y);
      }
    }
    EXPECT_GE(highest, r.top + r.height / 2) << label << " ends in \"...\"";
  }
  EXPECT_EQ(static_cast<ui::Label&>(control("Form1", "Lab_BBS")).text(), name);
}

}  // namespace
