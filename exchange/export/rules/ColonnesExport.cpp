/*
 * Turns a field key of one kind of data into a routine that writes this field's text for the line
 * being exported. A table for each kind, built on first use, maps keys to routines;
 * ValeurColonneExport looks one up and FonctionExport wraps it for the file writer, which also
 * protects flagged texts against the separator. The routines keep no line data: they read the
 * current record number, the line's indices and weeks, the options and the screen's state from the
 * TParcoursExport they receive. The course number is the one that changes this state, by advancing
 * the line counter, so it must be asked once a line.
 */
#include "exchange/export/rules/ColonnesExport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/civilites/SupCivilite.h"
#include "data/cursus/SupCursus.h"
#include "data/commun/RoutinesTable.h"
#include "data/cours/EnregistrementCours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cours/SupMemoCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/familles/SupFamille.h"
#include "data/libelles/SupLibelles.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/calendar/DomaineDates.h"

namespace vt {

// The status's overtime mode, as the statutory base names it.
VT_TEXTE(EcrRessoT3reel, "T3 réel")
VT_TEXTE(SupConstT3_min3, "T3 min")

namespace {

using G = TypeGenreRessource;
using D = TypeDonneeExport;

// Format 1 is the fixed-width one, the only one JustifierExport pads for.
bool Fixe(const TParcoursExport& p) { return p.Options.TypeFormat == 1; }

std::string Joindre(const std::vector<std::string>& textes) {
  std::string r;
  for (const std::string& t : textes) {
    // Tests the text built so far, not the item: empty items at the head leave no trace, while a
    // later one keeps its place. "", "A", "", "B" gives "A, , B".
    if (!r.empty()) r += ", ";
    r += t;
  }
  return r;
}

std::string Justifier(const TParcoursExport& p, std::string_view texte, int32_t largeur) {
  return JustifierExport(texte, largeur, p.Options.TypeFormat);
}

// Places of the time grid as seconds.
int64_t SecondesDePlaces(int64_t places) {
  // Multiplies before dividing, so that a grid whose places are not a whole number of seconds
  // loses less. With 4 places an hour, 6 places give 6 * 3600 / 4 = 5400 seconds. A grid without
  // places gives 0 instead of a division by zero.
  const uint32_t parHeure = PlacesParHeure();
  return parHeure ? places * 3600 / parHeure : 0;
}

// ---- Resources ------------------------------------------------------------------------------------

TypeRessourceXi Ressource(uint32_t n) {
  // Zeroed first, so the fields have defined values whatever the read fills in. The read's result
  // is not passed on: callers cannot tell a missing resource from one with empty texts.
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

// A tutorial group's or option's prefix: "<" class ">", and "<" partition ">"
// when the partition has a name; empty for any other resource.
std::string PrefixePartie(const TypeRessourceXi& r, bool nom) {
  if (r.genre != G::TD && r.genre != G::Option) return {};
  TypePartitionXi partition{};
  // The part leads to its partition and the partition to its class. For class "6A" and partition
  // "LV2" the prefix is "<6A><LV2>", or "<6A>" when the partition has no name. If the partition is
  // not found there is no prefix at all, rather than empty brackets.
  if (!TPartition::LireParIdent(r.identPartition, partition)) return {};
  const TypeRessourceXi classe = Ressource(partition.classe);
  std::string prefixe = "<" + (nom ? classe.nom.Texte() : classe.code.Texte()) + ">";
  if (!partition.nom.Texte().empty()) prefixe += "<" + partition.nom.Texte() + ">";
  return prefixe;
}

std::string CodeRessource(uint32_t n) {
  // The flag picks the class's code or name in the prefix; the partition is written by its name in
  // both cases. A group of code "ESP" may so give "<6A><LV2>ESP".
  const TypeRessourceXi r = Ressource(n);
  return PrefixePartie(r, false) + r.code.Texte();
}
std::string NomRessource(uint32_t n) {
  const TypeRessourceXi r = Ressource(n);
  return PrefixePartie(r, true) + r.nom.Texte();
}

// ---- Courses ---------------------------------------------------------------------------------------

TypeCoursXi CoursCourant(const TParcoursExport& p) {
  TypeCoursXi c{};
  TCours::Lire(p.NumeroCourant(), c);
  return c;
}

// The course's resources of those genres over the line's weeks: with
// deployed courses the one of the line only.
std::vector<uint32_t> RessourcesDeLaLigne(const TParcoursExport& p, const std::vector<G>& genres) {
  const uint32_t cours = p.NumeroCourant();
  if (p.Options.CoursDeployes) {
    // A deployed course takes several lines, and the sub-line index picks the resource of this
    // one. Past the last resource of these genres the number is 0, turned into an empty list so
    // that callers have nothing to loop over and write an empty text.
    const uint32_t r = RessourceDeLigneCours(cours, genres, p.Etat.DomaineLigne, p.Etat.IndiceSousLigne);
    return r ? std::vector<uint32_t>{r} : std::vector<uint32_t>{};
  }
  return RessourcesCours(cours, genres, p.Etat.DomaineLigne);
}

// A text of the course sheet, which reads the course made current.
std::string TexteDuCoursExport(const TParcoursExport& p, std::string (*texte)()) {
  // These text functions take no argument and work on the table's current course. The read must
  // therefore succeed before the call: otherwise the text would be that of whichever course was
  // current before.
  return XiCours && XiLire(XiCours, p.NumeroCourant()) ? texte() : std::string();
}

std::string NombreOuTiretExport(uint32_t n) { return n ? std::to_string(n) : "-"; }

// The start label of the course's first place, or the end label of its last
// one, spaces made "0"; empty for a course not placed.
std::string HeureCours(const TParcoursExport& p, bool fin) {
  const TypeCoursXi c = CoursCourant(p);
  const uint32_t parJour = PlacesParJour();
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0));
  if (!EstPlace(c.etat) || !parJour || !libelles) return {};
  // Places run on from one day to the next, so the remainder gives the place within the day. With
  // 24 places a day, a course at place 50 lasting 4 starts at 50 % 24 = 2 and ends with place 53 %
  // 24 = 5. The duration counts as at least 1, so the last place never falls before the first. The
  // test above has already ruled out a day of 0 places.
  const uint32_t place = (fin ? c.place + std::max<uint32_t>(c.duree, 1) - 1 : c.place) % parJour;
  std::string t = libelles->LireLibelle(fin ? H_Fin : H_Debut, place);
  std::replace(t.begin(), t.end(), ' ', '0');
  return Justifier(p, t, 5);
}

// The meaning of quoi is tied to the order of the keys in TableCours: 0 the name in the chosen
// form, 1 the code, 2 the surname, 3 the first name, 4 the identifier. Both must change together.
std::string Professeurs(TParcoursExport& p, int32_t quoi) {
  std::vector<std::string> textes;
  for (uint32_t n : RessourcesDeLaLigne(p, {G::Professeur})) {
    const TypeRessourceXi r = Ressource(n);
    switch (quoi) {
      case 0: textes.push_back(TexteProfesseurExport(r, p.Options.FormatNomsProfs)); break;
      case 1: textes.push_back(r.code.Texte()); break;
      case 2: textes.push_back(r.nom.Texte()); break;
      case 3: textes.push_back(r.prenom.Texte()); break;
      default: textes.push_back(r.identifiant.Texte()); break;
    }
  }
  return Joindre(textes);
}

// Here 0 is the name, 1 the code and 2 the identifier, in the order of the room keys of
// TableCours.
std::string Salles(TParcoursExport& p, int32_t quoi) {
  std::vector<std::string> textes;
  for (uint32_t n : RessourcesDeLaLigne(p, {G::Salle})) {
    const TypeRessourceXi r = Ressource(n);
    textes.push_back(quoi == 0 ? r.nom.Texte() : quoi == 1 ? r.code.Texte() : r.identifiant.Texte());
  }
  return Joindre(textes);
}

// The course's groups, or its classes, tutorial groups and options; full
// names bracket a group's and prefix a part's with its class.
std::string Diplomes(TParcoursExport& p, int32_t quoi) {
  const uint32_t cours = p.NumeroCourant();
  // Matters to deployed courses: when the course has groups over the line's weeks, its sub-lines
  // run through these groups only, otherwise through its classes, tutorial groups and options. An
  // undeployed course writes the four genres together on its single line.
  const bool groupes = !RessourcesCours(cours, {G::Groupe}, p.Etat.DomaineLigne).empty();
  std::vector<uint32_t> ressources;
  if (p.Options.CoursDeployes)
    ressources = RessourcesDeLaLigne(p, groupes ? std::vector<G>{G::Groupe} : std::vector<G>{G::Classe, G::TD, G::Option});
  else
    ressources = RessourcesCours(cours, {G::Groupe, G::Classe, G::TD, G::Option}, p.Etat.DomaineLigne);
  std::vector<std::string> textes;
  for (uint32_t n : ressources) {
    const TypeRessourceXi r = Ressource(n);
    // With full names, a group "G1" gives "[G1]", a tutorial group "TD1" of class "6A" gives
    // "<6A>TD1", and a class keeps its plain text because PrefixePartie returns nothing for it.
    // The flag is passed on, so a code goes with the class's code and a name with the class's
    // name.
    auto forme = [&](bool nom) {
      const std::string t = nom ? r.nom.Texte() : r.code.Texte();
      if (!p.Options.NomsComplets) return t;
      if (r.genre == G::Groupe) return "[" + t + "]";
      return PrefixePartie(r, nom) + t;
    };
    switch (quoi) {
      case 0: textes.push_back(forme(true)); break;
      case 1: textes.push_back(forme(false)); break;
      case 2: textes.push_back(forme(false) + " " + forme(true)); break;
      default: textes.push_back(r.identifiant.Texte()); break;
    }
  }
  const std::string t = Joindre(textes);
  // A course without any class, group or part gives one space, so the result cannot be tested for
  // emptiness.
  return t.empty() ? " " : t;
}

int32_t NombreSeancesCours(const TParcoursExport& p) {
  // One bit a week, hence one session for each bit set: weeks 0b1011 count 3.
  return std::popcount(p.SemainesCours(p.NumeroCourant()));
}

std::string DateCours(const TParcoursExport& p, bool fin) {
  const uint64_t semaines = p.SemainesCours(p.NumeroCourant());
  if (!semaines) return {};
  const TypeCoursXi c = CoursCourant(p);
  // The lowest bit set is the first week, the highest the last. For bits 3 to 10, countr_zero
  // gives 3 and 63 - 53 gives 10. An empty mask must return before this point: it would give week
  // 64 or -1.
  const int32_t semaine = fin ? 63 - std::countl_zero(semaines) : std::countr_zero(semaines);
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  // A course not placed takes the first (last) working day of the week.
  const int32_t jour = EstPlace(c.etat) ? jours.JourDeLaPlace(c.place) : (fin ? jours.DernierJour() : jours.PremierJour());
  const TDateTime date = TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate());
  return TexteDateExport(date);
}

