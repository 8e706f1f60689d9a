/*
 * Reads, writes and removes secrets through asynchronous QtKeychain jobs, each raced against a
 * time-out. Whichever of the two comes first decides the outcome. A read hands its subscription to
 * the caller, while writes and removals are owned by the store and so go on without the caller.
 */
#include "platform/io/SecretStore.h"

#include "platform/events/Operation.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/motion/Clock.h"

#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace korvessa {
namespace {

Q_LOGGING_CATEGORY(secretsLog, "korvessa.secrets", QtWarningMsg)

/// A job deletes itself when the key store answers. It cannot be stopped, only no longer waited for.
template <class Job>
Job* newJob(const QString& name)
{
    auto* job = new Job("Korvessa");
    job->setKey(Files::storagePath(name));
    return job;
}

enum class Outcome { Done, Failed, TimedOut };

/// The job still exists while the answer runs, unless it has timed out.
Subscription run(QKeychain::Job* job, const QString& what, std::function<void(Outcome)> answer)
{
    const auto operation = std::make_shared<Operation<Outcome>>(std::move(answer));
    // Holds the operation weakly, so that neither the timer nor the job keeps it alive. A job that
    // answers after the subscription has been dropped finds nothing to complete.
    const auto finish = [weak = std::weak_ptr(operation)](Outcome outcome) {
        if (const auto waiting = weak.lock()) {
            waiting->complete(outcome);
        }
    };
    operation->markBusy("key store " + what);
    operation->await(
        Clock::after(Settings::current().network.timeout, [finish] { finish(Outcome::TimedOut); }));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, finish] {
        finish(job->error() == QKeychain::NoError ? Outcome::Done : Outcome::Failed);
    });
    job->start();
    return Subscription(operation);
}

} // namespace

Subscription SecretStore::read(const QString& name, std::function<void(const Secret&)> answer)
{
    if (silent_) {
        return Clock::soon([answer = std::move(answer)] { answer(std::nullopt); });
    }
    auto* job = newJob<QKeychain::ReadPasswordJob>(name);
    return run(job, "read of " + name, [this, job, answer = std::move(answer)](Outcome outcome) {
        // Set before the answer runs, so a read begun in there already takes the short way. A job
        // that has timed out may be gone, so its data is touched only after Done.
        silent_ = outcome == Outcome::TimedOut;
        answer(outcome == Outcome::Done ? Secret(job->binaryData()) : std::nullopt);
    });
}

void SecretStore::write(const QString& name, const QByteArray& secret, Action onStored)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(name);
    job->setBinaryData(secret);
    own(run(job, "write of " + name, [this, onStored = std::move(onStored)](Outcome outcome) {
        if (outcome == Outcome::Done && onStored) {
            onStored();
        }
        // The flag is exchanged only after a failure, so a success does not use up the one
        // warning.
        if (outcome != Outcome::Done && !std::exchange(failureLogged_, true)) {
            qCWarning(secretsLog) << "No key store is available: a sign-in lasts until the app is closed.";
        }
    }));
}

void SecretStore::remove(const QString& name)
{
    own(run(newJob<QKeychain::DeletePasswordJob>(name), "removal of " + name, [](Outcome) {}));
}

} // namespace korvessa
