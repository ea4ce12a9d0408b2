#pragma once
// The dialog in which the planner resolves the pairs of parts without link
// that share students: a double click on a pair's link cell restores the
// link, a click on a student's tick takes the student out of that part. On
// validation the choices are applied through the services (withdrawals,
// groups and courses that would otherwise join the two parts, the links),
// and the report tells which courses and groups changed.

#include <QImage>
#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/ElevesEnCommun.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLbsSkinButton;

inline const TChaineRessource PartieEleves_Titre{"EcrPartieElevesEnCommunTitre", "Parties avec des étudiants en commun"};
inline const TChaineRessource PartieEleves_LienImpossible{"EcrPartieElevesEnCommunLienImpossible",
                                                          "Ce lien ne peut pas être modifié."};
inline const TChaineRessource PartieEleves_TitreLienImpossible{"EcrAffLiensLienImpossible", "Lien impossible"};

class TFichePartieElevesEnCommun : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFichePartieElevesEnCommun(TPairesParties paires, QWidget* parent = nullptr);
  ~TFichePartieElevesEnCommun() override;

  const TPairesParties& Paires() const noexcept { return paires_; }
  TQLSkinListe* ListeDeParties() const noexcept { return parties_; }
  TQLSkinListe* ListeEleves() const noexcept { return eleves_; }
  TQLbsSkinButton* BoutonValider() const noexcept { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const noexcept { return annuler_; }
  TQLbsSkinButton* BoutonRetablir() const noexcept { return retablir_; }
  TQLSkinPanelTitre* TitreListeDePartie() const noexcept { return titreParties_; }
  TQLSkinPanelTitre* TitreEleveConcerne() const noexcept { return titreEleves_; }
  // The pairs table's row shown selected (row 1 of the list is row 0).
  size_t PaireCourante() const noexcept { return courante_; }
  // What validation changed.
  const TBilanPartiesElevesEnCommun& Bilan() const noexcept { return bilan_; }

  // A pair row made current (a heading is refused).
  bool SelectionnerPaire(size_t ligne);
  // The link cell of a pair: the link restored or taken back.
  void BasculerLien(size_t ligne);
  // A student's tick in the column of part 1 or 2 of the current pair.
  void BasculerEleve(size_t rang, bool partie1);
  void RetablirTout();
  void Valider();

  // The link column's pictures (26 x 8) and the tick, by name.
  static QImage Image(const char* nom);

 private:
  void InitialiserAffichageListeDePartiesEleveEnCommun();
  void InitialiserAffichageListeEleveEnCommun();
  void DessinerPaire(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState etat);
  void DessinerEleve(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState etat);
  void MettreAJourValider();
  TPairesParties paires_;
  size_t courante_ = 1;
  TBilanPartiesElevesEnCommun bilan_;
  TQLSkinListe* parties_;
  TQLSkinListe* eleves_;
  TQLSkinPanelTitre* titreParties_;
  TQLSkinPanelTitre* titreEleves_;
  TQLbsSkinButton* annuler_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* retablir_;
};

// The choices applied in order (links made mandatory between parts with
// students in common, withdrawals, then for each pair to link: groups,
// courses and the link); refusals are passed over and what was attempted
// is counted in the bilan.
void AppliquerPairesParties(const TPairesParties& paires, TBilanPartiesElevesEnCommun& bilan);

// The check over the diplomas given: with pairs found and the dialog asked,
// the dialog is shown modally and the bilan filled. True when a pair was
// found. The dialog can be answered in tests through the port below.
bool ControlerPartiesElevesEnCommun(const TCardinalDynArray& ressources, bool forcer,
                                    TBilanPartiesElevesEnCommun& bilan, bool avecDialogue);
// The report of the bilan, with its box to extract what changed.
void SignalerCoherenceAffectation(const TBilanPartiesElevesEnCommun& bilan);
// Switching student management on: every diploma checked; false when the
// planner cancelled.
bool ReprendreGestionEleves();

// How the dialog is shown (exec unless a test answers it).
std::function<int(TFichePartieElevesEnCommun&)>& PortMontrerPartieElevesEnCommun();

// The check of the links that follow students, the check of older bases
// after reading, installed at start.
void InstallerVerificationPartiesElevesEnCommun();

}  // namespace vt
