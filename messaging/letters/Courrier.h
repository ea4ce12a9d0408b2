#pragma once
// A letter: its 344-byte header and its document, held in a rich-text editor
// (owned when the letter made it, borrowed otherwise). The letter reads and
// writes its stream (the header, then the document as RTF), replaces merge
// fields for one recipient, inserts the envelope address block, draws its
// first-page decorations, prints, and becomes the HTML body of a mail with
// its pictures inline.

#include <QPointer>
#include <QTextEdit>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/text/Textes.h"
#include "messaging/letters/DocumentLettre.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/RubriquesCourrier.h"

class QPainter;
class QPagedPaintDevice;

namespace vt {

VT_TEXTE(CourrierStructureRaccourciGras, "G")
VT_TEXTE(CourrierStructureRaccourciItalique, "I")
VT_TEXTE(CourrierStructureRaccourciSouligne, "S")

class TDestinataire;
class TObjetMime;

class TCourrier : public IRemplacementRubrique {
 public:
  // With no editor and creerEditeur, the letter makes a hidden one of its
  // own; with neither, it has none (reading then only fills the header).
  TCourrier(QTextEdit* editeur, bool creerEditeur);
  ~TCourrier() override;
  TCourrier(const TCourrier&) = delete;
  TCourrier& operator=(const TCourrier&) = delete;

  QTextEdit* Editeur() const noexcept { return editeur_; }
  QTextDocument* Document() const { return editeur_ ? editeur_->document() : nullptr; }
  TypeEnteteCourrier& Entete() noexcept { return entete_; }
  const TypeEnteteCourrier& Entete() const noexcept { return entete_; }
  TRubriquesCourrier& Rubriques() noexcept { return rubriques_; }

  // A letter stream: refused (false) for an unknown version, a short stream
  // or a document that does not read as RTF; the letter is then as it was.
  bool LireFlux(std::string_view flux);
  std::string EcrireFlux();

  void ModifierAvecEntete(bool avec);
  void ModifierAvecCadreAdresse(bool avec);
  bool EstModifie() const;
  void MarquerNonModifie();
  bool ConfigurerRubriques();

  // Loads the recipient's model, configures the fields for its kind, and
  // replaces them; false when the model cannot be loaded or the recipient
  // not read.
  bool PreparerPourDestinataire(TDestinataire& destinataire, bool imprimerEntete);
  bool RemplacerRubrique(TRubriqueItem& rubrique) override;
  // The envelope address block at the top of the text, of the group given
  // or of the header's recipient kind.
  void InsererAdresseEnveloppe(TRubriques* groupe = nullptr);
  // Ctrl + the first letter of the bold, italic or underline shortcut
  // texts switches that attribute; true when the key was taken.
  bool TraiterRaccourci(int touche, Qt::KeyboardModifiers modificateurs);

  // First-page decorations of page `page` (0 the first), in the painter's
  // device pixels at these resolutions (dots per inch).
  void DessinerCadreAdresse(QPainter& p, int page, bool imprimante, double resolutionX, double resolutionY) const;
  virtual void DessinerEntete(QPainter& p, int page, bool imprimante, double resolutionX, double resolutionY) const;
  // Every page laid out on the device, with the header on page 1 when the
  // letter was prepared to print it. False when nothing could be drawn.
  bool Imprimer(QPagedPaintDevice& peripherique) const;
  // The same in parts, for several letters on one device: the page size of
  // the letter set on the device (before the painter begins, or before the
  // page the letter starts on), then its pages drawn on the open painter,
  // the first on the current page; the number of pages drawn.
  void MettreEnPagePeripherique(QPagedPaintDevice& peripherique) const;
  int DessinerPages(QPainter& p, QPagedPaintDevice& peripherique) const;
  bool ImprimerEntete() const noexcept { return imprimerEntete_; }
  // The document as the first part's HTML body of the mail, each picture an
  // inline "image/png" part named "Image" + the number of parts.
  void VersMhtml(TObjetMime& mime, bool enLigne) const;

  virtual bool ChargerLettreType(uint32_t modele) = 0;

 protected:
  TypeEnteteCourrier entete_;

 private:
  QPointer<QTextEdit> editeur_;
  bool proprietaire_ = false;
  bool modifie_ = false;
  bool imprimerEntete_ = false;
  TRubriquesCourrier rubriques_;
};

// The product's letter: models and sent letters of the open base, and the
// establishment header.
class TCourrierVT : public TCourrier {
 public:
  using TCourrier::TCourrier;
  bool ChargerLettreType(uint32_t modele) override;
  bool ChargerCourrierEnvoye(uint32_t courrier);
  void DessinerEntete(QPainter& p, int page, bool imprimante, double resolutionX, double resolutionY) const override;
};

}  // namespace vt
