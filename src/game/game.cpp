#include "game/game.h"

#include "computer/shop_window.h"
#include "computer/software_window.h"
#include "core/budget_rules.h"
#include "core/format.h"
#include "events/about_box.h"
#include "events/info_box.h"
#include "events/memo_window.h"
#include "main/budget_dialog.h"
#include "main/main_window.h"
#include "main/promotion_dialog.h"
#include "main/start_guide.h"
#include "save/save_window.h"
#include "work/jobs_window.h"
#include "work/search_window.h"

namespace game {

namespace {

// A window whose screen is not built yet: its caption and size, a dialog border, no close box.
struct PlainWindow : ui::Form {
  PlainWindow(ui::Application& app, const char* name, const char* caption, int clientW, int clientH)
      : ui::Form(app, name) {
    setCaption(caption);
    setBorderIcons(ui::kNoBorderIcons);
    setUpDialog(clientW, clientH);
    centre();
  }
};

}  // namespace

// The windows after the main one, members in creation order.
struct Game::Windows {
  AboutBox form2;
  ShopWindow form3;
  SoftwareWindow form4;
  PlainWindow form5;
  JobsWindow form6;
  PlainWindow form7;
  BudgetDialog form8;
  PlainWindow form9;
  PlainWindow form10;
  PlainWindow form11;
  MemoWindow form12;
  MemoWindow form13;
  InfoBox form14;
  OfferSearchWindow form15;
  SaveLoadWindow form16;
  PromotionDialog form17;
  StartGuide form18;

  Windows(ui::Application& app, core::GameState& state, core::Random& random, audio::Audio& audio,
          MainWindow& main)
      : form2(app),
        form3(app, state, main),
        form4(app, state, random, main),
        form5(app, "Form5", "Развлечения", 366, 151),
        form6(app, state, main),
        form7(app, "Form7", "Работа с BBS", 288, 136),
        form8(app, state, main),
        form9(app, "Form9", "Внимание !", 292, 136),
        form10(app, "Form10", "Хакерство", 317, 184),
        form11(app, "Form11", "Хакерская атака", 342, 287),
        form12(app, kShortNote, shortNoteLines()),
        form13(app, kGameDescription, gameDescriptionLines()),
        form14(app, state),
        form15(app, state, random, form3, form6),
        form16(app, state, audio, main, form3, form4, form6),
        form17(app, state, audio, main),
        form18(app) {
    form5.setOuterWidth(314);  // the arcade field lies outside the visible part
    form7.setOuterSize(294, 161);
    form10.setOuterSize(323, 209);
    form16.setPromotionDialog(form17);
  }
};

Game::Game(ui::Application& app, audio::Audio& audio, core::Random& random)
    : app_(app), audio_(audio), random_(random) {
  main_ = std::make_unique<MainWindow>(app_, state_, random_, audio_);
  windows_ = std::make_unique<Windows>(app_, state_, random_, audio_, *main_);
  main_->setPromotionDialog(windows_->form17);
  MainWindow::Hooks& hooks = main_->hooks;
  hooks.showStartGuide = [this] { windows_->form18.showModal(); };
  hooks.openOfferSearch = [this] { windows_->form15.showModal(); };
  hooks.softwareWindowShown = [this] { return windows_->form4.visible(); };
  hooks.scanPanelShown = [this] { return windows_->form4.scanPanelShown(); };
  hooks.openSoftware = [this] { windows_->form4.showModal(); };
  hooks.showShortNote = [this] { windows_->form12.showModal(); };
  hooks.showDescription = [this] { windows_->form13.showModal(); };
  hooks.showInfoBox = [this] { windows_->form14.showModal(); };
  hooks.showAbout = [this] { windows_->form2.showModal(); };
  hooks.saveGame = [this] { windows_->form16.saveCommand(); };
  hooks.loadGame = [this] { windows_->form16.loadCommand(); };
  hooks.settleMonth = [this] {
    if (state_.Auto_Budget) {
      core::budget::settleAutomatically(state_);
      main_->show(Readout::Money);
    } else {
      windows_->form8.showModal();
    }
  };
}

Game::~Game() = default;

}  // namespace game
