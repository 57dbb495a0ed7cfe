// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/instrument_session.h"

#include "common/port_advice.h"
#include "framework/message_box.h"
#include "framework/wait_cursor.h"
#include "qx50com.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <chrono>

struct CInstrumentSession::Completion {
    int32_t result = 0;
    // Turned on the user-interface thread only.
    bool done = false;
};

namespace {

constexpr std::chrono::milliseconds kScreenRefresh{16};

// Delivers the caller's events until the call is complete. Not an event loop of its own: those
// end at once when the program is asked to quit, and the call would still be running.
void WaitFor(const bool &done, QEventLoop::ProcessEventsFlags flags)
{
    while (!done)
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
}

// The progress of a long call. Cancel only asks the call to stop: the dialog stays up, modal, until
// the call has returned, so that nothing the call is filling can be closed or deleted under it.
class CCallProgressDialog : public QProgressDialog {
public:
    CCallProgressDialog(const QString &label, QWidget *parent)
        : QProgressDialog(label, QApplication::translate("CInstrumentSession", "Cancel"), 0, 0,
                          parent)
    {
        // Its own answer to Cancel would hide it. Qt makes that connection by name, so only a
        // disconnection by name undoes it.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        setAutoReset(false);
        setAutoClose(false);
        connect(this, &QProgressDialog::canceled, this, &CCallProgressDialog::RequestCancel);
    }
    bool Cancelled() const { return m_cancelled; }

    // Escape and the window's close button ask to cancel like the button does.
    void reject() override { RequestCancel(); }

private:
    void RequestCancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        setLabelText(QApplication::translate("CInstrumentSession", "Cancelling..."));
        if (auto *button = findChild<QPushButton *>())
            button->setEnabled(false);
        m_wait = std::make_unique<CWaitCursor>();
    }

    bool m_cancelled = false;
    std::unique_ptr<CWaitCursor> m_wait;
};

}  // namespace

