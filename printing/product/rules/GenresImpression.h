#pragma once
// The genres a product printout speaks of (a list of the main window, a
// resource, a printed grid), the tables between them, and the two small
// containers of the print screens: printed resources with their genre, and
// objects keyed by a number.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/object/Classe.h"

namespace vt {

// Print genres: the values of TypeGenreRessource, and the student.
inline constexpr uint8_t kGenreImpProfesseur = 0, kGenreImpGroupe = 1, kGenreImpClasse = 2, kGenreImpTD = 3,
                         kGenreImpOption = 4, kGenreImpSalle = 5, kGenreImpEleve = 6;
// List genres of the main window used by the prints.
inline constexpr uint8_t kListeAucune = 0, kListeMatieres = 1, kListeProfesseurs = 3, kListeClasses = 4,
                         kListeEleves = 5, kListeGroupes = 6, kListeSalles = 7, kListeCours = 8;

struct TypeRessourceImp {
  uint32_t Numero = 0;  // a resource, or a student for genre 6
  uint8_t Genre = 0;
};
TypeRessourceImp InitialiserRessourceImp(uint32_t numero, uint8_t genre);
inline bool RessourcesImpEgales(const TypeRessourceImp& a, const TypeRessourceImp& b) {
  return a.Numero == b.Numero && a.Genre == b.Genre;
}
inline bool RessourcesImpDifferentes(const TypeRessourceImp& a, const TypeRessourceImp& b) {
  return !RessourcesImpEgales(a, b);
}

// Printed resources in the order they were added, duplicates kept; the
// storage grows by a fixed step.
class TTableRessourcesImp {
 public:
  explicit TTableRessourcesImp(int32_t pas) : pas_(pas > 0 ? pas : 1) {}
  void Vider();
  void Ajouter(uint32_t numero, uint8_t genre);
  void AjouterTable(const TTableRessourcesImp& autre);
  int32_t Nombre() const noexcept { return nombre_; }
  int32_t Capacite() const noexcept { return int32_t(entrees_.size()); }
  uint32_t Numero(int32_t i) const { return entrees_.at(size_t(i)).Numero; }
  uint8_t Genre(int32_t i) const { return entrees_.at(size_t(i)).Genre; }

 private:
  int32_t pas_;
  int32_t nombre_ = 0;
  std::vector<TypeRessourceImp> entrees_;
};

// Objects keyed by a number, in order of addition, searched linearly. The
// table frees what it holds; an object replaced under its key is not freed
// (its caller freed or kept it).
class TTableCardinalObjet {
 public:
  TTableCardinalObjet() = default;
  ~TTableCardinalObjet() { Vider(); }
  TTableCardinalObjet(const TTableCardinalObjet&) = delete;
  TTableCardinalObjet& operator=(const TTableCardinalObjet&) = delete;

  void Vider();
  bool Chercher(uint32_t cle, int32_t& index) const;
  TObject* Objet(uint32_t cle) const;
  void Fixer(uint32_t cle, TObject* objet);
  bool Existe(uint32_t cle) const {
    int32_t i;
    return Chercher(cle, i);
  }
  int32_t Nombre() const noexcept { return int32_t(entrees_.size()); }
  bool Premier(uint32_t& cle, TObject*& objet);
  bool Suivant(uint32_t& cle, TObject*& objet);

 private:
  std::vector<std::pair<uint32_t, TObject*>> entrees_;
  int32_t parcours_ = -1;
};

class TConvertisseurGenreImp {
 public:
  static uint8_t GenreRessourceDOctet(uint8_t octet);
  // For the courses' list, the genre of the given resource, read from the
  // resource table.
  static uint8_t GenreImpressionDeListe(uint8_t genreListe, uint32_t ressource);
  static uint8_t GenreListeDImpression(uint8_t genreImpression);
  static uint8_t GenrePlanningDeListe(uint8_t genreListe);
  static uint8_t GenreRessourceDeGenreListe(uint8_t genreListe);
  // Case-sensitive.
  static uint8_t GenreListeDeDefinition(const std::string& texte);
  static uint8_t GenreImpressionDeDestinataire(uint8_t destinataire);
  static uint8_t GenreBaliseDImpression(uint8_t genreImpression);
  // The kind of resource of a print's grid titles (kTitre...), which chooses
  // their tags and default title: the tag family, but a student's own for
  // students, whose tags read the student record and not a teacher's.
  static uint8_t GenreTitreDImpression(uint8_t genreImpression);
};

class TOutils {
 public:
  // Whether the main window's list of that genre shows its sub-entries.
  static bool AvecSousElements(uint8_t genreListe);
};

// The text that names a resource or a student in document, file and
// attachment names; empty when it cannot be read.
class TCleUnique {
 public:
  // Name and first name, then the separator and the birth date when the
  // student has one: two students of the same name get distinct keys.
  static void CleEtudiant(uint32_t eleve, const std::string& separateur, std::string& texte);
  // A teacher's name and first name joined by the separator; any other
  // resource's name.
  static void CleRessource(uint32_t ressource, const std::string& separateur, std::string& texte);
};

}  // namespace vt
