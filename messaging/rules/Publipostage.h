#pragma once
// One mail-merge run while it is prepared and carried out: which recipient
// kinds it addresses, the model chosen for each kind, the blocks of
// candidate people it offers (selected, extracted and all rows of a list, or
// the courses of the course sheet), and the recipients finally computed.
//
// Recipient kinds index every per-kind array: 0 teachers (resource table),
// 1 students (student table). Scopes of a block: 0 the selected rows, 1 the
// extracted rows, 2 all rows.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/commun/GenresListes.h"
#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

inline constexpr int32_t GenreDestinataireEnseignant = 0;
inline constexpr int32_t GenreDestinataireEtudiant = 1;

class TInfosPublipostage;

// What the merge knows of the rows of a list: the people of each scope
// (0 selected, 1 extracted, 2 all, 3 the detail list of the display), and
// for scopes 0 to 2 how many rows of each resource genre the scope holds
// (diplomas, groups and their teachers only). Computed once by
// CalculerDonneesPublipostage (DonneesPublipostage.h).
struct TDonneesPublipostage {
  uint8_t GenreListe = 0;
  bool ListeDeployee = false;
  bool ListeIntervenants = false;  // the "INTERVENANT" display of diplomas or rooms
  std::array<TCardinalDynArray, 4> Personnes;
  std::array<std::map<TypeGenreRessource, uint32_t>, 3> RessourcesParGenre;

  // Out of range or absent scopes count as empty.
  uint32_t NombrePersonnes(int32_t portee) const;
  TCardinalDynArray PersonnesDe(int32_t portee) const;
  uint32_t NombreDuGenre(int32_t portee, TypeGenreRessource genre) const;
  uint32_t NombreGroupes(int32_t p) const { return NombreDuGenre(p, TypeGenreRessource::Groupe); }
  uint32_t NombreDiplomes(int32_t p) const { return NombreDuGenre(p, TypeGenreRessource::Classe); }
  uint32_t NombreTD(int32_t p) const { return NombreDuGenre(p, TypeGenreRessource::TD); }
  uint32_t NombreOptions(int32_t p) const { return NombreDuGenre(p, TypeGenreRessource::Option); }
  uint32_t NombreSalles(int32_t p) const { return NombreDuGenre(p, TypeGenreRessource::Salle); }
  uint32_t NombreRessources(int32_t portee) const;
  bool EstListeIntervenants() const {
    return ListeIntervenants && (GenreListe == GenreListeDiplomes || GenreListe == GenreListeSalles);
  }
  // Some person of the scope has a non-blank address (the first met ends
  // the walk): the teacher's, the student's, the room manager's or the
  // requesting teacher's, by list genre.
  bool AUnEmail(int32_t portee) const;
};

// A context through which a recipient was reached; positioned with it.
class TContextePublipostage {
 public:
  explicit TContextePublipostage(TInfosPublipostage& infos);
  virtual ~TContextePublipostage() = default;
  virtual bool Positionner() { return true; }
  virtual void Depositionner() {}
  TInfosPublipostage& Infos() const noexcept { return infos_; }

 private:
  TInfosPublipostage& infos_;
};

class TContextePublipostageCours : public TContextePublipostage {
 public:
  TContextePublipostageCours(TInfosPublipostage& infos, uint32_t cours, uint64_t domaine)
      : TContextePublipostage(infos), NumeroCours(cours), Domaine(domaine) {}
  uint32_t NumeroCours;
  uint64_t Domaine;
};

// One recipient. Every accessor reads the person between Positionner and
// Depositionner, so the caller's cursor of the table is left as it was; a
// person that no longer exists gives empty texts.
class TDestinataire {
 public:
  // With inscrire, the recipient adds itself to the merge's recipients
  // (which then own it).
  TDestinataire(TInfosPublipostage* infos, bool inscrire);
  virtual ~TDestinataire() = default;

