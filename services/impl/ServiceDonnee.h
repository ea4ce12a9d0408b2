#pragma once
// TServiceDonnee: what the resource and course services share. It answers
// no contract of its own; it keeps the availability records of an owner (a
// resource or a course) in one normal form: for one owner and one genre no
// two records share a place, two records whose ranges touch with equal
// weeks are one, and a wish never covers a place and week that an
// availability of the same owner covers. Weeks are compared within weeks 1
// to 52 only.
//
// Owner kind 1 designates a resource, any other value a course.

#include <cstdint>
#include <functional>
#include <vector>

#include "services/impl/Refus.h"
#include "services/impl/ServicesVT.h"

namespace vt {

inline constexpr uint8_t GenreProprietaireRessource = 1;

// Raises a new refusal of class R, as the services answer their refusals.
template <class R>
[[noreturn]] void RefuserService() {
  Refuser<R>();
}
inline constexpr uint8_t GenreProprietaireCours = 0;

// A range of places, both ends included; absent when debut is 0xFFFFFFFF.
struct TypePlage {
  uint32_t debut = 0xFFFFFFFF;
  uint32_t fin = 0xFFFFFFFF;
  bool Absente() const { return debut == 0xFFFFFFFF; }
  bool operator==(const TypePlage&) const = default;
};

// What the course-family computation and the owner checks need of the
// course layer; an empty entry reads the course table of the base.
struct TypePortServiceDonnee {
  // Whether course n is a son (only fathers and simple courses carry availabilities).
  std::function<bool(uint32_t cours)> CoursEstFils;
  // The father and its sons (ascending) of course n; false for a simple course.
  std::function<bool(uint32_t cours, uint32_t& pere, std::vector<uint32_t>& fils)> FamilleDuCours;
  // The placement's comparison of two courses under a criteria mask: the flags it sets.
  std::function<uint8_t(uint32_t cours1, uint32_t cours2, uint32_t masque)> ComparerCours;
  // Writes the compactability of a course and saves it.
  std::function<void(uint32_t cours, uint8_t compactabilite)> EcrireCompactabilite;
};
void InstallerPortServiceDonnee(TypePortServiceDonnee port);
const TypePortServiceDonnee& PortServiceDonnee();

class TServiceDonnee : public TServicesVT {
  VT_CLASSE(TServiceDonnee, TServicesVT)
 public:
  using TServicesVT::TServicesVT;
  // Never registered as a service of its own.
  void RecenserServices() override {}

  // Splits two overlapping ranges: A, the one added or removed, and B, the
  // stored one. The flags say whether the left and right pieces are A's.
  static void DecouperPlages(uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2, TypePlage& gauche, TypePlage& commune,
                             TypePlage& droite, bool& gaucheDeA, bool& droiteDeA);
  // The availability table of that owner kind, and the index of its owners.
  void TableDisponibilites(uint8_t genreProprietaire, void*& xi, int32_t& index) const;

  // In a transaction of its own; a son course raises TResultatBaseContexteIncorrect.
  void AjouterDisponibiliteInterne(uint32_t proprietaire, uint8_t genreProprietaire, IPtr<IResultat>& resultat,
                                   uint8_t genre, uint64_t semaines, uint32_t fin, uint32_t debut);
  // The same inside the caller's transaction, which a refusal rolls back whole.
  void AjouterDisponibiliteDansTransaction(uint32_t proprietaire, uint8_t genreProprietaire, uint8_t genre,
                                           uint64_t semaines, uint32_t fin, uint32_t debut);
  void EnleverDisponibiliteInterne(uint32_t proprietaire, uint8_t genreProprietaire, IPtr<IResultat>& resultat,
                                   uint8_t genre, uint64_t semaines, uint32_t fin, uint32_t debut);
  void CopierDisponibilites(uint8_t genreProprietaire, uint32_t source, IPtr<IResultat>& resultat, uint32_t cible);
  void SupprimerToutesLesDisponibilites(uint32_t proprietaire, uint8_t genreProprietaire, IPtr<IResultat>& resultat);
  void SupprimerDisponibilitesDuGenreInterne(uint32_t proprietaire, uint8_t genreProprietaire,
                                             IPtr<IResultat>& resultat, uint8_t genre);
  void RecalculerCompactabiliteFamille(uint32_t cours);

 private:
  // What an addition has read of its owner's records: the wishes, and the
  // records of the genre added, both in index order.
  struct TEnregistrementsLus {
    std::vector<uint32_t> voeux, duGenre;
  };
  void Ajouter(uint32_t proprietaire, uint8_t genreProprietaire, uint8_t genre, uint64_t semaines, uint32_t debut,
               uint32_t fin);
  void Enlever(uint32_t proprietaire, uint8_t genreProprietaire, uint8_t genre, uint64_t semaines, uint32_t debut,
               uint32_t fin);
  // Ajouter and Enlever on the owner kind's table; with what was read of the
  // owner's records when it still holds, else read again.
  void AjouterDans(TNetXi* table, uint32_t proprietaire, uint8_t genre, uint64_t semaines, uint32_t debut,
                   uint32_t fin, const TEnregistrementsLus* lus);
  void EnleverDans(TNetXi* table, uint32_t proprietaire, uint8_t genre, uint64_t semaines, uint32_t debut,
                   uint32_t fin, const std::vector<uint32_t>* lus);
  bool ProprietaireExiste(uint32_t proprietaire, uint8_t genreProprietaire) const;
  TNetXi* Table(uint8_t genreProprietaire) const;
};

}  // namespace vt
