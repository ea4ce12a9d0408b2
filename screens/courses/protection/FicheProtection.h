#pragma once
// The protection of the selected courses or rooms: their owner, whether they
// are protected, and the users and user groups given access. Also opened by
// the course creation dialog, for which it only prepares the owner and the
// access list of the courses about to be created.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/TextesSelection.h"
#include "screens/courses/protection/ReglesProtection.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QComboBox;

namespace vt {

class TKvdCustomAbstractList;
class TQLSkinListe;
class TQLbsSkinButton;

VT_TEXTE(EcrProteTitreFenetre, "Protection")
VT_TEXTE(EcrProteLaSalleProtegee, "La salle est protégée")
VT_TEXTE(EcrProteSallesProtegees, "Les salles sont protégées")
VT_TEXTE(SupConstCours_protege4, "Cours protégé")
VT_TEXTE(EcrProteCoursProteges, "Les cours sont protégés")
VT_TEXTE(EcrProteModifierProtection, "Modifier la protection")
VT_TEXTE(EcrMenusProtectionCours, "P&rotection des cours...")
VT_TEXTE(EcrMenusProtectionSalles, "Protection des &salles...")
VT_TEXTE(EcrProteModifierCertainsCours,
         "Vous n'êtes pas propriétaire de tous les cours : seule la protection des vôtres sera modifiée.")
VT_TEXTE(EcrProteModifierCertainesRessources,
         "Vous n'êtes pas propriétaire de toutes les salles : seule la protection des vôtres sera modifiée.")
VT_TEXTE(EcrProteAucuneSalleSelectionnee,
         "Aucune salle n'est sélectionnée : choisissez les salles à protéger dans la liste des salles.")
VT_TEXTE(EcrProteAucunCoursSelectionne,
         "Aucun cours n'est dans la fiche cours : choisissez les cours à protéger dans la liste des cours ou sur "
         "un emploi du temps.")

struct TypePortProtection {
  // Every user allowed on the base who does not administer it, and every
  // user group of kind 1, each user under its group for this base.
  std::function<std::vector<TypeEntreeAcces>()> Entrees;
  // The items: the sheet's courses without the sons, or the rooms selected.
  std::function<std::vector<uint32_t>(bool salles)> Elements;
  std::function<bool(uint32_t numero, bool salle, TypeElementProtege& element)> Lire;
  std::function<bool()> Administrateur;
  std::function<uint32_t()> UtilisateurCourant;
  std::function<std::vector<std::string>()> Logins;
  std::function<uint32_t(const std::string& login)> UtilisateurDeLogin;
  std::function<std::string(uint32_t utilisateur)> LoginDe;
  // Services: the protection and owner of one item; the access rights of
  // one course; the access rights of all the rooms at once (names).
  std::function<bool(uint32_t numero, bool salle, bool protege, const std::string& proprietaire)> EcrireProtection;
  std::function<bool(uint32_t cours, const TypeChangementsAcces& changements)> ModifierAccesCours;
  std::function<bool(const std::vector<uint32_t>& salles, const std::vector<std::string>& groupes,
                     const std::vector<std::string>& utilisateurs, bool ajouter)>
      ModifierAccesSalles;
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
  std::function<void()> SignalerModificationBase;
  // After a validation: the lists re-sorted on their owner or access column,
  // the displays refreshed.
  std::function<void(bool salles)> ApresValidation;
  // The creation dialog's side: what a previous validation prepared, and
  // the owner and list handed back.
  std::function<std::vector<TypeEntreeAcces>()> ListeCreation;
  std::function<void(const std::string& proprietaire, const std::vector<TypeEntreeAcces>& liste)> RemettreCreation;
};
TypePortProtection& PortProtection();

class TFicheProtection : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheProtection(std::vector<uint32_t> elements, bool salles, bool creation, bool lectureSeule,
                   const std::string& proprietaireParDefaut = {}, QWidget* parent = nullptr);

  QComboBox* ComboBoxProprietaire() const { return combo_; }
  QCheckBox* CheckProtege() const { return protege_; }
  TQLSkinListe* ListeUtilisateurs() const { return liste_; }
  // The tick a row of the list shows (CocheAucune, CocheVerte, CocheGrise)
  // and its name.
  uint8_t Coche(size_t ligne) const;
  QString Nom(size_t ligne) const;
  TQLbsSkinButton* BtnValider() const { return valider_; }
  const TypeEtatProtection& Etat() const { return etat_; }
  bool RienAValider() const { return rienAValider_; }

  // A click on row i of the list.
  void ListeUtilisateursSurSelection(int32_t ligne);
  void ProtectionChange();
  void ComboBoxProprietaireChange();
  // Writes the changes; false when nothing was to validate.
  bool BtnValiderClick();

 private:
  void Preparer(const std::string& proprietaireParDefaut);
  void Redessiner();
  void DessinerCoche(TKvdCustomAbstractList* liste, int32_t ligne, const QRect& rect) const;
  void DessinerNom(TKvdCustomAbstractList* liste, int32_t ligne, const QRect& rect, bool selectionnee) const;
  void ValiderModification();
  std::vector<uint32_t> elements_;
  std::vector<TypeElementProtege> lus_;
  bool salles_;
  std::string proprietaireStocke_;
  TypeEtatProtection etat_;
  bool rienAValider_ = false;
  bool modifie_ = false;
  bool remplissage_ = false;
  QComboBox* combo_;
  QCheckBox* protege_;
  TQLSkinListe* liste_;
  QWidget* panneauUtilisateurs_;
  TQLbsSkinButton* valider_;
  TQLbsSkinButton* annuler_;
};

// Opens the dialog on the sheet's courses (salles false) or the selected
// rooms; true when it was validated.
bool OuvrirFicheProtection(bool salles);
// The dialog on that one course, as the course list's owner cell opens it:
// read-only unless the user is an administrator or owns the course; true
// when it was validated.
bool OuvrirFicheProtectionCours(uint32_t cours);
// The creation dialog's protection box; true when validated.
bool OuvrirFicheProtectionCreation(const std::string& proprietaireParDefaut);

}  // namespace vt