std::string DomaineCours(const TParcoursExport& p, std::string_view separateur) {
  std::string t = DomaineEnTexte(TypeDomaineHebdomadaire::DepuisEntier64(p.Etat.DomaineLigne));
  if (!t.empty() && t.front() == '[') t.erase(0, 1);
  if (!t.empty() && t.back() == ']') t.pop_back();
  // This column is not flagged as protected in TableCours, so the two separators dealt with here
  // are replaced on the spot: "1,3" becomes "1;3" when fields are separated by commas, and a point
  // becomes "-" when they are separated by points. With another separator the text stays as it is.
  // The brackets go first, and only when they are at the ends.
  for (char& ch : t) {
    if (separateur == "," && ch == ',') ch = ';';
    if (separateur == "." && ch == '.') ch = '-';
  }
  return t;
}

// The course's students over the line's weeks, each once, in the order its
// groups (through their members), classes, TD groups and options give them.
std::vector<uint32_t> ElevesDesRessources(const std::vector<uint32_t>& ressources) {
  std::vector<uint32_t> eleves;
  std::set<uint32_t> vus;
  // The set only tells whether a student was already met, while the vector keeps the order. A
  // student found through a class and again through one of its tutorial groups stays at the first
  // place.
  auto ajouter = [&](uint32_t ressource) {
    for (uint32_t e : ElevesDeLaRessource(ressource))
      if (vus.insert(e).second) eleves.push_back(e);
  };
  for (uint32_t n : ressources) {
    if (TRessource::Genre(n) != G::Groupe) {
      ajouter(n);
      continue;
    }
    // A group is replaced by its members, and the students are read from each of these.
    TCardinalDynArray membres;
    ComposantesDuGroupe(n, membres);
    for (uint32_t m : membres) ajouter(m);
  }
  return eleves;
}

std::vector<uint32_t> ElevesCours(const TParcoursExport& p) {
  return ElevesDesRessources(
      RessourcesCours(p.NumeroCourant(), {G::Groupe, G::Classe, G::TD, G::Option}, p.Etat.DomaineLigne));
}

// The identifiers of a group's (through its members), a class's or a part's
// students, each once.
TColonneExport IdentifiantsElevesRessource() {
  return {[](TParcoursExport& p, int32_t) {
            std::vector<std::string> textes;
            for (uint32_t e : ElevesDesRessources({p.NumeroCourant()})) textes.push_back(IdentifiantEleve(e));
            return Joindre(textes);
          },
          true};
}

// A teacher's subjects: 0 their labels, 1 their codes, 2 their identifiers.
std::string MatieresProfesseurExport(uint32_t professeur, int32_t quoi) {
  std::vector<std::string> textes;
  if (XiMatiere)
    ParcourirMatieresDeLaRessource(G::Professeur, professeur, [&] {
      const TypeMatiereXi& m = MatiereCourante();
      textes.push_back(quoi == 0 ? m.Libelle.Texte() : quoi == 1 ? m.Code.Texte() : m.Identifiant.Texte());
      return false;
    });
  return Joindre(textes);
}

// "<calendar>period" of the first calendar, in the calendars' order, with a
// period of exactly the course's weeks (teaching weeks 1 to 52); empty when
// none has.
std::string CalendrierPeriodeCours(const TParcoursExport& p) {
  TypeCoursXi c{};
  if (!XiCalendrier || !TCours::Lire(p.NumeroCourant(), c)) return {};
  // A placed course is compared by the weeks it is held in, another by the weeks it could be held
  // in. Both sides are cut to the teaching weeks, since a bit outside them would make equal
  // periods look different. The match is exact: a course of weeks 1 to 10 does not match a period
  // of weeks 1 to 20.
  const TypeDomaineHebdomadaire& d = EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines;
  const uint64_t semaines = d.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines;
  std::string texte;
  ParcourirCalendriers(
      [&](void*) {
        const TypeCalendrierXi& calendrier = CalendrierCourant();
        for (int32_t i = 0; i < NombreMaxPeriodes; ++i)
          if ((uint64_t(calendrier.Periodes[i]) & TypeDomaineHebdomadaire::MasqueSemaines) == semaines) {
            texte = "<" + calendrier.Libelle.Texte() + ">" + calendrier.LibellesPeriodes[i].Texte();
            // Ends the walk, so a later calendar with the same period does not replace the text
            // found.
            return true;
          }
        return false;
      },
      nullptr);
  return texte;
}

// The courses' number (NumeroCoursDans).
std::string NumeroCours(TParcoursExport& p) {
  std::string texte;
  NumeroCoursDans(p, texte);
  return texte;
}

std::string Numero(TParcoursExport& p, int32_t) {
  const TEtatLignesExport& e = p.Etat;
  const uint8_t format = p.Options.TypeFormat;
  const bool familles = p.Options.ExportToutesFamilles;
  switch (p.Donnee) {
    case D::Cours: return NumeroCours(p);
    case D::Groupes: return FormaterNumero(e, format, false, e.IndiceSousLigne > 0, false, false);
    case D::Diplomes: {
      const TEntreeListeExport* entree = p.EntreeCourante();
      const bool partie = entree && entree->genre == EGE_Partie;
      return FormaterNumero(e, format, false, partie, partie, familles);
    }
    case D::Services:
    case D::Calendriers: return FormaterNumero(e, format, false, false, false, false);
    // For these kinds the sub-lines are the families, which is also how FamillesDeLaLigne reads
    // the index.
    default: return FormaterNumero(e, format, false, familles, false, false);
  }
}

// ---- The table of routines -------------------------------------------------------------------------

using TTable = std::map<std::string, TColonneExport, std::less<>>;

// Set protegee for a text that may hold the separator. Lists made by Joindre are the plain case:
// their ", " would split the field in a file separated by commas.
TColonneExport Col(TValeurColonneExport v, bool protegee = false) { return {std::move(v), protegee}; }

// A text of the current resource.
template <class F>
TColonneExport Res(F f, bool protegee = false) {
  // Reads the resource again for each cell, so the routine carries nothing from one line to the
  // next. It suits only the kinds whose current number is a resource's; students and subjects have
  // their own readers.
  return Col([f](TParcoursExport& p, int32_t) { return f(Ressource(p.NumeroCourant())); }, protegee);
}

