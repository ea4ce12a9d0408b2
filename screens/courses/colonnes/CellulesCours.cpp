/*
 * Decides what each cell of the course list shows, as plain data and without drawing anything. The
 * column table gives each column its display condition, title hint key and kind of edit;
 * ContenuCelluleCours then turns one course record and its row context into text, colours, images
 * and a hint. Small pure rules (state colour, mobility letter, failure key, group bands) are kept
 * apart from it so that they can be used alone. What the record does not hold comes from the
 * callbacks of PortsCellulesCours, shared by all cells, which should be set before cells are asked
 * for. Father and son rows follow a common rule that shows a value shared by the family once.
 */
#include "screens/courses/colonnes/CellulesCours.h"

#include <cmath>
#include <cstdio>

#include "domain/acces/AccesCours.h"
#include "domain/cours/StatusExportVerdane.h"
#include "domain/placement/Placement.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {

namespace {

// A resource name cannot hold "&": the pictures of the export status are
// stored with "Et" in its place.
std::string NomFichierImageStatusExport(std::string nom) {
  // Only the first "&" is replaced: "A&B" gives "AEtB", and a name without one comes back
  // unchanged.
  if (const auto i = nom.find('&'); i != std::string::npos) nom.replace(i, 1, "Et");
  return nom;
}

using CO = ConditionColonneCours;
using MO = ModificationColonneCours;

// Header hints, failure reasons and cell hints.
const TChaineRessource CleNumeroGroupe{"EcrCoursNumeroGroupe", "Regroupement"};
// The column table further down spells these hint keys again as plain strings, so a key renamed
// here has to be renamed there too.
const TChaineRessource CleHintDuree{"EcrListeCoursHintDuree", "Durée"};
const TChaineRessource CleHintMobilite{"EcrCoursHintMobilite", "Mobilité"};
const TChaineRessource CleNombreSeance{"EcrListeCoursNombreSeance", "Nombre de séances"};
const TChaineRessource CleHintFractionnement{"EcrCoursHintFractionnement", "Place fixe ou variable"};
const TChaineRessource CleHintTypologie{"EcrCoursHintTypologie", "Type de cours"};
const TChaineRessource CleHintEtat{"EcrCoursHintEtat", "État du cours"};
const TChaineRessource CleHintSite{"EcrCoursHintSite", "Site"};
const TChaineRessource CleHintPonderation{"EcrCoursHintPonderation", "Pondération"};
const TChaineRessource CleHintPonderationT2{"EcrCoursHintPonderationT2", "Pondération T2"};
const TChaineRessource CleHintEffectif{"EcrCoursHintEffectifDuCours", "Effectif du cours"};
const TChaineRessource CleHintEffectifCalcule{"EcrCoursHintEffectifCalculeDuCours", "Effectif calculé du cours"};
const TChaineRessource CleHintEffectifCalculeEleves{"EcrCoursHintEffectifCalculeDuCoursAvecEleves",
                                                    "Effectif calculé du cours à partir de ses étudiants"};
const TChaineRessource CleHintCouleurMatiere{"EcrListeCoursHintCouleurMatiere", "Couleur de la matière"};
const TChaineRessource CleHintCouleurType{"EcrListeCoursHintCouleurType", "Couleur du type de cours"};
const TChaineRessource CleHintCouleurSite{"EcrListeCoursHintCouleurSite", "Couleur du site"};
const TChaineRessource CleHintDureeSurPeriode{"EcrCoursHintDureeSurPeriode", "Durée placée sur la période"};
const TChaineRessource CleHintDureeAnnuelle{"EcrCoursHintDureeAnnuelle", "Durée annuelle"};
const TChaineRessource CleHintProprietaire{"EcrCoursHintProprietaire", "Propriétaire"};
const TChaineRessource CleHintProfil{"EcrListeCoursHintProfilUtilisation", "Profil d'utilisation"};
const TChaineRessource CleHintDemande{"EcrListeCoursHintDemandeReservation", "Demande de réservation"};
const TChaineRessource CleDernierModifiant{"EcrCoursCodeDernierModifiant", "Dernier modifiant"};
const TChaineRessource CleDateModifiant{"EcrCoursDateDernierModifiant", "Date de dernière modification"};
const TChaineRessource CleDerniereModif{"EcrCoursDerniereModif", "Dernière modification"};
const TChaineRessource CleHintPause{"EcrListeCoursHintPause", "Respect des pauses"};
const TChaineRessource CleHintExport{"EcrListeCoursHintStatusExportVerdane", "Statut d'export"};
const TChaineRessource CleHintExportNotation{"EcrListeCoursHintStatusExportVerdaneNotation",
                                             "Exporté vers Verdane pour les services uniquement"};
const TChaineRessource CleHintExportKVD{"EcrListeCoursHintStatusExportVerdaneKVD",
                                        "Exporté vers Verdane avec l'emploi du temps"};
const TChaineRessource CleHintPasExport{"EcrListeCoursHintStatusPasExportVerdane", "Non exporté vers Verdane"};
const TChaineRessource CleSeancesCumulables{"EcrFicheCoursSeancesCumulables", "Séances cumulables"};
const TChaineRessource CleSeancesMobiles{"EcrFicheCoursSeancesMobiles", "Séances mobiles"};
const TChaineRessource CleVariable{"SupConstVariable", "Variable"};
const TChaineRessource CleFixe{"SupConstFixe", "Fixe"};
// Reason 1 is one sentence stored under two keys. CleRaisonEchec joins the keys with a space, and
// the result is not itself a key, so the state cell translates the halves separately.
const TChaineRessource CleRaison1a{"EcrCoursAucuneSolutionRaison1", "Aucune solution trouvée"};
const TChaineRessource CleRaison1b{"EcrCoursAucuneSolutionRaison2", "pour ce cours."};
const TChaineRessource CleRaison2{"EcrCoursAucunePlageLibrePeutContenirCours", "Aucune plage libre ne peut contenir le cours."};
const TChaineRessource CleRaison6{"EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesSemaine",
                                  "Trop de cours de la même matière dans la semaine."};
const TChaineRessource CleRaison7{"EcrCoursTropCoursMêmeMatière/NombreHeuresAutoriséesJour",
                                  "Trop de cours de la même matière dans la journée."};
const TChaineRessource CleRaison8{"EcrCoursTropCoursMêmeMatière/NombreJours",
                                  "Trop de jours avec des cours de la même matière."};

// The eighteen whole keys of reasons 3 to 5, by reason then genre.
#define VT_RAISON(cle, texte) TChaineRessource{cle, texte}
// Indexed by reason minus 3, then by resource genre from 0 to 5, so the order of rows and entries
// is part of the rule. Reason 4 with genre 5 reads row 1, entry 5: the weekly maximum exceeded for
// a room. The "%s" is filled in by the state cell.
const std::array<std::array<TChaineRessource, 6>, 3> ClesRaisonsRessource{{
    {VT_RAISON("EcrCoursPasAssezPlacesDisponiblesEnseignant_S", "Pas assez de places libres pour l'enseignant %s."),
     VT_RAISON("EcrCoursPasAssezPlacesDisponiblesGroupement_S", "Pas assez de places libres pour le regroupement %s."),
     VT_RAISON("EcrCoursPasAssezPlacesDisponiblesDiplome_S", "Pas assez de places libres pour le diplôme %s."),
     VT_RAISON("EcrCoursPasAssezPlacesDisponiblesTD_S", "Pas assez de places libres pour le TD %s."),
     VT_RAISON("EcrCoursPasAssezPlacesDisponiblesOption_S", "Pas assez de places libres pour l'option %s."),
     VT_RAISON("EcrCoursPasAssezPlacesDisponiblesSalle_S", "Pas assez de places libres pour la salle %s.")},
    {VT_RAISON("EcrCoursDebordementMHHEnseignant_S", "Maximum d'heures hebdomadaire dépassé pour l'enseignant %s."),
     VT_RAISON("EcrCoursDebordementMHHGroupement_S", "Maximum d'heures hebdomadaire dépassé pour le regroupement %s."),
     VT_RAISON("EcrCoursDebordementMHHDiplome_S", "Maximum d'heures hebdomadaire dépassé pour le diplôme %s."),
     VT_RAISON("EcrCoursDebordementMHHTD_S", "Maximum d'heures hebdomadaire dépassé pour le TD %s."),
     VT_RAISON("EcrCoursDebordementMHHOption_S", "Maximum d'heures hebdomadaire dépassé pour l'option %s."),
     VT_RAISON("EcrCoursDebordementMHHSalle_S", "Maximum d'heures hebdomadaire dépassé pour la salle %s.")},
    {VT_RAISON("EcrCoursDebordementMHJEnseignant_S", "Maximum d'heures journalier dépassé pour l'enseignant %s."),
     VT_RAISON("EcrCoursDebordementMHJGroupement_S", "Maximum d'heures journalier dépassé pour le regroupement %s."),
     VT_RAISON("EcrCoursDebordementMHJDiplome_S", "Maximum d'heures journalier dépassé pour le diplôme %s."),
     VT_RAISON("EcrCoursDebordementMHJTD_S", "Maximum d'heures journalier dépassé pour le TD %s."),
     VT_RAISON("EcrCoursDebordementMHJOption_S", "Maximum d'heures journalier dépassé pour l'option %s."),
     VT_RAISON("EcrCoursDebordementMHJSalle_S", "Maximum d'heures journalier dépassé pour la salle %s.")},
}};
#undef VT_RAISON

// A callback that is not set gives an empty text instead of the exception an empty std::function
// throws when called.
std::string AppelerTexte(const std::function<std::string(uint32_t)>& f, uint32_t cours) {
  return f ? f(cours) : std::string();
}

bool EstPere(const TypeCoursXi& c) { return c.parente == uint8_t(TypeParenteCours::CoursPere); }
bool EstFils(const TypeCoursXi& c) { return c.parente == uint8_t(TypeParenteCours::CoursFils); }
bool NonPlacable(const TypeCoursXi& c) { return c.etat == uint8_t(TypeEtatCours::NonPlacable); }

// Whether the row's course shows a value its family may share.
bool Partage(uint8_t numero, const TypeCoursXi& c, uint32_t cours) {
  // A simple course has no family to compare with and shows its own value. For the others the
  // question is put on the father's number, so that father and sons get the same answer. Without
  // the callback the sons count as agreeing: the father shows the value and the sons stay blank.
  if (c.parente == uint8_t(TypeParenteCours::CoursSimple)) return true;
  const auto& f = PortsCellulesCours().FilsPartagent;
  uint32_t pere = cours;
  if (EstFils(c)) pere = TCours::NumeroPere(cours);
  const bool partagent = f ? f(pere, numero) : true;
  return ValeurPartageeAffichee(c.parente, partagent);
}

}  // namespace

