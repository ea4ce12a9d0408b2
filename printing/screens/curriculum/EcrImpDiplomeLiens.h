#pragma once
// The links print of the diplomas tab ("CLASSES.LIENS"): for each chosen TD
// group or option, the other parts of its diploma with the link between
// them (and whether they share students), optionally the diplomas and parts
// of other diplomas that share its students (a diploma prints only those);
// optionally one resource a page, always so when each resource makes its
// own document. The rows are laid out by impdiplome
// (printing/screens/kinds/rules), the link tables read as the links display
// builds them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/screens/kinds/rules/LignesDiplomeImpression.h"

class QCheckBox;
class QGroupBox;

namespace vt {


VT_TEXTE(EcrImpDiplomeLiensTitreFenetre, "Impression des liens entre parties")
VT_TEXTE(EcrImpDiplomeLiensTitre, "Liens entre les parties des diplômes")
VT_TEXTE(EcrImpDiplomeLiensCBUnePartieParPage, "Une partie par page")

class TImprimableDiplomeLiens : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<impdiplome::TLigneLienImp> Lignes;
  // The link and name columns' widths (tenths of a millimetre).
  int32_t LargeurLien = 0, LargeurNom = 0;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }
  // The document of a page: the resource of its first row.
  bool NomDocument(int32_t page, std::string& nom) override;

 private:
  void Dessiner(int32_t colonne, const TRectImp& r, QPainter& p);
  void DessinerMarque(const TRectImp& r, QPainter& p, uint8_t marque);
  int32_t courante_ = 0;
};

// What one resource's links are, read from the link tables.
impdiplome::TRessourceLiee RessourceLieeAImprimer(uint32_t ressource, bool autresLiens, bool gestionEleves);

class TFicheImpDiplomeLiens : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpDiplomeLiens(QWidget* parent = nullptr);
  TImprimableDiplomeLiens* Imprimable() const noexcept { return imprimable_; }
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  QCheckBox* CaseUneRessourceParPage() const noexcept { return parPage_; }
  QCheckBox* CaseListeLienEtudiant() const noexcept { return autres_; }
  bool AvecUneRessourceParPage() const noexcept { return avecParPage_; }
  bool AvecListeAutresLiens() const noexcept { return avecAutres_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  TImprimableDiplomeLiens* imprimable_ = nullptr;
  bool avecParPage_ = false, avecAutres_ = false;
  QCheckBox *parPage_ = nullptr, *autres_ = nullptr;
};

// Both diploma prints under their class names, for the print definitions.
void EnregistrerImpressionsDiplomeCursusLiens();

}  // namespace vt
