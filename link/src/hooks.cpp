// SPDX-License-Identifier: LGPL-3.0-or-later
#include "hooks.h"

#include "guard.h"
#include "numbers.h"
#include "qx50com.h"

namespace qx50 {

namespace {

// A single process-wide set of hooks. All members start null, so nothing is shown and no cursor
// changes until the program registers hooks.
struct Hooks {
    void (*showError)(const char *, const char *, void *) = nullptr;
    void (*busy)(int, void *) = nullptr;
    void *user = nullptr;
};

Hooks &hooks()
{
    static Hooks h;
    return h;
}

}  // namespace

void showErrorBox(const char *caption, const char *text)
{
    // Without a registered hook, the error box is silently skipped.
    if (hooks().showError)
        hooks().showError(caption, text, hooks().user);
}

BusyCursor::BusyCursor()
{
    // The constructor calls busy(1) and the destructor calls busy(0), so the cursor is restored on
    // every exit from the enclosing scope.
    if (hooks().busy)
        hooks().busy(1, hooks().user);
}

BusyCursor::~BusyCursor()
{
    if (hooks().busy)
        hooks().busy(0, hooks().user);
}

}  // namespace qx50

extern "C" void QX50ComSetUiHooks(void (*showError)(const char *, const char *, void *),
                                  void (*busy)(int, void *), void *user)
{
    // All three are replaced together. Passing nulls turns both hooks off.
    qx50::guarded([&] { qx50::hooks() = {showError, busy, user}; });
}

extern "C" void QX50ComSetDecimalSeparator(char c)
{
    qx50::guarded([&] { qx50::setDecimalSeparator(c); });
}
