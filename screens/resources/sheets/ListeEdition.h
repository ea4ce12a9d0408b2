#pragma once
// The small window that lists the entries of one reference table (the
// places, the countries with their nationality, the admission modalities),
// creates, renames and deletes them through their services, and lets the
// user choose one. The identity sheets open it from their three-dot
// buttons; when it is validated with a row selected, that entry is left as
// the current record of its table and the opener answers true.

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TQLbsSkinButton;
class TQLSkinListe;

VT_TEXTE(EcrLstEditionLieux, "Lieux")
VT_TEXTE(EcrLstEditionVilles, "Villes")
VT_TEXTE(EcrLstEditionNationalites, "Nationalités")
VT_TEXTE(EcrLstEditionModaliteAdmission, "Modalités d'admission")
VT_TEXTE(EcrLstEditionFermer, "Fermer")
VT_TEXTE(EcrLstEditionValider, "Valider")
VT_TEXTE(EcrLstEditionNouveau, "Cliquez ici pour créer un nouveau lieu")
VT_TEXTE(EcrLstEditionNouvelleNationalite, "Cliquez ici pour créer une nouvelle nationalité")
VT_TEXTE(EcrLstEditionNouvelleAdmission, "Cliquez ici pour créer une nouvelle modalité d'admission")
VT_TEXTE(SupConstNouveauListe, "Nouveau")
VT_TEXTE(SupConstNouvelleListe, "Nouvelle")
VT_TEXTE(SupConstCode, "Code")
VT_TEXTE(SupAffInfosEleveIdentPays, "Pays")
VT_TEXTE(SupAffInfosEleveIdentNationalite, "Nationalité")
VT_TEXTE(SupConstNomDejaDansListe, "Ce nom est déjà dans la liste.")
VT_TEXTE(EcrLstSelectionRefPaysParDefaut, "Ce pays est le pays par défaut.")
VT_TEXTE(EcrLstSelectionModificationImpossible, "Sa nationalité ne peut pas être modifiée.")
VT_TEXTE(EcrLstSelectionSuppressionImpossible3, "Suppression impossible")
VT_TEXTE(EcrLstSelectionSuppressionImpossible4, "Ce lieu est utilisé par un étudiant ou un enseignant.")
VT_TEXTE(EcrLstSelectionSuppressionImpossible2, "Ce pays est la nationalité d'un étudiant.")
VT_TEXTE(EcrLstSelectionSuppressionImpossible5, "Cette modalité d'admission est celle d'un étudiant.")
VT_TEXTE(SupAffInfosEleveIdentLieuConfirmerSuppressionLieu, "Voulez-vous supprimer ce lieu ?")
VT_TEXTE(EcrLstSelectionSupprimerPays, "Voulez-vous supprimer ce pays ?")
VT_TEXTE(SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission,
         "Voulez-vous supprimer cette modalité d'admission ?")

enum class TGenreListeEdition : uint8_t { Lieux = 0, Pays = 1, Modalites = 2 };

class TFicheListeEdition : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheListeEdition(TGenreListeEdition genre, const QString& titre, QWidget* parent = nullptr);

  TQLSkinListe* ListeEdition() const { return liste_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  TQLbsSkinButton* BoutonQuitter() const { return quitter_; }
  // The entries, in the order of the table's name index.
  const std::vector<uint32_t>& Lignes() const { return lignes_; }
  // The data row of an entry (from 1), and back (-1 / 0 when none).
  int32_t LigneDe(uint32_t numero) const;
  uint32_t EntreeDeLigne(int32_t ligne) const;
  // The cell of a data row (0: the creation row) in the list's viewport.
  QRect Cellule(int32_t ligne, int32_t colonne) const;
  // The deletion of the selected row, as the list's deletion asks it.
  bool SupprimerSelection();
  // Places the window at that corner, kept on the screen.
  void Placer(const QPoint& coin);
  // The entry of the selected row made its table's current record; 0 when
  // no row is selected.
  uint32_t ChoisirSelection();

 private:
  void DeclarerColonnes();
  void Remplir();
  void Ajuster();
  void Selectionner(uint32_t numero);
  uint32_t Selection() const;
  // The inline entry over a cell of the list's grid; normal: ended by a key,
  // neither cancelled nor left.
  bool SaisirCellule(int32_t colonne, int32_t rangee, QString& texte, int32_t longueur, bool* normal = nullptr);
  // The cell routines: rangee is the list's grid row.
  void DessinerCellule(int32_t colonne, int32_t rangee, const QRect& rect);
  void DessinerLigneCreation(int32_t colonne, const QRect& rect);
  void Modifier(int32_t colonne, int32_t rangee, bool& continuer);
  void EditerLieuOuModalite(uint32_t entree, int32_t rangee, bool& continuer);
  void EditerPays(uint32_t entree, int32_t colonne, int32_t rangee, bool& continuer);
  TGenreListeEdition genre_;
  std::vector<uint32_t> lignes_;
  std::string codeEnCours_, nomEnCours_;
  // The top row the list is brought to when its edit ends (0: none asked).
  int32_t hautDemande_ = 0;
  TQLSkinListe* liste_;
  TQLbsSkinButton* quitter_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};

// Opens the window for one kind at that corner: 1 when validated with a row
// selected (the entry then current in its table), else 2.
int32_t OuvrirListeEdition(TGenreListeEdition genre, const QString& titre, const QPoint& coin);
bool EditerListeLieux(const QPoint& coin);
bool EditerListeVilles(const QPoint& coin);
bool EditerListeNationalites(const QPoint& coin);
bool EditerListeModalitesAdmission(const QPoint& coin);

}  // namespace vt
