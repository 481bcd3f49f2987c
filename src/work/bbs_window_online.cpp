// The BBS window on line: the message board, one upload and one download per call.
#include "work/bbs_window.h"

namespace game {

namespace bbs = work::bbs;

// readBoard picks the message from the game state and the random source, and this handler only
// shows what it returned.
void BbsWindow::Button5Click() {
  const bbs::Reading reading = bbs::readBoard(state_, random_);
  say(reading.message, bbs::kBoardLeft);
}

// Refused explains itself in the window, Ignored leaves everything as it was, and only Started
// sets the gauge going.
void BbsWindow::Button6Click() {
  switch (bbs::startUpload(state_, random_, progress_)) {
    case bbs::Start::Refused:
      say(bbs::kNoSoftware.text, bbs::kNoSoftware.left);
      break;
    case bbs::Start::Ignored:
      break;
    case bbs::Start::Started:
      startGauge(Button6, bbs::kUploading);
      break;
  }
}

void BbsWindow::Button7Click() {
  if (bbs::startDownload(state_, random_, progress_) == bbs::Start::Started)
    startGauge(Button7, bbs::kDownloading);
}

void BbsWindow::startGauge(ui::Button& used, const bbs::Say& text) {
  showProgress(0);
  // The interval is the time for one percent, so a transfer takes about 100 times Transfer_Delay.
  Timer2.setInterval(state_.Transfer_Delay);
  Timer2.start();
  Button4.setEnabled(false);
  // The timer gives back Button4 at the end but not this button, which keeps a transfer from being
  // started twice.
  used.setEnabled(false);
  say(text.text, text.left);
}

void BbsWindow::Timer2Timer() {
  // The tick that goes from 99 to 100 falls through and ends the transfer at once.
  if (progress_ < 100) showProgress(progress_ + 1);
  if (progress_ < 100) return;
  // Stopped before finishing, so no later tick can finish the same transfer again.
  Timer2.stop();
  Button4.setEnabled(true);
  if (auto end = bbs::finishTransfer(state_, random_)) showTransferEnd(*end);
}

void BbsWindow::showTransferEnd(const bbs::TransferEnd& end) {
  say(end.text, end.left);
  switch (end.kind) {
    case bbs::TransferEnd::Kind::Antivirus:
      main_.show(Readout::AntiVirus);
      break;
    case bbs::TransferEnd::Kind::Software:
      Label10.setText(bbs::downloadedText(state_));
      main_.show(Readout::Soft);
      break;
    case bbs::TransferEnd::Kind::Upload:
      Label9.setText(bbs::uploadedText(state_));
      Button6.setEnabled(false);
      if (end.standingChanged) Label11.setText(bbs::standingText(state_));
      break;
  }
}

}  // namespace game
