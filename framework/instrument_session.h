// SPDX-License-Identifier: GPL-3.0-or-later
// The one session with the instrument: every call of the link library runs on the session's own
// thread, one at a time, while the user interface keeps running. The library's own error box and
// busy cursor are hooks that are carried over to the user-interface thread.
#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class CInstrumentSession : public QObject {
    Q_OBJECT
public:
    // What a long transfer sees of its progress dialog. Reports only note the latest state; the
    // dialog takes it at the screen's rate, so a call may report as often as it likes.
    class Progress {
    public:
        explicit Progress(std::atomic<bool> &cancelled) : m_cancelled(cancelled) {}
        bool IsCancelled() const { return m_cancelled.load(); }
        void Report(int done, int total) const;
        // The same with the dialog's text, e.g. what is being read.
        void Report(int done, int total, const QString &text) const;

        // The latest report, once: false when nothing was reported since the last take.
        // `text` is left alone when the reports since then had none.
        bool Take(int &done, int &total, QString &text) const;

    private:
        std::atomic<bool> &m_cancelled;
        mutable QMutex m_mutex;
        mutable int m_done = 0;
        mutable int m_total = 0;
        mutable QString m_text;
        mutable bool m_fresh = false;
        mutable bool m_freshText = false;
    };

    explicit CInstrumentSession(QObject *parent = nullptr);
    // Waits for the call in progress, then closes the port on the session thread.
    ~CInstrumentSession() override;

    // Runs fn on the session thread and returns its result once fn has returned, whatever ends
    // the caller's event loops meanwhile (the program quitting, say); the caller's events keep
    // being delivered, user input excepted.
    int32_t Call(const std::function<int32_t()> &fn);
    // The same with a progress dialog whose Cancel button sets the flag fn polls. The dialog stays
    // up, modal, until fn has returned.
    int32_t CallWithProgress(QWidget *parent, const QString &label,
                             const std::function<int32_t(const Progress &)> &fn);

    // Opens port (1 to 8) at baud, 8 data bits, no parity, one stop bit. Its device is named
    // in the texts of later errors.
    int32_t Open(int port, int baud);
    // The device the library opens for port (1 to 8): the user's choice, else QX50COM_PORT<n>,
    // else /dev/ttyS<n-1>.
    QString PortDevice(int port);
    // The user's choice of device for port; empty gives the port back to the default.
    void SetPortDevice(int port, const QString &device);

    // True while the user-interface thread waits for a call. Another call asked for meanwhile (by a
    // timer, say, while the library's error box is up) is not made: it returns QX50_ERR_NOT_SENT,
    // as it could otherwise wait for ever behind that box.
    bool IsBusy() const { return m_calls > 0; }

    // The port state as of the end of the last call: no round trip to the session thread.
    bool IsOpen() const { return m_open.load(); }

    // The library's text of a result code, with the device and the system's cause when the
    // port failed and what the user can do about it.
    QString ErrorText(int32_t code);

    // The language of the library's texts (QX50ComGetTextError): 0 French, 1 English, 2 Spanish,
    // 3 German, 4 Italian; the program's own language, so that one box speaks one language.
    void SetTextLanguage(int language) { m_textLanguage = language; }

    // Where the library's error box appears (its parent window); may be null.
    void SetDialogParent(QWidget *parent) { m_dialogParent = parent; }

signals:
    void PortStateChanged(bool open);
    // On the user-interface thread, as the progress dialog takes a call's latest report.
    void ProgressChanged(int done, int total);
    void ProgressTextChanged(const QString &text);

private:
    struct Completion;
    class BusyScope;
    // Queues fn on the session thread; the completion turns done on the user-interface
    // thread, behind everything the call posted there (hooks included).
    std::shared_ptr<Completion> Start(std::function<int32_t()> fn);
    void ShowLibraryError(const QString &caption, const QString &text);
    void SetBusy(bool on);

    static void ErrorHook(const char *caption, const char *text, void *user);
    static void BusyHook(int on, void *user);

    QThread m_thread;
    QObject *m_worker = nullptr;
    std::atomic<bool> m_open{false};
    QWidget *m_dialogParent = nullptr;
    int m_port = 0;
    int m_calls = 0;
    int m_textLanguage = 1;
};
