#pragma once
// The teaching-services display "SERVICE" of the subjects, teachers,
// diplomas and rooms tabs: the hours counted over a dated period as a tree
// of total lines (rubric, resource or subject, third grouping) over the
// course lines, with the teachers' grand totals under the list. The period
// is a day of the first selected week to a day of the last; level buttons,
// expanding a total line, the swap of the two deepest groupings, the
// weighting menu and the parameters dialog change what is shown. Selected
// lines load their courses into the course sheet.

#include <QDialog>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "screens/curriculum/rules/CalculServices.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QToolButton;

namespace vt {

class TAppuiMatieresPerso;
class TQLSkinPanelTitre;
class TQLSkinListe;
class TKvdCustomAbstractList;
struct TTableServicesImprimee;

class TFicheAffichageServices : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  // The tab that holds the display gives its view; without one, the tab
  // current when it is shown.
  explicit TFicheAffichageServices(QWidget* parent, std::string onglet = {});
  ~TFicheAffichageServices() override;
  // The one shown, or null.
  static TFicheAffichageServices* Instance();

  QSize CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille, const QRect&, const QRect& zone) override;
  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  services::TModeServices Mode() const { return vue_.Mode; }
  // The view by the current tab's code name.
  static services::TModeServices ModeDeOnglet(const std::string& onglet);
  // Columns, period and computation again.
  void Recalculer();
  // The list laid out again and redrawn, its rows as they are.
  void Reafficher();
  // Level button n (1 to 4).
  void CliquerNiveau(int32_t bouton);
  // A total line's descendants folded, or its children shown.
  void BasculerLigneAffichee(int32_t ligneAffichee);
  void Inverser();
  // The weighting column shows each course's weighting (true) or the hours
  // it adds (false).
  void ChoisirTextePonderation(bool texte);
  void ChoisirJourDebut(int32_t indice);
  void ChoisirJourFin(int32_t indice);
  void OuvrirParametres();
  // The families of the view's kind, the chosen one ticked; a choice makes
  // its sub-families the rubrics and computes again.
  QMenu* MenuFamille();
  void OuvrirMenuFamille();
  void ChoisirFamilleRubriques(TypeGenreFamilles genre, uint32_t rang);
  QToolButton* BoutonFamille() const { return boutonFamille_; }

  TQLSkinListe* Liste() const { return liste_; }
  TQLSkinListe* Totaux() const { return totaux_; }
  QToolButton* BoutonInverser() const { return boutonInverser_; }
  QToolButton* BoutonPonderation() const { return boutonPonderation_; }
  QComboBox* ComboDebut() const { return comboDebut_; }
  QComboBox* ComboFin() const { return comboFin_; }
  QLabel* LabelDetail() const { return labelDetail_; }
  const services::TLignesServices* Lignes() const { return resultat_ ? &resultat_->Lignes : nullptr; }
  // The line numbers of the rows shown, in order.
  const std::vector<uint32_t>& Affichees() const { return affichees_; }
  const std::set<uint32_t>& CoursSelectionnes() const { return coursSelectionnes_; }
  // The text of a shown row (from 0) in the column of an identifier, as
  // its cell shows it; the totals list's text when the row is -1.
  QString Cellule(int32_t ligne, const QString& identifiant) const;
  // The shown row (from 0), or null.
  const services::TLigneService* LigneAffichee(int32_t ligne) const;
  // The text of a shown row (from 0) in an export column of the services
  // kinds, by its caption key: a level's text as its column shows it, a
  // duration of its column in the export's format ("h:mm" or decimal), a
  // rubric column by its name "family/sub-family"; empty when the display
  // does not show it.
  std::string TexteExport(int32_t ligne, std::string_view cle, bool decimal) const;
  // The column's two title rows, as drawn.
  QString TitreColonne(const QString& identifiant) const;
  // The hint of a column's titles: what its figure adds up; empty for most.
  QString AideTitre(const QString& identifiant) const;
  // A course line whose course gives some public a subject of its own: its
  // subject cell bears the detail picture, and a press there shows them.
  bool LigneAvecMatieresPerso(int32_t ligneAffichee) const;
  // The box of the personalised subjects while the press lasts, or null.
  QWidget* DetailMatieres() const;
  // The rows shown, each with its level and its texts by column identifier:
  // the service prints print what the display shows.
  TTableServicesImprimee TableImprimee() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  enum class TColonne : uint8_t {
    Rubrique, Matiere, Professeur, Diplome, Salle, Placee, HorsFeries, SurFeries, NonPlacee, Ponderee, Totale,
    Apport, EcartApport
  };
  struct TDefinitionColonne {
    TColonne Sorte;
    QString Identifiant;
    QString Haut, Bas;  // the two title rows
    QString Aide = {};  // the hint of its titles, when it has one
  };
  void DefinirVue();
  void DeclarerColonnes();
  void DeclarerTotaux();
  const TDefinitionColonne* DefinitionDe(const QString& identifiant) const;
  QString TexteCellule(const services::TLigneService& l, TColonne c, int32_t rang) const;
  static std::optional<int64_t> FigureColonne(const services::TLigneService& l, TColonne c);
  QString TexteTotal(TColonne c) const;
  void DessinerCellule(const TDefinitionColonne& d, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                       bool selectionnee);
  void DessinerTitre(const TDefinitionColonne& d, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect);
  void ActualiserAides();
  uint8_t SorteListe() const;
  void RemplirPeriode();
  void Calculer();
  void RemplirListe();
  void RemplirTotaux();
  void SurSelection();
  void SelectionnerLignesDesCours();
  void DisposerElements();
  void ActualiserTitre();
  QString LibelleGroupement(const services::TLigneService& l, services::TCritereService critere) const;
  services::TCritereService CritereDeColonne(TColonne c) const;
  void PartagerLargeurGroupements();
  int32_t CleLargeurPartagee() const;
  // The shown row under a point of the list's viewport when it is in the
  // subject column of a course line with personalised subjects, else -1.
  int32_t LigneMatierePersoSous(const QPoint& p) const;
  std::unique_ptr<TAppuiMatieresPerso> CreerAppuiMatieres();

  std::string onglet_;
  services::TVueServices vue_;
  std::unique_ptr<services::TResultatServices> resultat_;
  std::vector<TDefinitionColonne> colonnes_;
  std::vector<TDefinitionColonne> colonnesTotaux_;
  std::vector<uint32_t> affichees_;
  std::vector<int32_t> semaines_;
  std::set<uint32_t> coursSelectionnes_;
  bool remplissage_ = false;
  bool affiche_ = false;
  bool interrompu_ = false;
  bool textePonderation_ = false;
  TQLSkinPanelTitre* titre_ = nullptr;
  QComboBox* comboDebut_ = nullptr;
  QComboBox* comboFin_ = nullptr;
  QLabel* labelAu_ = nullptr;
  QLabel* labelDetail_ = nullptr;
  QToolButton* boutonInverser_ = nullptr;
  QToolButton* boutonPonderation_ = nullptr;
  QToolButton* boutonFamille_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  QLabel* labelTotaux_ = nullptr;
  TQLSkinListe* totaux_ = nullptr;
  // The widths of the columns as the user's layout gave them, before the
  // grouping columns share the list's free width; the list's width when
  // they last shared it.
  std::map<QString, int32_t> largeursBase_;
  int32_t largeurPartagee_ = -1;
  // Course by course, whether some public has a subject of its own.
  mutable std::map<uint32_t, bool> matieresPerso_;
  std::unique_ptr<TAppuiMatieresPerso> appuiMatieres_;
};