  virtual int32_t Genre() const = 0;
  virtual std::string Email() = 0;
  virtual std::string IndicatifPortable() = 0;
  // The mobile number without blanks and hyphens.
  virtual std::string NumeroPortable() = 0;
  virtual bool AccepteSMS() = 0;
  virtual std::string Nom() = 0;
  // The person's position in the display order of its table.
  virtual uint32_t Rang() = 0;
  // Loads the person as the current record of its table (its cursor
  // pushed), then positions every context; true when all succeeded.
  virtual bool Positionner();
  virtual void Depositionner();

  bool AEmail() { return !Email().empty(); }
  bool PeutRecevoirSMS();
  // A copy for the same merge with the same model and person, without
  // contexts, not added to the recipients.
  std::unique_ptr<TDestinataire> Cloner() const;
  TContextePublipostage* Contexte(int32_t i) const;
  int32_t NombreContextes() const noexcept { return int32_t(contextes_.size()); }
  void AjouterContexte(TContextePublipostage* c) { contextes_.push_back(c); }
  int32_t CategorieModele() const;
  TInfosPublipostage* Infos() const noexcept { return infos_; }

  int32_t Modele = -1;
  uint32_t Numero = 0;

 protected:
  virtual bool PositionnerPersonne() = 0;
  virtual void DepositionnerPersonne() = 0;
  // The value read with the person positioned; the default value otherwise.
  template <class F>
  auto Lire(F&& lecture) -> decltype(lecture());

 private:
  TInfosPublipostage* infos_;
  std::vector<TContextePublipostage*> contextes_;
};

// How a person recipient reads its kind's table (defined with the kinds).
struct TTablePersonnes;

// A teacher or a student: the record of its number in its kind's table,
// read by that kind's accessors of the current record. The two kinds differ
// only in the table, so one code reads both.
class TDestinatairePersonne : public TDestinataire {
 public:
  int32_t Genre() const override;
  std::string Email() override;
  std::string IndicatifPortable() override;
  std::string NumeroPortable() override;
  bool AccepteSMS() override;
  std::string Nom() override;
  uint32_t Rang() override;

 protected:
  TDestinatairePersonne(const TTablePersonnes& table, TInfosPublipostage* infos, bool inscrire);
  bool PositionnerPersonne() override;
  void DepositionnerPersonne() override;

 private:
  const TTablePersonnes& table_;
};

class TDestinataireEnseignant : public TDestinatairePersonne {
 public:
  TDestinataireEnseignant(TInfosPublipostage* infos, bool inscrire);
};

class TDestinataireEtudiant : public TDestinatairePersonne {
 public:
  TDestinataireEtudiant(TInfosPublipostage* infos, bool inscrire);
};

// A mobile number is valid with exactly 10 characters, or 9 with the prefix
// "+212", when it reads as a non-zero 32-bit integer.
bool ValiderNumeroPortable(const std::string& indicatif, const std::string& numero);
VT_TEXTE(PublipostageNumeroPasQueDesChiffres, "il ne doit contenir que des chiffres")
VT_TEXTE(PublipostageNumeroLongueur_S, "il doit compter 10 chiffres avec l'indicatif %s")
VT_TEXTE(PublipostageNumeroLongueur212, "il doit compter 10 chiffres, ou 9 avec l'indicatif +212")
VT_TEXTE(PublipostageNumeroNul, "il ne peut être fait que de zéros")
VT_TEXTE(PublipostageNumeroDebut, "il doit commencer par 0")
// With a non-empty prefix and a valid pair: the prefix followed by the
// number less its first digit; otherwise the number unchanged.
std::string NumeroInternational(const std::string& indicatif, const std::string& numero);
// Blanks and hyphens removed.
std::string NumeroPortableNettoye(const std::string& numero);
// Why a mobile number that is given cannot be read; empty for a valid
// number or none.
std::string RaisonNumeroPortableIllisible(const std::string& indicatif, const std::string& numero);

// One offered block of candidate people.
struct TInfosPublipostageAffichage {
  std::set<int32_t> Portees{0, 1, 2};
  std::array<TCardinalDynArray, 3> Numeros;
  uint8_t GenreListe = 0;
  bool EstNonVide() const;
};

