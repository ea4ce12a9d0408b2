#pragma once
// The teacher list of the teachers tab: one row per teacher, the columns the
// user keeps among those below, in-place edits, the creation line, rows
// dragged out to delete them, a type-ahead search, one sort cursor; and its
// presence variant for the display "PRESENCE" (no creation, no edits).

#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "screens/resources/lists/ColonnesRessources.h"
#include "foundation/text/Textes.h"
#include "screens/resources/lists/ListeRessource.h"

namespace vt {

// Teacher column numbers: places in the teacher identifier table (list kind 4).
enum : uint8_t {
  CP_Civilite = 1,
  CP_Code = 2,
  CP_Nom = 3,
  CP_Prenom = 5,
  CP_Email = 6,
  CP_Apport = 48,
  CP_Famille = 45,
  CP_MHJ = 46,
  CP_MHH = 47,
  CP_OccAnnuel = 49,
  CP_Ponderation = 50,
  CP_OccPonderee = 51,
  CP_EcartAnnuel = 52,
  CP_OccPeriode = 53,
  CP_NbJoursPresent = 54,
  CP_Presents = 55,
  CP_MotDePasse = 56,
  CP_T1Periode = 57,
  CP_T2ThPeriode = 58,
  CP_T2ThRealisePeriode = 59,
  CP_T3RealisePeriode = 60,
  CP_Proprietaire = 61,
  CP_Profil = 62,
  CP_Matiere = 63,
  CP_Visible = 64,
  CP_Publiable = 65,
  CP_Identifiant = 66,
  CP_JoursParAn = 67,
  CP_JoursParSemaine = 68,
  CP_DemiJoursParSemaine = 69,
  CP_Diplomes = 70,
  CP_SMS = 71,
};
inline constexpr uint8_t SorteListeProfesseurs = 4;

// Added to the annual gap's hint when the gap is red.
VT_TEXTE(EcrListeProfesseurHintRougeEcart, "En rouge : l'occupation pondérée dépasse l'apport")

// The apprenticeship-centre figures of the teacher list, from the centre's
// weekly follow-up; the columns are not declared until it answers.
struct TPortsSuiviCFAProfesseurs {
  // The follow-up is active for the base.
  std::function<bool()> Actif;
  // A teacher's hours of the current period: 0 T1, 1 conventional T2, 2
  // realised T2, 3 T3, as the follow-up writes them.
  std::function<std::string(uint32_t professeur, uint8_t quoi)> Heures;
  // The follow-up's entry of a rubric ("T1", "T2", "T3") for the teacher.
  std::function<void(uint32_t professeur, const std::string& rubrique)> Modifier;
};
TPortsSuiviCFAProfesseurs& PortsSuiviCFAProfesseurs();

class TFicheListeProfesseur;

class TInfoColonneVTListeProfesseur : public TInfoColonneVTListeRessource {
 public:
  TInfoColonneVTListeProfesseur(TFicheListeProfesseur* fiche, bool modifiable, const QString& hint, int32_t largeur,
                                uint8_t numero);
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;

  // The cell's full text (the hint of a cell too narrow for it); empty for
  // the columns drawn otherwise.
  QString TexteCellule() const;
  // The row's teacher's weighted occupation above its due service, in
  // hundredths of an hour (the annual gap; red above 0).
  static double EcartAnnuel();

  // Teacher-only modifications.
  void ModifierCivilite(TInfoModificationCellule& m);
  void ModifierPrenom(TInfoModificationCellule& m);
  void ModifierEmail(TInfoModificationCellule& m);
  void ModifierMotDePasse(TInfoModificationCellule& m);
  void ModifierQuotite(TInfoModificationCellule& m);
  void ModifierMaxJours(TInfoModificationCellule& m);
  void ModifierDiplomesPreferentiels(TInfoModificationCellule& m);
  // The follow-up's entry of the column's rubric.
  void ModifierHeuresPeriodeCFA(TInfoModificationCellule& m);
  // The subjects of the row's teacher, ticked in the subject picker.
  void ModifierMatieres(TInfoModificationCellule& m);
  void BasculerReceptionSMS(TInfoModificationCellule& m);

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override;
};

class TFicheListeProfesseur : public TFicheListeRessource {
  Q_OBJECT
 public:
  // presence: made for the display "PRESENCE".
  TFicheListeProfesseur(QWidget* parent, bool presence);
  ~TFicheListeProfesseur() override;
  bool Presence() const noexcept { return presence_; }
  void Activer() override;
  void InitialiserColonnes(bool garder) override;
  // The list's title, its counter of teachers extracted over teachers shown.
  void AfficherInfos();
  // Creates the teacher typed on the creation line.
  bool TerminerCreation();
  // The presence display: the store of presence weeks rebuilt first.
  void Actualiser(bool actualiserFiche) override;
  // The presence weeks of the row's teacher in its cell (the `indice`-th
  // visible row, from 1), and the months over the column's second title row
  // (indice 0): the pool's week editor placed there, unless it already is.
  void PlacerBandePresence(int32_t indice, uint32_t professeur, const QRect& cellule);
  // Every week editor taken off the list (they move with their rows).
  void MasquerBandesPresence();

 protected:
  void DeclarerColonnes() override;
  std::optional<TypeGenreFamilles> GenreFamilles() const override { return GF_Professeurs; }
  std::optional<TBoutonTitre> BoutonDeColonne(uint8_t n) const override;

 private:
  void Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint = {});
  uint8_t CritereDeColonne(uint8_t numero) const override;
  bool presence_;
  // What each editor of the pool shows here: its teacher and its cell.
  struct TBande {
    uint32_t Professeur = 0;
    QRect Cellule;
  };
  std::array<TBande, 61> bandes_{};
};

// The teacher list's frame class and the teachers tab registered with the
// main window; the owner command's and the family texts' ports answered by
// the current resource list.
void InstallerListeProfesseur();

}  // namespace vt
