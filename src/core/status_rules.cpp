/*
 * Decides what the message box says over time, when the antivirus is lost and how the endings
 * read. postMessage stamps the hour, expireMessage measures from that stamp, and startTip falls
 * silent once the flag is set. The functions change only the record or return texts, leaving the
 * drawing to the window.
 */
#include "core/status_rules.h"

#include "core/ladders.h"
#include "core/wrapping.h"

namespace core::status {

namespace {

struct TimedTip {
  int totalHours;
  Tip tip;
};

constexpr std::array<TimedTip, 10> kStartTips = {{
    {4, {"Для начала вам следует", "купить простой компьютер"}},
    {13, {"Затем установите опера-", "ционную систему на комп"}},
    {25, {"Не забудьте устроиться", "на какую-нибудь работу"}},
    {40, {"Также следует установить", "среду программирования"}},
    {60, {"Иногда можно и хорошо", "развлечься X:)"}},
    {70, {"Дополнительные очки при-", "носит создание своей BBS"}},
    {80, {"Всегда имейте свежий", "антивирус - пригодится"}},
    {90, {"Антивирус можно беспла-", "тно скачать с OrvoBBS"}},
    {97, {"", ""}},  // a pause before the last word
    {100, {"А вообще, думайте дальше", "сами - вперед и с песней :)"}},
}};

}  // namespace

std::optional<Tip> startTip(int totalHours) {
  for (const TimedTip& entry : kStartTips) {
    // The hour must match exactly. Hour 97 returns a tip with two empty lines, which is not the
    // same as no tip at all.
    if (entry.totalHours == totalHours) return entry.tip;
  }
  return std::nullopt;
}

std::optional<Tip> startTip(const GameState& state) {
  if (state.Mes_Shown) return std::nullopt;
  return startTip(state.Total_Hours);
}

void postMessage(GameState& state) {
  state.Mes_Shown = true;
  // A newer post overwrites the stamp and so restarts the ten hours.
  state.Mes_Time = state.Total_Hours;
}

bool expireMessage(GameState& state) {
  // Hours since the post, counted on the wrapping 32-bit clock: a loaded game may start at
  // any hour, the largest one included.
  const std::int32_t since = wrappingDifference(state.Total_Hours, state.Mes_Time);
  // Only a difference of exactly 10 expires the message, so this has to be called every hour.
  if (!state.Mes_Shown || since != 10) return false;
  // Mes_Shown stays set, which keeps startTip silent after the box is emptied.
  state.Mes_Time = 0;
  return true;
}

AntivirusLoss antivirusLoss(GameState& state, Random& random, bool softwareWindowShown) {
  if (!owned(state.Anti_Virus)) return {};
  // Odds of 4 or less can never hit, since the draw stays below them.
  if (random.below(state.Virus_Odds) != 4) return {};
  if (state.Status == "Хакер" || softwareWindowShown) return {};
  // Noted before Anti_Virus is overwritten, because the result still needs it. With odds of 120
  // the hacker antivirus is lost in one draw pair of 600.
  const bool wasHacker = state.Anti_Virus == kHackerAntivirus;
  // The hacker antivirus shrugs off four hits in five.
  if (wasHacker && random.below(5) != 1) return {};

  state.Anti_Virus = kNone;
  if (state.Emoc == "Отличное") state.Emoc = "Хорошее";
  return {true, wasHacker};
}

std::array<std::string, 5> bankruptcyLines(const GameState& state) {
  // Expects a negative balance: -130 is shown as a debt of 130$.
  return {"Вы обанкротились, и задолжали",
          "банку еще " + std::to_string(-state.Money) + "$ Чтобы расплатиться",
          "с долгами вам пришлось продать ", "компьютер. А вы не мыслите свою", "жизнь без него !"};
}

std::array<std::string, 5> depressionLines() {
  // The empty first and last entries keep five lines, as in bankruptcyLines, so both endings fill
  // the same labels.
  return {"", "У вас наисквернейшее настроение", "И, невыдержав, такого испытания",
          "вас хватил инфаркт. Игра закончена", ""};
}

}  // namespace core::status
