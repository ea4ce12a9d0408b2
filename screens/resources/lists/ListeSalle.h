#pragma once
// The room list of the rooms tab: one row per room, a room group's rooms
// deployed under it in italics, the columns the user keeps among those
// below, in-place edits, the creation line, rows dragged out to delete them,
// a type-ahead search, one sort cursor, the family and occupation title
// buttons and the deploy button of the room groups.

#include <cstdint>

#include "data/commun/GenresListes.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeRessource.h"

namespace vt {

// Room column numbers: places in the room identifier table (list kind 10).
enum : uint8_t {
  CS_Code = 1,
  CS_Nom = 2,
  CS_Site = 4,
  CS_LibelleLong = 5,
  CS_Famille = 6,
  CS_Effectif = 7,
  CS_NombreSalles = 8,
  CS_OccAnnuelle = 9,
  CS_OccPeriode = 10,
  CS_Acces = 11,
  CS_Profil = 12,
  CS_Visible = 13,
  CS_Publiable = 14,
  CS_Identifiant = 15,
  CS_EmailResp = 16,
};
inline constexpr uint8_t SorteListeSalles = 10;

class TFicheListeSalle;

class TInfoColonneVTListeSalle : public TInfoColonneVTListeRessource {
 public:
  using TInfoColonneVTListeRessource::TInfoColonneVTListeRessource;
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  // The cell's full text for its hint (the site's name, "<<>>" without
  // one); empty for the columns drawn as pictures.
  QString TexteCellule() const;

 protected:
  void ModifierCellule(TInfoModificationCellule& m) override;

 private:
  void DessinerNom(const QRect& rect, TListKvdDrawState etat);
  void DessinerSite(const QRect& rect, TListKvdDrawState etat);
};

class TFicheListeSalle : public TFicheListeRessource {
  Q_OBJECT
 public:
  explicit TFicheListeSalle(QWidget* parent);
  ~TFicheListeSalle() override;
  void Activer() override;
  // The title and the counter of rooms extracted over rooms shown.
  void AfficherCompteurs();
  // Creates the room typed on the creation line; false so that the line
  // opens again for another room.
  bool TerminerCreation();
  // The deploy button's state and hint from the rooms' deploy state.
  void MettreAJourBoutonDeploiement();
  // The deploy button pressed: every room group's rooms shown or hidden.
  void BasculerDeploiement();

 protected:
  void DeclarerColonnes() override;
  std::optional<TypeGenreFamilles> GenreFamilles() const override { return GF_Salles; }
  std::optional<TBoutonTitre> BoutonDeColonne(uint8_t n) const override;

 private:
  void Colonne(uint8_t numero, int32_t largeur, bool modifiable, const QString& hint = {});
};

// Whether the rooms of that room group are shown under it; a room that is
// no group answers false.
bool SallesDuGroupeDeployees(uint32_t groupe);
// Shows or hides the rooms of that room group under it; false for a room
// without rooms.
bool BasculerSallesDuGroupe(uint32_t groupe);
// The rooms' deploy state of the list (the deploy button).
bool& DeploiementSalles();

// The room list's frame class registered with the main window.
void InstallerListeSalle();

}  // namespace vt
