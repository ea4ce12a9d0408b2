#pragma once
// The occupation display of the teachers, diplomas or rooms: one row per
// resource of the kind (in the order of its list), one column per selected
// week under a band of month names, a total column closing each row and a
// totals row closing each week. Rates or times come from TTableOccupation,
// recomputed at each refresh under a wait screen the user may interrupt.
//
// A click on a cell hands the courses behind it to the detail of course
// sessions through the port; the over-occupied resources can be collected
// for the extraction of the kind's list.

#include <QDate>
#include <functional>
#include <optional>

#include "foundation/text/Textes.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QLabel;
class QToolButton;

namespace vt {

class TQLFlatBoutonImage;
class TQLSkinListe;
class TQLSkinPanelTitre;
class TKvdCustomAbstractList;

VT_TEXTE(EcrSalleTauxOccupationTitreTauxOccupationProf, "Taux d'occupation des enseignants")
VT_TEXTE(EcrSalleTauxOccupationTitreTauxOccupationClasse, "Taux d'occupation des diplômes")
VT_TEXTE(EcrSalleTauxOccupationTitreTauxOccupation, "Taux d'occupation des salles")
VT_TEXTE(EcrSalleTauxOccupationTouteLaGrille, "toute la grille")
VT_TEXTE(EcrSalleTauxOccupationPersonalise, "grille personnalisée")
VT_TEXTE(EcrSalleTauxOccupationJoursFerieEtNonPlace, "jours fériés et cours non placés comptabilisés")
VT_TEXTE(EcrSalleTauxOccupationJoursFerie, "jours fériés comptabilisés")
VT_TEXTE(EcrSalleTauxOccupationNonPlace, "cours non placés comptabilisés")
VT_TEXTE(EcrSalleTauxOccupationParametre, "Paramètres du calcul d'occupation")
VT_TEXTE(EcrAffServicesLabelTotaux, "Totaux")
VT_TEXTE(EcrSalleTauxOccupationTotal, "Total")
VT_TEXTE(EcrSalleTauxOccupationHintTotal, "Total sur les semaines sélectionnées")
VT_TEXTE(SupConstCalculDesTauxDOccupationEnCours, "Calcul des taux d'occupation en cours...")
VT_TEXTE(EcrSalleTauxOccupationConventionFerie, "Semaine fériée : non comptabilisée")
VT_TEXTE(EcrSalleTauxOccupationConventionIndisponible, "Ressource indisponible toute la semaine")
VT_TEXTE(EcrSalleTauxOccupationHintGroupeSalle, "Nombre maximal de salles du groupe occupées en même temps")
VT_TEXTE(SupConstNom, "Nom")
VT_TEXTE(EcrSalleTauxOccupationImprimer, "Imprimer")
VT_TEXTE(EcrClasseBoutonAfficherComposantes, "Afficher les TD et options")
VT_TEXTE(EcrClasseBoutonMasquerComposantes, "Masquer les TD et options")
VT_TEXTE(EcrSalleBoutonAfficherComposantes, "Afficher les salles des groupes")
VT_TEXTE(EcrSalleBoutonMasquerComposantes, "Masquer les salles des groupes")
VT_TEXTE(SupConstExtraction_en_cours_7, "Extraction en cours...")

// What the display asks of the rest of the program; empty members do nothing.
struct TypePortAffichageOccupation {
  // The detail of the sessions of these courses over these weeks.
  std::function<void(const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& semaines)> DetailCours;
  // The settings dialog (answers true when confirmed).
  std::function<bool(QWidget* parent)> Parametrer;
  // The date of the first day of a week, as a short text ("02/11").
  std::function<std::string(int semaine)> DateSemaine;
  // The month (1..12) of the first day of a week.
  std::function<int(int semaine)> MoisSemaine;
  // The first day of a week as a date (the printout's month band).
  std::function<QDate(int semaine)> PremierJourSemaine;
  // The collected resources become the extraction of the kind's list.
  std::function<void(uint8_t genreListe, const std::vector<uint32_t>& ressources)> Extraire;
  // The kind's resource list selects display links, not resources: the link
  // that shows a row's resource (under its main row's resource, 0 for a main
  // row), 0 when none; and the resource a link shows, 0 when it is gone.
  std::function<uint32_t(uint32_t ressource, uint32_t principale)> LienDeRessource;
  std::function<uint32_t(uint32_t lien)> RessourceDuLien;
};
TypePortAffichageOccupation& PortAffichageOccupation();
// An occupation display is open, and a resource's total in the open
// displays (nothing when none shows it): what the sort of the resource
// lists by occupation reads.
bool OccupationAffichee();
std::optional<int64_t> TotalOccupationAffiche(uint32_t ressource);
// What the computation reads of the base under some settings; filled at start.
using TFabriquePortTauxOccupation = std::function<TypePortTauxOccupation(const TypeReglagesOccupation&)>;
TFabriquePortTauxOccupation& FabriquePortTauxOccupation();

// The frame of the main window's list displays, in the skin it finds above it.
// In a tab it stands for the kind's resource list: its selection is the
// list's (display links), the main menu's resource commands act on it, and
// its rows open the lists' right-click menu.
class TFicheListeSallesTauxOccupation : public TQLSkinFrame, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeSallesTauxOccupation(uint8_t genreListe, QWidget* parent = nullptr);
  ~TFicheListeSallesTauxOccupation() override;