// The number written right-justified in a width ("%<n>s").
template <class F>
TColonneExport Justifiee(int32_t largeur, F f) {
  // The column's own width wins, and 0 would take the one the writer passes. Padding applies only
  // to the fixed-width format: "12" in 5 gives three spaces and "12" there, and plain "12"
  // elsewhere.
  return Col([largeur, f](TParcoursExport& p, int32_t l) { return Justifier(p, f(p), largeur ? largeur : l); });
}

std::string DureePlaces(const TParcoursExport& p, int64_t places) {
  return TexteDureeExport(SecondesDePlaces(places), p.Options.DureesEnDecimal);
}

// ---- Families, occupation, services and the statutory record -------------------------------------

TypeGenreFamilles GenreFamillesDe(D donnee) {
  switch (donnee) {
    case D::Matieres: return GF_Matieres;
    case D::Diplomes: return GF_Classes;
    case D::Eleves: return GF_Eleves;
    case D::Salles: return GF_Salles;
    // Covers the teachers and the statutory base. Groups would fall here too, but TableGroupes
    // removes their family column.
    default: return GF_Professeurs;
  }
}

// With one line per family, the family of the line; otherwise the one the
// lists show for the kind.
std::string FamillesDeLaLigne(TParcoursExport& p) {
  // A class's sub-line index already numbers its parts, so its family has an index of its own; the
  // other kinds use the sub-line. A negative index is raised to 0 before the conversion, which
  // would otherwise make it a huge rank. TexteFamillesExport answers rank 0 with an empty text.
  uint32_t rang = p.Ecran.FamilleAffichee;
  if (p.Ecran.UneLigneParFamille)
    rang = uint32_t(std::max(0, p.Donnee == D::Diplomes ? p.Etat.IndiceFamille : p.Etat.IndiceSousLigne));
  return TexteFamillesExport(p.NumeroCourant(), GenreFamillesDe(p.Donnee), rang);
}

// The resource's occupation over the year or over the weeks selected in the
// main window: mode 1 a rate, 0 the occupation over the available time, 2
// the volume.
std::string OccupationExport(const TParcoursExport& p, bool periode, int mode) {
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  // The same weeks serve twice below, for the volume and for the time it is compared with. They
  // must stay the same in both calls, or the rate would set one period against another.
  const TypeDomaineHebdomadaire semaines =
      periode ? TypeDomaineHebdomadaire::DepuisEntier64(p.Ecran.SemainesSelectionnees) : DomainePlein;
  const uint32_t ressource = p.NumeroCourant();
  const int64_t minutes = VolumeRessourceSurSemaines(ressource, semaines, options);
  return TexteTauxOccupation(ressource, minutes, semaines, mode, ":", false, p.Options.DureesEnDecimal, options);
}

void AjouterOccupations(TTable& t) {
  struct Forme {
    const char* annee;
    const char* periode;
    int mode;
    int32_t largeur;
  };
  // Each row makes two columns of the same mode and width, the year's and that of the selected
  // weeks.
  static const Forme formes[] = {
      {"SupImportExportOccupationTauxC", "SupImportExportOccupationPeriodeTauxC", 1, 5},
      {"SupImportExportOccupationC", "SupImportExportOccupationPeriodeC", 0, 7},
      {"SupImportExportOccupationVolC", "SupImportExportOccupationPeriodeVolC", 2, 15},
  };
  for (const Forme& f : formes) {
    const int mode = f.mode;
    t[f.annee] = Justifiee(f.largeur, [mode](TParcoursExport& p) { return OccupationExport(p, false, mode); });
    t[f.periode] = Justifiee(f.largeur, [mode](TParcoursExport& p) { return OccupationExport(p, true, mode); });
  }
}

void AjouterFamilles(TTable& t) { t["SupImportExportFamilleC"] = Col([](TParcoursExport& p, int32_t) {
  return FamillesDeLaLigne(p);
}, true); }

// Hundredths of an hour as a duration, to the nearest minute.
std::string DureeCentiemes(const TParcoursExport& p, int64_t centiemes) {
  // A hundredth of an hour is 36 seconds. The half minute added, or removed below zero, turns a
  // later cut to whole minutes into rounding: 133 hundredths are 4788 seconds, 4818 with the
  // addition, so 80 minutes where 79 would have been left.
  return TexteDureeExport(centiemes * 36 + (centiemes < 0 ? -30 : 30), p.Options.DureesEnDecimal);
}

// A value of the teacher's statutory record, or of its follow-up.
template <class F>
TColonneExport Statut(F f) {
  // Uses the width passed by the writer, unlike Justifiee. A resource that is not a teacher gives
  // an empty text without padding, and f is not called for it.
  return Col([f](TParcoursExport& p, int32_t l) {
    const TypeRessourceXi r = Ressource(p.NumeroCourant());
    return r.genre == G::Professeur ? Justifier(p, f(p, r), l) : std::string();
  });
}

std::optional<std::string> SuiviCFA(const TParcoursExport& p, std::string_view cle) {
  const auto& suivi = PortsColonnesExport().SuiviCFA;
  // No value means that there is no follow-up to ask, which lets callers fall back on another
  // source. An empty text is an answer and is written as it stands.
  if (!suivi) return std::nullopt;
  return suivi(p.NumeroCourant(), cle, p.Options.DureesEnDecimal);
}

void AjouterStatutaire(TTable& t) {
  t["SupImportExportNbMoisC"] =
      Statut([](TParcoursExport&, const TypeRessourceXi& r) { return std::to_string(r.prof.nombreMoisDeTravail); });
  // Empty below one hundredth, as the statutory base shows them.
  auto centiemes = [](int32_t TypeZoneProfesseur::*champ) {
    // The member pointer lets one routine serve the three quotas below, each in hundredths of an
    // hour.
    return Statut([champ](TParcoursExport& p, const TypeRessourceXi& r) {
      const int32_t c = r.prof.*champ;
      return c < 1 ? std::string() : DureeCentiemes(p, c);
    });
  };
  t["SupImportExportApportMensuelC"] = centiemes(&TypeZoneProfesseur::quotiteMensuelle);
  t["SupImportExportMaxHebdoC"] = centiemes(&TypeZoneProfesseur::quotiteT1MaxHebdo);
  t["SupImportExportMaxCycleC"] = centiemes(&TypeZoneProfesseur::quotiteT1MaxCycle);
  t["SupImportExportModeC"] = Statut([](TParcoursExport&, const TypeRessourceXi& r) {
    return r.prof.modeCalculHS == TypeModeCalculHS::CalculReel ? EcrRessoT3reel.Texte() : SupConstT3_min3.Texte();
  });
  t["SupImportExportStatutC"] = Statut([](TParcoursExport&, const TypeRessourceXi& r) {
    TypeStatutProfesseurXi statut{};
    return r.prof.statut && LireArticle(XiStatutProfesseur, r.prof.statut, statut) ? statut.Nom.Texte()
                                                                                    : std::string();
  });
  // The follow-up's quotas (updated when the user asks it), else those of
  // the record.
  struct Quota {
    const char* cle;
    int32_t TypeZoneProfesseur::*champ;
  };
  static const Quota quotas[] = {{"SupImportExportT1C", &TypeZoneProfesseur::quotiteT1},
                                 {"SupImportExportT2C", &TypeZoneProfesseur::quotiteT2},
                                 {"SupImportExportT3C", &TypeZoneProfesseur::quotiteT3}};
  for (const Quota& q : quotas) {
    // Copied because the routine lives on in the static table after this function has returned.
    const std::string cle = q.cle;
    const auto champ = q.champ;
    t[cle] = Statut([cle, champ](TParcoursExport& p, const TypeRessourceXi& r) {
      if (auto suivi = SuiviCFA(p, cle)) return *suivi;
      return DureeCentiemes(p, r.prof.*champ);
    });
  }
  t["SupImportExportCoefficientC"] = Statut([](TParcoursExport& p, const TypeRessourceXi&) {
    return SuiviCFA(p, "SupImportExportCoefficientC").value_or(std::string());
  });
  // The contribution is the teacher's service quota.
  t["SupImportExportApportC"] = Statut([](TParcoursExport& p, const TypeRessourceXi& r) {
    return DureeCentiemes(p, r.prof.quotiteService);
  });
}

