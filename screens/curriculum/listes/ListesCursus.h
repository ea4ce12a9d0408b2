#pragma once
// The two lists of the modules-and-cursus tab: the modules (list genre 2)
// and the cursus (list genre 9). One frame serves both, their differences
// given as data: one row per extracted element with its code, label,
// families and total duration, created on the creation line, renamed in
// place, sorted by any column, found by typing, deleted by dragging out.
// Under the list, a read-only panel shows the diplomas that follow the
// selected cursus, or the cursus that hold the selected modules.

#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "screens/curriculum/rules/PanneauxCursus.h"
#include "ui/lists/columns/ColonnesModules.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QAction;
class QMenu;
class QToolButton;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLFlatBoutonImage;

// The panel under a list: the title and its lines.
class TPanneauCursus : public QWidget {
  Q_OBJECT
 public:
  TPanneauCursus(QWidget* parent, TypeListeElements liste);
  // The lines of the selected elements read again, the title rewritten.
  void Actualiser(const std::vector<uint32_t>& selection);
  const std::vector<TLignePanneauCursus>& Lignes() const noexcept { return lignes_; }
  size_t NombreSelectionnes() const noexcept { return selectionnes_; }
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* Titre() const noexcept { return titre_; }
  // The text of a line's cell: the diploma's code or name, the cursus's text.
  QString TexteCellule(int32_t ligne, int32_t colonne) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TypeListeElements sorte_;
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  std::vector<TLignePanneauCursus> lignes_;
  std::vector<uint32_t> selection_;
  size_t selectionnes_ = 0;
};

class TFicheListeCursus : public QWidget, public IAffichageListe, public TEcranListeElements {
  Q_OBJECT
 public:
  TFicheListeCursus(QWidget* parent, TypeListeElements liste);
  ~TFicheListeCursus() override;

  TypeListeElements Sorte() const noexcept { return sorte_; }
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* PanelTitre() const noexcept { return titre_; }
  TPanneauCursus* Panneau() const noexcept { return panneau_; }
  // Makes the data row (from 1) current; false past the rows.
  bool PositionnerLigne(int32_t ligne);
  uint32_t ElementCourant() const noexcept { return courant_.Numero; }
  // The rows of the list: all (0), shown (1), shown and extracted (2).
  int32_t CompterLignes(int32_t genre) const;
  // The title and the extraction label.
  void AfficherInfos();
  // The selected elements asked about, then deleted.
  void SupprimerSelectionnes();
  // Every row selected.
  void SelectionnerTous();
  // The selected elements copied; the copies become the selection.
  void DupliquerSelectionnes();

  // IAffichageListe
  int32_t GenreListe() const override { return sorte_ == TypeListeElements::Modules ? 2 : 9; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& elements) override;
  int32_t NombreLignesDonnees() const override { return CompterLignes(2); }
  void SelectionnerLignes(const std::vector<int32_t>& lignes) override;
  void Actualiser(bool actualiserFiche) override;
  void Activer() override;
  void Masquer() override {}

  // TEcranListeElements
  std::string Code() override { return courant_.Code; }
  std::string Nom() override { return courant_.Nom; }
  bool ElementVide() override;
  std::string LibelleSousFamilles() override;
  uint32_t DureeCentiemes() override { return uint32_t(std::max(courant_.Duree, 0)); }
  void AllerALaLigne(int32_t ligne) override { PositionnerLigne(ligne); }
  bool ModifierCode(const std::string& code) override;
  bool ModifierNom(const std::string& nom) override;
  bool Creer(const std::string& nom) override;
  std::string NomEnCreation() override { return {}; }
  bool EstColonneDeTri(int32_t numero) override;
  void Actualiser() override { Actualiser(true); }
  QWidget* LibelleFamille() override { return nullptr; }
  QWidget* ChoixFamille() override;
  std::string NomFamilleChoisie() override { return {}; }
  bool ChoisirFamille(int32_t aCol, int32_t aRow, bool& continuer) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  struct TCourant {
    uint32_t Numero = 0;
    std::string Code, Nom;
    int32_t Duree = 0;
  };
  void DeclarerColonnes();
  void SelectionChangee(bool actualiserFiche);
  void Trier();
  int32_t LigneSaisie(const QString& texte);
  QString TexteCellule(int32_t ligne, uint8_t colonne);
  void OuvrirMenuFamilles(const QPoint& point);
  TypeListeElements sorte_;
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  TPanneauCursus* panneau_;
  QToolButton* boutonFamille_;
  TQLFlatBoutonImage* boutonReduction_ = nullptr;
  TCourant courant_;
  uint32_t nouveau_ = 0;
};

// The column the list of that kind is sorted on (label at first).
uint8_t& ColonneTriListeCursus(TypeListeElements liste);

// The list of that kind shown by the main window, if any.
TFicheListeCursus* ListeCursusCourante(TypeListeElements liste);

// What the lists ask of the screens above them: the families menu of a
// kind at a screen point (true when the family shown changed).
struct TPortsListesCursus {
  std::function<bool(TypeGenreFamilles genre, const QPoint& point)> AfficherMenuFamilles;
};
TPortsListesCursus& PortsListesCursus();

// The main menu's duplication commands, on the list of their kind when it shows.
void DupliquerCursusSelectionnes();
void DupliquerModulesSelectionnes();
// Those commands added to the menu, and to group 1 of the lists' right-click
// menus, each with when it is offered (its list shows, the user may create
// cursus), for the menu's owner to follow.
std::vector<std::pair<QAction*, std::function<bool()>>> AjouterMenusCursus(QMenu& menu);

// Registers the frames "TFicheListeModules" and "TFicheListeCursus" and
// fills the row index's sort and reselection hooks.
void InstallerListesCursus();

}  // namespace vt
