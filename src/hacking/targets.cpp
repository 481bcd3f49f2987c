/*
 * Plays the break-ins from tables: a target is a chain of steps, each naming the programs that
 * pass it, and one small engine runs them. On each tick runScripts builds a Script for every
 * target whose state is 1. The Script moves the shared Attack_Stage through the steps, then
 * through a money choice or a download if the target has one, and ends in won or caught. Money,
 * coolness and rewards go straight into the game state, while messages, keys and the outcome are
 * gathered in the returned ScriptTick. Download carries its progress from one tick to the next.
 */
#include "hacking/targets.h"

#include <algorithm>
#include <string>

#include "core/ladders.h"
#include "hacking/attack_rules.h"
#include "hacking/programs.h"

namespace hacking {

namespace {

using core::GameState;

// --- Lines several targets share ---

constexpr Line kPassword{4, "Окей! Программа не подвела - пароль взломан !"};
constexpr Line kArchive{5, "Щас надо бы получить доступ архивам компьютера"};
constexpr Line kDetected{5, "Внимание! Обнаружена система идентификации"};
constexpr Line kPlainMaskWanted{6, "пользователей, надо применить маскировку"};
constexpr Line kCoolMaskWanted{6, "пользователей, надо применить крутую маскировку"};
constexpr Line kMasked{7, "Запущена программа маскировки...Ok"};
constexpr Line kCoolMasked{7, "Запущена крутая программа маскировки...Ok"};
constexpr Line kHowMuch{8, "Сколько баксов свистнем у банка ?"};
constexpr Line kArchiveOpen{6, "Вы получили доступ к программному архиву и"};

// The sums in these texts are plain words. What is paid stands beside them in the answer tables,
// so a new sum has to be entered in both places.
constexpr std::string_view kPaid30 = "30$ переведены на ваш счет, пора сматываться";
constexpr std::string_view kPaid70 = "70$ переведены на ваш счет, пора сматываться";
constexpr std::string_view kGetLost = "Щас! Размечтался, вали отсюда пока не засекли";

constexpr Line kSpotted{7, "Внимание! Вас засекли, чтобы не попасть в тюрьму,"};
// The fine itself is taken from the target's penalty, so the 50 and 70 named here must agree with
// its .fine.
constexpr Line kCaught50[] = {kSpotted, {8, "вы заплатили штраф в размере 50$"}};
constexpr Line kCaught70[] = {kSpotted, {8, "вы заплатили штраф в размере 70$"}};

constexpr Line kPasswordAndArchive[] = {kPassword, kArchive};
constexpr Line kPlainDetection[] = {kPassword, kDetected, kPlainMaskWanted};
constexpr Line kMaskedOnly[] = {kMasked};
constexpr Line kCoolMaskedOnly[] = {kCoolMasked};
// These end with the question because a money choice follows at once. The network virus target
// uses the variants without it, as its next stage waits for another program.
constexpr Line kMaskedAsking[] = {kMasked, kHowMuch};
constexpr Line kCoolMaskedAsking[] = {kCoolMasked, kHowMuch};

// Program 1 breaks every password.
constexpr Run kCrackToArchive[] = {{kCracker, kPasswordAndArchive}};
constexpr Run kCrackPlainDetection[] = {{kCracker, kPlainDetection}};

// The plain masking stage: either masking program will do.
constexpr Run kEitherMaskAsking[] = {{kMask, kMaskedAsking}, {kCoolMask, kCoolMaskedAsking}};
constexpr Run kEitherMask[] = {{kMask, kMaskedOnly}, {kCoolMask, kCoolMaskedOnly}};

constexpr Keys kBankKeys{{"30$", "70$", "100000$"}};
// Answers pair with the keys by position. One without a sum leaves the stage as it is, so after
// the refusal of 70$ the player can still take 30$.
constexpr Answer kGreedyBank[] = {{kPaid30, 30}, {"Многовато будет :)"}, {kGetLost}};
constexpr Answer kGenerousBank[] = {{kPaid30, 30}, {kPaid70, 70}, {kGetLost}};

// --- Beginner 1: the firm ---

constexpr Line kMaskStolen[] = {kArchiveOpen,
                                {7, "cкачали программу для маскировки хакерских атак."}};
constexpr Run kAccessForMask[] = {{kAccess, kMaskStolen}};
// Two steps and no finish make stage 3 the success stage, so the tick that runs the access program
// prints the theft and also grants the mask through the reward.
constexpr Step kFirmSteps[] = {{kCrackToArchive}, {kAccessForMask}};

// --- Beginner 2: bank NMN ---

constexpr Step kNmnSteps[] = {{kCrackPlainDetection}, {kEitherMaskAsking, 40, &kBankKeys}};

// --- Beginner 3: bank MoneyHome, where only the cool masking fools the guard ---

constexpr Line kCoolDetection[] = {kPassword, kDetected, kCoolMaskWanted};
constexpr Run kCrackCoolDetection[] = {{kCracker, kCoolDetection}};
// The plain masking is a trap: it prints nothing itself and sends the attack to the caught stage,
// whose penalty lines follow in the same tick. Standing first, it also decides when both maskings
// ran in one tick.
constexpr Run kCoolMaskOnly[] = {{kMask, {}, true}, {kCoolMask, kCoolMaskedAsking}};
constexpr Step kMoneyHomeSteps[] = {{kCrackCoolDetection}, {kCoolMaskOnly, 40, &kBankKeys}};

// --- Beginner 4: the file archive with the cool antivirus ---

constexpr Line kAntivirusStolen[] = {kArchiveOpen, {7, "cкачали офигенно крутой антивирус !"}};
constexpr Run kAccessForAntivirus[] = {{kAccess, kAntivirusStolen}};
constexpr Step kArchiveSteps[] = {{kCrackToArchive}, {kAccessForAntivirus}};

// --- Professional 1: steal a program ---

constexpr Line kProgramArchive[] = {{6, "Вы получили доступ к программному архиву"}};
constexpr Run kAccessProgramArchive[] = {{kAccess, kProgramArchive}};
// The caption sits in the third slot because downloading() listens to Key3_Pressed alone.
constexpr Keys kProgramDownload{{"", "", "Скачать программу"}, true};
constexpr Step kStealSteps[] = {{kCrackToArchive}, {kAccessProgramArchive, 0, &kProgramDownload}};

// --- Professional 2: file bomb ---

constexpr Line kControlWanted[] = {kPassword, {5, "Необходим доступ к управлению компьютером"}};
constexpr Line kBombReady[] = {{6, "Теперь можно применить файл-бомбу"}};
constexpr Line kBombed[] = {{7, "OK! Удаленный компьютер выведен из строя"},
                            {8, "За это задание вам дали 40$"}};
constexpr Run kCrackForControl[] = {{kCracker, kControlWanted}};
constexpr Run kAccessForBomb[] = {{kAccess, kBombReady}};
constexpr Run kBombRun[] = {{kBomb, kBombed}};
// The last step prints the 40$ and won() pays it from the reward in the same tick, so the text and
// .money have to agree.
constexpr Step kBombSteps[] = {{kCrackForControl}, {kAccessForBomb}, {kBombRun}};

// --- Professional 3: network virus ---

constexpr Line kInfected[] = {{8, "ОК! Удаленный компьютер заражен вирусом"}};
constexpr Run kVirus[] = {{kNetVirus, kInfected}};
// Only the middle step has a limit and none has a trap, so the player can be caught while masking
// and at no other stage.
constexpr Step kVirusSteps[] = {{kCrackPlainDetection}, {kEitherMask, 40}, {kVirus}};
// This goes out with the reward and not with the virus step, so it lands after kInfected.
constexpr Line kVirusPaid[] = {{9, "40$ переведены на ваш счет !", 151}};

// --- Professional 4: the secret file of the FBI archive ---

constexpr Line kSecretArchive[] = {{6, "Вы получили доступ к секретному архиву"}};
constexpr Run kAccessSecretArchive[] = {{kAccess, kSecretArchive}};
constexpr Keys kFileDownload{{"", "", "Скачать файл"}, true};
constexpr Step kSecretSteps[] = {{kCrackToArchive}, {kAccessSecretArchive, 0, &kFileDownload}};

// --- Professional 5: another bank, defended by a network virus ---

constexpr Line kVirusAttack[] = {kPassword,
                                 {5, "Внимание! Ваш компьютер поразил сетевой вирус !"},
                                 {6, "Надо применить специальный сетевой антивирус"}};
constexpr Line kVirusKilled[] = {{7, "Запущен антивирус...Вирус уничтожен!"}, kHowMuch};
constexpr Run kCrackIntoVirus[] = {{kCracker, kVirusAttack}};
constexpr Run kAntivirus[] = {{kNetAntivirus, kVirusKilled}};
constexpr Keys kVirusBankKeys{{"30$", "70$", "999$"}};
// With a limit of 20 and a count starting at 0, the 21st tick without the antivirus ends in the
// caught stage.
constexpr Step kVirusBankSteps[] = {{kCrackIntoVirus}, {kAntivirus, 20, &kVirusBankKeys}};
constexpr Line kSoftwareEaten[] = {{7, "Опс! Злой и страшный сетевой вирус погрыз"},
                                   {8, "программы на вашем винчестере ! :)"}};

constexpr std::string_view kArchiveName = "Файловый архив";
constexpr std::string_view kSystemName = "Компьютерная система";

const std::array<HackTarget, kTargetCount> kTargets = {{
    {.name = "Фирма Fool Corporation",
     .address = kFirmAddress,
     .state = &GameState::Task1_State,
     .done = nullptr,
     .steps = kFirmSteps,
     .reward = {.cool = 3, .grant = &GameState::Has_Mask}},
    {.name = "Банк NMN",
     .address = "http://www.nmn-bank.com",
     .state = &GameState::Task2_State,
     .done = nullptr,
     .steps = kNmnSteps,
     .finish = Finish::MoneyChoice,
     .answers = kGreedyBank,
     .reward = {.cool = 3},
     .penalty = {.fine = 50, .cool = 1, .lines = kCaught50}},
    {.name = "Крутой банк MoneyHome",
     .address = "http://www.moneyhome.com",
     .state = &GameState::Task3_State,
     .done = nullptr,
     .steps = kMoneyHomeSteps,
     .finish = Finish::MoneyChoice,
     .answers = kGenerousBank,
     .reward = {.cool = 5},
     .penalty = {.fine = 70, .cool = 2, .lines = kCaught70}},
    {.name = kArchiveName,
     .address = "ftp://ftp.warez-archive.net/pub",
     .state = &GameState::Task4_State,
     .done = nullptr,
     .steps = kArchiveSteps,
     .reward = {.cool = 5, .bonus = 5, .grant = &GameState::Hack_Pro, .antivirus = "Хакерский"}},
    {.name = kArchiveName,
     .address = "ftp://ftp.megasoft.com/private",
     .state = &GameState::Pro1_State,
     .done = &GameState::Pro1_Done,
     .steps = kStealSteps,
     .finish = Finish::Download,
     .downloadStep = 4,
     .downloaded = {8, "Программа скачена. За нее вам дали 30$", 141},
     .reward = {.money = 30, .cool = 10, .bonus = 3, .bonusNeedsRank = true}},
    {.name = kSystemName,
     .address = "http://guard.energo-power.com",
     .state = &GameState::Pro2_State,
     .done = &GameState::Pro2_Done,
     .steps = kBombSteps,
     .reward = {.money = 40, .cool = 13, .bonus = 3, .bonusNeedsRank = true}},
    {.name = kSystemName,
     .address = "http://www.secret-lab.org",
     .state = &GameState::Pro3_State,
     .done = &GameState::Pro3_Done,
     .steps = kVirusSteps,
     .reward = {.money = 40, .cool = 17, .bonus = 2, .bonusNeedsRank = true, .lines = kVirusPaid},
     .penalty = {.fine = 50, .cool = 4, .lines = kCaught50}},
    {.name = kArchiveName,
     .address = "http://archive.fbi-secret.gov",
     .state = &GameState::Pro4_State,
     .done = &GameState::Pro4_Done,
     .steps = kSecretSteps,
     .finish = Finish::Download,
     .downloadStep = 2,
     .downloaded = {8, "Файл скачен. За него вам дали 25$", 141},
     .reward = {.money = 25, .cool = 15, .bonus = 1, .bonusNeedsRank = true}},
    {.name = "Еще один банк",
     .address = "http://www.golden-bank.com",
     .state = &GameState::Pro5_State,
     .done = &GameState::Pro5_Done,
     .steps = kVirusBankSteps,
     .finish = Finish::MoneyChoice,
     .answers = kGenerousBank,
     .reward = {.cool = 18, .bonus = 2, .bonusNeedsRank = true},
     .penalty = {.cool = 5, .lines = kSoftwareEaten, .eatsSoftware = true}},
}};

// Soft left by the network virus: a few bands are cut down, big collections lose 7 Mb.
struct Gnaw {
  int from, to;  // the band of `Soft`
  int left;      // what remains; -1: it loses 7
};
// The bands leave gaps on purpose of the lookup: a value outside them falls through to the
// kBigCollection test, so 5, 13 and 22 stay whole while 9 becomes 3 and 19 becomes 10.
constexpr Gnaw kGnawed[] = {{2, 2, 1}, {7, 11, 3}, {15, 19, 10}};
constexpr int kBigCollection = 25;

// The engine's view of one tick of one target.
class Script {
 public:
  // A Script lives for one target and one tick. Whatever must last longer belongs in the state or
  // in the Download it refers to.
  Script(const HackTarget& target, GameState& state, Download& download, ScriptTick& tick)
      : t_(target), s_(state), download_(download), tick_(tick) {}

