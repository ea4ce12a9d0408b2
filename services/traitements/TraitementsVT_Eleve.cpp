#include "services/traitements/TraitementsVT_Eleve.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "ELEVE";
}  // namespace

bool CreerEleve(const std::string& nom, const std::string& prenom, TDateTime dateNaissance) {
  const std::string nomCourt = TexteCourt(nom, 25), prenomCourt = TexteCourt(prenom, 25);
  return CreerParService<IServiceEleve>(
      [&](IServiceEleve& s, uint32_t& n) { return s.Creer(nomCourt, prenomCourt, dateNaissance, n); },
      [](uint32_t n) { return RelireArticle(Donnee, n); });
}

bool ModifierNomEleve(uint32_t eleve, const std::string& nom) {
  const std::string court = TexteCourt(nom, 25);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierNom(eleve, court); });
}
bool ModifierNomEleveCourant(const std::string& nom) { return ModifierNomEleve(ArticleCourantDe(Donnee), nom); }

bool ModifierNomJFEleve(uint32_t eleve, const std::string& nom) {
  const std::string court = TexteCourt(nom, 25);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierNomJF(eleve, court); });
}
bool ModifierNomJFEleveCourant(const std::string& nom) { return ModifierNomJFEleve(ArticleCourantDe(Donnee), nom); }

bool ModifierPrenomEleve(uint32_t eleve, const std::string& prenom) {
  const std::string court = TexteCourt(prenom, 25);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierPrenom(eleve, court); });
}
bool ModifierPrenomEleveCourant(const std::string& prenom) { return ModifierPrenomEleve(ArticleCourantDe(Donnee), prenom); }

bool ModifierNumeroNationalEleve(uint32_t eleve, const std::string& numeroNational) {
  const std::string court = TexteCourt(numeroNational, 16);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierNumeroNational(eleve, court); });
}
bool ModifierNumeroNationalEleveCourant(const std::string& numeroNational) { return ModifierNumeroNationalEleve(ArticleCourantDe(Donnee), numeroNational); }

bool ModifierDateEleve(uint32_t eleve, TDateTime date) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierDate(eleve, date); });
}
bool ModifierDateEleveCourant(TDateTime date) { return ModifierDateEleve(ArticleCourantDe(Donnee), date); }

bool ModifierLieuEleve(uint32_t eleve, uint32_t lieu) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierLieu(eleve, lieu); });
}
bool ModifierLieuEleveCourant(uint32_t lieu) { return ModifierLieuEleve(ArticleCourantDe(Donnee), lieu); }

bool ModifierPaysEleve(uint32_t eleve, uint32_t pays) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierPays(eleve, pays); });
}
bool ModifierPaysEleveCourant(uint32_t pays) { return ModifierPaysEleve(ArticleCourantDe(Donnee), pays); }

bool ModifierSexeEleve(uint32_t eleve, bool feminin) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierSexe(eleve, feminin); });
}
bool ModifierSexeEleveCourant(bool feminin) { return ModifierSexeEleve(ArticleCourantDe(Donnee), feminin); }

bool ModifierCursusEleve(uint32_t eleve, const std::string& cursus) {
  const std::string court = TexteCourt(cursus, 60);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierCursus(eleve, court); });
}
bool ModifierCursusEleveCourant(const std::string& cursus) { return ModifierCursusEleve(ArticleCourantDe(Donnee), cursus); }

bool ModifierRedoublantEleve(uint32_t eleve, bool redoublant) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierRedoublant(eleve, redoublant); });
}
bool ModifierRedoublantEleveCourant(bool redoublant) { return ModifierRedoublantEleve(ArticleCourantDe(Donnee), redoublant); }

bool ModifierModaliteAdmissionEleve(uint32_t eleve, uint32_t modalite) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierModaliteAdmission(eleve, modalite); });
}
bool ModifierModaliteAdmissionEleveCourant(uint32_t modalite) { return ModifierModaliteAdmissionEleve(ArticleCourantDe(Donnee), modalite); }

bool ModifierEmailEleve(uint32_t eleve, const std::string& email) {
  const std::string court = TexteCourt(email, 60);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierEmail(eleve, court); });
}
bool ModifierEmailEleveCourant(const std::string& email) { return ModifierEmailEleve(ArticleCourantDe(Donnee), email); }

bool ModifierAdresse1Eleve(uint32_t eleve, const std::string& adresse) {
  const std::string court = TexteCourt(adresse, 60);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierAdresse1(eleve, court); });
}
bool ModifierAdresse1EleveCourant(const std::string& adresse) { return ModifierAdresse1Eleve(ArticleCourantDe(Donnee), adresse); }

