#pragma once
// The three pages of the users administration window: the users list, the
// profiles with their rights, and the assignment of users to profiles. Each
// change is written to the users file at once by the users base.

#include <QPixmap>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/users/DroitsFonctionnels.h"
#include "screens/settings/rules/ReglesUtilisateurs.h"
#include "screens/settings/users/AdministrationUtilisateurs.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

class QLabel;
class QMouseEvent;

namespace vt {

class TKvdCustomAbstractList;
class TQLSkinCheckBox;
class TQLSkinGroupBox;
class TQLbsSkinButton;

// ---- Users list --------------------------------------------------------------------

class TFicheListeUtilisateurs : public TPageAdministration {
  Q_OBJECT
 public:
  explicit TFicheListeUtilisateurs(QWidget* parent = nullptr);
  void Actualiser() override;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLbsSkinButton* BoutonRecuperer(int i) const { return recuperer_[size_t(i)]; }
  // The user of a data row (from 1), 0 when none.
  uint32_t UtilisateurDeLigne(int32_t ligne) const;
  // What a row shows: the password is only known as set or not, once per
  // rebuild, never read back.
  struct TLigne {
    uint32_t Numero = 0;
    std::string Login, Nom;
    bool Administrateur = false, MotDePasseDefini = false, Modifiable = false, Superviseur = false;
  };
  const std::vector<TLigne>& Lignes() const noexcept { return lignes_; }

  // Restores the users of an earlier installation from the file chosen; the
  // chooser is replaceable (tests), the default one is an open dialog.
  void RecupererProfil(const std::string& fichierParDefaut);
  using TChoixFichier = std::function<std::string(const std::string& fichierParDefaut)>;
  static TChoixFichier& ChoixFichier();

 private:
  void DeclarerColonnes();
  void Modifier(TColonneUtilisateur colonne, int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  void Basculer(TColonneUtilisateur colonne, int32_t aRow);
  void Supprimer();
  void Refuser(TRefusUtilisateur refus, const TLigne& l);
  const TLigne* Ligne(int32_t aRow) const;
  TQLSkinListe* liste_;
  std::array<TQLbsSkinButton*, 4> recuperer_{};
  std::vector<TLigne> lignes_;
  QPixmap coche_, verrou_;
};

// ---- Profiles and rights ---------------------------------------------------------------

class TFicheProfilsUtilisateurs : public TPageAdministration {
  Q_OBJECT
 public:
  explicit TFicheProfilsUtilisateurs(QWidget* parent = nullptr);
  void Actualiser() override;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinListe* ListeCategorie() const noexcept { return categories_; }
  QWidget* Details() const noexcept { return details_; }
  // The profile shown, 0 when none.
  uint32_t ProfilSelectionne() const noexcept { return profil_; }
  void SelectionnerProfil(uint32_t profil);
  // The category shown (from 0); the remembered one.
  int32_t Categorie() const noexcept { return categorie_; }
  void SelectionnerCategorie(int32_t categorie);
  int32_t NombreCategoriesAffichees() const;
  // The check boxes of a right (one or two), and the group shown.
  std::vector<TQLSkinCheckBox*> Cases(int32_t droit) const;
  TQLSkinGroupBox* GroupeVisible() const;
  const TypeAutorisations& Droits() const noexcept { return droits_; }

 private:
  struct TCase {
    TQLSkinCheckBox* boite;
    int32_t droit;
  };
  void Construire();
  void DeclarerColonnes();
  void AfficherDroits();
  void CliquerDroit(int32_t droit, bool valeur);
  void ModifierNom(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  void BasculerGenre(int32_t aRow);
  void Cliquer(QMouseEvent* e);
  void Supprimer();
  bool RefuserModification(uint32_t profil);
  uint32_t ProfilDeLigne(int32_t aRow) const;
  TQLSkinListe* liste_;
  TQLSkinListe* categories_;
  TQLSkinPanelTitre* titreDroits_;
  QWidget* details_;
  std::vector<TQLSkinGroupBox*> groupes_;
  std::vector<TCase> cases_;
  std::vector<uint32_t> lignes_;
  TypeAutorisations droits_{};
  uint32_t profil_ = 0;
  int32_t categorie_ = 0;
};

// ---- Assignment ---------------------------------------------------------------------------

class TFicheListesAffectationUtilisateurs : public TPageAdministration {
  Q_OBJECT
 public:
  explicit TFicheListesAffectationUtilisateurs(QWidget* parent = nullptr);
  void Actualiser() override;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  const std::vector<TLigneAffectation>& Lignes() const noexcept { return lignes_; }
  // A press on one data row (from 1) and a release on another, or a click.
  void Relacher(int32_t ligneAppuyee, int32_t ligneRelachee);

  // The users picker for a profile; replaceable (tests).
  using TSelection = std::function<bool(QWidget* liste, uint32_t groupe, uint32_t configuration)>;
  static TSelection& SelectionnerUtilisateurs();

 private:
  void Supprimer();
  int32_t LigneSousPoint(const QPoint& p) const;
  TQLSkinListe* liste_;
  std::vector<TLigneAffectation> lignes_;
  int32_t appuyee_ = 0;
  QPixmap ajout_;
};

}  // namespace vt
