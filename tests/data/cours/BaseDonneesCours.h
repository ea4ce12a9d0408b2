/*
 * Builds a small course base for tests, over a memory stream instead of a file on disk, and makes
 * it the application's base for as long as the object lives. Helpers then add courses and parent
 * links through the real record creation. The destructor undoes the global state, so only one such
 * base should exist at a time.
 */
#pragma once
// A base in memory with a course table of the course record's layout (the
// timetable domain's table stands above these tests), the parent-course
// links, the groupings and the cursus, each of the reader a version calls for.

#include <cstring>

#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/cursus/SupCursus.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/xi/Xi.h"
#include "tests/database/BaseEssai.h"

namespace vt::essai {

class TNetCoursEssai : public TNetXiVT {
  VT_CLASSE(TNetCoursEssai, TNetXiVT)
 public:
  explicit TNetCoursEssai(TNetBase* base) : TNetXiVT(base, "", "COURS", &XiCours) {}
  // The stored record is four bytes shorter than the structure in memory.
  uint32_t TailleEnregistrement() const override { return sizeof(TypeCoursXi) - 4; }
};

struct BaseDonneesCours {
  explicit BaseDonneesCours(const TypeVersion& version = TypeVersion::De("", 7, 0, 0, 0)) {
    base = Nouveau<TNetBaseMonoFichier>(0, &TSessionEssai::ReferenceClasse());
    fichier = Nouveau<TNetFichierParametres>(base, "donnees.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    base->DefinirFichierBase(fichier);
    base->EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(base));
    cours = Nouveau<TNetCoursEssai>(base);
    base->EnregistrerTable(cours, "");
    liens = DeclarerTableRelationParenteCours(base, version);
    regroupements = DeclarerTableRegroupementsCours(base, version);
    cursus = DeclarerTableCursus(base, version);
    // Comes after every table is declared, so that the initialisation covers them all.
    base->InitialiserDonnees();
    liens->Vider();
    DefinirNetBaseApplication(0, base);
  }
  ~BaseDonneesCours() {
    // The application lets go of the base before it is destroyed; the global record pointers are
    // then cleared so that none refers to it afterwards.
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
    XiCours = XiRelationParenteCours = XiRegroupementCours = XiCursus = nullptr;
  }
  BaseDonneesCours(const BaseDonneesCours&) = delete;
  BaseDonneesCours& operator=(const BaseDonneesCours&) = delete;

  // Gives 0 when refused. The week count is not derived from the weeks: passing {3, 5} alone
  // leaves nombreSemaines at 0.
  uint32_t Cours(TypeParenteCours parente, TypeEtatCours etat, std::initializer_list<int> semaines = {},
                 uint32_t nombreSemaines = 0) {
    TypeCoursXi c{};
    c.parente = uint8_t(parente);
    c.etat = uint8_t(etat);
    for (int s : semaines) c.domaineCours.semaines.Inclure(s);
    c.nombreSemaines = nombreSemaines;
    uint32_t numero = 0;
    return cours->CreerArticle(&c, numero) ? 0 : numero;
  }
  // 0 when refused.
  uint32_t Lien(uint32_t pere, uint32_t fils) {
    TypeRelationParenteCoursXi l{};
    l.coursPere = pere;
    l.coursFils = fils;
    uint32_t numero = 0;
    return liens->CreerArticle(&l, numero) ? 0 : numero;
  }

  TNetBaseMonoFichier* base;
  TNetFichierParametres* fichier;
  TNetCoursEssai* cours;
  TNetRelationParenteCours* liens;
  TNetRegroupementCours* regroupements;
  TNetCursus* cursus;
};

}  // namespace vt::essai
