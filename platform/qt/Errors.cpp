// The thread check of user-interface objects.

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

void RequireUiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  if (application && QThread::currentThread() != application->thread()) throw ThreadAccessError();
}

}  // namespace platform
