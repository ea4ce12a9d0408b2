#pragma once
// The resource extraction dialog (the current list's kind): places painted
// occupied or free on a week grid, the weeks they are judged over,
// sub-families, owner, access and sites (rooms), then Extraire, Ajouter or
// Enlever set the resources' extracted marks.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screens/selection/affichages/BoutonsExtraction.h"
#include "screens/selection/affichages/rules/CriteresRessources.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QPushButton;

namespace vt {

class TQLCustomGrille;
class TQLFlatBoutonImage;
class TListeCochee;
class TQLSkinListe;
class TQLSkinObjetDomaine;
class TQLSkinPuceTitre;
class TQLSkinTreeControl;
class TQLSkinCheckBox;
class TQLSkinRadioButton;
class TQLbsSkinComboBox;
class TQLSkinCustomDomaine;

class TFicheExtractionRessource : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheExtractionRessource(TypeGenreRessource genre, const std::string& onglet, QWidget* parent = nullptr);
  ~TFicheExtractionRessource() override;

  TypeGenreRessource Genre() const { return genre_; }
  // The criteria read from the controls.
  TCriteresRessources Criteres() const;
  // The grid: a press on a cell (day, slot), the move to another, the release.
  void PresserCellule(int32_t jour, int32_t tranche);
  void GlisserVers(int32_t jour, int32_t tranche);
  void Relacher();
  void ChoisirPinceau(bool occupe);
  void SetSemaines(uint64_t semaines);

  // The week grid: one column per working day, one row per place of a day.
  TQLCustomGrille* Grille() const { return grille_; }
  TQLSkinPuceTitre* TitreOccupation() const { return titreOccupation_; }
  TQLSkinTreeControl* Familles() const { return familles_; }
  TQLbsSkinComboBox* ComboProprietaire() const { return proprietaire_; }
  TQLbsSkinComboBox* ComboAcces() const { return acces_; }
  // The sites to keep (rooms): a click on a site's row chooses it or lets it go.
  TQLSkinListe* ListeSites() const { return sites_; }
  const std::set<uint32_t>& SitesChoisis() const { return sitesChoisis_; }
  // The row of a site (from 1; the title row is 0), -1 when none.
  int32_t LigneSite(uint32_t site) const;
  TQLSkinCheckBox* DepuisListe() const { return depuisListe_; }
  TQLSkinCheckBox* AvecParties() const { return avecParties_; }
  TQLSkinRadioButton* RadioToutes() const { return toutes_; }
  TQLbsSkinButton* Bouton(TOperationRessources operation) const { return boutons_.Bouton(operation); }
  TQLSkinObjetDomaine* ObjetDomaine() const { return objetDomaine_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 public:
  // Refused while an entry is open in place; the selection window goes with it.
  void done(int resultat) override;

 private:
  void Remplir();
  // The grid laid out as a week of the working days over the current weeks,
  // one row per place of a day.
  void InitialiserGrille();
  void RemplirFamilles();
  void Redessiner();
  void DessinerCellule(int32_t jour, int32_t tranche, const QRect& r);
  void Extraire(TOperationRessources operation);

  TypeGenreRessource genre_;
  std::string onglet_;
  TTraitPinceau trait_;
  uint64_t semaines_ = 0;
  TQLFlatBoutonImage *pinceauOccupe_ = nullptr, *pinceauLibre_ = nullptr;
  QPushButton *labelOccupe_ = nullptr, *labelLibre_ = nullptr;
  TQLSkinPuceTitre* titreOccupation_ = nullptr;
  TQLCustomGrille* grille_ = nullptr;
  uint32_t placesParJour_ = 1;
  TQLSkinObjetDomaine* objetDomaine_ = nullptr;
  TQLSkinCustomDomaine* domaine_ = nullptr;
  QWidget* groupeFamilles_ = nullptr;
  TQLSkinRadioButton *auMoinsUne_ = nullptr, *toutes_ = nullptr;
  TQLSkinTreeControl* familles_ = nullptr;
  TQLbsSkinComboBox *proprietaire_ = nullptr, *acces_ = nullptr;
  QLabel* labelAcces_ = nullptr;
  TQLSkinListe* sites_ = nullptr;
  std::unique_ptr<TListeCochee> listeSites_;
  std::vector<std::pair<uint32_t, QString>> lignesSites_;
  std::set<uint32_t> sitesChoisis_;
  TQLSkinCheckBox *depuisListe_ = nullptr, *avecParties_ = nullptr;
  TBoutonsExtraction<TOperationRessources> boutons_;
};

// The dialog for the current list when it holds resources; false (with the
// reason told) when it holds none.
bool DefinirExtractionRessources(QWidget* parent = nullptr);

// Ctrl+F: the service extraction on the services display, the resource
// extraction on a list of resources, else the course extraction.
void DefinirExtractionSelonAffichage(QWidget* parent = nullptr);

}  // namespace vt