  // The stages in order; a stage that moves on lets the next one act in the same tick.
  void run() {
    const int steps = static_cast<int>(t_.steps.size());
    // Attack_Stage is read afresh on each pass and the stages climb, so a step that has just moved
    // on is followed by its successor. kCaught comes last, which lets a timeout or a trap at any
    // earlier stage be punished in the same tick.
    for (int stage = attack::kPassword; stage <= attack::kCaught; ++stage) {
      if (s_.Attack_Stage != stage) continue;
      // Steps are tested first, so kCaught has to stay above the longest chain of steps, and above
      // the highest success stage too.
      if (stage <= steps) {
        step(stage, t_.steps[static_cast<std::size_t>(stage - 1)]);
      } else if (stage == attack::kCaught) {
        caught();
      } else if (stage == successStage(t_)) {
        won();
      } else if (t_.finish == Finish::MoneyChoice) {
        moneyChoice(stage);
      } else if (t_.finish == Finish::Download) {
        downloading(stage);
      }
    }
  }

 private:
  void write(std::span<const Line> lines) {
    tick_.lines.insert(tick_.lines.end(), lines.begin(), lines.end());
  }
  void write(const Line& line) { tick_.lines.push_back(line); }
  void pay(int money) {
    // A zero must not raise moneyChanged. The banks rely on this in won(), where their reward
    // holds no money because the choice has already paid.
    if (money == 0) return;
    s_.Money += money;
    tick_.moneyChanged = true;
  }