// Built once, at the first call, and shared by reference afterwards. The size 30 is written in the
// return type and again in the array: a row added without raising both does not compile, while a
// size too large leaves zeroed rows whose null hint key would be dereferenced by the title hint
// search.
const std::array<TypeDeclarationColonneCours, 30>& DeclarationsColonnesCours() {
  static const std::array<TypeDeclarationColonneCours, 30> d{{
      {CC_Regroupement, 42, CO::Aucune, "EcrCoursNumeroGroupe", MO::Regroupement},
      {CC_Duree, 42, CO::Aucune, "EcrListeCoursHintDuree", MO::Duree},
      {CC_Periode, 18, CO::Aucune, "", MO::Aucune},
      {CC_JourHeure, 18, CO::Aucune, "", MO::DetailPlace},
      {CC_Mobile, 18, CO::Aucune, "EcrCoursHintMobilite", MO::ProprietesPlacement},
      {CC_NbSeance, 18, CO::Aucune, "EcrListeCoursNombreSeance", MO::NombreSeances},
      {CC_Fractionnement, 18, CO::Aucune, "EcrCoursHintFractionnement", MO::ProprietesPlacement},
      {CC_Typologie, 18, CO::Aucune, "EcrCoursHintTypologie", MO::Typologie},
      {CC_Etat, 18, CO::Aucune, "EcrCoursHintEtat", MO::Etat},
      {CC_Couleur, 18, CO::Aucune, "", MO::Aucune},
      {CC_Matiere, 92, CO::Aucune, "", MO::Matiere},
      {CC_Prof, 92, CO::ConsulterEnseignants, "", MO::Aucune},
      {CC_Classe, 92, CO::Aucune, "", MO::Aucune},
      {CC_Salle, 92, CO::Aucune, "", MO::Aucune},
      {CC_Site, 18, CO::AvecSites, "EcrCoursHintSite", MO::Site},
      {CC_Pond, 68, CO::Aucune, "EcrCoursHintPonderation", MO::Ponderation},
      {CC_PondT2, 68, CO::PonderationT2, "EcrCoursHintPonderationT2", MO::PonderationT2},
      {CC_Eff, 42, CO::Aucune, "EcrCoursHintEffectifDuCours", MO::Effectif},
      {CC_EffCalcule, 42, CO::Aucune, "EcrCoursHintEffectifCalculeDuCours", MO::Aucune},
      {CC_DureePlaceeSurPeriode, 92, CO::Aucune, "EcrCoursHintDureeSurPeriode", MO::Aucune},
      {CC_DureeAnnuelle, 92, CO::Aucune, "EcrCoursHintDureeAnnuelle", MO::Aucune},
      {CC_Proprietaire, 45, CO::Aucune, "EcrCoursHintProprietaire", MO::Protection},
      {CC_Profil, 250, CO::Aucune, "EcrListeCoursHintProfilUtilisation", MO::Aucune},
      {CC_DemandeReservation, 18, CO::DemandesReservation, "EcrListeCoursHintDemandeReservation", MO::Aucune},
      {CC_Memo, 180, CO::Aucune, "", MO::Memo},
      {CC_DernierModifiant, 45, CO::Aucune, "EcrCoursCodeDernierModifiant", MO::Aucune},
      {CC_DateModif, 120, CO::Aucune, "EcrCoursDateDernierModifiant", MO::Aucune},
      {CC_DerniereModif, 180, CO::Aucune, "EcrCoursDerniereModif", MO::Aucune},
      {CC_RespecterPause, 45, CO::PausesDesGroupes, "EcrListeCoursHintPause", MO::Pauses},
      {CC_StatusExport, 55, CO::Aucune, "EcrListeCoursHintStatusExportVerdane", MO::StatutExport},
  }};
  return d;
}

