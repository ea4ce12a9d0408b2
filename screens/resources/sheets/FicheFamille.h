#pragma once
// The families editor, page "FAMILLE" of the settings window: the families
// with their kinds on the left, the rubrics of the selected family on the
// right; both created, renamed and deleted in place. A family created here
// takes the kind of the tab the planner works in, and the editor offers its
// first rubrics at once. When the page goes, each kind's lists show the
// family they showed before, at its new place, or the kind's first family.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "ui/lists/core/ListeAbstraite.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

VT_TEXTE(EcrFamilEditeurFamilles, "Editeur des familles")
VT_TEXTE(EcrFamilAucuneSelection, "Sélectionnez une famille pour en voir les rubriques.")
VT_TEXTE(EcrFamilNouvelleFamille, "Cliquez ici pour créer une nouvelle famille")
VT_TEXTE(EcrFamilNouvelleRubrique, "Cliquez ici pour créer une nouvelle rubrique")
VT_TEXTE(SupConstRubriques1, "Rubriques")
VT_TEXTE(EcrFamilleNonEditable, "Le nom de la famille par défaut ne peut pas être modifié.")
VT_TEXTE(EcrFamilleRubriqueNonEditable, "Le nom de cette rubrique par défaut ne peut pas être modifié.")
VT_TEXTE(EcrFamilleNonSupprimable, "La famille par défaut ne peut pas être supprimée.")
VT_TEXTE(EcrFamilleRubriqueNonSupprimable, "Cette rubrique par défaut ne peut pas être supprimée.")

// What the editor asks of the displays above this library.
struct TPortsFicheFamille {
  // When the teaching-services display is the current display: the kind of
  // resource it shows; nothing otherwise.
  std::function<std::optional<TypeGenreRessource>()> GenreAffichageServices;
};
TPortsFicheFamille& PortsFicheFamille();

class TFicheFamille : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheFamille(QWidget* parent = nullptr);
  ~TFicheFamille() override;

  TQLSkinListe* ListeFamilles() const { return familles_; }
  TQLSkinListe* ListeRubriques() const { return rubriques_; }
  QWidget* PanelMessageAucuneSelection() const { return aucune_; }
  uint32_t FamilleSelectionnee() const { return familleSelectionnee_; }
  TypeGenreFamilles GenreNouvelles() const { return genreNouvelles_; }
  // The families (name order) and the selected family's rubrics, as shown.
  const std::vector<uint32_t>& Familles() const { return lignesFamilles_; }
  const std::vector<uint32_t>& Rubriques() const { return lignesRubriques_; }

  // Row from 1 below the fixed rows, 0 the creation row: the name typed in
  // place. True when the edit goes on to the next row.
  bool ModifierNomFamille(int32_t ligne, TypeToucheDeValidation& touche);
  bool ModifierNomRubrique(int32_t ligne, TypeToucheDeValidation& touche);
  void SupprimerFamille(int32_t ligne);
  void SupprimerRubrique(int32_t ligne);
  void SelectionnerFamille(int32_t ligne);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void RemplirFamilles();
  // The families shown again, choisie selected when among them.
  void AfficherFamilles(std::vector<uint32_t> familles, uint32_t choisie);
  // After a deletion, whatever it answered: the lists as the tables now
  // hold them, the base marked modified when a row went.
  void RelireApresSuppression();
  void ActualiserRubriques();
  void Disposer();
  QRect CelluleDeLigne(TQLSkinListe* liste, int32_t ligne, int32_t colonne) const;

  TQLSkinPanelTitre* titre_;
  TQLSkinListe* familles_;
  TQLSkinListe* rubriques_;
  QWidget* aucune_;
  QLabel* labelAucune_;
  std::vector<uint32_t> lignesFamilles_;
  std::vector<uint32_t> lignesRubriques_;
  uint32_t familleSelectionnee_ = 0;
  TypeGenreFamilles genreNouvelles_ = GF_Matieres;
  // The family each kind showed when the editor opened.
  std::array<uint32_t, 7> affichees_{};
};

}  // namespace vt
