/*
 * Writes one iCalendar file for each student or resource grid. Exporter prepares the folder,
 * EcrireFichiers finds the resources behind each file, and EcrireFichier saves the text that
 * Calendrier assembles from courses, public holidays and a free-period entry. Semaines is only
 * read here, so it must hold the wanted weeks before Exporter runs. What was read of courses and
 * subjects is kept in cours_ and matieres_ and serves the following files, while ecrits_ stops a
 * course from entering the same calendar twice for a week.
 */
#include "publishing/icalendar/ExportICal.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/sites/SingletonSites.h"
#include "domain/sites/Sites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "printing/product/rules/RessourcesParGrille.h"
#include "publishing/icalendar/FuseauHoraire.h"
#include "ui/toolkit/forms/ParametresInternet.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
namespace fs = std::filesystem;

std::string Deux(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The year is not padded: 5 March 2024 gives 20240305.
std::string JourCompact(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return std::to_string(a) + Deux(m) + Deux(j);
}

std::string JourLisible(TDateTime date, char separateur) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  return Deux(j) + separateur + Deux(m) + separateur + std::to_string(a);
}

// The Z is literal text and nothing is converted here, so the caller must pass a time already in
// UTC.
std::string Tampon(const QDateTime& utc) { return utc.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString(); }

// A stored local date-time as its UTC stamp.
std::string TamponDeDateLocale(TDateTime date) {
  // TDateTime counts days from 30 December 1899. The half added with the sign of the date rounds
  // to the nearest millisecond, because the cast alone would cut toward zero.
  const QDateTime origine(QDate(1899, 12, 30), QTime(0, 0));
  return Tampon(origine.addMSecs(qint64(date * 86400000.0 + (date >= 0 ? 0.5 : -0.5))).toUTC());
}

// A whole day number on the same origin as TDateTime, with no time of day.
TDateTime Aujourdhui() { return double(QDate(1899, 12, 30).daysTo(QDate::currentDate())); }

std::string NomAffiche(uint32_t r) {
  switch (TRessource::Genre(r)) {
    case G::TD:
    case G::Option: return NomRessource(r);
    default: {
      // The lists' label, or the name where no display format gives one.
      std::string libelle = LibelleRessourceSelonAffichage(r, GA_Liste);
      return libelle.empty() ? NomRessource(r) : libelle;
    }
  }
}

}  // namespace

TExportICAL::TExportICAL(TypeOptionsExportICal options, TConvertisseurUTC versUTC)
    : options_(std::move(options)), versUTC_(std::move(versUTC)) {
  // The system time zone is only a fallback: a converter given by the caller is kept.
  if (options_.enUTC && !versUTC_) versUTC_ = ConvertisseurUTC(QTimeZone::systemTimeZone());
}

std::string TExportICAL::NomRessource(uint32_t qui, std::string_view separateur) const {
  std::string nom;
  // The same number means a student or a resource depending on parEtudiant. One that cannot be
  // found leaves the name empty.
  if (options_.parEtudiant) {
    TPositionXi position(XiEleve);
    if (XiLire(XiEleve, qui)) {
      nom = NomEleveCourant();
      const std::string prenom = PrenomEleveCourant();
      if (!prenom.empty()) nom += std::string(separateur) + prenom;
    }
  } else if (TRessource::Existe(qui)) {
    // The vt:: prefix is needed, since the plain name would find this method and not the free
    // function. Only teachers get a first name, and the separator is left out when there is none.
    nom = TRessource::Genre(qui) == G::Professeur
              ? vt::NomRessource(qui) + (PrenomRessource(qui).empty() ? std::string()
                                                                       : std::string(separateur) + PrenomRessource(qui))
              : NomAffiche(qui);
  }
  // Trims spaces at both ends; a name made of spaces alone becomes empty.
  const auto debut = nom.find_first_not_of(' ');
  return debut == std::string::npos ? std::string() : nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
}