  // Counts the time if the step is limited, then looks for the first listed run whose program ran.
  // Its lines are written, and it leads either to the next stage or, as a trap, to caught().
  void step(int stage, const Step& step) {
    if (step.limit > 0) countdown(step.limit);
    const auto run =
        std::ranges::find_if(step.runs, [&](const Run& r) { return attack::ran(s_, r.program); });
    // Returning here keeps the kCaught that countdown() may have set; going on overwrites it,
    // which is how a program run in the last tick still saves the player.
    if (run == step.runs.end()) return;
    write(run->lines);
    // Cleared so that the next timed step counts from 0.
    if (step.limit > 0) s_.Attack_Ticks = 0;
    if (run->trap) {
      s_.Attack_Stage = attack::kCaught;
      return;
    }
    s_.Attack_Stage = stage + 1;
    // Assigned only when the step has keys, so a step without them does not wipe what this tick
    // already holds.
    if (step.keys) tick_.keys = step.keys;
  }

  // Time runs out after the limit, yet a program run in that very tick still counts.
  void countdown(int limit) {
    // Counted before the test: with a limit of 40, tick 40 is still in time and tick 41 is not.
    ++s_.Attack_Ticks;
    if (s_.Attack_Ticks > limit) s_.Attack_Stage = attack::kCaught;
    if (auto dots = attack::countdownDots(limit, s_.Attack_Ticks)) write({7, *dots});
    tick_.click = true;
  }

