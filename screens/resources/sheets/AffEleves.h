#pragma once
// The students sheet ("LISTEELEVES") of the diplomas and groups tabs: the
// students of the elements selected in the list beside it (a group through
// its components), each once and in bold when in every retained element;
// students added to the selected diploma or part from its creation row and
// taken out of the selected elements by deletion.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/ElevesDesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

inline const TChaineRessource AffEleves_SelectionnezClasse{"EcrAffPartiesSelectionnezUneClasseOuPartie",
                                                           "Sélectionnez un diplôme ou une partie"};
inline const TChaineRessource AffEleves_SelectionnezGroupe{"EcrAffPartiesSelectionnezUnGroupe",
                                                           "Sélectionnez un regroupement"};
inline const TChaineRessource AffEleves_ElevesDuGroupe{"EcrAffPartiesElevesDuGroupe", "Étudiants"};
inline const TChaineRessource AffEleves_PasEleve{"SupAffElevePasEleve", "Aucun étudiant n'est disponible."};
inline const TChaineRessource AffEleves_ConfirmationSuppression{
    "EcrAffElevesConfirmationSuppression", "Retirer les %d étudiant(s) sélectionné(s) des éléments sélectionnés ?"};

class TFicheAffEleves : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  // genreListe: the list beside it, 4 diplomas or 6 groups (its tab's; the
  // main window's current list is not yet the new one while the sheet is made).
  explicit TFicheAffEleves(QWidget* parent, uint8_t genreListe = 4);
  ~TFicheAffEleves() override;

  TQLSkinListe* ListeEleve() const noexcept { return liste_; }
  QLabel* LabelMessageAucuneSelection() const noexcept { return message_; }
  TQLSkinPanelTitre* PanelTitreEleve() const noexcept { return titre_; }
  const std::vector<TEleveAffiche>& Eleves() const noexcept { return eleves_; }
  // Several elements selected: the creation row does nothing.
  bool PlusieursRessourcesAffichees() const noexcept { return plusieurs_; }
  // The genre of the list beside it.
  uint8_t GenreListe() const noexcept { return genreListe_; }

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  void ActualiserAffEleves();
  // The students chosen (the picker answered) put into the element shown.
  // Answers the number refused.
  uint32_t AjouterEleves(const TCardinalDynArray& eleves);
  // The selected rows taken out of the selected elements, after the question.
  void SupprimerSelection();
  // The creation row's action: the picker, then the students added.
  void AjouterElevesDepuisCreation();
  // The student of data row `ligne` (from 1) made current.
  bool PositionnerLigne(int32_t ligne) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  void Trier();
  uint8_t genreListe_ = 0;
  uint32_t ressourceAffichee_ = 0;
  bool plusieurs_ = false;
  std::vector<TEleveAffiche> eleves_;
  TQLSkinListe* liste_;
  QLabel* message_;
  TQLSkinPanelTitre* titre_;
};

// The students that may join the current element of the current list, for
// the student picker.
void InstallerFicheAffEleves();

}  // namespace vt