const TExportICAL::TCoursLu& TExportICAL::Lire(uint32_t n) {
  TCoursLu& lu = cours_[n];
  if (lu.lu) return lu;
  // Set before the read, so a course that cannot be read is remembered as an empty entry and not
  // tried again.
  lu.lu = true;
  TypeCoursXi c{};
  if (!XiLireDans(XiCours, n, &c)) return lu;
  lu.place = c.place;
  // A duration of 0 counts as one place, so that place + duree - 1 never falls before the start.
  lu.duree = c.duree ? c.duree : 1;
  lu.site = c.site;
  lu.modification = c.dateModif > 0 ? TamponDeDateLocale(c.dateModif) : std::string();
  if (c.typologie) NomTypologieCours(c.typologie, lu.typologie);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(n, relations);
  // The sort key is the plain name, while the text shown is the label, which may differ. The
  // stable sort keeps relation order between equal names.
  std::vector<std::pair<std::string, TRessourceLue>> parNom;
  for (uint32_t rel : relations) {
    TypeRelationCoursXi r{};
    if (!TRelationCours::Lire(rel, r) || !TRessource::Existe(r.ressource)) continue;
    // The weeks of the relation are kept because the entry serves every week of the course;
    // EvenementsCours filters on them. The site stays 0 except for rooms.
    TRessourceLue x{TRessource::Genre(r.ressource), uint64_t{r.semaines}, NomAffiche(r.ressource), 0};
    if (x.genre == G::Salle) {
      TypeRessourceXi salle{};
      if (TRessource::Lire(r.ressource, salle)) x.site = salle.salle.site;
    }
    parNom.push_back({vt::NomRessource(r.ressource), std::move(x)});
  }
  std::stable_sort(parNom.begin(), parNom.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [nom, x] : parNom) lu.ressources.push_back(std::move(x));
  return lu;
}

// Adds to the calendar one event for each placed course of the resource in the given week. qui is
// the owner of the calendar, and differs from ressource when a student is exported through the
// classes or groups followed.
void TExportICAL::EvenementsCours(uint32_t qui, uint32_t ressource, int32_t semaine, TypeCalendrierICal& calendrier) {
  const uint64_t masque = uint64_t(1) << semaine;
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, true, false, false, masque, true, cours);
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0));
  const uint32_t placesParJour = PlacesParJour();
  const bool plusieursSites = Sites().NombreSites() > 1;
  for (uint32_t n : cours) {
    TypeCoursXi c{};
    // The test on placesParJour protects the modulos below from a division by zero.
    if (!XiLireDans(XiCours, n, &c) || !EstPlace(c.etat) || placesParJour == 0) continue;
    if (!c.domaineCours.semaines.Contient(semaine)) continue;
    // A student can meet the same course through several resources; the second time Ajouter
    // returns false. qui is part of the key so that the course can still enter other calendars.
    if (!ecrits_.Ajouter(n, semaine, qui)) continue;
    const TCoursLu& lu = Lire(n);

    TypeOccurrenceICal o;
    o.cours = n;
    o.semaine = semaine;
    o.jour = JourCompact(DateSeance(n, semaine));
    if (libelles) {
      o.libelleDebut = libelles->LireLibelle(H_Debut, lu.place % placesParJour);
      // The end label is taken from the last place occupied, not the one after it. With 10 places
      // a day, place 28 and duration 2 give places 8 and 9; the next place, 30, would wrap to 0 on
      // the following day.
      o.libelleFin = libelles->LireLibelle(H_Fin, (lu.place + lu.duree - 1) % placesParJour);
    }
    o.modification = lu.modification;
    // The course's resources on the week, each kind in name order.
    std::vector<uint32_t> sites;
    // The site of the course comes first, then those of its rooms present this week, each once; 0
    // means no site.
    if (lu.site) sites.push_back(lu.site);
    for (const TRessourceLue& r : lu.ressources) {
      if (!(r.semaines & masque)) continue;
      switch (r.genre) {
        case G::Professeur: o.enseignants.push_back(r.texte); break;
        case G::Groupe: o.groupes.push_back(r.texte); break;
        case G::Classe: o.classes.push_back(r.texte); break;
        case G::TD: o.tds.push_back(r.texte); break;
        case G::Option: o.options.push_back(r.texte); break;
        case G::Salle:
          o.salles.push_back(r.texte);
          if (r.site && std::find(sites.begin(), sites.end(), r.site) == sites.end()) sites.push_back(r.site);
          break;
      }
    }
    o.plusieursSites = plusieursSites;
    if (plusieursSites)
      for (uint32_t s : sites) o.sites.push_back(LireNomSite(s));
    // The subject is asked for from the point of view of qui, so it is looked up for each calendar
    // and not stored in the course entry.
    const uint32_t matiere = TRelationRessourceMatiere::MatiereDuCoursPourRessource(options_.parEtudiant, qui, masque, n);
    if (matiere > 1) {
      // The label is worked out once per subject, and an empty one is remembered too. The port's
      // function wins when it is set, then the label of the subject record.
      auto [it, nouveau] = matieres_.try_emplace(matiere);
      if (nouveau) {
        TypeMatiereXi m{};
        it->second = PortTextesCours().LibelleMatiere ? PortTextesCours().LibelleMatiere(matiere, 20)
                     : TMatiere::Lire(matiere, m)     ? m.Libelle.Texte()
                                                      : std::string();
      }
      o.matiere = it->second;
    }
    o.typologie = lu.typologie;
    // A student's calendar is laid out as a class's, since qui is then no resource number.
    const TypeGenreRessource genre = options_.parEtudiant ? G::Classe : TRessource::Genre(qui);
    calendrier.evenements.push_back(
        EvenementCours(o, genre, horodatage_, options_.enUTC ? &versUTC_ : nullptr));
  }
}

