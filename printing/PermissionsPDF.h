#pragma once
// A PDF that may be read, copied and changed but not printed: the document
// is encrypted with an empty user password and an owner password drawn from
// the cryptographic source and forgotten at once.

#include <QByteArray>

namespace vt {

QByteArray ChiffrerSansImpression(const QByteArray& pdf);

}  // namespace vt
