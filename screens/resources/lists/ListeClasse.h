#pragma once
// The diploma list of the diplomas tab: one row per diploma and, under a
// diploma whose components are shown, one per TD group and option; in-place
// edits, the creation line, rows dragged out to delete them, the components
// of one diploma (the mark left of its name) or of all (the list's deploy
// button) shown or hidden; and its presence variant for the display
// "PRESENCE" (no creation, fewer columns).

#include <QPoint>

class QToolButton;
#include <cstdint>

#include "data/commun/GenresListes.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeRessource.h"
#include "screens/resources/lists/PanneauEtudiants.h"

namespace vt {

// Diploma column kinds: places in the diploma identifier table (list kind 8).
enum : uint8_t {
  CC_Code = 1,
  CC_Nom = 2,
  CC_Cursus = 4,
  CC_Famille = 5,
  CC_Effectif = 6,
  CC_EffSaisi = 7,
  CC_EffCalcule = 8,
  CC_MHJ = 9,
  CC_MHH = 10,
  CC_OccAnnuel = 11,
  CC_OccPeriode = 12,
  CC_Calendrier = 13,
  CC_HE = 14,
  CC_NbJoursPresent = 15,
  CC_Presents = 16,
  CC_LibelleLong = 17,
  CC_Proprietaire = 18,
  CC_Profil = 19,
  CC_LiensEleve = 20,
  CC_Visible = 21,
  CC_Publiable = 22,
  CC_Identifiant = 23,
};
inline constexpr uint8_t SorteListeClasses = 8;

class TFicheListeClasse;

class TInfoColonneVTListeClasse : public TInfoColonneVTListeRessource {
 public:
  using TInfoColonneVTListeRessource::TInfoColonneVTListeRessource;
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  // The cell's full text (a narrow cell's hint); empty for pictures.
  QString TexteCellule() const;

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override;

 private:
  void DessinerNom(const QRect& rect, TListKvdDrawState etat);
  void BasculerComposantes(TInfoModificationCellule& m);
};

class TFicheListeClasse : public TFicheListeAvecEtudiants {
  Q_OBJECT
 public:
  // presence: made for the display "PRESENCE".
  TFicheListeClasse(QWidget* parent, bool presence);
  ~TFicheListeClasse() override;
  bool Presence() const noexcept { return presence_; }
  void Activer() override;
  int32_t NombreLignesDonnees() const override;
  // The list's title and its counters of diplomas, TD groups and options.
  void AfficherCompteursDiplomes();
  // Creates the diploma typed on the creation line.
  bool TerminerCreation();
  // Shows or hides the components of every diploma.
  void BasculerDeploiement();
  void MettreAJourBoutonDeploiement();
  // Where the last mouse press fell in the list's viewport.
  QPoint DernierClic() const noexcept { return dernierClic_; }
  // Keeps where the mouse was pressed in the list.
  bool eventFilter(QObject* objet, QEvent* e) override;

 protected:
  void DeclarerColonnes() override;
  std::optional<TypeGenreFamilles> GenreFamilles() const override { return GF_Classes; }
  std::optional<TBoutonTitre> BoutonDeColonne(uint8_t n) const override {
    if (n == CC_OccAnnuel) return TBoutonTitre::OccupationAnnuelle;
    if (n == CC_OccPeriode) return TBoutonTitre::OccupationPeriode;
    return std::nullopt;
  }

 private:
  void Colonne(uint8_t genre, int32_t largeur, bool modifiable, const QString& hint = {});
  bool presence_;
  QPoint dernierClic_;
};

// Whether the students panel of the diploma list is unfolded, kept for the session.
bool& PanneauEtudiantsDiplomesDeplie();

// Whether every diploma shows its components (the list's deploy button),
// kept for the session.
bool& DiplomesDeployes();

// The diploma list's frame class registered with the main window.
void InstallerListeClasse();

}  // namespace vt