  // IAffichageListe: 3 teachers, 4 diplomas, 7 rooms.
  int32_t GenreListe() const override { return genreListe_; }
  // The display links of the resources of the selected rows, as the kind's
  // list reads its own (through the port; none without it).
  std::vector<uint32_t> LireSelection() const override;
  // The rows of the resources these links show.
  void SelectionnerElements(const std::vector<uint32_t>& liens) override;
  int32_t NombreLignesDonnees() const override { return int32_t(affichees_.size()); }
  // Rows from 1.
  void SelectionnerLignes(const std::vector<int32_t>& lignes) override;
  // Recomputes; the rows selected before (or, while the selection is not
  // followed, the kind's retained ones) selected again and, as the current
  // list, recorded for the kind.
  void Actualiser(bool garderSelection) override;
  // Recomputes with the user's settings and redraws; false when interrupted.
  bool Actualiser();
  bool Actualiser(const TypeReglagesOccupation& reglages);
  // The resources to extract: those with an over-occupied counted week.
  std::vector<uint32_t> ExtraireSurOccupees();
  // The main menu's command: recomputes under a wait screen, hands the
  // over-occupied resources to the kind's list as its extraction and selects
  // their rows here. Answers them.
  std::vector<uint32_t> ExtraireRessourcesSurOccupees();
  // The TD and options of diplomas (rooms of room groups) shown under their
  // row; shared by every display of the kind. The button, on the shared
  // vertical scroll bar of the rows, pressed while they are shown, its hint
  // saying what a click does; none for teachers. The button opens or closes
  // every row; the mark at the left of a row's name opens or closes that row
  // alone.
  TQLFlatBoutonImage* BoutonComposantes() const;
  bool ComposantesAffichees() const;
  void BasculerComposantes();
  bool LigneDeployee(uint32_t principale) const;
  // False when the row has no components.
  bool BasculerLigne(int ligne);
  // The rows selected in the display, as resources.
  std::vector<uint32_t> Selection() const;

