/*
 * Builds the windows and ties them together through hooks, so that one window can open or refresh
 * another without holding a reference to it. The constructor makes the main window, then the
 * Windows group that refers to it, and only then sets the hooks, so no window's constructor can
 * count on them. A load comes back through form16's restoreDisplay into restoreAfterLoad.
 */
#include "game/game.h"

#include "computer/shop_window.h"
#include "computer/software_window.h"
#include "core/budget_rules.h"
#include "core/format.h"
#include "events/virus_window.h"
#include "game/picture_descriptions.h"
#include "hacking/attack_window.h"
#include "hacking/hub_window.h"
#include "help/about_box.h"
#include "help/info_box.h"
#include "help/memo_window.h"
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
  // C++ constructs members in the order declared here, not in the order of the initialiser list,
  // and destroys them in reverse; moving a line changes the creation order.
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

  Windows(ui::Application& app, core::GameState& state, core::Random& random, MainWindow& main)
      : form2(app),
        form3(app, state, main),
        form4(app, state, random, main),
        form5(app, state, random, main),
        form6(app, state, main),
        form7(app, state, random, main),
        form8(app, state, main),
        form9(app, state, random, main),
        form10(app, state, random, main),
        form11(app, state, main),
        form12(app, kForm12, shortNoteLines()),
        form13(app, kForm13, gameDescriptionLines()),
        form14(app, state),
        form15(app, state, random),
        form16(app, state, main),
        form17(app, state, main),
        form18(app) {}
};

Game::Game(ui::Application& app, audio::Audio& audio, core::Random& random)
    : app_(app), audio_(audio), random_(random) {
  app_.setPictureDescriptions(pictureDescriptions());
  main_ = std::make_unique<MainWindow>(app_, state_, random_, audio_);
  // windows_ is declared after main_ in the class, so it is destroyed first, while the main window
  // is still there.
  windows_ = std::make_unique<Windows>(app_, state_, random_, *main_);
  // The hooks capture w by reference, which binds to the Windows object itself and not to this
  // local name, so they stay valid after the constructor as long as windows_ keeps that object.
  Windows& w = *windows_;
  // Every window is wired the same way: a hook that a window calls, set here to what the
  // other window does.
  MainWindow::Hooks& hooks = main_->hooks;
  hooks.showStartGuide = [&w] { w.form18.showModal(); };
  hooks.nameProblem = [](const std::string& name) { return save::textProblem(name); };
  hooks.openOfferSearch = [&w] { w.form15.showModal(); };
  w.form15.openShop = [&w] { w.form3.showModal(); };
  w.form15.openJobs = [&w] { w.form6.showModal(); };
  hooks.softwareWindowShown = [&w] { return w.form4.visible(); };
  hooks.scanPanelShown = [&w] { return w.form4.scanPanelShown(); };
  hooks.openSoftware = [&w] { w.form4.showModal(); };
  hooks.openHacking = [&w] { w.form10.showModal(); };
  w.form10.openAttack = [&w] { w.form11.showModal(); };
  w.form11.hubReadoutsChanged = [&w] { w.form10.showReadouts(); };
  w.form11.systemWiped = [&w] { w.form4.installButton(1).setEnabled(true); };
  hooks.openBBS = [&w] { w.form7.showModal(); };
  w.form7.nameProblem = [](const std::string& name) { return save::textProblem(name); };
  hooks.showVirusAttack = [&w] { w.form9.showModal(); };
  // form9 calls this after virus::ignore has set the BBS to none, so form7 is called with the
  // state already changed.
  w.form9.bbsDestroyed = [&w] { w.form7.showNoOwnBbs(); };
  hooks.openLeisure = [&w] { w.form5.showModal(); };
  hooks.showShortNote = [&w] { w.form12.showModal(); };
  hooks.showDescription = [&w] { w.form13.showModal(); };
  hooks.showInfoBox = [&w] { w.form14.showModal(); };
  hooks.showAbout = [&w] { w.form2.showModal(); };
  hooks.saveGame = [&w] { w.form16.saveCommand(); };
  hooks.loadGame = [&w] { w.form16.loadCommand(); };
  hooks.showPromotionDialog = [&w] { w.form17.showModal(); };
  hooks.promotionFinalForm = [&w] { return w.form17.finalForm(); };
  w.form16.restoreDisplay = [this] { restoreAfterLoad(); };
  hooks.settleMonth = [this] {
    // Read at each call, not when the hook is set, so a change of Auto_Budget counts from the next
    // settlement on.
    if (state_.Auto_Budget) {
      core::budget::settleAutomatically(state_);
      main_->show(Readout::Money);
    } else {
      windows_->form8.showModal();
    }
  };
}

void Game::restoreAfterLoad() {
  Windows& w = *windows_;
  // Just the main window and forms 3, 4, 6, 7 and 17 are told about a load here.
  main_->restoreAfterLoad();
  w.form3.restoreAfterLoad();
  w.form4.restoreAfterLoad();
  w.form6.restoreAfterLoad();
  w.form7.restoreAfterLoad();
  w.form17.restoreAfterLoad();
}

// Defaulted here and not in the header, because unique_ptr must see the complete MainWindow and
// Windows to delete them.
Game::~Game() = default;

}  // namespace game
