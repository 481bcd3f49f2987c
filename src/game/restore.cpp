/*
 * Brings the windows and the sound into line with a loaded state by running a fixed table of small
 * functions over one RestoreTargets. VisualRestore runs the steps in table order, and some later
 * steps refine what earlier ones showed, so the order is part of the result.
 */
#include "game/restore.h"

#include <utility>

#include "computer/shop_window.h"
#include "computer/software_rules.h"
#include "computer/software_window.h"
#include "core/ladders.h"
#include "main/main_window.h"
#include "main/promotion_dialog.h"
#include "save/save_format.h"
#include "work/jobs_window.h"

namespace game {

namespace {

void soundAndMusic(RestoreTargets& t) {
  if (t.state.Sound_On) t.audio.playEffect("click.wav");
  using audio::MediaPlayer;
  // The player not wanted is stopped before the other starts, so the two do not sound together;
  // any tune mark but "Музон №1" selects Music2.
  if (!t.state.Music_On) {
    t.audio.stop(MediaPlayer::Music1);
    t.audio.stop(MediaPlayer::Music2);
  } else if (t.main.menuMarks().tune != "Музон №1") {
    t.audio.stop(MediaPlayer::Music1);
    t.audio.play(MediaPlayer::Music2);
  } else {
    t.audio.stop(MediaPlayer::Music2);
    t.audio.play(MediaPlayer::Music1);
  }
}

void idleHours(RestoreTargets& t) {
  // Changes the state itself, not a display: the loaded count of idle hours is dropped.
  t.state.Idle_Hours = 0;
}

void nameCaption(RestoreTargets& t) {
  t.main.showNameCaption();
}

void readouts(RestoreTargets& t) {
  for (Readout r :
       {Readout::Money, Readout::Status, Readout::Points, Readout::Mood, Readout::Computer,
        Readout::Memory, Readout::HDD, Readout::Modem, Readout::CD_ROM, Readout::SB})
    t.main.show(r);
}

void systemReadout(RestoreTargets& t) {
  t.main.show(Readout::System, systemShortName(t.state.Systema));
}

void software(RestoreTargets& t) {
  t.main.show(Readout::AntiVirus);
  // Only Assembler is shortened here; Visual Basic is first shown in full and becomes "VB" in
  // hackerAntivirusAndVb.
  t.main.show(Readout::Language,
              t.state.Language == "Assembler" ? std::string("ASM") : t.state.Language);
  t.main.show(Readout::BBS);
  t.main.show(Readout::Soft);
}

void workReadoutStep(RestoreTargets& t) {
  // A text that is no job leaves the read-out as it was.
  if (auto text = workReadout(t.state.Work)) t.main.show(Readout::Work, *text);
}

void hackerAntivirusAndVb(RestoreTargets& t) {
  // Must follow software, which would otherwise put the long language name back over "VB".
  if (t.state.Anti_Virus == "Хакерский") t.main.placeReadout(Readout::AntiVirus, 120);
  if (t.state.Language == "Visual Basic") t.main.show(Readout::Language, "VB");
}

void statusCaption(RestoreTargets& t) {
  t.main.showStatusCaption();
}

void shop(RestoreTargets& t) {
  t.shop.restoreButtons();
}

void installs(RestoreTargets& t) {
  t.software.restoreInstalled();
  if (t.state.Systema == "OS/2 5.0 Warp") t.host.beep();
}

void jobs(RestoreTargets& t) {
  t.jobs.restoreJobs();
}

void bbs(RestoreTargets& t) {
  if (t.restoreBbs) t.restoreBbs();
}

// A "Хакер" with 150 points matches neither form: the dialog keeps the look it has.
void promotionNormal(RestoreTargets& t) {
  if (t.promotion && t.state.Bonus < 200 && t.state.Status != "Хакер") {
    t.promotion->showNormalForm();
  }
}

// The 200-point limits of this step and the one before exclude each other, so at most one form is
// shown. With 250 points and a status other than "Хакер", neither is.
void promotionFinal(RestoreTargets& t) {
  if (t.promotion && t.state.Bonus >= 200 && t.state.Status == "Хакер") {
    t.promotion->showFinalForm();
  }
}

}  // namespace

// The size stands in the type: a row too few would leave an entry with a null run, which
// VisualRestore would still call.
const std::array<RestoreStep, 15> kRestoreSteps = {{
    {"sound and music", soundAndMusic},
    {"idle hours", idleHours},
    {"name caption", nameCaption},
    {"read-outs", readouts},
    {"system", systemReadout},
    {"antivirus, language, BBS, soft", software},
    {"work", workReadoutStep},
    {"hacker antivirus, VB", hackerAntivirusAndVb},
    {"status caption", statusCaption},
    {"shop", shop},
    {"software", installs},
    {"jobs", jobs},
    {"BBS", bbs},
    {"promotion normal form", promotionNormal},
    {"promotion final form", promotionFinal},
}};

void VisualRestore(RestoreTargets& targets) {
  for (const RestoreStep& step : kRestoreSteps)
    step.run(targets);
}

std::string_view systemShortName(std::string_view systema) {
  return computer::shortForm(systema);
}

std::optional<std::string> workReadout(std::string_view work) {
  const core::Job* job = core::findJob(work);
  if (!job) return std::nullopt;
  return std::string(work) + " /" + std::to_string(job->dailyWage) + "$ в день";
}

}  // namespace game
