#pragma once
// A pop-up list picker its caller configures whole: title, comment, columns,
// data routines and filter boxes; made afresh for each use. Its one use
// picks the students to assign to the diploma selected in the student list:
//
//   std::vector<uint32_t> eleves;
//   if (ChoisirElevesPourDiplome(position, eleves)) ... assign them

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/rules/ListeSelection.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TQLSkinListe;
class TQLSkinMemo;
class TQLSkinCheckBox;
class TQLbsSkinButton;

VT_TEXTE(EcrLstSelectionAnnuler, "Annuler")
VT_TEXTE(EcrLstSelectionValider, "Valider")
inline const TChaineRessource ListeSelection_EcrLstSelectionEleves{"EcrLstSelectionEleves", "Étudiants"};
VT_TEXTE(EcrLstSelectionAfficheEleveSansClasse, "Afficher les élèves sans diplôme")
inline const TChaineRessource ListeSelection_SupConstNom1{"SupConstNom1", "Nom"};
VT_TEXTE(EcrlstSelectionPrenom, "Prénom")
inline const TChaineRessource ListeSelection_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
VT_TEXTE(SupConstTri1, "1er tri")
VT_TEXTE(SupConstTri2, "2e tri")
// Named apart: the student list declares the same keys.
inline const TChaineRessource ListeSelection_HintRougeNomEleve{"EcrListeEleveHintRougeNomEleve", "Élève sans diplôme"};
inline const TChaineRessource ListeSelection_HintRougeItaliqueNomEleve{"EcrListeEleveHintRougeItaliqueNomEleve",
                                                                       "Élève sans diplôme, TD ni option"};

class TFicheListeSelection : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheListeSelection(QWidget* parent = nullptr);

  TQLSkinMemo* MemoCommentaire() const { return memo_; }
  QWidget* PanelFiltre() const { return filtres_; }
  TQLSkinListe* ListeSelection() const { return liste_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }
  TQLbsSkinButton* BtnAnnuler() const { return annuler_; }

  // The rows the list shows.
  int32_t NombreLignes = 0;
  // Called when the form closes, with the modal result.
  std::function<void(int32_t resultat)> Fermeture;

  // Sizes the form and puts its top-left corner at `position`.
  void Dimensionner(QPoint position, const QString& commentaire);
  // The list again after a filter changed, the selection kept.
  void Actualiser();
  // The student picker's filter: students in no diploma listed too or not.
  void AfficherElevesLibresUniquement(bool avecSansClasse);
  // A filter box in the left (0) or right (1) column.
  TQLSkinCheckBox* AjouterFiltre(const QString& libelle, bool coche, std::function<void()> clic, int32_t colonne,
                                 bool actif);
  // The selected students as numbers, and the rows selected from numbers.
  std::vector<uint32_t> LireSelection() const;
  void RestaurerSelection(const std::vector<uint32_t>& eleves);
  // Closes with a result; the close routine hears it.
  void done(int r) override;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void MettreAJourValider();
  TQLSkinMemo* memo_;
  QWidget* filtres_;
  TQLSkinListe* liste_;
  QWidget* boutons_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  int32_t filtresGauche_ = 0, filtresDroite_ = 0;
  QString commentaire_;
};

using TConfigurationListeSelection = std::function<void(TFicheListeSelection& fiche, void* objet)>;

// Configures, sizes and shows the picker modally: 1 validated, 2 cancelled,
// closed or not shown. Without a configuration nothing shows; without rows
// (unless forced) the fallback runs instead.
int32_t AfficherListeSelection(void* objet, QPoint position, const QString& titre,
                               const std::function<void(void*)>& repli, bool forcer,
                               std::function<void(int32_t)> fermeture, const TConfigurationListeSelection& configuration,
                               const QString& commentaire, std::vector<uint32_t>* selection = nullptr);

// The student picker's configuration.
void ConfigurerSelectionEleves(TFicheListeSelection& fiche, void* objet);

// The students that may join the diploma selected in the student list; the
// student list fills it. Empty until then.
struct TPortsSelectionEleves {
  std::function<std::vector<TEleveCandidat>()> Candidats;
};
TPortsSelectionEleves& PortsSelectionEleves();
// The filter "students without a diploma", kept from one use to the next.
bool& AvecElevesSansClasse();

// The student picker; true with the chosen students when validated.
bool ChoisirElevesPourDiplome(QPoint position, std::vector<uint32_t>& eleves);

}  // namespace vt