  // Keys in order; once a choice has paid, the others pressed in the same tick are dropped so
  // that one transfer cannot pay twice.
  void moneyChoice(int stage) {
    bool* pressed[] = {&s_.Key1_Pressed, &s_.Key2_Pressed, &s_.Key3_Pressed};
    for (std::size_t k = 0; k < 3; ++k) {
      if (!*pressed[k]) continue;
      *pressed[k] = false;
      if (s_.Attack_Stage != stage) continue;
      // All three flags can reach this index, so the answers must cover every key, the refusals
      // included.
      const Answer& answer = t_.answers[k];
      write({9, answer.text});
      if (answer.money > 0) {
        pay(answer.money);
        // The stage after the choice is the success stage, so run() goes on to won() in this same
        // tick.
        s_.Attack_Stage = stage + 1;
      }
    }
  }

  void downloading(int stage) {
    // The key only starts the download; once shown is set, the later ticks advance it without the
    // key.
    if (s_.Key3_Pressed) {
      download_.shown = true;
      tick_.downloadStarted = true;
    }
    if (download_.shown && download_.progress < 100) {
      // The first advance falls in the tick of the key press. From 0, a downloadStep of 4 takes 25
      // ticks and one of 2 takes 50. The cap makes the test for exactly 100 hold for steps that do
      // not divide it.
      download_.progress = std::min(100, download_.progress + t_.downloadStep);
    }
    if (download_.shown && download_.progress == 100) {
      write(t_.downloaded);
      s_.Attack_Stage = stage + 1;
    }
  }

