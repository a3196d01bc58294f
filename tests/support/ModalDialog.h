// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Acts on one of Qt's real modal dialogs once it shows, from a timer, while
// the code under test waits in the dialog's own event loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

namespace testing_support {

// Calls `act` with the active modal dialog of type `Dialog` once it is
// visible. A dialog that does not come within ten seconds is given up: `act`
// is not called, and the test, which checks that it came, fails.
template <typename Dialog>
void actOnModalDialogWhenItComes(std::function<void(Dialog&)> act) {
  auto* poll = new QTimer(qApp);
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if ((!dialog || !dialog->isVisible()) && started->elapsed() < 10000) return;
    poll->stop();
    poll->deleteLater();
    if (dialog) act(*dialog);
  });
  poll->start(20);
}

}  // namespace testing_support
