#pragma once
// The list of room-reservation requests, display "LISTE" of the requests tab
// ("DEMANDE", list genre 10): one row per extracted request whose state
// passes the user's state filter (and, when asked, only those addressed to
// the user or his group), read from the rows table built at each refresh.
// A user who may process a pending request validates or refuses it in the
// state column, or changes its recipients in their column; the course sheet
// follows the selection; administrators delete the selected requests.

#include <QWidget>
#include <array>
#include <memory>

#include "foundation/text/Textes.h"
#include "screens/resources/requests/TableDemandes.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinCheckBox;
class TFicheListeDemandeReservation;

inline constexpr uint8_t GenreListeDemandes = 10;
inline constexpr uint8_t SorteListeDemandes = 24;
inline constexpr uint8_t SorteImpressionDemandes = 25;
inline constexpr uint8_t NombreColonnesDemandes = 19;

class TInfoColonneVTDemandeReservation : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTDemandeReservation(TFicheListeDemandeReservation* fiche, bool modifiable, const QString& libelle,
                                   uint8_t numero);
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;

  uint8_t NumeroColonne = 0;
  TypeDefinitionColonne Definition{};

 private:
  TFicheListeDemandeReservation* fiche_;
};

class TFicheListeDemandeReservation : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeDemandeReservation(QWidget* parent);
  ~TFicheListeDemandeReservation() override;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* PanelTitre() const noexcept { return titre_; }
  TAffichageListeDemandeReservation& Table() noexcept { return *table_; }
  // The state boxes: validated, cancelled, pending, refused.
  TQLSkinCheckBox* CaseEtat(int i) const { return cases_[size_t(i)]; }

  // IAffichageListe
  int32_t GenreListe() const override { return GenreListeDemandes; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& demandes) override;
  int32_t NombreLignesDonnees() const override;
  void SelectionnerLignes(const std::vector<int32_t>& lignes) override;
  void Actualiser(bool actualiserFiche) override;
  void Activer() override;

  void InitialiserColonnes(bool garder);
  // The list set to the display size (the widths of list kind 24), the
  // zone narrowed to what it needs, and the frame laid on the zone: the
  // state boxes show only when they end 50 pixels short of its right edge.
  void Disposer(const TDimensionsListe& dimensions, QRect& zone);
  // The list's selection recorded for genre 10, the course sheet loaded
  // with the selected requests' courses.
  void SelectionChangee();
  // 1 the requests that matched at the last fill, 2 the rows shown.
  uint32_t NombreLignesDemandes(int genre) const;
  void SupprimerDemandesSelectionnees();
  void SelectionnerToutesDemandes();
  // The settings of the title's button: the two filters, then a refresh.
  void OuvrirParametres();
  // The row of a list row (from the first data row); nullptr beyond.
  const TypeAffichageListeDemandeReservation* LigneDeLaListe(int32_t ligneListe) const;
  // Cell edits: validate or refuse, choose the recipients.
  void ValiderOuRefuser(uint32_t demande);
  void ChoisirDestinataires(uint32_t demande);
  // The hint of a column number for a row.
  QString TexteHint(uint8_t numero, const TypeAffichageListeDemandeReservation& ligne) const;

  // The current list of that genre, when the main window shows it.
  static TFicheListeDemandeReservation* Courante();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AfficherInfos();
  void Trier();
  void CocherEtat(uint8_t bit, bool coche);

  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  std::array<TQLSkinCheckBox*, 4> cases_{};
  std::unique_ptr<TAffichageListeDemandeReservation> table_;
};

// The text of a column number for a row (its hint, its printed text).
QString TexteColonneDemande(uint8_t numero, const TypeAffichageListeDemandeReservation& ligne);
// The identifier of a column number (1..19) of the request list; empty beyond.
std::string IdentifiantColonneDemande(uint8_t numero);
// The main menu's commands on the requests selected in their list. When the
// service takes none of them, the planner is told why in these texts.
VT_TEXTE(EcrListeDemandeReservationImpossibleRefuser, "La demande n'a pas pu être refusée.")
VT_TEXTE(EcrListeDemandeReservationDejaRepondues,
         "Les demandes sélectionnées ont déjà reçu une réponse : leur état, leurs salles et leur cours ne changent plus.")
VT_TEXTE(EcrListeDemandeReservationDejaAvecCours, "Les demandes sélectionnées ont déjà leur cours.")
VT_TEXTE(EcrListeDemandeReservationSallesNonAffectees, "Les salles demandées n'ont pu être affectées à aucun cours.")
VT_TEXTE(EcrListeDemandeReservationAucunCoursCree, "Le cours des demandes sélectionnées n'a pas pu être créé.")
void ModifierDestinatairesDemandesSelection();
void ChangerEtatDemandesSelection(bool valider);
// Those requests validated or refused, in place as from the menu; when the
// service takes none of them, the planner is told why.
void RepondreAuxDemandes(const std::vector<uint32_t>& demandes, bool valider);
void CopierSallesDemandesSelection();
void CreerCoursDemandesSelection();
void ExtraireDemandesListe(int32_t genre);
// The extraction dialog run and applied.
void DefinirExtractionDemandes();

// Registers the list frame of the requests tab.
void InstallerListeDemandes();

}  // namespace vt
