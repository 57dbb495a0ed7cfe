/*
 * Runs every call into the link library on one dedicated QThread and hands each result back to a
 * caller that waits on the user-interface thread. The work goes to m_worker, a plain QObject moved
 * to m_thread, because functors queued with invokeMethod run in their context object's thread.
 * Call and CallWithProgress both go through RunOnThread. RunOnThread stores fn's result, refreshes
 * m_open and posts a completion back to a waiter object, either an event loop or a progress
 * dialog, which ends the wait. The library's error and busy hooks are installed from the session
 * thread at construction and cleared before the thread stops. They forward through ErrorHook and
 * BusyHook to the thread this object lives on.
 */
#include "app/instrument_session.h"

#include "app/message_box.h"
#include "qx50com.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>

CInstrumentSession::CInstrumentSession(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("instrument session"));
    // No parent, so it can be moved to the thread; the finished connection deletes it once the
    // thread's loop has ended.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // The thread must already be running here: the Call below queues work onto it and waits for
    // it.
    m_thread.start();
    // The hooks get this as their user pointer, and m_open starts from the library's own port
    // state rather than from false.
    m_open =
        Call([this] {
            QX50ComSetUiHooks(&CInstrumentSession::ErrorHook, &CInstrumentSession::BusyHook, this);
            return QX50CommIsOpen();
        }) == 1;
}

CInstrumentSession::~CInstrumentSession()
{
    // Blocking, so no hook can reach this object once it is gone; this has to happen before quit,
    // while the worker still runs events.
    QMetaObject::invokeMethod(
        m_worker, [] { QX50ComSetUiHooks(nullptr, nullptr, nullptr); },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void CInstrumentSession::RunOnThread(const std::function<int32_t()> &fn, int32_t &result,
                                     QObject *waiter)
{
    // fn and result are captured by reference; they stay valid only because both callers keep
    // waiting until the waiter is marked done.
    QMetaObject::invokeMethod(
        m_worker,
        [this, &fn, &result, waiter] {
            result = fn();
            const bool open = QX50CommIsOpen() == 1;
            // exchange returns the previous state, so changed is true only when this call opened
            // or closed the port.
            const bool changed = m_open.exchange(open) != open;
            // The waiter lives on the user-interface thread: the notification queues behind
            // anything the call posted there, hooks included.
            QMetaObject::invokeMethod(
                waiter,
                [this, waiter, changed, open] {
                    // Runs on the waiter's thread before the wait ends, so directly connected
                    // PortStateChanged handlers have run before Call returns.
                    if (changed)
                        emit PortStateChanged(open);
                    // CallWithProgress polls this property; Call's event loop is quit, and the
                    // dialog is reset, which hides it.
                    waiter->setProperty("done", true);
                    if (auto *loop = qobject_cast<QEventLoop *>(waiter))
                        loop->quit();
                    else if (auto *dialog = qobject_cast<QProgressDialog *>(waiter))
                        dialog->reset();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

int32_t CInstrumentSession::Call(const std::function<int32_t()> &fn)
{
    // Waiting here would block the very thread that must run fn, so a call made from the session
    // thread runs at once.
    if (QThread::currentThread() == &m_thread)
        return fn();
    int32_t result = 0;
    QEventLoop loop;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunOnThread(fn, result, &loop);
    // Paint and timer events still run, but user input is held back until quit; the override
    // cursor is pushed and popped as a pair.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    return result;
}

void CInstrumentSession::Progress::Report(int done, int total) const
{
    // Called on the session thread; the dialog's connections are queued across threads, so the
    // dialog updates on its own thread.
    emit m_session.ProgressChanged(done, total);
}

void CInstrumentSession::Progress::Report(int done, int total, const QString &text) const
{
    emit m_session.ProgressTextChanged(text);
    emit m_session.ProgressChanged(done, total);
}

int32_t CInstrumentSession::CallWithProgress(QWidget *parent, const QString &label,
                                             const std::function<int32_t(const Progress &)> &fn)
{
    // Lives on this frame, which outlives fn because the loop below waits for done; being atomic,
    // it can be set on one thread and polled on the other.
    std::atomic<bool> cancelled{false};
    Progress progress(*this, cancelled);
    if (QThread::currentThread() == &m_thread)
        return fn(progress);

    // A range of 0 to 0 shows a busy indicator until the first Report sets a maximum.
    QProgressDialog dialog(label, QApplication::translate("CInstrumentSession", "Cancel"), 0, 0,
                           parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    // Reaching the maximum must neither hide nor reset the dialog; only RunOnThread's completion
    // ends it.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    const auto update = connect(this, &CInstrumentSession::ProgressChanged, &dialog,
                                [&dialog](int done, int total) {
                                    dialog.setMaximum(total);
                                    dialog.setValue(done);
                                });
    const auto text = connect(this, &CInstrumentSession::ProgressTextChanged, &dialog,
                              [&dialog, &cancelled](const QString &label) {
                                  // Once cancelled, later labels are dropped so that
                                  // "Cancelling..." stays visible until fn returns.
                                  if (!cancelled)
                                      dialog.setLabelText(label);
                              });
    connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancelled, &dialog] {
        cancelled = true;
        dialog.setLabelText(QApplication::translate("CInstrumentSession", "Cancelling..."));
    });

    int32_t result = 0;
    const std::function<int32_t()> call = [&fn, &progress] { return fn(progress); };
    dialog.show();
    RunOnThread(call, result, &dialog);
    // The dialog's own modality keeps the rest of the program still; Cancel stays usable.
    while (!dialog.property("done").toBool())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Any reports still queued after this point no longer reach the dialog's handlers.
    disconnect(update);
    disconnect(text);
    return result;
}

void CInstrumentSession::ShowLibraryError(const QString &caption, const QString &text)
{
    // m_dialogParent may be null; SetDialogParent is the only thing that sets it.
    ShowMessage(m_dialogParent, {0, text, QMessageBox::Warning, QMessageBox::Ok, caption});
}

void CInstrumentSession::SetBusy(bool on)
{
    // Each on pushes a wait cursor and each off pops one, so the library's calls have to come in
    // pairs.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CInstrumentSession::ErrorHook(const char *caption, const char *text, void *user)
{
    auto *self = static_cast<CInstrumentSession *>(user);
    // A null caption or text becomes an empty string.
    const QString c = QString::fromUtf8(caption ? caption : "");
    const QString t = QString::fromUtf8(text ? text : "");
    // The library expects the box to have been seen before the call that raised it returns.
    const auto type = QThread::currentThread() == self->thread() ? Qt::DirectConnection
                                                                 : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        self, [self, c, t] { self->ShowLibraryError(c, t); }, type);
}

void CInstrumentSession::BusyHook(int on, void *user)
{
    auto *self = static_cast<CInstrumentSession *>(user);
    // Queued, not blocking: the cursor need not have changed before the library continues, and
    // queued events to one object keep their order.
    const auto type =
        QThread::currentThread() == self->thread() ? Qt::DirectConnection : Qt::QueuedConnection;
    QMetaObject::invokeMethod(
        self, [self, on] { self->SetBusy(on != 0); }, type);
}
