#include "services/traitements/TraitementsVT_StatutProfesseur.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "STATUTPROFESSEUR";
using Methode = IPtr<IResultat> (IServiceStatutProfesseur::*)(uint32_t, int32_t);

bool Modifier(Methode methode, uint32_t numero, int32_t valeur) {
  return AppelerService<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s) { return (s.*methode)(numero, valeur); });
}
}  // namespace

bool CreerStatutProfesseur(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) {
  const std::string court = TexteCourt(nom, 30);
  return CreerParService<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s, uint32_t& n) { return s.Creer(court, quotite, t1, t3, n); },
      [](uint32_t n) { return RelireArticle(Donnee, n); });
}

bool ModifierNomStatutProfesseur(uint32_t numero, const std::string& nom) {
  const std::string court = TexteCourt(nom, 30);
  return AppelerService<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s) { return s.ModifierNom(numero, court); });
}
bool ModifierNomStatutProfesseurCourant(const std::string& nom) {
  return ModifierNomStatutProfesseur(ArticleCourantDe(Donnee), nom);
}

bool ModifierQuotiteStatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierQuotite, numero, valeur);
}
bool ModifierQuotiteStatutProfesseurCourant(int32_t valeur) {
  return ModifierQuotiteStatutProfesseur(ArticleCourantDe(Donnee), valeur);
}
bool ModifierT1StatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierT1, numero, valeur);
}
bool ModifierT1StatutProfesseurCourant(int32_t valeur) { return ModifierT1StatutProfesseur(ArticleCourantDe(Donnee), valeur); }
bool ModifierT2ForfaitStatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierT2Forfait, numero, valeur);
}
bool ModifierT2ForfaitStatutProfesseurCourant(int32_t valeur) {
  return ModifierT2ForfaitStatutProfesseur(ArticleCourantDe(Donnee), valeur);
}
bool ModifierT3StatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierT3, numero, valeur);
}
bool ModifierT3StatutProfesseurCourant(int32_t valeur) { return ModifierT3StatutProfesseur(ArticleCourantDe(Donnee), valeur); }

bool ModifierDefautStatutProfesseur(uint32_t numero, bool defaut) {
  return AppelerService<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s) { return s.ModifierDefaut(numero, defaut); });
}
bool ModifierDefautStatutProfesseurCourant(bool defaut) {
  return ModifierDefautStatutProfesseur(ArticleCourantDe(Donnee), defaut);
}

bool ModifierMaxT1ParSemaineStatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierMaxT1ParSemaine, numero, valeur);
}
bool ModifierMaxT1ParSemaineStatutProfesseurCourant(int32_t valeur) {
  return ModifierMaxT1ParSemaineStatutProfesseur(ArticleCourantDe(Donnee), valeur);
}
bool ModifierMaxT1ParCycleStatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierMaxT1ParCycle, numero, valeur);
}
bool ModifierMaxT1ParCycleStatutProfesseurCourant(int32_t valeur) {
  return ModifierMaxT1ParCycleStatutProfesseur(ArticleCourantDe(Donnee), valeur);
}

bool ModifierDomaineApplicationTableauStatutsProfesseur(const TypeDomaineHebdomadaire& ajouter,
                                                        const TypeDomaineHebdomadaire& enlever,
                                                        TArrayOfNumero* statuts) {
  if (TableauVide(statuts)) return true;
  const TypeDomaineHebdomadaire a = ajouter, e = enlever;
  return AppelerService<IServiceStatutProfesseur>([&](IServiceStatutProfesseur& s) {
    return s.ModifierDomaineApplicationTableau(a, e, statuts, OOT_ContinuerSiErreur);
  });
}

bool ModifierQuotiteHebdoStatutProfesseur(uint32_t numero, int32_t valeur) {
  return Modifier(&IServiceStatutProfesseur::ModifierQuotiteHebdo, numero, valeur);
}
bool ModifierQuotiteHebdoStatutProfesseurCourant(int32_t valeur) {
  return ModifierQuotiteHebdoStatutProfesseur(ArticleCourantDe(Donnee), valeur);
}

bool SupprimerTableauStatutsProfesseur(TArrayOfNumero* statuts) {
  if (TableauVide(statuts)) return true;
  return AppelerService<IServiceStatutProfesseur>(
      [&](IServiceStatutProfesseur& s) { return s.SupprimerTableau(statuts, OOT_ContinuerSiErreur); });
}

}  // namespace vt