std::string TExportICAL::Calendrier(uint32_t qui, const std::vector<uint32_t>& ressources) {
  // Taken before the events are built, so that they, the holidays and the free entry of one
  // calendar all carry the same stamp.
  horodatage_ = Tampon(QDateTime::currentDateTimeUtc());
  TypeCalendrierICal cal;
  cal.produit = "Quarlo - VT" + std::to_string(QDate::currentDate().year());
  cal.nom = "VT - " + NomRessource(qui, " ");
  // The name of a student's calendar also lists the resources it is drawn from, as in "VT - name
  // (A, B)".
  if (options_.parEtudiant && !ressources.empty()) {
    std::string noms;
    for (uint32_t r : ressources) {
      if (!noms.empty()) noms += ", ";
      noms += NomAffiche(r);
    }
    cal.nom += " (" + noms + ")";
  }
  // The name the planner gives the establishment is its main record's; the
  // calendar is published in its name, from the address its mail goes out
  // with.
  std::string etablissement;
  TEtablissement::NomPrincipal(etablissement);
  cal.organisateur.nom = etablissement;
  cal.organisateur.adresse = ParametresInternet().adresseExpediteur;
  cal.description = "Emploi du temps de " + NomRessource(qui, " ") + " généré par le logiciel VT (Quarlo) le " +
                    JourLisible(Aujourdhui(), '/') + " - " + etablissement;

  // Weeks form the outer loop, so events come out week by week, then by resource.
  for (int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!Semaines.Contient(w)) continue;
    for (uint32_t r : ressources) EvenementsCours(qui, r, w, cal);
  }
  ParcourirJoursFeries([&] {
    const TypeJourFerieXi f = JourFerieCourant();
    const double premier = f.DateDebut, dernier = f.DateFin;
    // The end date of an all-day iCalendar event is exclusive, hence the day after the last: a
    // holiday on 1 May alone runs from 0501 to 0502.
    cal.evenements.push_back(EvenementFerie(XiArticleCourant(XiJourFerie), JourCompact(premier),
                                            JourCompact(dernier + 1), JourEntier(dernier) != JourEntier(premier),
                                            horodatage_));
    return false;
  });
  // Nothing to show: the file says the resource is free over the weeks
  // exported, from the first day of the first to the end of the last.
  int32_t premiere = 0, derniere = 0;
  for (int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (Semaines.Contient(w)) {
      if (!premiere) premiere = w;
      derniere = w;
    }
  cal.libre.uid = std::string(" Quarlo ") + (options_.parEtudiant ? "Etudiant" : "Ressource") + " - " + std::to_string(qui);
  cal.libre.horodatage = horodatage_;
  // premiere stays 0 when no week is chosen, and the free entry then gets no dates.
  if (premiere) {
    const TDateTime debut = TTempsVT::PremiereDate();
    // Week w starts 7 * (w - 1) days after the first date. Weeks 3 to 5 run from day 14 to day 35,
    // the midnight that closes week 5.
    cal.libre.debut = JourCompact(debut + 7.0 * (premiere - 1)) + "T000000Z";
    cal.libre.fin = JourCompact(debut + 7.0 * derniere) + "T000000Z";
  }
  return EcrireCalendrier(cal);
}