// The teacher's service values and the apprenticeship-centre follow-up.
void AjouterServicesProfesseur(TTable& t) {
  // Minutes of service done (the weighted occupation) and its gap to the
  // occupation, as the teacher's record keeps them.
  t["SupImportExportOccupPondereC"] = Justifiee(7, [](TParcoursExport& p) {
    const TypeRessourceXi r = Ressource(p.NumeroCourant());
    // Widened before the product. The field is in minutes and the formatter takes seconds: 90
    // gives 5400.
    return r.genre == G::Professeur ? TexteDureeExport(int64_t(r.prof.serviceFait) * 60, p.Options.DureesEnDecimal)
                                    : std::string();
  });
  // The gap between contribution and occupation, as the teacher list shows
  // it; the weighting below is the weighted occupation less the occupation.
  t["SupImportExportEcartC"] = Justifiee(7, [](TParcoursExport& p) {
    const TypeRessourceXi r = Ressource(p.NumeroCourant());
    if (r.genre != G::Professeur) return std::string();
    const double ecart = HeuresSupplementaires(r);
    // A gap of zero is left empty only when total1 is zero too; with a total, it is written as a
    // zero duration. The gap is in hundredths of an hour, 36 seconds each: 150 gives 5400 seconds.
    if (ecart == 0 && r.total1 == 0) return std::string();
    return TexteDureeExport(std::llround(ecart * 36), p.Options.DureesEnDecimal);
  });
  t["SupImportExportPonderationC"] = Justifiee(7, [](TParcoursExport& p) {
    const auto& ponderation = PortsColonnesExport().PonderationProfesseur;
    // Empty when no port is installed as well as when the port has no value for this teacher.
    const std::optional<int64_t> s = ponderation ? ponderation(p.NumeroCourant()) : std::nullopt;
    return s ? TexteDureeExport(*s, p.Options.DureesEnDecimal) : std::string();
  });
  struct Suivi {
    const char* cle;
    int32_t largeur;
  };
  static const Suivi suivis[] = {
      {"SupImportExportT1AnnuelC", 10},       {"SupImportExportT2ThAnnuelC", 10},
      {"SupImportExportT3AnnuelPourHSC", 10}, {"SupImportExportA1AnnuelC", 10},
      {"SupImportExportT1DisponibleAnnuelC", 10}, {"SupImportExportT3DisponibleAnnuelC", 10},
      {"SupImportExportHSSC", 10},            {"SupImportExportHSAC", 10},
      {"SupImportExportA2C", 10},             {"SupImportExportHCC", 10},
      {"SupImportExportT1RealiseC", 10},      {"SupImportExportA1RealiseC", 10},
      {"SupImportExportTotal1RealiseC", 10},  {"SupImportExportA2RealiseC", 10},
      {"SupImportExportTempsDisponibleC", 10}, {"SupImportExportT1RestantC", 10},
      {"SupImportExportT2ThRestantC", 10},    {"SupImportExportT3RestantC", 10},
      {"SupImportExportA1RestantC", 10},      {"SupImportExportA2RestantC", 10},
      {"SupImportExportT2ThRealiseC", 8},     {"SupImportExportT3RealiseC", 8},
  };
  // Unlike the three quotas of AjouterStatutaire, these values have no counterpart read from the
  // record: without an answer from the follow-up the column holds blanks in the fixed-width format
  // and nothing elsewhere.
  for (const Suivi& s : suivis) {
    const std::string cle = s.cle;
    t[cle] = Justifiee(s.largeur, [cle](TParcoursExport& p) { return SuiviCFA(p, cle).value_or(std::string()); });
  }
}

// The services display's rows: each column is the row's text of that name.
TTable TableServices() {
  // Only the number is listed, because ValeurColonneExport sends the keys missing from this table
  // to ColonneServices.
  TTable t;
  t["SupImportExportNumeroC"] = Col(Numero);
  return t;
}

TColonneExport ColonneServices(std::string cle) {
  static const std::set<std::string, std::less<>> durees = {
      "SupImportExportDureeC",       "SupImportExportDureeSurFerieC", "SupImportExportDureeNonPlaceC",
      "SupImportExportDureeTotalC",  "SupImportExportApportC",        "SupImportExportEcartC",
      "SupImportExportPonderationC", "SupImportExportEcartPeriodeC"};
  // Durations are right-justified in 9; a family sub-column is named
  // "<field>/<family>"; the levels' texts are protected.
  const bool duree = durees.count(cle) != 0 || cle.find('/') != std::string::npos;
  return Col(
      [cle, duree](TParcoursExport& p, int32_t) {
        const auto& ligne = PortsColonnesExport().LigneServices;
        const TEntreeListeExport* e = p.EntreeCourante();
        // The key itself is handed to the port, which gives the text of the row. Without a port or
        // a current entry the text is empty, and a duration column is still padded to 9 in the
        // fixed-width format.
        std::string t = ligne && e ? ligne(int32_t(e->numero), cle, p.Options.DureesEnDecimal) : std::string();
        return duree ? Justifier(p, t, 9) : t;
      },
      !duree);
}

// With parties set, codes and names carry the class prefix of a tutorial group or an option. The
// table of classes asks for it, as its lines may be parts; teachers and rooms have none.
void AjouterRessources(TTable& t, bool parties) {
  t["SupImportExportNumeroC"] = Col(Numero);
  t["SupImportExportCodeC"] = Col([parties](TParcoursExport& p, int32_t) {
    return parties ? CodeRessource(p.NumeroCourant()) : Ressource(p.NumeroCourant()).code.Texte();
  });
  t["SupImportExportNomC"] = Col([parties](TParcoursExport& p, int32_t) {
    return parties ? NomRessource(p.NumeroCourant()) : Ressource(p.NumeroCourant()).nom.Texte();
  });
  t["SupImportExportIdentC"] = Res([](const TypeRessourceXi& r) { return r.identifiant.Texte(); });
}

// A resource's most hours a day and a week.
void AjouterMaximumsHoraires(TTable& t) {
  // These maximums are held in places of the time grid, not in hours, hence the conversion by
  // DureePlaces.
  t["SupImportExportMhJournalierC"] =
      Justifiee(5, [](TParcoursExport& p) { return DureePlaces(p, Ressource(p.NumeroCourant()).maxHeuresJour); });
  t["SupImportExportMhHebdomadaireC"] =
      Justifiee(5, [](TParcoursExport& p) { return DureePlaces(p, Ressource(p.NumeroCourant()).maxHeuresHebdo); });
}

// A civility's, a place's, a nationality's and an admission mode's text by
// record number; empty for none.
std::string TexteCiviliteExport(uint32_t civilite) {
  TypeCiviliteXi c{};
  return civilite && LireArticle(XiCivilite, civilite, c) ? c.Nom.Texte() : std::string();
}
std::string TexteLieuExport(uint32_t lieu) {
  TypeChaineCourte30 libelle{};
  if (lieu && XiLieu) LibelleLieu(lieu, libelle);
  return libelle.Texte();
}
std::string TexteNationaliteExport(uint32_t pays) {
  TypePaysXi p{};
  return pays && LireArticle(XiPays, pays, p) ? p.Nationalite.Texte() : std::string();
}
std::string TexteModaliteExport(uint32_t modalite) {
  std::string texte;
  if (modalite && XiModaliteAdmission) LibelleModaliteAdmission(modalite, texte);
  return texte;
}
// A date of 0 or below counts as no date and is left empty, instead of being written as a day.
std::string TexteNaissanceExport(TDateTime date) { return date > 0 ? TexteDateExport(date) : std::string(); }

// A student's classes, then (unless the classes alone are asked) its
// tutorial groups and options: 0 the names, 1 the codes, full or short as
// "NomsComplets" says, 2 the identifiers.
std::string DiplomesEleveExport(const TParcoursExport& p, uint32_t eleve, int32_t quoi) {
  std::vector<std::string> textes;
  std::vector<G> genres{G::Classe};
  if (!p.Options.DiplomeSeulement) genres.insert(genres.end(), {G::TD, G::Option});
  for (const G genre : genres)
    for (uint32_t n : RessourcesDeLEleveDuGenre(eleve, genre)) {
      const TypeRessourceXi r = Ressource(n);
      // Identifiers are written bare, whatever the option on full names says.
      if (quoi == 2) {
        textes.push_back(r.identifiant.Texte());
        continue;
      }
      const std::string t = quoi == 0 ? r.nom.Texte() : r.code.Texte();
      // The prefix follows the text: the class's name before a name, its code before a code.
      textes.push_back(p.Options.NomsComplets ? PrefixePartie(r, quoi == 0) + t : t);
    }
  return Joindre(textes);
}