// The parameters of the services of a view, written at once into the
// user's parameters; the display recomputes once it closes.
class TFicheParamServices : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheParamServices(services::TModeServices mode, QWidget* parent);
  TQLSkinCheckBox* NonPlaces() const { return nonPlaces_; }
  TQLSkinCheckBox* Extraits() const { return extraits_; }
  TQLSkinCheckBox* Feries() const { return feries_; }
  TQLSkinCheckBox* SansRubrique() const { return sansRubrique_; }
  TQLSkinCheckBox* ColonneMatiere() const { return colonneMatiere_; }

 private:
  TQLSkinCheckBox* nonPlaces_ = nullptr;
  TQLSkinCheckBox* extraits_ = nullptr;
  TQLSkinCheckBox* feries_ = nullptr;
  TQLSkinCheckBox* sansRubrique_ = nullptr;
  TQLSkinCheckBox* colonneMatiere_ = nullptr;
};

// The user's choice to count only the courses of the resources marked
// visible, kept among the user's named properties (a value of another kind
// reads as off).
inline constexpr const char* ProprieteLimiterAuxRessourcesVisibles = "LimiterAuxRessourcesVisibles";
bool LimiterAuxRessourcesVisibles();

// Registers the display's frame, the families editor's port and the course
// screens' question whether the display is open.
void InstallerAffichageServices();

}  // namespace vt
