// SPDX-License-Identifier: GPL-3.0-or-later
// The screen as a whole: its pictures, and the window's three ways of starting over.

#include "screen/Screen.h"

#include <map>
#include <string_view>
#include <utility>

#include "screen/Layout.h"

namespace screen {

namespace {

constexpr int kScreenWidth = kWindowSize.width();
constexpr int kScreenHeight = kWindowSize.height();

}  // namespace

// The game state and the window are held by reference, so both must outlive the screen.
Screen::Screen(const core::GameVariables& game, platform::FormWindow& window, std::function<void(std::uint16_t)> pause)
    : game_(game), window_(window), controls_(window), pause_(std::move(pause)) {}

void Screen::LoadPictures(const QString& folder, platform::PictureFiles& files) {
  readPictures(folder, files);
  // One set of pictures is held, the one read now.
  files.forgetUnclaimed();
  pictures_.ScreenBmp.takePictureOf(pictures_.BackgroundBmp);
  // Only the size is set here. The content comes from DrawPatternName or ShowMessageBox, one of
  // which must run before RemoveMessageBox copies it back.
  pictures_.UnderMessageBmp.setSize(kMessageArea.width(), kMessageArea.height(), pictures_.BackgroundBmp.scale());
}

void Screen::MakePicturesAnew(const QString& folder, platform::PictureFiles& files) {
  readPictures(folder, files);
  files.forgetUnclaimed();
  // This must follow readPictures: only then does the background carry the new scale that the
  // buffer and the saved panel are brought to.
  pictures_.ScreenBmp.changeScale(pictures_.BackgroundBmp.scale());
  pictures_.UnderMessageBmp.changeScale(pictures_.BackgroundBmp.scale());
}

void Screen::readPictures(const QString& folder, platform::PictureFiles& files) {
  const int scale = window_.drawingScale();
  // The order counts for files named twice: the first entry loads the file, later ones copy from
  // it. The 18 pictures come from 15 files.
  const std::pair<platform::Bitmap*, const char*> pictures[] = {
      {&pictures_.BackgroundBmp, "background.bmp"},    {&pictures_.IconOpenBmp, "ic_open.bmp"},
      {&pictures_.IconDeleteBmp, "ic_delete.bmp"},     {&pictures_.IconColorBmp, "ic_color.bmp"},
      {&pictures_.IconDesignBmp, "ic_design.bmp"},     {&pictures_.IconEndBmp, "ic_end.bmp"},
      {&pictures_.IconNewBmp, "ic_new.bmp"},           {&pictures_.IconSaveBmp, "ic_save.bmp"},
      {&pictures_.IconEOpenBmp, "ic_open.bmp"},        {&pictures_.IconEColorBmp, "ic_color.bmp"},
      {&pictures_.IconEDeleteBmp, "ic_delete.bmp"},    {&pictures_.IconOkBmp, "ic_ok.bmp"},
      {&pictures_.IconPrinterBmp, "ic_printer.bmp"},   {&pictures_.IconSoundOnBmp, "ic_SoundOn.bmp"},
      {&pictures_.IconSoundOffBmp, "ic_SoundOff.bmp"}, {&pictures_.MsgScreenBmp, "msgscrn.bmp"},
      {&pictures_.IconWorksheetBmp, "ic_worksheet.bmp"},
      {&pictures_.IconLogBmp, "ic_log.bmp"},
  };
  // A file named twice is read once.
  std::map<std::string_view, const platform::Bitmap*> read;
  // For example, "ic_open.bmp" is loaded into IconOpenBmp and entered in the map; when
  // IconEOpenBmp comes up, the name is found and the picture taken from there.
  for (const auto& [picture, file] : pictures) {
    if (const auto known = read.find(file); known != read.end()) {
      picture->takePictureOf(*known->second);
      continue;
    }
    // If a load throws, the pictures earlier in the table are already replaced, and the caller's
    // steps after readPictures do not run.
    picture->loadAtScale(folder, QString::fromUtf8(file), scale, files);
    read.emplace(file, picture);
  }
}

// The buffer's own scale, not the window's: DrawScorePanel sizes its temporary copy of the
// buffer's message area by it.
int Screen::scale() const { return pictures_.ScreenBmp.scale(); }

void Screen::ShowBackground() {
  // The buffer comes first because the window is then copied from it.
  pictures_.ScreenBmp.canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, pictures_.BackgroundBmp.canvas(), 0, 0);
  Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, pictures_.ScreenBmp.canvas(), 0, 0);
}

void Screen::WipeWindow() {
  // A later ShowBuffer brings back what was wiped.
  Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, pictures_.BackgroundBmp.canvas(), 0, 0);
}

void Screen::ShowBackgroundIn(const QRect& area) {
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.copyRect(area.x(), area.y(), area.width(), area.height(), pictures_.BackgroundBmp.canvas(), area.x(),
                     area.y());
  });
}

// `draw` runs twice, so it must draw the same thing each time.
void Screen::DrawOnBufferAndWindow(const std::function<void(platform::Canvas&)>& draw) { onBufferAndWindow(draw); }

void Screen::ShowBuffer() { Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, pictures_.ScreenBmp.canvas(), 0, 0); }

}  // namespace screen
