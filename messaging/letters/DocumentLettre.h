#pragma once
// A letter's document in the editor: the plain RTF model turned into a
// QTextDocument and back. The document's unit is the pixel at 96 dots per
// inch, 15 twips: page size and margins, indents, tab stops and picture
// sizes keep their twips through a round trip. A picture keeps its own bytes
// and format in its format's properties, so that it is written back as read.

#include <QTextCursor>
#include <QTextDocument>

#include "messaging/rules/Rtf.h"

namespace vt {

inline constexpr double TwipsParPixel = 15.0;

// The page of a letter, in twips.
struct TMiseEnPageLettre {
  int32_t Largeur = 11906, Hauteur = 16838;
  int32_t MargeGauche = 1134, MargeDroite = 1134, MargeHaut = 1134, MargeBas = 1134;
};

// Replaces the document's content (and its page size and margins).
void RemplirDocument(QTextDocument& document, const TDocumentRtf& rtf);
TDocumentRtf LireDocument(const QTextDocument& document);

TMiseEnPageLettre MiseEnPage(const QTextDocument& document);
void AppliquerMiseEnPage(QTextDocument& document, const TMiseEnPageLettre& page);

// A picture inserted at the cursor from its bytes (PNG or JPEG; anything
// else Qt reads is kept as PNG). False when the bytes are not a picture.
bool InsererImage(QTextCursor& curseur, const QByteArray& octets);

}  // namespace vt
