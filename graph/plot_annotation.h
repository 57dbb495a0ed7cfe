// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture written without a window adds to the graph, for a reader who has no list and
// no window beside it: a title, a legend of the curves, and one unit per vertical scale.
#pragma once

#include <QString>

class CGraphView;

// Shows only the bursts numbered in `numbers` ("1,3": the numbers of the list, from 1), all
// when it is empty. False with `error` set for a number the folder does not have.
bool ChoosePlottedBursts(CGraphView &view, const QString &numbers, QString &error);

// Puts the curves of a second unit on scale 2, so that each vertical scale reads in one unit
// and is captioned with it; titles the chart and shows the names of the shown curves in their
// colours.
void AnnotatePlot(CGraphView &view, const QString &title);