bool ColonneCoursDeclaree(const TypeDeclarationColonneCours& d, const TypeConditionsColonnesCours& c) {
  // With no default case, a compiler that checks enum switches can point out a condition added
  // without its test. A value outside the enum falls through to the end and hides the column.
  switch (d.condition) {
    case CO::Aucune: return true;
    case CO::ConsulterEnseignants: return c.consulterEnseignants;
    case CO::AvecSites: return c.avecSites;
    case CO::PonderationT2: return c.ponderationT2;
    case CO::DemandesReservation: return c.demandesReservation;
    case CO::PausesDesGroupes: return c.pausesDesGroupes;
  }
  return false;
}

std::string BulleTitreColonneCours(uint8_t numero, uint8_t affichageCouleur, bool gestionParEleves) {
  // The table holds a single key for each column, so the two titles that depend on a setting are
  // settled before it is searched: the colour column by its display mode, the computed headcount
  // by whether students are managed.
  if (numero == CC_Couleur) {
    switch (affichageCouleur) {
      case 0: return CleHintCouleurMatiere.Texte();
      case 1: return CleHintCouleurType.Texte();
      case 2: return CleHintCouleurSite.Texte();
      default: return {};
    }
  }
  if (numero == CC_EffCalcule && gestionParEleves) return CleHintEffectifCalculeEleves.Texte();
  // The first character of the key is tested so that an empty key is not sent to translation. A
  // number absent from the table gives an empty hint.
  for (const TypeDeclarationColonneCours& d : DeclarationsColonnesCours())
    if (d.numero == numero) return *d.cleBulleTitre ? TraduireCle(d.cleBulleTitre) : std::string();
  return {};
}