class TInfosPublipostage {
 public:
  TInfosPublipostage();
  virtual ~TInfosPublipostage();
  TInfosPublipostage(const TInfosPublipostage&) = delete;
  TInfosPublipostage& operator=(const TInfosPublipostage&) = delete;

  virtual int32_t NombreGenres() const { return 2; }
  // Builds the blocks and the allowed categories; the number of blocks.
  virtual int32_t Preparer() = 0;
  // Frees the former recipients and contexts, then creates the recipients
  // of a block's scope; their count.
  virtual int32_t CalculerDestinataires(int32_t bloc, int32_t portee);

  int32_t NombreBlocs() const noexcept { return int32_t(blocs_.size()); }
  TInfosPublipostageAffichage* Bloc(int32_t i) const;
  int32_t NombrePortees(int32_t i) const;
  // An empty block is not kept; answers whether it was.
  bool AjouterBloc(std::unique_ptr<TInfosPublipostageAffichage> bloc);

  int32_t NombreDestinataires() const noexcept { return int32_t(destinataires_.size()); }
  TDestinataire* Destinataire(int32_t i) const;
  void AjouterDestinataire(std::unique_ptr<TDestinataire> d);
  void RetirerDestinataire(TDestinataire* d);
  void AjouterContexte(std::unique_ptr<TContextePublipostage> c);
  TDestinataire* ChercherDestinataire(int32_t genre, uint32_t numero) const;
  std::set<int32_t> GenresDestinataires() const;
  int32_t NombreDestinatairesSMS() const;

  void ModifierModele(int32_t genre, int32_t numero);
  void ModifierCategorie(int32_t genre, int32_t categorie);
  int32_t Modele(int32_t genre) const;
  int32_t Categorie(int32_t genre) const;
  bool GenreChoisi(int32_t genre) const { return Modele(genre) != -1; }
  int32_t PremierGenreChoisi() const;
  void EffacerModeles();

  void AutoriserCategories(const std::set<int32_t>& genres, const std::set<int32_t>& categories);
  bool CategorieAutorisee(int32_t genre, int32_t categorie) const;
  std::set<int32_t> GenresAutorises() const;
  std::set<int32_t> CategoriesDuGenre(int32_t genre) const;

  bool EstSMS = false;
  bool MultiDestinataire = false;
  bool ChoixDirect = false;

 protected:
  void ViderDestinataires();

 private:
  std::vector<int32_t> modeles_, categories_;
  std::vector<std::unique_ptr<TInfosPublipostageAffichage>> blocs_;
  std::map<int32_t, std::set<int32_t>> categoriesAutorisees_;
  std::vector<std::unique_ptr<TContextePublipostage>> contextes_;
  std::vector<std::unique_ptr<TDestinataire>> destinataires_;
  friend class TContextePublipostage;
};

// A merge started from a list display: its people come from the merge data,
// given by the list layer.
class TInfosPublipostageVTListe : public TInfosPublipostage {
 public:
  explicit TInfosPublipostageVTListe(TDonneesPublipostage donnees) : donnees_(std::move(donnees)) {}
  int32_t Preparer() override;
  int32_t CalculerDestinataires(int32_t bloc, int32_t portee) override;
  const TDonneesPublipostage& Donnees() const noexcept { return donnees_; }
  bool EstListeIntervenants() const noexcept { return donnees_.ListeIntervenants; }

 private:
  TDonneesPublipostage donnees_;
};

// A merge of the people of courses (the course sheet).
class TInfosPublipostageVTCours : public TInfosPublipostage {
 public:
  void ModifierCours(const TCardinalDynArray& cours);
  int32_t Preparer() override;
  int32_t CalculerDestinataires(int32_t bloc, int32_t portee) override;
  const std::set<uint32_t>& Cours() const noexcept { return cours_; }

 private:
  std::set<uint32_t> cours_;
};

}  // namespace vt
