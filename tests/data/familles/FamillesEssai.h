#pragma once
// Families, sub-families and memberships written straight into the tables of
// a test base, for the fixtures that have no family service at hand. Each
// answers the new record's number, 0 when the table refused it.

#include <cstdint>
#include <string>

#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/stores/NetXi.h"

namespace vt::essai {

inline uint32_t CreerFamilleDansTable(TNetXi* familles, const std::string& nom, TypeGenresFamilles genres) {
  TypeFamilleXi f;
  InitialiserFamille(f);
  f.Nom.Definir(nom);
  f.Genres = genres;
  uint32_t n = 0;
  return familles->CreerArticle(&f, n) ? 0 : n;
}

inline uint32_t CreerSousFamilleDansTable(TNetXi* sousFamilles, uint32_t famille, const std::string& nom) {
  TypeSousFamilleXi s;
  InitialiserSousFamille(s);
  s.Famille = famille;
  s.Nom.Definir(nom);
  uint32_t n = 0;
  return sousFamilles->CreerArticle(&s, n) ? 0 : n;
}

inline uint32_t CreerRelationFamilleDansTable(TNetXi* relations, uint32_t sousFamille, uint32_t element,
                                              TypeGenreFamilles genre) {
  TypeRelationFamilleXi r{};
  r.Element = element;
  r.Genre = genre;
  r.Famille = FamilleDeLaSousFamille(sousFamille);
  r.SousFamille = sousFamille;
  uint32_t n = 0;
  return relations->CreerArticle(&r, n) ? 0 : n;
}

}  // namespace vt::essai
