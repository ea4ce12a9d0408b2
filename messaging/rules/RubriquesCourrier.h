#pragma once
// Merge fields of letters and SMS texts: tags that the user inserts from a
// menu and that a merge replaces, recipient by recipient, with values read
// from the data. A tag is « + the field's tag name + »; tag names are
// translated texts and hold no blank, so that the spell checker can skip
// them.
//
// A field set holds the generic group (date, school year, establishment),
// then the group of the recipient kind: teachers (0) or students (1). In
// mode 0 every field is offered; in mode 1 (SMS texts) one name field per
// person group.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(RubriqueCourrierVT_BaliseDate, "Date")
VT_TEXTE(RubriqueCourrierVT_MenuDate, "Date du jour")
VT_TEXTE(RubriqueCourrierVT_BaliseAnnee, "AnnéeScolaire")
VT_TEXTE(RubriqueCourrierVT_MenuAnnee, "Année scolaire")
VT_TEXTE(RubriqueCourrierVT_BaliseEtab, "Établissement")
VT_TEXTE(RubriqueCourrierVT_MenuEtab, "Nom de l'établissement")
VT_TEXTE(RubriqueCourrierVT_TitreEnseignants, "Enseignants")
VT_TEXTE(RubriqueCourrierVT_TitreEtudiants, "Étudiants")
VT_TEXTE(RubriqueCourrierVT_BaliseCivProf, "CivilitéEns")
VT_TEXTE(RubriqueCourrierVT_BaliseCivNomPrenomProf, "CivNomPrénomEns")
VT_TEXTE(RubriqueCourrierVT_BaliseCivNomProf, "CivNomEns")
VT_TEXTE(RubriqueCourrierVT_BaliseNomProf, "NomEns")
VT_TEXTE(RubriqueCourrierVT_BaliseNomJFProf, "NomJFEns")
VT_TEXTE(RubriqueCourrierVT_BalisePrenomProf, "PrénomEns")
VT_TEXTE(RubriqueCourrierVT_BaliseAdressesProf, "AdressesEns")
VT_TEXTE(RubriqueCourrierVT_BaliseAdresse1Prof, "Adresse1Ens")
VT_TEXTE(RubriqueCourrierVT_BaliseAdresse2Prof, "Adresse2Ens")
VT_TEXTE(RubriqueCourrierVT_BaliseCPProf, "CodePostalEns")
VT_TEXTE(RubriqueCourrierVT_BaliseVilleProf, "VilleEns")
VT_TEXTE(RubriqueCourrierVT_BalisePortableProf, "PortableEns")
VT_TEXTE(RubriqueCourrierVT_BaliseMotDePasseProf, "MotDePasseEns")
VT_TEXTE(RubriqueCourrierVT_BaliseCivEle, "CivilitéÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseCivPrenomNomEle, "CivPrénomNomÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseNomPrenomEle, "NomPrénomÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseNomEle, "NomÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseNomJFEle, "NomJFÉtu")
VT_TEXTE(RubriqueCourrierVT_BalisePrenomEle, "PrénomÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseAdressesEle, "AdressesÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseAdresse1Ele, "Adresse1Étu")
VT_TEXTE(RubriqueCourrierVT_BaliseAdresse2Ele, "Adresse2Étu")
VT_TEXTE(RubriqueCourrierVT_BaliseCPEle, "CodePostalÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseVilleEle, "VilleÉtu")
VT_TEXTE(RubriqueCourrierVT_BalisePortableEle, "PortableÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseDateNaisEle, "DateNaissanceÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseLieuNaisEle, "LieuNaissanceÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseNationEle, "NationalitéÉtu")
VT_TEXTE(RubriqueCourrierVT_BaliseNoNationEle, "NuméroNationalÉtu")
VT_TEXTE(RubriqueCourrierVT_MenuCiv, "Civilité")
VT_TEXTE(RubriqueCourrierVT_MenuCivNomPrenom, "Civilité, nom et prénom")
VT_TEXTE(RubriqueCourrierVT_MenuCivNom, "Civilité et nom")
VT_TEXTE(RubriqueCourrierVT_MenuCivPrenomNom, "Civilité, prénom et nom")
VT_TEXTE(RubriqueCourrierVT_MenuNomPrenom, "Nom et prénom")
VT_TEXTE(RubriqueCourrierVT_MenuNom, "Nom")
VT_TEXTE(RubriqueCourrierVT_MenuNomJF, "Nom de jeune fille")
VT_TEXTE(RubriqueCourrierVT_MenuPrenom, "Prénom")
VT_TEXTE(RubriqueCourrierVT_MenuAdresses, "Adresses")
VT_TEXTE(RubriqueCourrierVT_MenuAdresse1, "Adresse 1")
VT_TEXTE(RubriqueCourrierVT_MenuAdresse2, "Adresse 2")
VT_TEXTE(RubriqueCourrierVT_MenuCP, "Code postal")
VT_TEXTE(RubriqueCourrierVT_MenuVille, "Ville")
VT_TEXTE(RubriqueCourrierVT_MenuPortable, "Téléphone portable")
VT_TEXTE(RubriqueCourrierVT_MenuMotDePasse, "Mot de passe")
VT_TEXTE(RubriqueCourrierVT_MenuDateNaissance, "Date de naissance")
VT_TEXTE(RubriqueCourrierVT_MenuLieuNaissance, "Lieu de naissance")
VT_TEXTE(RubriqueCourrierVT_MenuNationalite, "Nationalité")
VT_TEXTE(RubriqueCourrierVT_MenuNoNational, "Numéro national")
VT_TEXTE(RubriqueCourrierVT_MenuAdresseEnveloppe, "Adresse pour enveloppe")

class TDestinataire;
class TRubriques;
class TRubriquesCourrier;

// The tag text of a tag name.
std::string TexteBalise(std::string_view nomBalise);

enum TypeNatureRubrique : int32_t { NR_Texte = 0, NR_Action = 1, NR_Tableau = 2 };

// The value of a table field: rows x columns of texts and one width per
// column in centimetres (a missing width counts as 0).
struct TValeurTableau {
  int32_t Lignes = 0, Colonnes = 0;
  std::vector<std::string> Cellules;  // row by row
  std::vector<double> Largeurs;
  std::string Cellule(int32_t l, int32_t c) const;
  double Largeur(int32_t c) const;
};

class TRubriqueItem {
 public:
  using TypeValeur = std::function<std::string()>;
  // The field adds itself to its group.
  TRubriqueItem(TRubriques& groupe, std::string sousMenu, std::string menu, std::string nomBalise,
                TypeValeur valeur = {});
  virtual ~TRubriqueItem() = default;
  virtual std::string Valeur() const { return valeur_ ? valeur_() : std::string(); }
  virtual std::optional<TValeurTableau> ValeurTableau() const { return std::nullopt; }
  std::string Balise() const { return TexteBalise(NomBalise); }
  TRubriques& Groupe() const noexcept { return groupe_; }

  std::string NomBalise, LibelleMenu, LibelleSousMenu;
  int32_t Nature = NR_Texte;
  bool EnFinDeMenu = false;
  // Set only while the field is being replaced.
  TDestinataire* DestinataireCourant = nullptr;

 private:
  TRubriques& groupe_;
  TypeValeur valeur_;
};

enum TypeGroupeRubriques : int32_t { GR_Generiques, GR_Enseignants, GR_Etudiants, GR_Autre };

// One group of fields, kept in creation order.
class TRubriques {
 public:
  // The group appends itself to the owner's groups.
  TRubriques(TRubriquesCourrier& proprietaire, TypeGroupeRubriques genre, std::string titre);
  virtual ~TRubriques() = default;
  // The ten address texts of the envelope block: civility, surname, first
  // name, address lines 1 and 2, two extra lines, town, a line below the
  // town, postal code.
  virtual std::array<std::string, 10> AdresseEnveloppe() const { return {}; }

  int32_t Nombre() const noexcept { return int32_t(rubriques_.size()); }
  TRubriqueItem* Rubrique(int32_t i) const;
  // Matched without regard to case; nullptr when absent.
  TRubriqueItem* RubriqueParNom(std::string_view nom) const;
  std::string BaliseDeNom(std::string_view nom) const;
  int32_t Mode() const;
  void ListerBalises(std::vector<std::string>& balises) const;
  TypeGroupeRubriques Genre() const noexcept { return genre_; }
  const std::string& Titre() const noexcept { return titre_; }
  TRubriquesCourrier& Proprietaire() const noexcept { return proprietaire_; }

  // Called by the field's constructor.
  void Ajouter(TRubriqueItem* rubrique);

 private:
  TRubriquesCourrier& proprietaire_;
  TypeGroupeRubriques genre_;
  std::string titre_;
  std::vector<std::unique_ptr<TRubriqueItem>> rubriques_;
};

// The replacement of one field in a text: the letter or the SMS batch.
struct IRemplacementRubrique {
  virtual ~IRemplacementRubrique() = default;
  virtual bool RemplacerRubrique(TRubriqueItem& rubrique) = 0;
};

// One entry of the insertion menu as built: a title (no field), a
// separator, a submenu or a field, with its parent submenu index (-1: the
// menu itself).
struct TEntreeMenuRubrique {
  enum Genre { Titre, Separateur, SousMenu, Rubrique } genre = Rubrique;
  std::string Libelle;
  TRubriqueItem* Champ = nullptr;
  int32_t Parent = -1;
};

class TRubriquesCourrier {
 public:
  TRubriquesCourrier();
  virtual ~TRubriquesCourrier();
  TRubriquesCourrier(const TRubriquesCourrier&) = delete;
  TRubriquesCourrier& operator=(const TRubriquesCourrier&) = delete;

  // Records the kind, category and mode, frees the groups and builds them
  // again: the generic group, then the teachers' for kind 0 or the
  // students' for kind 1. Answers whether the category is valid.
  virtual bool Configurer(int32_t genre, int32_t categorie, int32_t mode);
  // The teachers' group for kind 0, the students' for kind 1, else nullptr.
  virtual TRubriques* RubriquesDuGenre(int32_t genre) const;
  void Vider();

  int32_t NombreGroupes() const noexcept { return int32_t(groupes_.size()); }
  TRubriques* Groupe(int32_t i) const;
  int32_t Mode() const noexcept { return mode_; }
  int32_t Genre() const noexcept { return genre_; }
  int32_t Categorie() const noexcept { return categorie_; }

  std::vector<TEntreeMenuRubrique> ConstruireMenu() const;
  // Positions the recipient, replaces every field through the replacer, and
  // gives the data its former position back in every case.
  bool RemplacerPourDestinataire(IRemplacementRubrique& remplacement, TDestinataire& destinataire);
  // Every tag text, group by group; a tag ending with ".»" is followed by the
  // same text less those two characters.
  void ListerBalises(std::vector<std::string>& balises) const;

  // Called by the group's constructor.
  void Ajouter(TRubriques* groupe);

 private:
  std::vector<std::unique_ptr<TRubriques>> groupes_;
  bool configure_ = false;
  int32_t genre_ = 0, categorie_ = 0, mode_ = 0;
};

// Whether a word starting at « is a known tag: the spell checker passes
// over it. The list of tags is built once from every product field in
// mode 0, compared without regard to case.
class TBaliseIgnore {
 public:
  static const TBaliseIgnore& Partage();
  explicit TBaliseIgnore(std::vector<std::string> balises);
  // The tag that begins at position in text (« up to the next » or the end,
  // » appended) when it is in the list; its length in bytes, 0 otherwise.
  size_t Sauter(std::string_view texte, size_t position) const;
  bool IgnorerMot(std::string_view mot) const;

 private:
  std::vector<std::string> balises_;  // folded
};

// A date as "dd/mm/yyyy"; the current date so.
std::string DateCourte(TDateTime date);
std::string DateCourteDuJour();

}  // namespace vt
