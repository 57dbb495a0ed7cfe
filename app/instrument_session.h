// The one thread that owns the serial port.
//
// The link library is synchronous and not thread-safe, so every call into it runs here, one at a
// time, on the session's own thread. The user interface waits for short calls under the wait
// cursor while its event loop keeps painting (user input is held back so that no second command
// starts meanwhile), and for long transfers on a progress dialog with Cancel. The library's own
// error box and busy cursor are hooks that are carried over to the user-interface thread.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>

class QWidget;

class CInstrumentSession : public QObject {
    Q_OBJECT
public:
    // What a long transfer sees of its progress dialog.
    class Progress {
    public:
        Progress(CInstrumentSession &session, std::atomic<bool> &cancelled)
            : m_session(session), m_cancelled(cancelled)
        {
        }
        bool IsCancelled() const { return m_cancelled.load(); }
        void Report(int done, int total) const;
        // The same with the dialog's text, e.g. what is being read.
        void Report(int done, int total, const QString &text) const;

    private:
        CInstrumentSession &m_session;
        std::atomic<bool> &m_cancelled;
    };

    explicit CInstrumentSession(QObject *parent = nullptr);
    ~CInstrumentSession() override;

    // Runs fn on the session thread and returns its result; the caller's event loop keeps running.
    int32_t Call(const std::function<int32_t()> &fn);
    // The same with a progress dialog whose Cancel button sets the flag fn polls.
    int32_t CallWithProgress(QWidget *parent, const QString &label,
                             const std::function<int32_t(const Progress &)> &fn);

    // The port state as of the end of the last call.
    bool IsOpen() const { return m_open.load(); }

    // Where the library's error box appears (its parent window); may be null.
    void SetDialogParent(QWidget *parent) { m_dialogParent = parent; }

signals:
    void PortStateChanged(bool open);
    void ProgressChanged(int done, int total);
    void ProgressTextChanged(const QString &text);

private:
    void RunOnThread(const std::function<int32_t()> &fn, int32_t &result, QObject *waiter);
    void ShowLibraryError(const QString &caption, const QString &text);
    void SetBusy(bool on);

    static void ErrorHook(const char *caption, const char *text, void *user);
    static void BusyHook(int on, void *user);

    QThread m_thread;
    QObject *m_worker = nullptr;
    std::atomic<bool> m_open{false};
    QWidget *m_dialogParent = nullptr;
};