// The column number is used directly as an index into the identifiers, so both must keep the same
// order. A number past the end gives an empty identifier.
std::string IdentifiantColonneCours(uint8_t numero) {
  const auto& ids = IdentifiantsDeLaSorte(SLC_Cours);
  return numero < ids.size() ? std::string(ids[numero]) : std::string();
}

// The mask lets a flagged state take the same colour as the plain one: 0x82 is read as 2. States
// without a case of their own are written in black.
uint32_t CouleurEtatCours(uint8_t etat) {
  // The high bit of the stored state is a flag, not part of the state.
  switch (TypeEtatCours(etat & 0x7F)) {
    case TypeEtatCours::EnEchec: return 0x0000FF;
    case TypeEtatCours::APoser: return 0xFF0000;
    case TypeEtatCours::NonPlacable: return 0x808080;
    default: return 0x000000;
  }
}

// Father and son give opposite answers, so a value is never shown on both levels. When three sons
// share a room site, it appears on the father's row alone; when one of them differs, the father is
// blank and the three sons each show theirs.
bool ValeurPartageeAffichee(uint8_t parente, bool filsPartagent) {
  switch (TypeParenteCours(parente)) {
    case TypeParenteCours::CoursPere: return filsPartagent;
    case TypeParenteCours::CoursFils: return !filsPartagent;
    default: return true;
  }
}

