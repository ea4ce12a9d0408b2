#pragma once
// The family choice: for the items selected in the current main list, which
// sub-families of every family of their kind they belong to (a green tick
// when all do, grey when some do); the user ticks or clears cells and the
// result goes to all the items at once.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "screens/selection/rules/EtatsFamilles.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLbsSkinButton;

VT_TEXTE(EcrChFamEditionDesFamilles, "Edition des familles")
VT_TEXTE(EcrChFamAucuneFamille, "Aucune famille n'est définie pour ces données.")
VT_TEXTE(EcrChFamFamilles, "Familles")
VT_TEXTE(EcrChFamAucuneFamillePourEnseignants, "Aucune famille n'est définie pour les enseignants.")
VT_TEXTE(EcrChFamAucuneFamillePourDiplomes, "Aucune famille n'est définie pour les diplômes.")
VT_TEXTE(EcrChFamAucuneFamillePourSalles, "Aucune famille n'est définie pour les salles.")
VT_TEXTE(EcrChFamAucuneFamillePourMatieres, "Aucune famille n'est définie pour les matières.")
VT_TEXTE(EcrChFamAucuneFamillePourEleves, "Aucune famille n'est définie pour les élèves.")
VT_TEXTE(EcrChFamAucuneFamillePourModule, "Aucune famille n'est définie pour les modules.")
VT_TEXTE(EcrChFamAucuneFamillePourCursus, "Aucune famille n'est définie pour les cursus.")
VT_TEXTE(EcrChFamFamilleDeLEnseignant, "Familles de l'enseignant")
VT_TEXTE(EcrChFamFamilleDuDiplome, "Familles du diplôme")
VT_TEXTE(EcrChFamFamilleDeLaSalle, "Familles de la salle")
VT_TEXTE(EcrChFamFamilleDeLaMatiere, "Familles de la matière")
VT_TEXTE(EcrChFamFamilleModules, "Familles des modules")
VT_TEXTE(EcrChFamFamilleCursus, "Familles des cursus")
VT_TEXTE(EcrChFamFamilleEleve, "Familles de l'élève")
VT_TEXTE(EcrChFamFamilleEnseignants, "Familles des enseignants")
VT_TEXTE(EcrChFamFamilleDiplomes, "Familles des diplômes")
VT_TEXTE(EcrChFamFamilleSalles, "Familles des salles")
VT_TEXTE(EcrChFamFamilleEleves, "Familles des élèves")
VT_TEXTE(EcrChFamFamilleMatieres, "Familles des matières")

// What the dialog reads and calls; the table layer fills it at start.
struct TPortsChoixFamille {
  struct TFamille {
    uint32_t Numero = 0;
    std::string Nom;
    std::vector<std::pair<uint32_t, std::string>> SousFamilles;  // in name order
  };
  std::function<std::vector<TFamille>(TypeGenreFamilles)> Familles;
  // The family shown in the lists for a kind (its position from 1, 0 none).
  std::function<uint32_t(TypeGenreFamilles)> FamilleAffichee;
  std::function<bool(uint32_t element, TypeGenreFamilles, uint32_t sousFamille)> Appartient;
  // The display text of one item (its caption when it is alone); empty when
  // unset.
  std::function<std::string(uint32_t element, TypeGenreFamilles)> LibelleElement;
  // The settings window on the families page.
  std::function<void()> EditerFamilles;
  // Applies the sets to the items; the service by default.
  std::function<bool(const std::vector<uint32_t>& elements, TypeGenreFamilles, const std::vector<uint32_t>& vertes,
                     const std::vector<uint32_t>& grises)>
      Appliquer;
};
TPortsChoixFamille& PortsChoixFamille();

class TFicheChoixFamille : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheChoixFamille(TypeGenreFamilles genre, std::vector<uint32_t> elements, const QString& titre,
                     QWidget* parent = nullptr);
  void Construire();
  // A click on a grid cell (grid column, data row from 0).
  void CliquerCellule(int32_t colonne, int32_t ligne);
  const TEtatsFamilles& Etats() const { return etats_; }
  TypeGenreFamilles Genre() const { return genre_; }
  TQLSkinListe* ListeFamille() const { return liste_; }
  QLabel* PanelAucuneFamille() const { return aucune_; }
  TQLbsSkinButton* BtnValider() const { return valider_; }
  const std::vector<TPortsChoixFamille::TFamille>& Familles() const { return familles_; }

 private:
  void Valider();
  TypeGenreFamilles genre_;
  std::vector<uint32_t> elements_;
  std::vector<TPortsChoixFamille::TFamille> familles_;
  TEtatsFamilles etats_;
  TQLSkinListe* liste_;
  QLabel* aucune_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
  TQLbsSkinButton* edition_;
  int32_t colonneGauche_ = 0;
  bool defilementEnPaires_ = false;
};

// The caption for the items of a kind: with fewer than two items the kind's
// text, a blank and the item's display text; with more the kind's plural
// text followed by a blank (subjects: alone).
QString TitreChoixFamille(TypeGenreFamilles genre, const std::vector<uint32_t>& elements);
// What the dialog says when the kind has no family.
QString TexteAucuneFamille(TypeGenreFamilles genre);

// Opens the dialog next to the cell `cellule` (screen rectangle); true when
// the user validated and the items changed.
// An empty title takes TitreChoixFamille.
bool OuvrirChoixFamille(TypeGenreFamilles genre, const std::vector<uint32_t>& elements, const QString& titre,
                        const QRect& cellule);

}  // namespace vt
