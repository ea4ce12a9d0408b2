/*
 * Builds calendar events from plain values and hands out the calendars' file names. The lists of a
 * course are first joined into texts; the kind of the calendar's resource then decides which go to
 * the summary, the location and the labelled lines of the description. Holidays take a shorter
 * path that shares only the shape of the identifier. One TNomsFichiersICal has to serve a whole
 * export, since it tells homonyms apart by the names it has already given.
 */
#include "publishing/rules/EvenementsICal.h"

#include <algorithm>
#include <cctype>

namespace vt {

namespace {

// Prefix and suffix go around each name, not around the list: "A" and "B" with brackets give "[A],
// [B]".
std::string Joindre(const std::vector<std::string>& liste, std::string_view prefixe = {},
                    std::string_view suffixe = {}) {
  std::string r;
  for (const auto& e : liste) {
    if (!r.empty()) r += ", ";
    r += prefixe;
    r += e;
    r += suffixe;
  }
  return r;
}

std::string Joindre2(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ", " + b;
}

// The length of the list picks the singular or plural label, while the joined text decides whether
// the line is written; `toujours` forces the line even with nothing after the colon.
void Partie(std::string& description, const TChaineRessource& un, const TChaineRessource& plusieurs,
            const std::vector<std::string>& liste, const std::string& texte, bool toujours) {
  if (texte.empty() && !toujours) return;
  description += (liste.size() > 1 ? plusieurs : un).Texte() + " : " + texte + "\n";
}

}  // namespace

std::string HeureDuLibelle(std::string_view libelle) {
  std::string r;
  for (char c : libelle)
    if (c != 'h') r += c;
  const auto debut = r.find_first_not_of(' ');
  const auto fin = r.find_last_not_of(' ');
  // A label of blanks has no first character to keep, and substr from npos would throw.
  r = debut == std::string::npos ? std::string() : r.substr(debut, fin - debut + 1);
  return r + "00";
}

TypeEvenementICal EvenementCours(const TypeOccurrenceICal& o, TypeGenreRessource genre, std::string_view horodatage,
                                 const TConvertisseurUTC* versUTC) {
  TypeEvenementICal e;
  e.horodatage = horodatage;
  e.modification = o.modification;
  // Course 12 in week 7 ends in "Cours - 12 - 7". The resource is not part of it, so the same
  // occurrence has one identifier in every calendar.
  e.uid = " Quarlo " + SupExportICALCours.Texte() + " - " + std::to_string(o.cours) + " - " + std::to_string(o.semaine);
  e.debut = o.jour + "T" + HeureDuLibelle(o.libelleDebut);
  e.fin = o.jour + "T" + HeureDuLibelle(o.libelleFin);
  // Both tests count: the pointer may be null, and calling an empty std::function throws. Without
  // a converter the times stay local.
  if (versUTC && *versUTC) {
    e.debut = (*versUTC)(e.debut);
    e.fin = (*versUTC)(e.fin);
  }
  // With groups, the classes and their parts are the groups'.
  const bool avecGroupes = !o.groupes.empty();
  // A named list, so that both branches below are lvalues of one type and the references bind
  // without a copy.
  const std::vector<std::string> vide;
  const auto& classes = avecGroupes ? vide : o.classes;
  const auto& tds = avecGroupes ? vide : o.tds;
  const auto& options = avecGroupes ? vide : o.options;
  const std::string enseignants = Joindre(o.enseignants);
  const std::string groupes = Joindre(o.groupes, "[", "]");
  const std::string textesClasses = Joindre(classes);
  const std::string textesTds = Joindre(tds);
  const std::string textesOptions = Joindre(options);
  const std::string salles = Joindre(o.salles);
  const std::string sites = o.plusieursSites ? Joindre(o.sites) : std::string();

  std::string resume;
  if (genre == TypeGenreRessource::Professeur)
    resume = Joindre2(Joindre2(groupes, textesClasses), Joindre2(textesTds, textesOptions));
  else if (genre == TypeGenreRessource::Salle)
    resume = enseignants;
  // Read before the fallback fills the summary; it later keeps the subject from being repeated in
  // the description.
  const bool matiereAuResume = resume.empty();
  // A published event has a summary, which a reader drops when empty: a
  // course without subject is named as a course.
  if (matiereAuResume) resume = o.matiere.empty() ? SupExportICALCours.Texte() : o.matiere;
  if (!o.typologie.empty()) resume += " - " + o.typologie;
  e.resume = resume;

  if (genre != TypeGenreRessource::Salle) {
    e.lieu = salles;
    if (!sites.empty()) e.lieu += " - " + sites;
  }

  std::string d;
  if (!matiereAuResume) d += o.matiere + "\n";
  if (genre == TypeGenreRessource::Salle) {
    Partie(d, ICal_SupConstRegroupement1, ICal_SupConstRegroupements1, o.groupes, groupes, false);
    Partie(d, ICal_SupConstDiplome2, ICal_SupConstDiplomes2, classes, textesClasses, false);
  }
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option || genre == TypeGenreRessource::Salle) {
    Partie(d, ICal_SupConstParties, ICal_SupConstParties, tds, textesTds, true);
    Partie(d, ICal_SupConstOption1, ICal_SupConstOptions1, options, textesOptions, false);
  }
  if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
      genre == TypeGenreRessource::Option)
    Partie(d, ICal_SupConstEnseignant1, ICal_SupConstEnseignants1, o.enseignants, enseignants, false);
  e.description = d;
  return e;
}

TypeEvenementICal EvenementFerie(uint32_t numero, std::string_view premierJour, std::string_view lendemainDernier,
                                 bool plusieursJours, std::string_view horodatage) {
  TypeEvenementICal e;
  e.journee = true;
  e.horodatage = horodatage;
  // The one-day label also serves for periods, so lengthening a holiday leaves its identifier
  // unchanged.
  e.uid = " Quarlo " + SupExportICALFerie.Texte() + " - " + std::to_string(numero);
  e.debut = premierJour;
  e.fin = lendemainDernier;
  e.resume = plusieursJours ? SupExportICALVacances.Texte() : SupExportICALFerie.Texte();
  return e;
}

std::string TNomsFichiersICal::Nom(std::string_view ressource, std::optional<std::string_view> date) {
  std::string base(ressource);
  if (date) base += "_" + std::string(*date);
  std::string nom = NomFichierICal(base);
  const std::string racine = nom.substr(0, nom.size() - 4);
  // A third "Dupont" fails on the plain name and on " (2)", then takes " (3)". The test bears on
  // the finished file name, so resources whose names become equal there are kept apart too.
  for (int n = 2; !donnes_.insert(nom).second; ++n) nom = racine + " (" + std::to_string(n) + ").ics";
  return nom;
}

}  // namespace vt