void TExportICAL::EcrireFichier(uint32_t qui, const std::vector<uint32_t>& ressources) {
  const std::string texte = Calendrier(qui, ressources);
  // Dashes are used here because a slash in the file name would be taken as a folder separator.
  const std::string date = JourLisible(Aujourdhui(), '-');
  const std::string nom =
      noms_.Nom(NomRessource(qui, " "), options_.avecDate ? std::optional<std::string_view>(date) : std::nullopt);
  const fs::path chemin = fs::path(options_.repertoire) / nom;
  // A file not written stops the export, the files before it kept: the
  // form tells the planner which file and why.
  if (!TFile::EcrireEnRemplacant(chemin.string(), texte)) {
    // errno is copied first, as building the message could change it.
    const int cause = errno;
    throw EFCreateError(Format(ExportICAL_RS_EcritureImpossible_SS.Texte(), {chemin.string(), std::strerror(cause)}));
  }
  // Reached only after a successful write, so fichiers_ lists just the files written when an
  // exception stops the export.
  fichiers_.push_back(chemin.string());
}

bool TExportICAL::Exporter(const TTableauIndices& elements) {
  std::error_code erreur;
  if (options_.repertoire.empty()) return false;
  // The folder is tested first because create_directories also returns false when there was
  // nothing to create. The error_code overloads report failure without throwing.
  if (!fs::is_directory(options_.repertoire, erreur) &&
      (!fs::create_directories(options_.repertoire, erreur) || erreur))
    return false;
  Patienter(SupExportICALAttente.Texte(), [&] { EcrireFichiers(elements); });
  // Opened after the writing, so the folder already holds the files.
  if (options_.ouvrirDossier)
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(options_.repertoire)));
  return true;
}

void TExportICAL::EcrireFichiers(const TTableauIndices& elements) {
  if (options_.parEtudiant) {
    TPositionXi position(XiEleve);
    for (int32_t i = 1; i <= elements.Nombre(); ++i) {
      const uint32_t eleve = elements.Element(i);
      // This read makes the student the current one, which the call below works from, so the order
      // matters. A student who cannot be read gets no file.
      if (!XiLire(XiEleve, eleve)) continue;
      const std::unique_ptr<TTableauIndices> classes = RessourcesAvecCoursDeLEtudiantCourant(Semaines);
      std::vector<uint32_t> ressources;
      // A null list leaves ressources empty; the file is still written, with the holidays and the
      // free entry.
      for (int32_t k = 1; classes && k <= classes->Nombre(); ++k) ressources.push_back(classes->Element(k));
      EcrireFichier(eleve, ressources);
    }
  } else {
    TypeRessourcesParGrille grilles;
    // Files follow the grids and not the elements: each grid with a number gives one file, named
    // after Numero and filled from all its resources.
    RessourcesParGrille(elements, 1, false, grilles);
    for (const TypeRessourcesParGrilleElt& g : grilles) {
      if (!g.Numero) continue;
      std::vector<uint32_t> ressources;
      for (int32_t k = 1; g.Ressources && k <= g.Ressources->Nombre(); ++k) ressources.push_back(g.Ressources->Element(k));
      EcrireFichier(g.Numero, ressources);
    }
  }
}

}  // namespace vt