TTable TableMatieres() {
  TTable t;
  auto matiere = [](const TParcoursExport& p) {
    TypeMatiereXi m{};
    TMatiere::Lire(p.NumeroCourant(), m);
    return m;
  };
  t["SupImportExportNumeroC"] = Col(Numero);
  t["SupImportExportCodeC"] = Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Code.Texte(); });
  t["SupImportExportLibelleC"] = Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Libelle.Texte(); });
  t["SupImportExportLibelleLongC"] =
      Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).NomComplet.Texte(); });
  t["SupImportExportIdentC"] = Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Identifiant.Texte(); });
  // Held in hundredths; P: its decimal comma becomes ";" with the separator ",".
  t["SupImportExportCoefficientC"] = Justifiee(5, [matiere](TParcoursExport& p) -> std::string {
    // The two decimals are written without a closing zero: 150 gives "1,5", 125 gives "1,25", 105
    // gives "1,05", 200 gives "2". Zero is shown as "-".
    const uint32_t c = matiere(p).Coefficient;
    if (c == 0) return "-";
    std::string s = std::to_string(c / 100);
    if (c % 100) s += (c % 10 ? "," + std::to_string(c % 100 / 10) + std::to_string(c % 10)
                              : "," + std::to_string(c % 100 / 10));
    return s;
  });
  // Justifiee has no parameter for the flag, so it is set on the entry just stored.
  t["SupImportExportCoefficientC"].Protegee = true;
  t["SupImportExportMhJournalierC"] =
      Justifiee(5, [matiere](TParcoursExport& p) { return DureePlaces(p, matiere(p).MaxHeuresJour); });
  t["SupImportExportMhHebdomadaireC"] =
      Justifiee(5, [matiere](TParcoursExport& p) { return DureePlaces(p, matiere(p).MaxHeuresHebdo); });
  AjouterFamilles(t);
  return t;
}

// Used for the teachers and for the statutory base alike. The helpers store by key, so when two of
// them give the same key the later call wins: keep this in mind before moving or adding one.
TTable TableProfesseurs() {
  TTable t;
  AjouterRessources(t, false);
  t["SupImportExportNomProfesseurC"] = Res([](const TypeRessourceXi& r) { return r.nom.Texte(); });
  t["SupImportExportCiviliteC"] = Res([](const TypeRessourceXi& r) { return TexteCiviliteExport(r.prof.civilite); });
  // In the order of quoi in MatieresProfesseurExport: label, code, identifier.
  static const char* const matieres[] = {"SupImportExportMatiereC", "SupImportExportCodeMatiereC",
                                         "SupImportExportIdentMatiereC"};
  for (int32_t quoi = 0; quoi < 3; ++quoi)
    t[matieres[quoi]] = Col([quoi](TParcoursExport& p, int32_t) {
      return MatieresProfesseurExport(p.NumeroCourant(), quoi);
    }, true);
  t["SupImportExportNaissanceC"] = Res([](const TypeRessourceXi& r) { return TexteNaissanceExport(r.infoNaissanceDate); });
  t["SupImportExportNomJFC"] = Res([](const TypeRessourceXi& r) { return r.nomJF.Texte(); });
  t["SupImportExportPrenomC"] = Res([](const TypeRessourceXi& r) { return r.prenom.Texte(); });
  t["SupImportExportEMailC"] = Res([](const TypeRessourceXi& r) { return r.email.Texte(); });
  t["SupImportExportAdresse1C"] = Res([](const TypeRessourceXi& r) { return r.adresse1.Texte(); });
  t["SupImportExportAdresse2C"] = Res([](const TypeRessourceXi& r) { return r.adresse2.Texte(); });
  t["SupImportExportCodePostalC"] = Res([](const TypeRessourceXi& r) { return r.codePostal.Texte(); });
  t["SupImportExportTelFixeC"] = Res([](const TypeRessourceXi& r) { return r.telephoneFixe.Texte(); });
  t["SupImportExportTelPortC"] = Res([](const TypeRessourceXi& r) { return r.telephonePortableNumero.Texte(); });
  t["SupImportExportTelPortIndicC"] = Res([](const TypeRessourceXi& r) {
    return TelephoneInternational({r.telephonePortableNumero.Texte(), r.telephonePortableIndicatif.Texte()});
  });
  AjouterMaximumsHoraires(t);
  AjouterFamilles(t);
  AjouterOccupations(t);
  AjouterStatutaire(t);
  AjouterServicesProfesseur(t);
  return t;
}

TTable TableSalles() {
  TTable t;
  AjouterRessources(t, false);
  // The catalogue names a room's capacity by its own caption.
  t["SupImportExportCapaciteC"] =
      Justifiee(5, [](TParcoursExport& p) { return std::to_string(CapaciteRessource(p.NumeroCourant())); });
  t["SupImportExportLibelleLongC"] = Col([](TParcoursExport& p, int32_t) {
    return NomCompletSalleDeRessource(p.NumeroCourant());
  });
  // The owner's name as the room lists give it, read on the room made
  // current (the resource table's cursor given back).
  t["SupImportExportProprietaireC"] = Col([](TParcoursExport& p, int32_t) -> std::string {
    if (!XiRessource) return {};
    TPositionXi position(XiRessource);
    return XiLire(XiRessource, p.NumeroCourant()) ? NomProprietaireRessourceCourante() : std::string();
  });
  t["SupImportExportNombreOccurrencesC"] =
      Justifiee(6, [](TParcoursExport& p) { return std::to_string(Ressource(p.NumeroCourant()).salle.nombreSalles); });
  t["SupImportExportSiteC"] = Res([](const TypeRessourceXi& r) {
    // Site 0 means none, and no name is asked for it.
    return r.salle.site ? Sites().NomSite(r.salle.site) : std::string();
  });
  AjouterFamilles(t);
  AjouterOccupations(t);
  return t;
}

TTable TableDiplomes() {
  TTable t;
  // The lines of this kind may be classes or parts, so the codes and names are asked with their
  // prefix.
  AjouterRessources(t, true);
  t["SupImportExportEffectifC"] =
      Justifiee(5, [](TParcoursExport& p) { return std::to_string(Ressource(p.NumeroCourant()).effectifSaisi); });
  t["SupImportExportEffectifCalculeC"] =
      Justifiee(5, [](TParcoursExport& p) { return std::to_string(Ressource(p.NumeroCourant()).effectifCalcule); });
  t["SupImportExportIdentEleveC"] = IdentifiantsElevesRessource();
  t["SupImportExportLibelleLongC"] = Col([](TParcoursExport& p, int32_t) {
    return NomCompletClasseDeRessource(p.NumeroCourant());
  });
  // The row's calendar and cursus, by name (and the cursus by code).
  t["SupImportExportCalendrierC"] = Res([](const TypeRessourceXi& r) {
    TypeCalendrierXi c{};
    return r.groupe.calendrier && LireArticle(XiCalendrier, r.groupe.calendrier, c) ? c.Libelle.Texte()
                                                                                     : std::string();
  });
  t["SupImportExportCodeCursusC"] = Res([](const TypeRessourceXi& r) {
    return r.groupe.cursus ? CodeCursus(r.groupe.cursus) : std::string();
  });
  t["SupImportExportNomCursusC"] = Res([](const TypeRessourceXi& r) {
    return r.groupe.cursus ? LibelleCursus(r.groupe.cursus) : std::string();
  });
  AjouterMaximumsHoraires(t);
  AjouterFamilles(t);
  AjouterOccupations(t);
  return t;
}

TTable TableGroupes() {
  // Starts from the columns of the classes and replaces those that differ, so a column added to
  // TableDiplomes also appears for groups unless it is erased or replaced here.
  TTable t = TableDiplomes();
  t.erase("SupImportExportFamilleC");
  // A member line writes the group that holds it, but in a direct export of
  // the current list, where the member's own are written.
  auto groupe = [](const TParcoursExport& p) {
    const TEntreeListeExport* e = p.EntreeCourante();
    if (!e) return uint32_t(0);
    // For group 12 with member 40, the member's line gives 12 here and 40 in the member columns.
    // In mode 2 it gives 40 in both. The group's own line gives 12 here, and 0 as its member,
    // which leaves the member columns empty.
    return e->genre == EGE_Membre && p.Ecran.Mode != 2 ? e->groupe : e->numero;
  };
  auto composante = [](const TParcoursExport& p) {
    const TEntreeListeExport* e = p.EntreeCourante();
    return e && e->genre == EGE_Membre ? e->numero : 0;
  };
  t["SupImportExportNomC"] = Col([groupe](TParcoursExport& p, int32_t) { return Ressource(groupe(p)).nom.Texte(); });
  t["SupImportExportCodeC"] = Col([groupe](TParcoursExport& p, int32_t) { return Ressource(groupe(p)).code.Texte(); });
  t["SupImportExportNomComposanteC"] = Col([composante](TParcoursExport& p, int32_t) {
    const uint32_t n = composante(p);
    return n ? NomRessource(n) : std::string();
  });
  t["SupImportExportCodeComposanteC"] = Col([composante](TParcoursExport& p, int32_t) {
    const uint32_t n = composante(p);
    return n ? CodeRessource(n) : std::string();
  });
  return t;
}

