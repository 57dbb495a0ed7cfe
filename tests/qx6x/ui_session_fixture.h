// SPDX-License-Identifier: GPL-3.0-or-later
// The family windows' tests: a simulated family instrument opened through the program's
// instrument session, and every message box recorded and answered from a queue.
#pragma once

#include "framework/instrument_session.h"
#include "framework/message_box.h"
#include "qx50com.h"
#include "qxsim/simulator.h"

#include <QApplication>
#include <QtTest/QtTest>
#include <deque>
#include <memory>
#include <vector>

class FamilySessionFixture {
protected:
    // Serves `fixture` on a simulated `model` (at the line's real rate when `paced`) and opens it
    // as the program opens a family instrument.
    void StartSession(const std::string &model, const char *fixture, bool paced = false)
    {
        StopSession();
        qxsim::Options options;
        options.model = model;
        options.pace = paced;
        options.fixture = nlohmann::json::parse(fixture);
        m_sim = std::make_unique<qxsim::Simulator>(options);
        m_sim->start();
        m_session = std::make_unique<CInstrumentSession>();
        m_session->SetPortDevice(1, QString::fromStdString(m_sim->devicePath()));
        QCOMPARE(m_session->Open(1, 19200), 0);
        m_session->Call([] {
            QX50CommSetTargetQX6x();
            return 0;
        });
        m_sim->clearReceived();
        m_messages.clear();
        m_answers.clear();
        m_cursorDuringBox = false;
        SetMessageBoxHandler([this](const ShownMessage &message) {
            // The instrument's work is over, and the wait cursor with it, before any box.
            m_cursorDuringBox = m_cursorDuringBox || QApplication::overrideCursor() != nullptr;
            m_messages.push_back(message);
            const QMessageBox::StandardButton answer =
                m_answers.empty() ? QMessageBox::No : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
            return answer;
        });
    }

    void StopSession()
    {
        SetMessageBoxHandler({});
        m_session.reset();
        m_sim.reset();
        QX50CommSetPortDevice(1, nullptr);
    }

    std::unique_ptr<qxsim::Simulator> m_sim;
    std::unique_ptr<CInstrumentSession> m_session;
    std::vector<ShownMessage> m_messages;
    // The answers to the next boxes, in order; No once they are used up.
    std::deque<QMessageBox::StandardButton> m_answers;
    bool m_cursorDuringBox = false;
};