  const TTableOccupation& Table() const noexcept { return table_; }
  // The skinned title panel ("PanelTitreTauxOccupation") of the displays:
  // the title, and the settings button whose hint names the settings.
  TQLSkinPanelTitre* PanelTitre() const noexcept { return titre_; }
  // The panel's caption.
  QLabel* Titre() const;
  TQLFlatBoutonImage* BoutonParametres() const;
  QToolButton* BoutonImprimer() const noexcept { return imprimer_; }
  // The print screen of this display (all, selected or extracted rows);
  // false when it did not open (nothing to print, told to the user).
  bool OuvrirImpression(QWidget* parent);
  // The printout of the display as page images.
  std::vector<QImage> Imprimer(bool noirEtBlanc) const;
  // The program's skinned lists, one title row each, then one row per shown
  // resource (the components of a closed row are left out): the names and
  // the rows' totals ("Nom", "Total", sorted by their one sort cursor), and
  // the weeks (one column "Occ" and the week's index from 1 per selected week).
  TQLSkinListe* ListeNoms() const noexcept { return noms_; }
  TQLSkinListe* ListeSemaines() const noexcept { return semaines_; }
  // The data row (from 0) of the lists that shows the resource at this index
  // of Table().Ressources(); -1 while it is hidden under its closed row.
  int LigneAffichee(int index) const;
  int NombreLignesAffichees() const noexcept { return int(affichees_.size()); }
  // What the cells of the resource at this index show, as drawn: its name
  // (in italics for a component or a room with a mandatory link), its total
  // and its week cell under a week column (from 0).
  QString TexteNom(int index) const;
  bool NomEnItalique(int index) const;
  QString TexteTotalLigne(int index) const;
  QString TexteSemaine(int index, int colonne) const;
  // The totals row: the program's skinned list, one column "Occ" and the
  // week's index from 1 per selected week, scrolled with the week list.
  TQLSkinListe* ListeTotaux() const noexcept { return totaux_; }
  // The text of the totals row under a week column (from 0), as drawn.
  QString TexteTotalColonne(int colonne) const;
  QWidget* BandeMois() const noexcept { return bandeMois_; }
  int LargeurColonne() const noexcept { return largeurColonne_; }
  // The week shown in a column of the week list.
  int SemaineDeColonne(int colonne) const;

  // A click on a week cell (0 for the total column) or, with row -1, on the totals row.
  void OuvrirCellule(int ligne, int semaine);

  // The kind's resource list sorted by the occupation total (the names'
  // "Total" title) or by name (the other title), and the rows in its new
  // order, the selected resources kept. The display takes the name order
  // when it opens unless the list was sorted by the total, and gives the
  // list its former criterion back when it closes.
  void TrierParTotal(bool parTotal);
  bool TrieParTotal() const;

 private:
  void Remplir();
  bool Calculer(const TypeReglagesOccupation& reglages, const QString& attente);
  QString TexteTitre() const;
  void MettreAJourBoutonComposantes();
  void MontrerListes(bool montrer);
  void RemplirAffichagesDuGenre();
  // Selects the rows of these resources that are shown.
  void SelectionnerRessources(const std::vector<uint32_t>& ressources);
  bool eventFilter(QObject* objet, QEvent* e) override;
  void PreparerListes();
  void PreparerTotaux();
  void DeclarerColonnes();
  void DeclarerColonnesTotaux();
  // The resource index of a data row of the lists (grid row), -1 past them.
  int IndexDeLigne(int32_t rangee) const;
  // The double-click cursor over the cells that open their sessions.
  void SuivreCurseur(TQLSkinListe* liste, const QPoint& point);
  // The names and the weeks show the same rows, the totals the same weeks.
  void SynchroniserDefilement(TQLSkinListe* source);
  void SynchroniserSelection(TQLSkinListe* source);
  void DessinerNom(TKvdCustomAbstractList* liste, int32_t rangee, const QRect& rect);
  void DessinerTotalLigne(TKvdCustomAbstractList* liste, int32_t rangee, const QRect& rect);
  void DessinerSemaine(TKvdCustomAbstractList* liste, int32_t colonne, int32_t rangee, const QRect& rect);
  QString BulleSemaine(int index, int colonne) const;

  uint8_t genreListe_;
  TTableOccupation table_;
  std::vector<int> colonnes_;
  int largeurColonne_ = 44;
  TQLSkinPanelTitre* titre_ = nullptr;
  QToolButton* imprimer_ = nullptr;
  bool interrompu_ = false;
  uint8_t critereAvant_ = 0;  // the list's criterion before the display opened
  TQLSkinListe* noms_ = nullptr;
  TQLSkinListe* semaines_ = nullptr;
  // The resource index of each data row of the lists.
  std::vector<int> affichees_;
  // What the columns were declared for: the weeks, their width and the
  // total's; the same again keeps them (and the sort cursor on them).
  std::vector<int> colonnesDeclarees_;
  int largeurDeclaree_ = -1;
  int largeurTotalDeclaree_ = -1;
  bool synchronisation_ = false;
  TQLSkinListe* totaux_ = nullptr;
  QLabel* labelTotaux_ = nullptr;
  QWidget* bandeMois_ = nullptr;
};

}  // namespace vt
