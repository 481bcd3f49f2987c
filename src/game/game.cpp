#include "game/game.h"

#include "game/restore.h"

#include "computer/shop_window.h"
#include "computer/software_window.h"
#include "core/budget_rules.h"
#include "core/format.h"
#include "events/about_box.h"
#include "events/info_box.h"
#include "events/memo_window.h"
#include "events/virus_window.h"
#include "hacking/attack_window.h"
#include "hacking/hub_window.h"
#include "leisure/leisure_window.h"
#include "main/budget_dialog.h"
#include "main/main_window.h"
#include "main/promotion_dialog.h"
#include "main/start_guide.h"
#include "save/save_format.h"
#include "save/save_window.h"
#include "work/bbs_window.h"
#include "work/jobs_window.h"
#include "work/search_window.h"

namespace game {

// The windows after the main one, members in creation order.
struct Game::Windows {
  AboutBox form2;
  ShopWindow form3;
  SoftwareWindow form4;
  LeisureWindow form5;
  JobsWindow form6;
  BbsWindow form7;
  BudgetDialog form8;
  VirusWindow form9;
  HubWindow form10;
  AttackWindow form11;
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
        form5(app, state, random, audio, main),
        form6(app, state, main),
        form7(app, state, random, audio, main),
        form8(app, state, main),
        form9(app, state, random, main),
        form10(app, state, random, audio, main),
        form11(app, state, audio, main),
        form12(app, kForm12, shortNoteLines()),
        form13(app, kForm13, gameDescriptionLines()),
        form14(app, state),
        form15(app, state, random, form3, form6),
        form16(app, state, audio, main),
        form17(app, state, audio, main),
        form18(app) {}
};

Game::Game(ui::Application& app, audio::Audio& audio, core::Random& random)
    : app_(app), audio_(audio), random_(random) {
  main_ = std::make_unique<MainWindow>(app_, state_, random_, audio_);
  windows_ = std::make_unique<Windows>(app_, state_, random_, audio_, *main_);
  main_->setPromotionDialog(windows_->form17);
  MainWindow::Hooks& hooks = main_->hooks;
  hooks.showStartGuide = [this] { windows_->form18.showModal(); };
  hooks.nameProblem = [](const std::string& name) { return save::textProblem(name); };
  hooks.openOfferSearch = [this] { windows_->form15.showModal(); };
  hooks.softwareWindowShown = [this] { return windows_->form4.visible(); };
  hooks.scanPanelShown = [this] { return windows_->form4.scanPanelShown(); };
  hooks.openSoftware = [this] { windows_->form4.showModal(); };
  hooks.openHacking = [this] { windows_->form10.showModal(); };
  windows_->form10.openAttack = [this] { windows_->form11.showModal(); };
  windows_->form11.hubReadoutsChanged = [this] { windows_->form10.showReadouts(); };
  windows_->form11.systemWiped = [this] { windows_->form4.installButton(1).setEnabled(true); };
  hooks.openBBS = [this] { windows_->form7.showModal(); };
  windows_->form7.nameProblem = [](const std::string& name) { return save::textProblem(name); };
  hooks.showVirusAttack = [this] { windows_->form9.showModal(); };
  windows_->form9.bbsDestroyed = [this] { windows_->form7.showNoOwnBbs(); };
  hooks.openLeisure = [this] { windows_->form5.showModal(); };
  hooks.showShortNote = [this] { windows_->form12.showModal(); };
  hooks.showDescription = [this] { windows_->form13.showModal(); };
  hooks.showInfoBox = [this] { windows_->form14.showModal(); };
  hooks.showAbout = [this] { windows_->form2.showModal(); };
  hooks.saveGame = [this] { windows_->form16.saveCommand(); };
  hooks.loadGame = [this] { windows_->form16.loadCommand(); };
  windows_->form16.restoreDisplay = [this] {
    Windows& w = *windows_;
    RestoreTargets targets{state_,  audio_,    app_.host(),
                           *main_,  w.form3,   w.form4,
                           w.form6, &w.form17, [&w] { w.form7.restoreFromState(); }};
    VisualRestore(targets);
  };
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
