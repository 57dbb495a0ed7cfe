// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a chart for the clipboard, for files and for the printed page. The chart draws
// itself on each device, so a vector drawing stays a vector drawing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QCustomPlot;
class QPicture;

// `wanted` when it has an area, else the chart's size on screen, else a size that reads well on
// paper (a chart that was never shown has none).
QSize ChartSize(const QCustomPlot &chart, QSize wanted);

QImage ChartImage(QCustomPlot &chart, QSize size);
QByteArray ChartPng(QCustomPlot &chart, QSize size);
QByteArray ChartSvg(QCustomPlot &chart, QSize size);
// One page of exactly the chart's size, one point per pixel.
QByteArray ChartPdf(QCustomPlot &chart, QSize size);
// The chart's drawing operations, to be played on a printer's page at any scale.
QPicture ChartPicture(QCustomPlot &chart, QSize size);

// Writes PNG, SVG or PDF by the suffix of `path`, through a temporary file renamed over it.
// False with `error` saying why (an unknown suffix names the three that are known).
bool SaveChart(QCustomPlot &chart, const QString &path, QSize size, QString &error);