// Bit 4 is tested before bit 2 and wins when both are set: a value of 6 takes the first colour.
// With neither bit the last colour applies, whatever the other bits are.
uint32_t CouleurBarreDuree(uint8_t compactabilitePere) {
  if (compactabilitePere & 4) return 0x5913EA;
  if (compactabilitePere & 2) return 0x1094F7;
  return 0xE8B753;
}

// The tests go from the widest exclusion to the finest: sons, courses that cannot be placed and
// courses that are not mobile get no letter, and only then does the splitting mode choose between
// "C" and "M". The mobility cell derives its bold face and its hint from this letter, so a new
// letter must be handled there as well.
std::string LettreMobilite(const TypeCoursXi& c) {
  if (EstFils(c) || NonPlacable(c) || !c.coursMobile) return {};
  return c.fractionnement == uint8_t(TypeFractionnement::Superposable) ? "C" : "M";
}

// Any value other than 0 counts as variable, the superposable mode included. The hint of the cell
// uses the same test and must stay in step with it.
std::string ImageFractionnement(const TypeCoursXi& c) {
  if (EstFils(c) || NonPlacable(c)) return {};
  return c.fractionnement != 0 ? "CoursVariable" : "CoursFixe";
}

// The badge is left out in consultation mode, for a course that has not failed, and when no reason
// is known (0). The hint with the reason is built separately and does not depend on consultation
// mode.
std::string ImageRaisonEchec(uint8_t etat, uint8_t raison, bool consultation) {
  if (consultation || etat != uint8_t(TypeEtatCours::EnEchec) || raison == 0) return {};
  return raison == uint8_t(TypeRaisonEchec::AucuneSolution) ? "i+Rouge" : "i+Vert";
}

// Returns a key, not a text, so the rule can be used without translation. The genre is checked
// before the table is read: reason 3 with genre 0 gives the teacher's key, while genre 6 or more
// gives an empty string rather than a read past the row.
std::string CleRaisonEchec(uint8_t etat, uint8_t raison, uint8_t genreRessource) {
  if (etat != uint8_t(TypeEtatCours::EnEchec)) return {};
  switch (raison) {
    case 1: return std::string(CleRaison1a.Cle()) + " " + CleRaison1b.Cle();
    case 2: return CleRaison2.Cle();
    case 3:
    case 4:
    case 5: return genreRessource < 6 ? ClesRaisonsRessource[raison - 3][genreRessource].Cle() : std::string();
    case 6: return CleRaison6.Cle();
    case 7: return CleRaison7.Cle();
    case 8: return CleRaison8.Cle();
    default: return {};
  }
}

// Reads a typed headcount with spaces allowed at both ends only: " 025 " gives 25, while "1 2" and
// "12a" give 0. An empty entry and an invalid one also give 0, so the caller cannot tell them from
// a typed zero.
uint32_t EffectifDepuisTexte(const std::string& texte) {
  size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  size_t fin = texte.size();
  while (fin > i && texte[fin - 1] == ' ') --fin;
  // Nine digits give at most 999999999, which fits in 32 bits, so the loop below cannot overflow.
  // The limit counts leading zeros too.
  if (i == fin || fin - i > 9) return 0;
  uint32_t v = 0;
  for (size_t k = i; k < fin; ++k) {
    if (texte[k] < '0' || texte[k] > '9') return 0;
    v = v * 10 + uint32_t(texte[k] - '0');
  }
  return v;
}

