// Art that our own code paints, until drawn artwork replaces it. Each painter draws in the
// coordinates of its natural size; the registry scales it to whatever size is asked for.
#pragma once

#include <QPainter>
#include <QSize>
#include <string_view>

namespace ui::qt::painted {

struct Still {
  std::string_view id;
  QSize size;
  void (*paint)(QPainter&);
};

struct Clip {
  std::string_view id;
  QSize size;
  int frames;
  void (*paint)(QPainter&, int frame);  // frame counts from 1
};

const Still* findStill(std::string_view id);
const Clip* findClip(std::string_view id);
// What an unknown id shows: a crossed grey box.
void placeholder(QPainter& p, QSize size);

}  // namespace ui::qt::painted
