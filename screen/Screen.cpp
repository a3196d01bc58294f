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

Screen::Screen(const core::GameVariables& game, platform::FormWindow& window, std::function<void(std::uint16_t)> pause)
    : game_(game), window_(window), pause_(std::move(pause)) {}

void Screen::LoadPictures(const QString& folder, platform::PictureFiles& files) {
  readPictures(folder, files);
  ScreenBmp.takePictureOf(BackgroundBmp);
  UnderMessageBmp.setSize(kMessageArea.width(), kMessageArea.height(), BackgroundBmp.scale());
}

void Screen::MakePicturesAnew(const QString& folder, platform::PictureFiles& files) {
  readPictures(folder, files);
  ScreenBmp.changeScale(BackgroundBmp.scale());
  UnderMessageBmp.changeScale(BackgroundBmp.scale());
}

void Screen::readPictures(const QString& folder, platform::PictureFiles& files) {
  const int scale = window_.drawingScale();
  const std::pair<platform::Bitmap*, const char*> pictures[] = {
      {&BackgroundBmp, "background.bmp"},  {&IconOpenBmp, "ic_open.bmp"},       {&IconDeleteBmp, "ic_delete.bmp"},
      {&IconColorBmp, "ic_color.bmp"},     {&IconDesignBmp, "ic_design.bmp"},   {&IconEndBmp, "ic_end.bmp"},
      {&IconNewBmp, "ic_new.bmp"},         {&IconSaveBmp, "ic_save.bmp"},       {&IconEOpenBmp, "ic_open.bmp"},
      {&IconEColorBmp, "ic_color.bmp"},    {&IconEDeleteBmp, "ic_delete.bmp"},  {&IconOkBmp, "ic_ok.bmp"},
      {&IconPrinterBmp, "ic_printer.bmp"}, {&IconSoundOnBmp, "ic_SoundOn.bmp"}, {&IconSoundOffBmp, "ic_SoundOff.bmp"},
      {&MsgScreenBmp, "msgscrn.bmp"},
  };
  // A file named twice is read once.
  std::map<std::string_view, const platform::Bitmap*> read;
  for (const auto& [picture, file] : pictures) {
    if (const auto known = read.find(file); known != read.end()) {
      picture->takePictureOf(*known->second);
      continue;
    }
    picture->loadAtScale(folder, QString::fromUtf8(file), scale, files);
    read.emplace(file, picture);
  }
}

int Screen::scale() const { return ScreenBmp.scale(); }

void Screen::ShowBackground() {
  ScreenBmp.canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, BackgroundBmp.canvas(), 0, 0);
  Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, ScreenBmp.canvas(), 0, 0);
}

void Screen::WipeWindow() { Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, BackgroundBmp.canvas(), 0, 0); }

void Screen::ShowBackgroundIn(const QRect& area) {
  onBufferAndWindow([&](platform::Canvas& surface) {
    surface.copyRect(area.x(), area.y(), area.width(), area.height(), BackgroundBmp.canvas(), area.x(), area.y());
  });
}

void Screen::ShowBuffer() { Canvas().copyRect(0, 0, kScreenWidth, kScreenHeight, ScreenBmp.canvas(), 0, 0); }

}  // namespace screen