TTable TableCours() {
  TTable t;
  t["SupImportExportNumeroC"] = Col(Numero);
  t["SupImportExportDureeC"] = Col([](TParcoursExport& p, int32_t) { return DureePlaces(p, CoursCourant(p).duree); });
  t["SupImportExportDureeCumulC"] = Col([](TParcoursExport& p, int32_t) {
    // Sessions times the duration of one, widened before the product: 10 weeks of 4 places make 40
    // places, 10 hours on a grid of 4 places an hour.
    return DureePlaces(p, int64_t(NombreSeancesCours(p)) * CoursCourant(p).duree);
  });
  t["SupImportExportNbSemainesC"] = Col([](TParcoursExport& p, int32_t) {
    const std::string n = std::to_string(NombreSeancesCours(p));
    return Fixe(p) ? Justifier(p, n, 6) : n;
  });
  t["SupImportExportDateDebutC"] = Col([](TParcoursExport& p, int32_t) { return DateCours(p, false); });
  t["SupImportExportDateFinC"] = Col([](TParcoursExport& p, int32_t) { return DateCours(p, true); });
  t["SupImportExportHeureDebutC"] = Col([](TParcoursExport& p, int32_t) { return HeureCours(p, false); });
  t["SupImportExportHeureFinC"] = Col([](TParcoursExport& p, int32_t) { return HeureCours(p, true); });
  t["SupImportExportJourC"] = Col([](TParcoursExport& p, int32_t) -> std::string {
    const TypeCoursXi c = CoursCourant(p);
    if (!EstPlace(c.etat)) return {};
    return TJourVT::NomJour(TTempsVT::JoursOuvres().JourDeLaPlace(c.place), true, false, false);
  });
  for (int32_t quoi = 0; quoi < 5; ++quoi) {
    // The position of a key is the quoi passed to Professeurs: do not reorder one without the
    // other.
    static const char* const cles[] = {"SupImportExportEnseignantC", "SupImportExportCodeEnseignantC",
                                       "SupImportExportNomEnseignantC", "SupImportExportPrenomEnseignantC",
                                       "SupImportExportIdentProfC"};
    t[cles[quoi]] = Col([quoi](TParcoursExport& p, int32_t) { return Professeurs(p, quoi); }, true);
  }
  for (int32_t quoi = 0; quoi < 3; ++quoi) {
    static const char* const cles[] = {"SupImportExportSalleC", "SupImportExportCodeSalleC",
                                       "SupImportExportIdentSalleC"};
    t[cles[quoi]] = Col([quoi](TParcoursExport& p, int32_t) { return Salles(p, quoi); }, true);
  }
  for (int32_t quoi = 0; quoi < 4; ++quoi) {
    // The positions match the cases of Diplomes: name, code, code then name, identifier.
    static const char* const cles[] = {"SupImportExportLibelleDiplomeC", "SupImportExportCodeDiplomeC",
                                       "SupImportExportCodeEtLibelleDiplomeC", "SupImportExportIdentDiplomeC"};
    t[cles[quoi]] = Col([quoi](TParcoursExport& p, int32_t) { return Diplomes(p, quoi); }, true);
  }
  auto matiere = [](const TParcoursExport& p) {
    TypeMatiereXi m{};
    // Two reads: the course gives its subject's number, then the subject is read.
    TMatiere::Lire(CoursCourant(p).matiere, m);
    return m;
  };
  t["SupImportExportCodeMatC"] = Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Code.Texte(); });
  t["SupImportExportMatiereC"] = Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Libelle.Texte(); });
  t["SupImportExportIdentMatiereC"] =
      Col([matiere](TParcoursExport& p, int32_t) { return matiere(p).Identifiant.Texte(); });
  t["SupImportExportEffectifC"] =
      Col([](TParcoursExport& p, int32_t) { return std::to_string(CoursCourant(p).effectif); });
  t["SupImportExportDomaineC"] = Col([](TParcoursExport& p, int32_t) {
    return DomaineCours(p, std::string(1, p.Options.Separateur));
  });
  t["SupImportExportIdentEleveC"] = Col([](TParcoursExport& p, int32_t) {
    std::vector<std::string> textes;
    for (uint32_t e : ElevesCours(p)) textes.push_back(IdentifiantEleve(e));
    return Joindre(textes);
  }, true);
  t["SupExporDefColEtudiantsMaj"] = Col([](TParcoursExport& p, int32_t) {
    std::vector<std::string> textes;
    for (uint32_t e : ElevesCours(p)) textes.push_back(NomPrenomEleve(e));
    return Joindre(textes);
  }, true);
  t["SupImportExportPeriodeCalendrierC"] = Col([](TParcoursExport& p, int32_t) { return CalendrierPeriodeCours(p); });
  t["SupImportExportTypeC"] = Col([](TParcoursExport& p, int32_t) {
    return TexteDuCoursExport(p, &TTextesCours::TexteTypologie);
  });
  t["SupImportExportPonderationC"] = Justifiee(9, [](TParcoursExport& p) {
    return TexteDuCoursExport(p, &TTextesCours::TextePonderation);
  });
  t["SupImportExportPonderationT2C"] = Justifiee(9, [](TParcoursExport& p) {
    return TexteDuCoursExport(p, &TTextesCours::TextePonderationT2);
  });
  t["SupImportExportProprietaireC"] = Col([](TParcoursExport& p, int32_t) {
    return TexteDuCoursExport(p, &TTextesCours::TexteProprietaire);
  });
  t["SupImportExportEffectifCalculeC"] = Col([](TParcoursExport& p, int32_t) -> std::string {
    // EffectifCalcule takes no argument and works on the current course, so the course is read
    // first. A count of zero is written "-", while the entered headcount above is written "0".
    return XiCours && XiLire(XiCours, p.NumeroCourant()) ? NombreOuTiretExport(EffectifCalcule()) : std::string();
  });
  // One loop makes both columns: false the codes of the classes, true those of the tutorial groups
  // and options. Groups are not asked for, so a course held by groups alone leaves both empty.
  for (const bool option : {false, true})
    t[option ? "SupExporDefColCODETDOPTIONCVC" : "SupExporDefColCODEDIPLOMECVC"] = Col([option](TParcoursExport& p, int32_t) {
      return CodesCapValleyExport(RessourcesDeLaLigne(p, {G::Classe, G::TD, G::Option}), option);
    }, true);
  t["SupImportExportSiteC"] = Col([](TParcoursExport& p, int32_t) {
    return XiCours && XiLire(XiCours, p.NumeroCourant()) ? TexteSiteCoursExport() : std::string();
  });
  t["SupImportExportMemoC"] = Col([](TParcoursExport& p, int32_t) {
    std::string texte;
    // The course holds only the memo's number. The text is read apart, then brought to one line,
    // since a line break would end the row in the file.
    LireMemoCours(CoursCourant(p).memo, texte);
    return MemoSurUneLigne(texte);
  });
  return t;
}

