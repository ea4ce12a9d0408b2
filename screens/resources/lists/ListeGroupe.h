#pragma once
// The group list of the groups tab: one row per student group and, under a
// group whose components are deployed, its diplomas, TD groups and options;
// in-place edits, the creation line (a new group then opens the components
// display), rows dragged out to delete them, one sort cursor, the occupation
// title buttons and the deploy button; in the grid display, a students panel
// under the list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/commun/GenresListes.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/lists/PanneauEtudiants.h"

class QLabel;
class QToolButton;

namespace vt {

// Group column numbers: places in the group identifier table (list kind 6).
enum : uint8_t {
  CG_Code = 1,
  CG_Nom = 2,
  CG_OccAnnuelle = 3,
  CG_OccPeriode = 4,
  CG_EffSaisi = 5,
  CG_EffCalcule = 6,
  CG_Proprietaire = 7,
  CG_Profil = 8,
  CG_Visible = 9,
  CG_Identifiant = 10,
};
inline constexpr uint8_t SorteListeGroupes = 6;
// The display the main window opens after a group is created.
inline constexpr const char* AffichageComposantesGroupes = "PRINCIPAL.GROUPES.COMPOSANTE";

class TFicheListeGroupe;

class TInfoColonneVTListeGroupe : public TInfoColonneVTListeRessource {
 public:
  using TInfoColonneVTListeRessource::TInfoColonneVTListeRessource;
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  QString TexteCellule() const;

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override;

 private:
  void DessinerNom(const QRect& rect, TListKvdDrawState etat);
};

// What the group list asks of the layers around it.
struct TypePortsListeGroupes {
  // The students panel's content: the student selection list put into the
  // panel given, or taken out of it (nullptr). Until it is filled the panel
  // stays empty.
  std::function<void(QWidget* panneau)> Integrer;
  // The shell's switch to a display by its dotted name; false when unknown
  // or refused.
  std::function<bool(const std::string& nomComplet)> AfficherParNom;
};
TypePortsListeGroupes& PortsListeGroupes();

class TFicheListeGroupe : public TFicheListeAvecEtudiants {
  Q_OBJECT
 public:
  explicit TFicheListeGroupe(QWidget* parent);
  ~TFicheListeGroupe() override;
  void Activer() override;
  // A group's rows and, under each group shown deployed, its components of
  // every kind (diplomas, TD groups, options).
  int32_t NombreLignesDonnees() const override;
  void AfficherCompteurs();
  // Creates the group typed on the creation line, selects it and asks the
  // main window, once this event is over, for the components display.
  bool TerminerCreation();
  void MettreAJourBoutonComposantes();
  void BasculerDeploiement();

 protected:
  void DeclarerColonnes() override;
  std::optional<TBoutonTitre> BoutonDeColonne(uint8_t n) const override;

 private:
  void Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint = {});
};

// Whether the group list's students panel is unfolded.
bool& PanneauEtudiantsGroupesDeplie();
// The students of the resources selected in the diploma or group list
// (`genreListe` 4 or 6; a group through its components), each once.
std::vector<uint32_t> ElevesDeLaSelection(uint8_t genreListe);
// The students list put under a diploma or group list (the filling of
// TypePortsListeGroupes::Integrer) counted again after its list's selection
// changed.
void ActualiserListeElevesSelection();

// Whether the group's components are shown under it.
bool ComposantesDuGroupeDeployees(uint32_t groupe);
// Shows or hides them; false for a group without components.
bool BasculerComposantesDuGroupe(uint32_t groupe);
// The group's components shown or hidden as the group is.
void AlignerComposantesSurGroupe(uint32_t groupe);
bool& DeploiementGroupes();

void InstallerListeGroupe();

}  // namespace vt
