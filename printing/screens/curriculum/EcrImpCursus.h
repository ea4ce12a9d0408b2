#pragma once
// The cursus print ("MODULESCURSUS.CURSUS") and the module print
// ("MODULESCURSUS.MODULES"), twins over the list print panel: each chosen
// cursus (module) under a header of its code, name and total hours, its
// lines as the cursus (module) display shows them down to the user's depth,
// the subjects outside modules, optionally the diplomas (cursus) concerned,
// optionally one element a page. The rows are laid out by
// impcursus::TLignesCursus; here they are read from the tables and drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/screens/kinds/rules/LignesCursusImpression.h"
#include "ui/lists/columns/IndexElements.h"

class QCheckBox;
class QFont;

namespace vt {


VT_TEXTE(EcrImpCursusTitreFenetre, "Impression des cursus")
VT_TEXTE(EcrImpModuleTitreFenetre, "Impression des modules")
VT_TEXTE(EcrImpCursusUnCursusParPage, "Un cursus par page")
VT_TEXTE(EcrImpCursusAvecDiplomesConcernes, "Avec les diplômes concernés")
VT_TEXTE(EcrImpModuleUnModuleParPage, "Un module par page")
VT_TEXTE(EcrImpModuleAvecCursusConcernes, "Avec les cursus concernés")
VT_TEXTE(EcrImpCursusHorsModule, "Hors module")
VT_TEXTE(EcrImpCursusDiplomesConcernes, "Diplômes concernés")
VT_TEXTE(EcrImpCursusDiplomeConcerne, "Diplôme concerné")
VT_TEXTE(EcrImpModuleCursusConcernes, "Cursus concernés")
VT_TEXTE(EcrImpModuleCursusConcerne, "Cursus concerné")

// The printable of both prints: the rows built for the run, drawn by kind.
class TImprimableCursus : public TImprimableOldListe {
 public:
  TImprimableCursus(TRapport& rapport, bool module);
  bool Module() const noexcept { return module_; }
  std::vector<impcursus::TLigneImpCursus> Lignes;

  void DeclarerColonnes() override;
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  void Dessiner(int32_t colonne, const TRectImp& r, QPainter& p);
  void DessinerConcerne(const impcursus::TLigneImpCursus& l, const TRectImp& r, QPainter& p);
  bool module_;
  int32_t courante_ = 0;
};

// The elements of a data choice (0 selection, 1 extraction, 2 all) of the
// cursus (module) list, in its order.
std::vector<uint32_t> ElementsCursusAImprimer(TypeListeElements liste, int choix);
// What one element prints, read from the tables as its display shows it;
// the concerned text is cut into lines of at most largeurPixels with the
// font given (none without the option).
impcursus::TElementAImprimer ElementCursusAImprimer(TypeListeElements liste, uint32_t element, bool concernes,
                                                    const QFont& police, int32_t largeurPixels);

class TFicheImpElementsCursus : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  TFicheImpElementsCursus(QWidget* parent, TypeListeElements liste);
  TImprimableCursus* Imprimable() const noexcept { return imprimable_; }
  TypeListeElements Liste() const noexcept { return liste_; }
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  QCheckBox* CaseUnParPage() const noexcept { return unParPage_; }
  QCheckBox* CaseConcernes() const noexcept { return concernes_; }
  bool AvecUnParPage() const noexcept { return avecUnParPage_; }
  bool AvecConcernes() const noexcept { return avecConcernes_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  const char* CleUnParPage() const;
  const char* CleConcernes() const;
  TypeListeElements liste_;
  TImprimableCursus* imprimable_ = nullptr;
  bool avecUnParPage_ = false, avecConcernes_ = false;
  QCheckBox *unParPage_ = nullptr, *concernes_ = nullptr;
};

class TFicheImpCursus : public TFicheImpElementsCursus {
  Q_OBJECT
 public:
  explicit TFicheImpCursus(QWidget* parent = nullptr) : TFicheImpElementsCursus(parent, TypeListeElements::Cursus) {}
};

class TFicheImpModule : public TFicheImpElementsCursus {
  Q_OBJECT
 public:
  explicit TFicheImpModule(QWidget* parent = nullptr) : TFicheImpElementsCursus(parent, TypeListeElements::Modules) {}
};

// Both screens under their class names, for the print definitions.
void EnregistrerImpressionsCursus();

}  // namespace vt