TTable TableEleves() {
  TTable t;
  // The students' counterpart of Res: they have a table of their own, and their number must not be
  // read as a resource's.
  auto el = [](auto f) {
    return Col([f](TParcoursExport& p, int32_t) {
      TypeEleveXi e{};
      LireArticle(XiEleve, p.NumeroCourant(), e);
      return f(e);
    });
  };
  t["SupImportExportNumeroC"] = Col(Numero);
  t["SupImportExportNomProfesseurC"] = el([](const TypeEleveXi& e) { return e.Nom.Texte(); });
  t["SupImportExportNomJFC"] = el([](const TypeEleveXi& e) { return e.NomJF.Texte(); });
  t["SupImportExportCiviliteEleveC"] = el([](const TypeEleveXi& e) { return TexteCiviliteExport(e.Civilite); });
  t["SupImportExportNaissanceC"] = el([](const TypeEleveXi& e) { return TexteNaissanceExport(e.NaissanceDate); });
  t["SupImportExportLieuNaissanceC"] = el([](const TypeEleveXi& e) { return TexteLieuExport(e.NaissanceLieu); });
  t["SupImportExportNationaliteC"] = el([](const TypeEleveXi& e) { return TexteNationaliteExport(e.NaissancePays); });
  // As the import reads them back: "F" feminine, "O" repeating the year.
  t["SupImportExportSexeC"] = el([](const TypeEleveXi& e) { return std::string(e.NaissanceSexe ? "F" : "M"); });
  t["SupImportRedoublantC"] = el([](const TypeEleveXi& e) { return std::string(e.Redoublant ? "O" : "N"); });
  t["SupImportExportModAdmissionC"] = el([](const TypeEleveXi& e) { return TexteModaliteExport(e.ModaliteAdmission); });
  static const char* const diplomes[] = {"SupImportExportDiplomeC", "SupImportExportCodeDiplomeC",
                                         "SupImportExportIdentDiplomeC"};
  for (int32_t quoi = 0; quoi < 3; ++quoi)
    t[diplomes[quoi]] = Col([quoi](TParcoursExport& p, int32_t) {
      return DiplomesEleveExport(p, p.NumeroCourant(), quoi);
    }, true);
  t["SupImportExportPrenomC"] = el([](const TypeEleveXi& e) { return e.Prenom.Texte(); });
  t["SupImportExportNumeroNationalC"] = el([](const TypeEleveXi& e) { return e.NumeroNational.Texte(); });
  t["SupImportExportEMailC"] = el([](const TypeEleveXi& e) { return e.Email.Texte(); });
  t["SupImportExportAdresse1C"] = el([](const TypeEleveXi& e) { return e.Adresse1.Texte(); });
  t["SupImportExportAdresse2C"] = el([](const TypeEleveXi& e) { return e.Adresse2.Texte(); });
  t["SupImportExportCodePostalC"] = el([](const TypeEleveXi& e) { return e.CodePostal.Texte(); });
  t["SupImportExportTelFixeC"] = el([](const TypeEleveXi& e) { return e.TelephoneFixe.Texte(); });
  t["SupImportExportTelPortC"] = el([](const TypeEleveXi& e) { return e.TelephonePortableNumero.Texte(); });
  t["SupImportExportTelPortIndicC"] = el([](const TypeEleveXi& e) {
    return TelephoneInternational({e.TelephonePortableNumero.Texte(), e.TelephonePortableIndicatif.Texte()});
  });
  t["SupImportExportCursusC"] = el([](const TypeEleveXi& e) { return e.Cursus.Texte(); });
  t["SupImportExportIdentC"] = el([](const TypeEleveXi& e) { return e.Identifiant.Texte(); });
  AjouterFamilles(t);
  return t;
}

const TTable& Table(D donnee) {
  // Built at the first call and kept for the whole run, which works because the routines take
  // everything that varies from their arguments or from the ports at each call. The references
  // handed out stay valid for the same reason. A new kind needs its entry here: at() throws for
  // one that has none.
  static const std::map<D, TTable> tables = [] {
    std::map<D, TTable> r;
    r[D::Matieres] = TableMatieres();
    r[D::Professeurs] = TableProfesseurs();
    r[D::BaseStatutaire] = TableProfesseurs();
    r[D::Salles] = TableSalles();
    r[D::Diplomes] = TableDiplomes();
    r[D::Groupes] = TableGroupes();
    r[D::Cours] = TableCours();
    r[D::Eleves] = TableEleves();
    TTable numero;
    numero["SupImportExportNumeroC"] = Col(Numero);
    r[D::Services] = TableServices();
    r[D::Calendriers] = numero;
    return r;
  }();
  return tables.at(donnee);
}

}  // namespace

// Format 0 gives the surname, 1 adds the first name after it, 2 puts the civility before it, 3
// does both, as in "M. NOM Prenom". A civility or first name that is empty brings no stray space.
std::string TexteProfesseurExport(const TypeRessourceXi& r, uint8_t format) {
  std::string t;
  TypeCiviliteXi civilite{};
  if ((format == 2 || format == 3) && LireArticle(XiCivilite, r.prof.civilite, civilite) &&
      !civilite.Nom.Texte().empty())
    t = civilite.Nom.Texte() + " ";
  t += r.nom.Texte();
  if ((format == 1 || format == 3) && !r.prenom.Texte().empty()) t += " " + r.prenom.Texte();
  return t;
}

namespace {

// The digits of 0 to 99 by pairs: a counter is written two digits at a time.
constexpr std::array<char, 200> PairesDeChiffres = [] {
  std::array<char, 200> paires{};
  for (size_t i = 0; i < 100; ++i) {
    // The pair of a number n starts at 2 * n: 47 is read at positions 94 and 95, as '4' then '7'.
    paires[2 * i] = char('0' + i / 10);
    paires[2 * i + 1] = char('0' + i % 10);
  }
  return paires;
}();

// A counter as "%0Nd" (chiffres) or "%Nd" (largeur) writes it, from `fin`
// backwards: an export numbers every line, and the formatted print cost more
// than the line. Gives where it starts.
char* EcrireCompteurLong(char* fin, int32_t valeur, int chiffres, int largeur) {
  const bool negatif = valeur < 0;
  // Negated as unsigned, because the lowest 32-bit value has no positive counterpart and negating
  // it as signed would overflow.
  uint32_t v = negatif ? uint32_t(0) - uint32_t(valeur) : uint32_t(valeur);
  char* debut = fin;
  // Takes two digits a turn from the right: 12345 writes "45", then "23", and leaves 1 for the
  // last step. That step writes one digit even for 0, so a counter is never empty.
  for (; v >= 100; v /= 100) {
    debut -= 2;
    std::memcpy(debut, &PairesDeChiffres[2 * (v % 100)], 2);
  }
  if (v >= 10) {
    debut -= 2;
    std::memcpy(debut, &PairesDeChiffres[2 * v], 2);
  } else {
    *--debut = char('0' + v);
  }
  // "%0Nd" counts the sign among the N characters.
  while (fin - debut < chiffres - (negatif ? 1 : 0)) *--debut = '0';
  // The sign comes after the zeros and before the spaces, as the writing goes backwards: -5 on 3
  // characters becomes "5", "05", then "-05". Spaces therefore stand outside the sign.
  if (negatif) *--debut = '-';
  while (fin - debut < largeur) *--debut = ' ';
  return debut;
}

// Most counters are under 10,000, on two digits at most, without width:
// written in place, a line's number asking for three of them.
[[gnu::always_inline]] inline char* EcrireCompteur(char* fin, int32_t valeur, int chiffres, int largeur) {
  // Whatever the short path cannot write goes to the general one: negatives, five digits or more,
  // a width, or three digits and more, which the indices of the fixed-width format ask for.
  if (valeur < 0 || valeur >= 10000 || chiffres > 2 || largeur > 0)
    return EcrireCompteurLong(fin, valeur, chiffres, largeur);
  const size_t v = size_t(valeur);
  if (v < 10 && chiffres < 2) {
    *--fin = char('0' + v);
    return fin;
  }
  // The last two digits are written even when the first is 0: 7 on two digits gives "07" and 305
  // gives "05" then "3". A value of 10 to 99 is complete here, and neither branch below applies.
  fin -= 2;
  std::memcpy(fin, &PairesDeChiffres[2 * (v % 100)], 2);
  if (v >= 1000) {
    fin -= 2;
    std::memcpy(fin, &PairesDeChiffres[2 * (v / 100)], 2);
  } else if (v >= 100) {
    *--fin = char('0' + v / 100);
  }
  return fin;
}

// An index of a row number and the point before it.
[[gnu::always_inline]] inline char* EcrireIndice(char* fin, int32_t valeur, int chiffres) {
  // The digits come first and the point second because the text grows to the left: it reads ".3"
  // once done.
  fin = EcrireCompteur(fin, valeur, chiffres, 0);
  *--fin = '.';
  return fin;
}

// FormaterNumero's text, written backwards, the last index first, at the
// end of a buffer long enough for five counters of 11 characters and their
// points.
using TTamponNumero = char[64];
std::string_view FormaterNumeroDans(TTamponNumero& tampon, const TEtatLignesExport& etat, uint8_t typeFormat,
                                    bool avecSeance, bool avecSousLigne, bool avecPartie, bool avecFamille) {
  const bool separe = typeFormat == 2;
  char* debut = tampon + sizeof tampon;
  const int chiffres = separe ? 1 : 3;
  if (avecFamille) debut = EcrireIndice(debut, etat.IndiceFamille, chiffres);
  if (avecPartie) debut = EcrireIndice(debut, etat.IndicePartie, chiffres);
  if (avecSousLigne) debut = EcrireIndice(debut, etat.IndiceSousLigne, chiffres);
  if (avecSeance) debut = EcrireIndice(debut, etat.IndiceSeance, 2);
  debut = EcrireCompteur(debut, etat.NumeroLigne, 1, separe ? 0 : 6);
  // The view points into the caller's buffer and is valid only as long as that buffer is.
  return std::string_view(debut, size_t(tampon + sizeof tampon - debut));
}

}  // namespace