bool ModifierAdresse2Eleve(uint32_t eleve, const std::string& adresse) {
  const std::string court = TexteCourt(adresse, 60);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierAdresse2(eleve, court); });
}
bool ModifierAdresse2EleveCourant(const std::string& adresse) { return ModifierAdresse2Eleve(ArticleCourantDe(Donnee), adresse); }

bool ModifierCodePostalEleve(uint32_t eleve, const std::string& codePostal) {
  const std::string court = TexteCourt(codePostal, 5);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierCodePostal(eleve, court); });
}
bool ModifierCodePostalEleveCourant(const std::string& codePostal) { return ModifierCodePostalEleve(ArticleCourantDe(Donnee), codePostal); }

bool ModifierVilleEleve(uint32_t eleve, uint32_t ville) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierVille(eleve, ville); });
}
bool ModifierVilleEleveCourant(uint32_t ville) { return ModifierVilleEleve(ArticleCourantDe(Donnee), ville); }

bool ModifierTelephoneFixeEleve(uint32_t eleve, const std::string& telephone) {
  const std::string court = TexteCourt(telephone, 20);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierTelephoneFixe(eleve, court); });
}
bool ModifierTelephoneFixeEleveCourant(const std::string& telephone) { return ModifierTelephoneFixeEleve(ArticleCourantDe(Donnee), telephone); }

bool ModifierTelephonePortableEleve(uint32_t eleve, const std::string& telephone) {
  const std::string court = TexteCourt(telephone, 20);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierTelephonePortable(eleve, court); });
}
bool ModifierTelephonePortableEleveCourant(const std::string& telephone) { return ModifierTelephonePortableEleve(ArticleCourantDe(Donnee), telephone); }

bool ModifierTelephonePortableIndicatifEleve(uint32_t eleve, const std::string& indicatif) {
  const std::string court = TexteCourt(indicatif, 20);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierTelephonePortableIndicatif(eleve, court); });
}
bool ModifierTelephonePortableIndicatifEleveCourant(const std::string& indicatif) { return ModifierTelephonePortableIndicatifEleve(ArticleCourantDe(Donnee), indicatif); }

bool ModifierReceptionSMSEleve(uint32_t eleve, bool avecReceptionSMS) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierReceptionSMS(eleve, avecReceptionSMS); });
}
bool ModifierReceptionSMSEleveCourant(bool avecReceptionSMS) { return ModifierReceptionSMSEleve(ArticleCourantDe(Donnee), avecReceptionSMS); }

bool ModifierIdentifiantEleve(uint32_t eleve, const std::string& identifiant) {
  const std::string court = TexteCourt(identifiant, 80);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierIdentifiant(eleve, court); });
}
bool ModifierIdentifiantEleveCourant(const std::string& identifiant) { return ModifierIdentifiantEleve(ArticleCourantDe(Donnee), identifiant); }

bool ModifierPublicationEleve(uint32_t eleve, bool estPublie) {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierPublication(eleve, estPublie); });
}
bool ModifierPublicationEleveCourant(bool estPublie) { return ModifierPublicationEleve(ArticleCourantDe(Donnee), estPublie); }

bool ModifierSexeTableauEleves(const TCardinalDynArray& eleves, bool feminin) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierSexeTableau(eleves, feminin, OOT_ContinuerSiErreur); });
}

bool ModifierTelephonePortableIndicatifTableauEleves(const TCardinalDynArray& eleves, const std::string& indicatif) {
  if (eleves.empty()) return true;
  const std::string court = TexteCourt(indicatif, 20);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierTelephonePortableIndicatifTableau(eleves, court, OOT_ContinuerSiErreur); });
}

bool ModifierReceptionSMSTableauEleves(const TCardinalDynArray& eleves, bool avecReceptionSMS) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierReceptionSMSTableau(eleves, avecReceptionSMS, OOT_ContinuerSiErreur); });
}

bool EffacerIdentifiantTableauEleves(const TCardinalDynArray& eleves) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.EffacerIdentifiantTableau(eleves, OOT_ContinuerSiErreur); });
}

bool ModifierPublicationTableauEleves(const TCardinalDynArray& eleves, bool estPublie) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierPublicationTableau(eleves, estPublie, OOT_ContinuerSiErreur); });
}

bool SupprimerTableauEleves(const TCardinalDynArray& eleves) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.SupprimerTableau(eleves, OOT_ContinuerSiErreur); });
}

bool ModifierProprioTableauEleves(const TCardinalDynArray& eleves, const TypeReferenceUtilisateur& proprietaire) {
  if (eleves.empty()) return true;
  const std::string nom = proprietaire.EnChaine();
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.ModifierProprioTableau(eleves, nom, OOT_ContinuerSiErreur); });
}

bool SupprimerTousLesEleves() {
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.SupprimerTous(OOT_AnnulerSiErreur); });
}

}  // namespace vt