// Dates before 1995 give an empty text. The test is written as a negated comparison so that a date
// that is not a number is turned away as well.
std::string TexteDateModification(TDateTime date, TDateTime maintenant) {
  if (!(date >= EncoderDate(1995, 1, 1))) return {};
  const double jour = std::floor(date);
  // The fraction of the day becomes minutes: 0.75 gives 1080, hence "18:00". Rounding near
  // midnight can reach 1440, and the modulo keeps that from being written as "24:00".
  const int32_t minutes = int32_t(std::lround((date - jour) * 24 * 60)) % (24 * 60);
  char heure[8];
  std::snprintf(heure, sizeof heure, "%02d:%02d", minutes / 60, minutes % 60);
  // Whole days are compared, not a span of 24 hours: a change made yesterday at 23:50 and looked
  // at ten minutes after midnight already shows its full date.
  if (jour == std::floor(maintenant)) return heure;
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  char texte[24];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %s", j, m, a, heure);
  return texte;
}

// Gives each row the colour of its group band, 0 meaning no band. With groups 0, 5, 5, 0, 5, 7 the
// result is none, first, first, none, first, second. The colour changes at each change of group,
// so the rows must be sorted by group for a group to form a single band.
std::vector<uint32_t> CouleursBandesRegroupement(const std::vector<uint32_t>& regroupements) {
  std::vector<uint32_t> couleurs(regroupements.size(), 0);
  uint32_t precedent = 0, couleur = 0;
  for (size_t i = 0; i < regroupements.size(); ++i) {
    const uint32_t r = regroupements[i];
    // A row without a group leaves the previous group and colour untouched, so a group interrupted
    // by such rows keeps its colour when it resumes.
    if (r == 0) continue;
    if (couleur == 0) couleur = BandeRegroupement1;
    else if (r != precedent) couleur = couleur == BandeRegroupement1 ? BandeRegroupement2 : BandeRegroupement1;
    precedent = r;
    couleurs[i] = couleur;
  }
  return couleurs;
}

VT_INSTANCE_STATIQUE(PortsCellulesCours, TPortsCellulesCours)