  void won() {
    const Reward& r = t_.reward;
    write(r.lines);
    pay(r.money);
    s_.Hack_Cool += r.cool;
    // The rank is asked after the coolness has been added, so seniorRank sees the state with this
    // win counted.
    if (!r.bonusNeedsRank || attack::seniorRank(s_)) s_.Bonus += r.bonus;
    if (r.grant) s_.*r.grant = true;
    if (!r.antivirus.empty()) {
      s_.Anti_Virus = std::string(r.antivirus);
      tick_.hackerAntivirus = true;
    }
    // Any value but 1 takes the target out of activeTarget and runScripts, so a won target is not
    // played again.
    s_.*t_.state = 2;
    if (t_.done) s_.*t_.done = 1;
    s_.Attack_Stage = attack::kIdle;
    tick_.outcome = Outcome::Won;
  }

  void caught() {
    const Penalty& p = t_.penalty;
    write(p.lines);
    // A penalty without a fine passes 0 and leaves the money and its flag alone.
    pay(-p.fine);
    if (p.eatsSoftware) eatSoftware();
    s_.Hack_Cool -= p.cool;
    // The target's own state stays 1, so after being caught the player still has the same task.
    s_.Attack_Stage = attack::kIdle;
    tick_.outcome = Outcome::Caught;
  }

  // Only the oldest system is fragile enough to be wiped.
  void eatSoftware() {
    if (s_.Systema == "Windows 3.11") {
      s_.Systema = std::string(core::kNone);
      tick_.systemWiped = true;
    }
    s_.Soft = gnawedSoft(s_.Soft);
    // Raised even when gnawedSoft returns the value it was given.
    tick_.softChanged = true;
  }

  const HackTarget& t_;
  GameState& s_;
  Download& download_;
  ScriptTick& tick_;
};

}  // namespace

std::span<const HackTarget> targets() {
  return kTargets;
}

const HackTarget* activeTarget(const GameState& state) {
  // Yields the first match in table order. The pointer leads into the constant table, so it stays
  // good for the whole run of the program.
  const auto it =
      std::ranges::find_if(kTargets, [&](const HackTarget& t) { return state.*t.state == 1; });
  return it == kTargets.end() ? nullptr : &*it;
}

// A finish takes one stage between the last step and success: the firm has two steps and wins at
// stage 3, bank NMN has two and a money choice and wins at 4.
int successStage(const HackTarget& target) {
  return static_cast<int>(target.steps.size()) + (target.finish == Finish::None ? 1 : 2);
}

int gnawedSoft(int soft) {
  for (const Gnaw& g : kGnawed) {
    if (soft >= g.from && soft <= g.to) return g.left;
  }
  // The comparison is strict, so 25 stays 25 while 26 drops to 19.
  return soft > kBigCollection ? soft - 7 : soft;
}

// Call once per timer tick, as each call counts one tick of a time limit and one advance of a
// download. With no active target the result comes back as constructed and the state is untouched.
ScriptTick runScripts(GameState& state, Download& download) {
  ScriptTick tick;
  for (const HackTarget& target : kTargets) {
    if (state.*target.state == 1) Script(target, state, download, tick).run();
  }
  return tick;
}

}  // namespace hacking