// Counts the calls the user-interface thread is waiting for; no second one starts meanwhile.
class CInstrumentSession::BusyScope {
public:
    explicit BusyScope(int &calls) : m_calls(calls) { ++m_calls; }
    ~BusyScope() { --m_calls; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    int &m_calls;
};

CInstrumentSession::CInstrumentSession(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("instrument session"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    Call([this] {
        QX50ComSetUiHooks(&CInstrumentSession::ErrorHook, &CInstrumentSession::BusyHook, this);
        return 0;
    });
}

CInstrumentSession::~CInstrumentSession()
{
    // Queued behind the call in progress, if any. The port is closed here, on its own thread,
    // rather than by the library's static destructors on whatever thread ends the process; the
    // hooks go first, as nobody is left to show what they carry.
    QMetaObject::invokeMethod(
        m_worker,
        [] {
            QX50ComSetUiHooks(nullptr, nullptr, nullptr);
            if (QX50CommIsOpen() == 1)
                QX50CommClose();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

std::shared_ptr<CInstrumentSession::Completion>
CInstrumentSession::Start(std::function<int32_t()> fn)
{
    auto completion = std::make_shared<Completion>();
    QMetaObject::invokeMethod(
        m_worker,
        [this, fn = std::move(fn), completion] {
            const int32_t result = fn();
            // Nothing more reaches a device that went away (its adapter pulled out): the port is
            // closed at once, so that the program shows itself disconnected and the same port
            // opens again once the device is back.
            const int32_t cause = QX50CommGetSystemErrno();
            if (QX50CommIsOpen() == 1 && (cause == EIO || cause == ENXIO || cause == ENODEV))
                QX50CommClose();
            const bool open = QX50CommIsOpen() == 1;
            const bool changed = m_open.exchange(open) != open;
            QMetaObject::invokeMethod(
                this,
                [this, completion, result, changed, open] {
                    if (changed)
                        emit PortStateChanged(open);
                    completion->result = result;
                    completion->done = true;
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return completion;
}

int32_t CInstrumentSession::Call(const std::function<int32_t()> &fn)
{
    if (QThread::currentThread() == &m_thread)
        return fn();
    if (IsBusy())
        return QX50_ERR_NOT_SENT;
    BusyScope busy(m_calls);
    const CWaitCursor wait;
    const std::shared_ptr<Completion> completion = Start(fn);
    WaitFor(completion->done, QEventLoop::ExcludeUserInputEvents);
    return completion->result;
}

int32_t CInstrumentSession::Open(int port, int baud)
{
    m_port = port;
    return Call([port, baud] { return QX50CommOpen(port, baud, 'n', 8, 1, 'n'); });
}

QString CInstrumentSession::PortDevice(int port)
{
    QByteArray path(256, '\0');
    const int32_t length = Call([port, &path] {
        int32_t needed = QX50CommGetPortDevice(port, path.data(), int32_t(path.size()));
        if (needed >= int32_t(path.size())) {
            path.resize(needed + 1);
            needed = QX50CommGetPortDevice(port, path.data(), int32_t(path.size()));
        }
        return needed;
    });
    return length < 0 ? QString() : QString::fromUtf8(path.constData());
}

void CInstrumentSession::SetPortDevice(int port, const QString &device)
{
    const QByteArray path = device.toUtf8();
    Call([port, path] {
        return QX50CommSetPortDevice(port, path.isEmpty() ? nullptr : path.constData());
    });
}

QString CInstrumentSession::ErrorText(int32_t code)
{
    QByteArray text(500, '\0');
    QByteArray cause(256, '\0');
    int32_t number = 0;
    QByteArray holder(64, '\0');
    int32_t holderPid = 0;
    Call([&] {
        if (QX50ComGetTextError(code, text.data(), static_cast<int32_t>(text.size()),
                                m_textLanguage) != 0)
            text.clear();
        QX50CommGetSystemError(cause.data(), static_cast<int32_t>(cause.size()));
        number = QX50CommGetSystemErrno();
        holderPid = QX50CommGetPortHolder(holder.data(), static_cast<int32_t>(holder.size()));
        return 0;
    });
    QString message = QString::fromUtf8(text.constData());
    if (message.isEmpty())
        message = tr("Error %1").arg(code);
    const QString why = QString::fromUtf8(cause.constData());
    if (code != QX50_ERR_SYSTEM || why.isEmpty())
        return message;
    message += QStringLiteral("\n\n%1: %2")
                   .arg(m_port >= 1 && m_port <= 8 ? PortDevice(m_port) : QString(), why);
    switch (number) {
    case EACCES: message += QStringLiteral("\n\n") + tr(kDialoutAdvice); break;
    case EBUSY:
        message +=
            holderPid > 0
                ? tr("\n\nThe program \"%1\" (process %2) is using this device. "
                     "Close it and connect again.")
                      .arg(QString::fromUtf8(holder.constData()))
                      .arg(holderPid)
                : tr("\n\nAnother program is using this device. Close it and connect again.");
        break;
    case EIO:
    case ENXIO:
    case ENODEV:
        message += tr("\n\nThe device went away: its cable or USB adapter was "
                      "unplugged. Plug it in again and connect.");
        break;
    case ENOENT:
        message +=
            tr("\n\nThis device does not exist. Choose another device in the connection dialog.");
        break;
    case ENOTTY:
        message +=
            tr("\n\nThis is not a serial device. Choose another device in the connection dialog.");
        break;
    default: break;
    }
    return message;
}

void CInstrumentSession::Progress::Report(int done, int total) const
{
    const QMutexLocker lock(&m_mutex);
    m_done = done;
    m_total = total;
    m_fresh = true;
}

void CInstrumentSession::Progress::Report(int done, int total, const QString &text) const
{
    const QMutexLocker lock(&m_mutex);
    m_done = done;
    m_total = total;
    m_text = text;
    m_fresh = true;
    m_freshText = true;
}

bool CInstrumentSession::Progress::Take(int &done, int &total, QString &text) const
{
    const QMutexLocker lock(&m_mutex);
    if (!m_fresh)
        return false;
    done = m_done;
    total = m_total;
    if (m_freshText)
        text = m_text;
    m_fresh = false;
    m_freshText = false;
    return true;
}

int32_t CInstrumentSession::CallWithProgress(QWidget *parent, const QString &label,
                                             const std::function<int32_t(const Progress &)> &fn)
{
    std::atomic<bool> cancelled{false};
    Progress progress(cancelled);
    if (QThread::currentThread() == &m_thread)
        return fn(progress);
    if (IsBusy())
        return QX50_ERR_NOT_SENT;
    BusyScope busy(m_calls);

    // Owned here, watched: a parent that goes during the call takes the dialog with it.
    QPointer<CCallProgressDialog> dialog = new CCallProgressDialog(label, parent);
    connect(dialog, &QProgressDialog::canceled, dialog, [&cancelled] { cancelled = true; });
    // The dialog follows the call at the screen's rate, however often the call reports: each
    // update costs the user-interface thread a layout and a paint.
    QTimer screenRate;
    screenRate.setTimerType(Qt::PreciseTimer);
    screenRate.setInterval(kScreenRefresh);
    // Returns false when nothing was reported since the last time.
    const auto follow = [this, dialog, &progress] {
        int done = 0;
        int total = 0;
        QString text;
        if (!progress.Take(done, total, text))
            return false;
        if (!text.isNull() && !dialog->Cancelled())
            dialog->setLabelText(text);
        dialog->setMaximum(total);
        dialog->setValue(done);
        if (!text.isNull())
            emit ProgressTextChanged(text);
        emit ProgressChanged(done, total);
        return true;
    };
    connect(&screenRate, &QTimer::timeout, dialog, follow);

    dialog->show();
    screenRate.start();
    const std::shared_ptr<Completion> completion = Start([&fn, &progress] { return fn(progress); });
    // The dialog's own modality keeps the rest of the program still; Cancel stays usable.
    WaitFor(completion->done, QEventLoop::AllEvents);
    screenRate.stop();
    // The call's last report, made after the last tick, still reaches those who follow it.
    follow();
    delete dialog;
    return completion->result;
}

void CInstrumentSession::ShowLibraryError(const QString &caption, const QString &text)
{
    ShowMessage(m_dialogParent, {0, text, QMessageBox::Warning, QMessageBox::Ok, caption});
}

void CInstrumentSession::SetBusy(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CInstrumentSession::ErrorHook(const char *caption, const char *text, void *user)
{
    auto *self = static_cast<CInstrumentSession *>(user);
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
    const auto type =
        QThread::currentThread() == self->thread() ? Qt::DirectConnection : Qt::QueuedConnection;
    QMetaObject::invokeMethod(
        self, [self, on] { self->SetBusy(on != 0); }, type);
}
