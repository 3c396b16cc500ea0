#include "platform/qt/Native.h"

#include <QByteArray>
#include <QString>

namespace platform::qt {

// The path is decoded from its percent-encoding, not from the URL's Unicode form, which
// would replace bytes that are no UTF-8 by U+FFFD. file:///… and file://localhost/… are
// this machine's; any other host is not. Only an absolute path names a file here, and no
// file's name holds a NUL byte.
std::optional<std::string> LocalPathOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  const QString host = url.host();
  if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) return std::nullopt;
  const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  if (!path.startsWith('/') || path.contains('\0')) return std::nullopt;
  return path.toStdString();
}

}  // namespace platform::qt