TypeCelluleCours ContenuCelluleCours(uint8_t numero, const TypeCoursXi& c, const TypeContexteCelluleCours& x) {
  // Each callback is tested before it is called, directly or through AppelerTexte, so a cell can
  // be computed with none of them set; it then shows less or falls back on a default. A new column
  // should keep to this.
  const TPortsCellulesCours& p = PortsCellulesCours();
  const uint32_t n = x.cours;
  TypeCelluleCours r;
  using A = TypeCelluleCours::Alignement;
  // These settings hold for the whole row unless a column overrides them. A son absent from the
  // displayed weeks turns grey whatever its state, which is why this comes after the state colour.
  r.couleurTexte = CouleurEtatCours(c.etat);
  if (EstFils(c) && !x.presentSurSemaines) r.couleurTexte = 0x808080;
  r.italique = EstPere(c);
  const int32_t retraitFils = EstFils(c) ? 10 : 0;
  auto texte = [&](std::string t, A a = A::Gauche) {
    r.texte = std::move(t);
    r.alignement = a;
    if (a == A::Gauche) r.retrait = retraitFils;
  };
  // Callers fill the hint with the value first and then pass it here, so hovering over a blank
  // cell still tells what the family rule held back. The indent is set even when no text is.
  auto partage = [&](std::string t, A a) {
    if (Partage(numero, c, n)) texte(std::move(t), a);
    r.retrait = a == A::Gauche ? retraitFils : 0;
  };
  switch (numero) {
    case CC_Regroupement:
      if (EstFils(c)) break;
      r.bulle = AppelerTexte(p.NomRegroupement, n);
      // The band appears only while the list is sorted by group, since in another order its
      // colours would not mark neighbouring rows. White text replaces the state colour to stay
      // readable on it.
      if (c.regroupement != 0 && x.triParRegroupement && x.couleurBande != 0) {
        r.avecFond = true;
        r.couleurFond = x.couleurBande;
        r.couleurTexte = 0xFFFFFF;
        r.gras = true;
      }
      texte(r.bulle);
      break;
    case CC_Duree:
      // Only families get the coloured bar. A son takes its father's value, so the whole family
      // has one colour; if the father cannot be read, the row's own value is used instead.
      if (!(c.parente == uint8_t(TypeParenteCours::CoursSimple))) {
        const uint32_t pere = EstFils(c) ? TCours::NumeroPere(n) : n;
        TypeCoursXi cp{};
        r.avecFond = true;
        r.couleurFond = CouleurBarreDuree(TCours::Lire(pere, cp) ? cp.compactabilite : c.compactabilite);
      }
      r.bulle = AppelerTexte(p.TexteDuree, n);
      partage(r.bulle, A::Droite);
      break;
    case CC_Periode: texte(AppelerTexte(p.TextePeriode, n)); r.bulle = r.texte; break;
    case CC_JourHeure:
      // A father gets no day and time of its own, and its hint stays empty too because it is
      // copied from the text.
      if (!EstPere(c)) texte(AppelerTexte(p.TexteJourHeure, n), A::Droite);
      r.bulle = r.texte;
      break;
    case CC_Mobile:
      texte(LettreMobilite(c), A::Centre);
      r.gras = r.texte == "C";
      if (!r.texte.empty()) r.bulle = r.texte == "C" ? CleSeancesCumulables.Texte() : CleSeancesMobiles.Texte();
      break;
    case CC_NbSeance: texte(std::to_string(c.nombreSemaines), A::Centre); break;
    case CC_Fractionnement:
      r.image = ImageFractionnement(c);
      if (!r.image.empty()) r.bulle = c.fractionnement != 0 ? CleVariable.Texte() : CleFixe.Texte();
      break;
    case CC_Typologie:
      r.bulle = AppelerTexte(p.TexteTypologie, n);
      partage(r.bulle, A::Gauche);
      // The background follows the text: a son whose type is held back by the family rule gets no
      // colour either. Mode 1 is the type colour, as in the title hint of the colour column.
      if (!r.texte.empty() && p.CouleurCours) {
        r.avecFond = true;
        r.couleurFond = p.CouleurCours(n, 1);
      }
      break;
    case CC_Etat: {
      // A father's row shows its state only while selected; otherwise the cell leaves here with no
      // image, badge or hint.
      if (EstPere(c) && !x.selectionnee) {
        r.avecFond = false;
        break;
      }
      if (p.CouleurCours) {
        r.avecFond = true;
        r.couleurFond = p.CouleurCours(n, 0);
      }
      r.image = ImageEtatCours(c.etat);
      // The reason held by the record comes first; the callback is asked only when the record
      // gives 0.
      const uint8_t raison = RaisonEchecCours(c) ? RaisonEchecCours(c) : p.RaisonEchec ? p.RaisonEchec(n) : 0;
      r.imageSurImposee = ImageRaisonEchec(c.etat, raison, x.consultation);
      const uint8_t genre = p.GenreRessourceEchec ? p.GenreRessourceEchec(n) : 0;
      const std::string cle = CleRaisonEchec(c.etat, raison, genre);
      if (raison == 1) {
        r.bulle = CleRaison1a.Texte() + " " + CleRaison1b.Texte();
      } else if (!cle.empty()) {
        r.bulle = TraduireCle(cle);
        // Only the texts of reasons 3 to 5 carry "%s" for the resource name; the others pass
        // through unchanged.
        const auto pos = r.bulle.find("%s");
        if (pos != std::string::npos) r.bulle.replace(pos, 2, AppelerTexte(p.LibelleRessourceEchec, n));
      }
      break;
    }
    case CC_Couleur:
      r.avecFond = true;
      // Modes 0 to 2 are subject, type and site, the same as in the title hint. Beyond them, or
      // without the callback, the cell is white.
      r.couleurFond = p.CouleurCours && x.modeCouleur <= 2 ? p.CouleurCours(n, x.modeCouleur) : 0xFFFFFF;
      break;
    case CC_Matiere: texte(AppelerTexte(p.TexteMatiere, n)); r.bulle = r.texte; break;
    case CC_Prof: texte(AppelerTexte(p.TexteProfesseurs, n)); r.bulle = r.texte; break;
    case CC_Classe: texte(AppelerTexte(p.TexteDiplomes, n)); r.bulle = r.texte; break;
    case CC_Salle: {
      const std::string salles = AppelerTexte(p.TexteSalles, n);
      // The "< " mark warns of a capacity problem in the text only: a cell "< A12" has the hint
      // "A12". Fathers never carry it.
      const bool capacite = !EstPere(c) && p.ProblemeCapacite && p.ProblemeCapacite(n);
      texte(capacite ? "< " + salles : salles);
      r.bulle = salles;
      break;
    }
    case CC_Site: r.bulle = AppelerTexte(p.TexteSite, n); partage(r.bulle, A::Gauche); break;
    case CC_Pond: r.bulle = AppelerTexte(p.TextePonderation, n); partage(r.bulle, A::Droite); break;
    case CC_PondT2: r.bulle = AppelerTexte(p.TextePonderationT2, n); partage(r.bulle, A::Droite); break;
    case CC_Eff:
      // A headcount of 0 means none was given and is shown as a blank, not as "0".
      r.bulle = c.effectif ? std::to_string(c.effectif) : std::string();
      partage(r.bulle, A::Droite);
      break;
    case CC_EffCalcule: {
      const uint32_t e = p.EffectifCalcule ? p.EffectifCalcule(n) : 0;
      r.bulle = e ? std::to_string(e) : std::string();
      partage(r.bulle, A::Droite);
      break;
    }
    case CC_DureePlaceeSurPeriode: texte(AppelerTexte(p.DureePlaceeSurPeriode, n), A::Droite); break;
    case CC_DureeAnnuelle: texte(AppelerTexte(p.DureeAnnuelle, n), A::Droite); break;
    case CC_Proprietaire:
      if (EstFils(c)) break;
      // The dot appears only on a protected course: red when it is closed to the user, green
      // otherwise, and green as well when the callback is not set.
      if (c.protection) r.image = p.Ferme && p.Ferme(n) ? "PointRougeEnRelief" : "PointVertEnRelief";
      texte(AppelerTexte(p.TexteProprietaire, n));
      r.bulle = r.texte;
      break;
    case CC_Profil:
      if (!EstFils(c)) texte(AppelerTexte(p.TexteProfil, n));
      r.bulle = r.texte;
      break;
    case CC_DemandeReservation:
      if (p.AReservationSalle && p.AReservationSalle(n)) r.image = "ReservationSalle";
      break;
    case CC_Memo: r.bulle = AppelerTexte(p.TexteMemo, n); partage(r.bulle, A::Gauche); break;
    case CC_DernierModifiant: texte(AppelerTexte(p.TexteDernierModifiant, n)); r.bulle = r.texte; break;
    case CC_DateModif:
      // Without a clock, the day after the change stands for now, so the two days differ and the
      // full date is written.
      texte(TexteDateModification(c.dateModif, p.Maintenant ? p.Maintenant() : c.dateModif + 1));
      r.bulle = r.texte;
      break;
    case CC_DerniereModif: texte(AppelerTexte(p.TexteDerniereOperation, n)); r.bulle = r.texte; break;
    case CC_RespecterPause:
      // Only the exact value 1 draws the tick; other values leave the cell empty.
      if (!EstFils(c) && c.respecterPauses == 1) r.image = "CocheVerte";
      break;
    case CC_StatusExport: {
      const auto status = TypeStatusExportationVerdane(c.statusExportationVerdane);
      // The diagnostic is worked out once and serves the icon, the badge and the hint, so the
      // three agree.
      const uint16_t diagnostic = DiagnosticExportVerdaneCours(n);
      r.image = NomFichierImageStatusExport(IconeStatusExportVerdane(status, diagnostic));
      r.imageAGauche = true;
      // At the right edge, the badge of a course refused or warned about, or
      // the button of the detail the course has to open.
      const std::string detail = IconeDetailStatusExportVerdane(status, diagnostic);
      // The name that asks for the detail button is swapped for the image of this column; other
      // names, the empty one included, are used as they are.
      r.imageDroite = detail == "DeployerDetailLigne" ? std::string(ImageDetailStatusExport) : detail;
      // What the status does, unless a blocking reason keeps the course out
      // (its badge then tells that instead).
      const bool bloque = CoursNonExportableVerdane(diagnostic);
      switch (status) {
        case TypeStatusExportationVerdane::SVD_ExporterNotation:
          if (!bloque) r.bulle = CleHintExportNotation.Texte();
          break;
        case TypeStatusExportationVerdane::SVD_ExporterKVD:
          if (!bloque) r.bulle = CleHintExportKVD.Texte();
          break;
        case TypeStatusExportationVerdane::SVD_NonExporte: r.bulle = CleHintPasExport.Texte(); break;
        default: break;
      }
      break;
    }
    default: break;
  }
  return r;
}

// Only sons are striped, on even rows: a son on row 4 is, one on row 5 is not, and a father or
// simple course never is.
bool FondAlterneStatusExport(const TypeCoursXi& c, int32_t ligne) { return EstFils(c) && ligne % 2 == 0; }

}  // namespace vt
