/*
 * Rewrites a PDF held in memory through qpdf, encrypted so that printing is denied and the other
 * rights are granted; standard exceptions come out as EExceptionImpression.
 */
#include "printing/PermissionsPDF.h"

// Must stand before the qpdf headers, which read it to drop PointerHolder in favour of
// std::shared_ptr.
#define POINTERHOLDER_TRANSITION 4
#include <QRandomGenerator>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

#include "printing/rules/ExceptionsImpression.h"

namespace vt {

QByteArray ChiffrerSansImpression(const QByteArray& pdf) {
  try {
    QPDF document;
    document.processMemoryFile("impression.pdf", pdf.constData(), size_t(pdf.size()));
    std::string proprietaire;
    for (int i = 0; i < 32; ++i) proprietaire += char('a' + QRandomGenerator::system()->bounded(26));
    QPDFWriter ecrivain(document);
    ecrivain.setOutputMemory();
    ecrivain.setR6EncryptionParameters("", proprietaire.c_str(), true, true, true, true, true, true, qpdf_r3p_none,
                                       true);
    ecrivain.write();
    std::shared_ptr<Buffer> tampon = ecrivain.getBufferSharedPointer();
    // Copies the bytes, since the buffer goes with tampon.
    return QByteArray(reinterpret_cast<const char*>(tampon->getBuffer()), qsizetype(tampon->getSize()));
  } catch (const std::exception& e) {
    throw EExceptionImpression(e.what());
  }
}

}  // namespace vt
