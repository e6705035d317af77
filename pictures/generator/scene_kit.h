#pragma once
// Drawing kit of the eleven window bodies (1520 × 670): skies, hills, water, trees, rows of
// windows, and the finish that lays dark and light plates behind the window's control groups
// and gives the body its rounded outline.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <initializer_list>
#include <utility>

namespace scene {

constexpr int kWidth = 1520, kHeight = 670;

using Stops = std::initializer_list<std::pair<double, QColor>>;

// A body-sized canvas to paint a scene on.
QImage NewBody();

// A vertical gradient over `area`.
void Gradient(QPainter& p, const QRectF& area, Stops stops);
// A soft round glow (sun, moon, lamp).
void Glow(QPainter& p, QPointF centre, double radius, const QColor& core, const QColor& halo);
void Clouds(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count, const QColor& colour);
void Stars(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count);
// A ridge of hills or mountains through the given peaks down to the bottom of the body;
// `snow` caps peaks higher than `snowLine` (y) when it is not transparent.
void Ridge(QPainter& p, std::initializer_list<QPointF> peaks, const QColor& body,
           const QColor& snow = Qt::transparent, double snowLine = 0);
// Water from `top` down to `bottom`, with ripples.
void Water(QPainter& p, QRandomGenerator& rng, double top, double bottom, const QColor& near, const QColor& far);
// Mirrors the band of height `height` above `axis` into the water below it, faded.
void Reflect(QImage& image, int axis, int height, double strength);

void Cypress(QPainter& p, QPointF base, double height, const QColor& colour);
void RoundTree(QPainter& p, QPointF base, double radius, const QColor& leaves, const QColor& trunk);
void Palm(QPainter& p, QPointF base, double height, const QColor& colour);
// A row of `count` windows, `pitch` apart from x0, each w × h with its top at y.
void Windows(QPainter& p, double x0, double y, int count, double pitch, double w, double h,
             const QColor& glass, const QColor& frame, bool arched);
// A rectangle filled with `fill` and outlined with `line`.
void Block(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line = Qt::transparent);

// The window's controls lie on plates: frosted dark glass under bright labels, `paper` (a
// light tone fitting the scene) under black ones, a mid tone of it where both share a place.
// The body gets its rim and rounded corners (clear outside them).
void Finish(QImage& image, const QColor& rim, const QColor& paper);

}  // namespace scene