std::string FormaterNumero(const TEtatLignesExport& etat, uint8_t typeFormat, bool avecSeance, bool avecSousLigne,
                           bool avecPartie, bool avecFamille) {
  TTamponNumero tampon;
  return std::string(FormaterNumeroDans(tampon, etat, typeFormat, avecSeance, avecSousLigne, avecPartie, avecFamille));
}

void NumeroCoursDans(TParcoursExport& p, std::string& texte) {
  TEtatLignesExport& e = p.Etat;
  const bool seances = p.Options.CoursParSeance && p.Ecran.SeancesActivees;
  bool avance = true;
  // The counter moves on the first line of a course only. By session, that is the first sub-line
  // of the first session; deployed, the first sub-line, or each line when deployment is not
  // active. Three deployed lines are so numbered 7.1, 7.2 and 7.3, and the next course starts at
  // 8.1. A second call for the same first line would advance it again.
  if (seances)
    avance = e.IndiceSeance <= 1 && e.IndiceSousLigne <= 1;
  else if (p.Options.CoursDeployes)
    avance = e.IndiceSousLigne <= 1 || !p.Ecran.DeploiementActive;
  if (avance) ++e.NumeroLigne;
  TTamponNumero tampon;
  // The indices shown depend on the options alone, while the advance above also looks at what the
  // screen has activated.
  const std::string_view numero = FormaterNumeroDans(tampon, e, p.Options.TypeFormat, p.Options.CoursParSeance,
                                                     p.Options.CoursDeployes, false, false);
  // Most often as long as the former line's number: put over it.
  texte.resize(numero.size());
  std::memcpy(texte.data(), numero.data(), numero.size());
}

std::string JustifierExport(std::string_view texte, int32_t largeur, uint8_t typeFormat) {
  std::string t(texte);
  if (typeFormat != 1 || largeur <= 0) return t;
  // Counts characters instead of bytes, so an accented letter takes one place and columns stay
  // aligned. A text wider than the column is returned whole; nothing is cut here.
  const size_t n = NombreCaracteres(t);
  if (n < size_t(largeur)) t.insert(0, size_t(largeur) - n, ' ');
  return t;
}

std::string TexteDureeExport(int64_t secondes, bool decimal) { return SecondesVersTexte(secondes, decimal, ":"); }

std::string MemoSurUneLigne(std::string_view memo) {
  std::string t;
  for (size_t i = 0; i < memo.size(); ++i) {
    const char c = memo[i];
    // "\r\n" gives one mark, while "\n\n" gives two, as an empty line between paragraphs does.
    if (c == '\r' || c == '\n') {
      // A pair of different breaks is one.
      if (i + 1 < memo.size() && (memo[i + 1] == '\r' || memo[i + 1] == '\n') && memo[i + 1] != c) ++i;
      // The section sign, in its two UTF-8 bytes.
      t += "\xC2\xA7";
    } else {
      t += c;
    }
  }
  // Cut after the replacement and by characters, so a mark counts for one and is not split in its
  // middle.
  return std::string(PremiersCaracteres(t, 255));
}

TColonneExport ValeurColonneExport(TypeDonneeExport donnee, std::string_view cle) {
  const TTable& t = Table(donnee);
  const auto it = t.find(cle);
  // Returns a copy, so the caller may keep or change it without touching the shared table. An
  // unknown key of any kind but the services gives a column without a routine, for which
  // FonctionExport writes an empty text.
  if (it != t.end()) return it->second;
  // Every other column of the services is a text of the display's row.
  return donnee == D::Services ? ColonneServices(std::string(cle)) : TColonneExport{};
}

std::string CodesCapValleyExport(std::span<const uint32_t> parties, bool option) {
  std::string t;
  for (uint32_t n : parties) {
    const TypeRessourceXi r = Ressource(n);
    // The column of options passes over classes and writes the parts' own codes. The other one
    // writes a class's code, or for a part that of its RessourcePrincipale. Codes are not merged:
    // two parts under the same one repeat its code.
    if (r.genre == G::Classe && option) continue;
    const std::string code =
        r.genre == G::Classe || option ? r.code.Texte() : Ressource(RessourcePrincipale(n)).code.Texte();
    if (!t.empty()) t += ", ";
    t += code;
  }
  return t;
}

std::string TexteSiteCoursExport() {
  const TypeDomaineHebdomadaire travail = ParametresUtilisateur().SemainesSelectionnees();
  uint32_t site = 0;
  bool desSalles = false;
  // Works on the current course, which the caller must have read before. The weeks are those
  // selected by the user, not those of the line. A false result writes the text for an
  // inconsistent site; when desSalles is set, the room names stand between "<<" and ">>" in place
  // of a site.
  if (!Sites().SiteDuCours(2, site, desSalles, travail)) return EcrCoursAffSiteAucunAvecIncoherence.Texte();
  if (desSalles) return "<<" + TTextesCours::TexteSallesNoms(travail.Semaines()) + ">>";
  return Sites().NomSite(site);
}

TPortsColonnesExport& PortsColonnesExport() {
  // One set for the program. The routines look a port up at each cell rather than keep it, so
  // ports installed after the tables were built still take effect.
  static TPortsColonnesExport ports;
  return ports;
}

// Replaces the whole set: a port left empty in the argument is no longer available, even if it was
// installed before.
void InstallerPortsColonnesExport(TPortsColonnesExport ports) { PortsColonnesExport() = std::move(ports); }

std::string TexteFamillesExport(uint32_t element, TypeGenreFamilles genre, uint32_t rangFamille) {
  if (rangFamille == 0 || !XiFamille || !XiRelationFamille) return {};
  // The rank is the family's place among those of this kind of element, to be turned into a record
  // number. Rank 0 has already returned as no family.
  const uint32_t famille = NumeroFamilleDuGenreAuRang(rangFamille, genre);
  if (!famille) return {};
  const std::string nomFamille = NomFamille(famille);
  // The list belongs to this holder, which releases it on every way out.
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  RelationsDeLElementDansLaFamille(famille, element, genre, relations.get());
  // In the order of the sub-families within their family.
  std::vector<std::pair<uint32_t, std::string>> rubriques;
  for (int32_t i = 0; i < relations->GetNombreElements(); ++i) {
    TypeRelationFamilleXi r{};
    TypeChaineCourte30 nom;
    // A relation that cannot be read, or whose sub-family has no name, is passed over, leaving no
    // empty item in the text.
    if (!XiLireDans(XiRelationFamille, relations->Element(i), &r) || !NomSousFamille(r.SousFamille, nom)) continue;
    rubriques.emplace_back(RangSousFamille(r.SousFamille), nom.Texte());
  }
  // Stable, so sub-families of equal rank keep the order in which the relations were given.
  std::stable_sort(rubriques.begin(), rubriques.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string texte;
  for (const auto& [rang, nom] : rubriques) {
    if (!texte.empty()) texte += ", ";
    // The family is repeated before each of its sub-families: "<Langue>Anglais, <Langue>Latin".
    texte += "<" + nomFamille + ">" + nom;
  }
  return texte;
}

TFonctionColonne FonctionExport(TParcoursExport& parcours, TColonneExport colonne) {
  // The column is copied but the TParcoursExport is held by reference, so it must outlive the
  // function returned and be the one moved from line to line.
  return [&parcours, colonne](TKvdFichierImportExport& aSender, int32_t, int32_t&, int32_t aLargeur, int32_t, bool&,
                              std::string& aTexte, bool&) {
    aTexte = colonne.Valeur ? colonne.Valeur(parcours, aLargeur) : std::string();
    // Done last, on the finished text, and with the separator of the file being written rather
    // than the one in the options.
    if (colonne.Protegee) RemplacerSeparateurEnPlace(aSender.Separateur(), aTexte);
  };
}

std::string TexteDateExport(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char tampon[40];
  char* const fin = tampon + sizeof tampon;
  // Written from the end: year, month, then day, so 3 September 2024 gives "03/09/2024". The 40
  // characters hold three counters of up to 11 and the two slashes.
  char* debut = EcrireCompteur(fin, annee, 4, 0);
  *--debut = '/';
  debut = EcrireCompteur(debut, mois, 2, 0);
  *--debut = '/';
  debut = EcrireCompteur(debut, jour, 2, 0);
  return std::string(debut, size_t(fin - debut));
}

}  // namespace vt
