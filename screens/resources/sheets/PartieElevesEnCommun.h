#pragma once
// The dialog in which the planner resolves the pairs of parts without link
// that share students: a double click on a pair's link cell restores the
// link, a click on a student's tick takes the student out of that part. On
// validation the choices are applied through the services (withdrawals,
// groups and courses that would otherwise join the two parts, the links),
// and the report tells which courses and groups changed.

#include <QDialog>
#include <cstdint>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/ElevesEnCommun.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vt {

inline const TChaineRessource PartieEleves_Titre{"EcrPartieElevesEnCommunTitre", "Parties avec des étudiants en commun"};
inline const TChaineRessource PartieEleves_LienImpossible{"EcrPartieElevesEnCommunLienImpossible",
                                                          "Ce lien ne peut pas être modifié."};
inline const TChaineRessource PartieEleves_TitreLienImpossible{"EcrAffLiensLienImpossible", "Lien impossible"};

class TFichePartieElevesEnCommun : public QDialog {
  Q_OBJECT
 public:
  TFichePartieElevesEnCommun(TPairesParties paires, QWidget* parent = nullptr);
  ~TFichePartieElevesEnCommun() override;

  const TPairesParties& Paires() const noexcept { return paires_; }
  QTableWidget* ListeDeParties() const noexcept { return parties_; }
  QTableWidget* ListeEleves() const noexcept { return eleves_; }
  QPushButton* BoutonValider() const noexcept { return valider_; }
  QPushButton* BoutonAnnuler() const noexcept { return annuler_; }
  QPushButton* BoutonRetablir() const noexcept { return retablir_; }
  QLabel* TitreEleveConcerne() const noexcept { return titreEleves_; }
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

 private:
  void RemplirParties();
  void RemplirEleves();
  void MettreAJourValider();
  TPairesParties paires_;
  size_t courante_ = 1;
  TBilanPartiesElevesEnCommun bilan_;
  QTableWidget* parties_;
  QTableWidget* eleves_;
  QLabel* titreParties_;
  QLabel* titreEleves_;
  QPushButton* annuler_;
  QPushButton* valider_;
  QPushButton* retablir_;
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
