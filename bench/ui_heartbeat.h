// SPDX-License-Identifier: GPL-3.0-or-later
// How long the user-interface thread goes without answering: a precise 1 ms timer notes the
// longest gap between two of its ticks, so that a silence is overstated by at most a millisecond.
// The program's windows are up before any transfer, so a first progress dialog is shown here and
// the one-time cost of loading fonts and styles stays out of what is measured.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>

class UiHeartbeat {
public:
    UiHeartbeat()
    {
        {
            QProgressDialog warmUp(QStringLiteral("Reading"), QStringLiteral("Cancel"), 0, 1);
            warmUp.show();
            QApplication::processEvents();
        }
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_beat.restart()); });
        m_beat.start();
        m_timer.start();
    }

    // Forgets the longest gap so far.
    void Restart()
    {
        m_longest = 0;
        m_beat.restart();
    }
    // Counts a beat now, as a tick would: ends what was measured without the event loop.
    void Beat() { m_longest = std::max(m_longest, m_beat.restart()); }
    void Stop() { m_timer.stop(); }
    qint64 LongestMs() const { return m_longest; }

private:
    QElapsedTimer m_beat;
    QTimer m_timer;
    qint64 m_longest = 0;
};
