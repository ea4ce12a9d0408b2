#pragma once
// The subject-extraction dialog: the subjects of chosen sub-families
// (at least one or all of them) and of chosen colours become the
// extraction, are added to it or are removed from it.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QRadioButton;

namespace vt {

class TListeCochee;
class TQLSkinListe;
class TQLSkinTreeControl;
class TQLbsSkinButton;

namespace extraction {
VT_TEXTE(EcrExtMtExtractionMatieres, "Extraction des matières")
VT_TEXTE(EcrExtMtLimiterRechercheAuxMatieres, "Limiter la recherche aux matières extraites")
VT_TEXTE(EcrExtMtCouleurs, "Couleurs")
VT_TEXTE(SupConstExtraire1, "Extraire")
VT_TEXTE(SupConstAjouter, "Ajouter")
VT_TEXTE(SupConstEnlever1, "Enlever")
VT_TEXTE(SupConstFamilles, "Familles")
inline const TChaineRessource ExtMt_SupConstNom{"SupConstNom", "Nom"};
VT_TEXTE(EcrMenusExtractionMatieres, "E&xtraction des matières...")
}  // namespace extraction

struct TypeMatiereListee {
  uint32_t numero = 0;
  TypeMatiereExtraction matiere;
};
struct TypeFamilleExtraction {
  std::string nom;
  std::vector<std::pair<uint32_t, std::string>> sousFamilles;  // number, name
};

struct TypePortExtractionMatieres {
  // Every subject in the order of the subject table, with its sub-families
  // in the families of the current tab's genre.
  std::function<std::vector<TypeMatiereListee>()> Matieres;
  // The families of the current tab's genre, each with its sub-families.
  std::function<std::vector<TypeFamilleExtraction>()> Familles;
  // The mark of one subject, written only when it changes.
  std::function<void(uint32_t matiere, bool marque)> Cocher;
  // The subject list refreshed; the base marked modified.
  std::function<void()> ApresExtraction;
  // The subjects selected in the subject list, and its selection emptied.
  std::function<std::vector<uint32_t>()> Selection;
  std::function<void()> ViderSelection;
};
TypePortExtractionMatieres& PortExtractionMatieres();

// The distinct colours of the subjects, in the order of their sort key,
// each with the number of subjects that have it.
std::vector<std::pair<uint32_t, uint32_t>> CouleursDesMatieres(const std::vector<TypeMatiereListee>& matieres);
// Reads the subjects, applies the criteria and writes the marks that
// changed; answers how many changed.
uint32_t AppliquerExtractionMatieres(const TypeCriteresMatieres& criteres);
// The extraction commands on the subject list, by the Tag of their item
// (all, the selection, remove the selection); the default subject stays
// extracted through the selection. Answers how many marks changed.
uint32_t ExtraireMatieresDeLaListe(uint8_t tag);
// The subjects given marked, every other unmarked, the default subject
// keeping its mark; the subject list refreshed. Answers how many changed.
uint32_t MarquerExactementMatieres(const std::set<uint32_t>& matieres);

class TFicheExtractionMatiere : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheExtractionMatiere(QWidget* parent = nullptr);
  ~TFicheExtractionMatiere() override;

  // The colours' skinned list: a title row, then one row a colour, the
  // chosen ones ticked; a click on a row chooses its colour or lets it go.
  TQLSkinListe* ListeCouleurs() const { return couleurs_; }
  TQLSkinTreeControl* ChoixRubriquesTreeControl() const { return arbre_; }
  QWidget* PanelFenetreFamille() const { return panneauFamilles_; }
  QCheckBox* BtnDepuisListeMatieres() const { return restriction_; }
  QRadioButton* RbAuMoinsUne() const { return auMoinsUne_; }
  QRadioButton* RbToutesLesRubriques() const { return toutes_; }
  const std::vector<std::pair<uint32_t, uint32_t>>& Couleurs() const { return tableCouleurs_; }

  // Colour `ligne` (from 0) chosen or let go.
  void ListeCouleursSurSelection(int32_t ligne);
  // The criteria the dialog shows, with the mode of the button's Tag.
  TypeCriteresMatieres Criteres(uint8_t mode) const;
  // One of the three action buttons: the extraction, then the dialog closes.
  void BtnExtraireClick(uint8_t mode);

 private:
  std::vector<std::pair<uint32_t, uint32_t>> tableCouleurs_;
  std::vector<bool> couleursChoisies_;
  TQLSkinListe* couleurs_;
  std::unique_ptr<TListeCochee> listeCouleurs_;
  TQLSkinTreeControl* arbre_;
  QWidget* panneauFamilles_;
  QCheckBox* restriction_;
  QRadioButton* auMoinsUne_;
  QRadioButton* toutes_;
  std::vector<TQLbsSkinButton*> actions_;
};

// Opens the dialog modally.
void DefinirExtractionMatieres();

}  // namespace vt
