#include "printing/screens/kinds/rules/ColonnesRessourcesImprimees.h"

#include <algorithm>
#include <initializer_list>

namespace vt::impressources {

namespace {

bool Parmi(std::string_view id, std::initializer_list<std::string_view> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool OffertProfesseur(std::string_view id, const TConditionsColonnes& c) {
  if (id == "ColProfMotDePasse") return c.Administrateur;
  if (Parmi(id, {"ColProfNom", "ColProfCivilite", "ColProfCode", "ColProfPrenom", "ColProfIdentifiant",
                 "ColProfNbJoursPresent", "ColProfEmail", "ColProfFamille", "ColProfProprietaire",
                 "ColProfMatiere", "ColProfVisible", "ColProfPubliable", "ColProfJoursParAnMaximum",
                 "ColProfJoursParSemaineMaximum", "ColProfDemiJoursParSemaineMaxi", "ColProfDiplomes",
                 "ColProfSMS"}))
    return true;
  if (Parmi(id, {"ColProfMHJ", "ColProfMHH", "ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfPond",
                 "ColProfOccPond", "ColProfEcartAnnuel", "ColProfOccPeriode"}))
    return c.DroitOccupation;
  if (Parmi(id, {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"}))
    return c.DroitOccupation && c.CFA;
  return false;
}

bool OffertDiplome(std::string_view id, const TConditionsColonnes& c) {
  if (Parmi(id, {"ColClasseCode", "ColClasseNom", "ColClasseCursus", "ColClasseFamille", "ColClasseMHJ",
                 "ColClasseMHH", "ColClasseOccPeriode", "ColClasseCalendrier", "ColClasseHE",
                 "ColClasseNbJoursPresent", "ColClasseLibelleLong", "ColClasseProprietaire", "ColClasseVisible",
                 "ColClassePubliable", "ColClasseIdentifiant"}))
    return true;
  if (id == "ColClasseEffectif") return !c.GestionParEleves;
  if (Parmi(id, {"ColClasseEffSaisi", "ColClasseEffCalcule", "ColClasseLiensEleve"})) return c.GestionParEleves;
  if (id == "ColClasseOccAnnuel") return !c.CFA;
  return false;
}

}  // namespace

bool ColonneOfferte(TListeImprimee liste, std::string_view id, const TConditionsColonnes& c) {
  switch (liste) {
    case TListeImprimee::Professeurs: return OffertProfesseur(id, c);
    case TListeImprimee::Groupes: return id.starts_with("ColGroupe") && id != "ColGroupeBidon";
    case TListeImprimee::Eleves:
      return id.starts_with("ColEleve") && id != "ColEleveBidon" && id != "ColElevePresents";
    case TListeImprimee::Salles:
      if (id == "ColSalleSite") return c.Sites;
      return id.starts_with("ColSalle") && id != "ColSalleBidon";
    case TListeImprimee::Diplomes: return OffertDiplome(id, c);
    case TListeImprimee::ServicesSalles: return id.ends_with("SS") && id != "ColBidonSS";
    case TListeImprimee::ServicesDiplomes: return id.ends_with("SC");
  }
  return false;
}

bool ColonneObligatoire(TListeImprimee liste, std::string_view id) {
  switch (liste) {
    case TListeImprimee::Professeurs: return id == "ColProfNom";
    case TListeImprimee::Groupes: return id == "ColGroupeNom";
    case TListeImprimee::Eleves:
      return Parmi(id, {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe"});
    case TListeImprimee::Salles: return id == "ColSalleNom";
    case TListeImprimee::Diplomes: return id == "ColClasseNom";
    case TListeImprimee::ServicesSalles:
      return Parmi(id, {"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"});
    case TListeImprimee::ServicesDiplomes:
      return Parmi(id, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC", "ColDureeEnseigneeSC"});
  }
  return false;
}

bool ColonneRemplieEnPresence(TListeImprimee liste, std::string_view id) {
  switch (liste) {
    case TListeImprimee::Professeurs:
      return Parmi(id, {"ColProfCivilite", "ColProfCode", "ColProfNom", "ColProfPrenom", "ColProfNbJoursPresent",
                        "ColProfPond", "ColProfProprietaire", "ColProfIdentifiant"});
    case TListeImprimee::Diplomes:
      return Parmi(id, {"ColClasseCode", "ColClasseNom", "ColClasseNbJoursPresent", "ColClasseVisible",
                        "ColClassePubliable", "ColClasseHE"});
    default: return true;
  }
}

std::string MasquerMotDePasse(std::string_view motDePasse) {
  size_t n = 0;
  for (unsigned char c : motDePasse)
    if ((c & 0xC0) != 0x80) ++n;
  return std::string(n, '*');
}

uint32_t CouleurEcart(double ecart, bool occupe) {
  if (ecart > 0) return kCouleurRouge;
  if (ecart == 0 && occupe) return kCouleurVerte;
  return kCouleurNoire;
}

}  // namespace vt::impressources
