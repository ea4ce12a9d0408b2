/*
 * Prints the courses of resources in one of two layouts: the cumulated list when mode_ is 0, the
 * KVD list otherwise. Two factory functions wrap the school's data in sources made of callbacks,
 * and ConstruireLignes hands one of them to a builder that lays out the rows for a given pass.
 * While a page is drawn, PositionnerArticle selects the builder's current row and the column
 * routines read it back through Courante. The height of the header has to be set and measured
 * before rows are built, because the builders page by LignesParPage. The mail target drives the
 * same printable through two separate passes.
 */
#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"

#include <set>

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <bit>
#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "domain/acces/AccesCours.h"
#include "data/eleves/SupEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/serialisation/Proprietes.h"
#include "domain/sites/SingletonSites.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/RubriquesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Dates.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using namespace coursressource;

// The comparison is exact and case sensitive; an unknown tab gives 0, which callers have to treat
// as no kind.
uint8_t GenreDeLOnglet(const std::string& onglet) {
  if (onglet == "PROFESSEURS") return kEnseignants;
  if (onglet == "CLASSES") return kDiplomes;
  if (onglet == "ETUDIANTS") return kEleves;
  if (onglet == "GROUPES") return kGroupes;
  return 0;
}

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// Zero is tested first, so Genre is not asked about a number that stands for no resource.
bool EstGroupe(uint32_t r) { return r && TRessource::Genre(r) == TypeGenreRessource::Groupe; }

// Students are named by a different lookup from the other resources, so code that may meet a
// student goes through here rather than calling NomRessource.
std::string NomDe(uint8_t genre, uint32_t r) { return genre == kEleves ? NomEleve(r) : NomRessource(r); }

// A group's name, then its components' names.
std::string TexteGroupe(uint32_t g) {
  // A group of two parts reads "G1 : A, B"; one without components is its bare name, with no
  // trailing colon.
  TCardinalDynArray composantes;
  ComposantesDuGroupe(g, composantes);
  std::string t = NomRessource(g);
  if (composantes.empty()) return t;
  t += " : ";
  for (size_t i = 0; i < composantes.size(); ++i) t += (i ? ", " : "") + NomRessource(composantes[i]);
  return t;
}

// The comma depends on the text gathered so far and not on the position, so an empty name at the
// head of the list leaves no stray separator before the next one.
std::string Joindre(const std::vector<uint32_t>& numeros) {
  std::string t;
  for (uint32_t n : numeros) t += (t.empty() ? "" : ", ") + NomRessource(n);
  return t;
}

// At least 1, so that loops over the days run once and the index of the last day, this value less
// one, does not drop below zero.
int32_t JoursParSemaine() { return std::max<int32_t>(TTempsVT::JoursOuvres().Nombre(), 1); }

// The working day of a date as the display counts days (JourPeriode); a
// date on no working day of the year gives the first or the last one.
int64_t JourPeriodeDeDate(double date, bool fin) {
  // Walks the year's working days in order and compares the dates as exact doubles: a date that
  // carries a time of day matches none and falls to the default. The parameter fin alone picks
  // which end of the year that default is, wherever the date lies.
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    for (int32_t j = 0; j < JoursParSemaine(); ++j)
      if (DateJourPeriode(s, j) == date) return JourPeriode(s, j);
  return fin ? JourPeriode(DerniereSemaineAnnee, JoursParSemaine() - 1) : JourPeriode(PremiereSemaineAnnee, 0);
}

}  // namespace

// ---- The rows' sources ----------------------------------------------------------------------

TSourceCumul SourceCumulDeLAffichage(const TFicheAffichageCoursDeRessource& affichage, uint8_t genre,
                                     const TOptionsCumul& options) {
  // The lambda keeps the addresses of the display and of the options, not copies. Both must
  // outlive the source, and in return a change of options between two runs is taken into account
  // by the next call.
  TSourceCumul s;
  const TFicheAffichageCoursDeRessource* a = &affichage;
  const TOptionsCumul* o = &options;
  s.Lignes = [a, o, genre](const std::vector<uint32_t>& ressources) {
    // The sort and the order of subject and linked resources are those of the print, passed
    // explicitly to CalculerLignes and TexteCelluleMode. Both calls must get the same two values,
    // or the texts would not match the rows they describe.
    const bool cumul = o->TriListe == 1, inverse = o->LieesAvantMatiere;
    // The print's own period, as days of the weeks.
    TPeriode periode{JourPeriodeDeDate(o->DateDebut, false), JourPeriodeDeDate(o->DateFin, true)};
    const std::vector<TLigneCoursRessource> lignes = a->CalculerLignes(ressources, cumul, inverse, &periode);
    auto texte = [&](const TLigneCoursRessource& l, const char* c) {
      return a->TexteCelluleMode(l, c, cumul, inverse).toStdString();
    };
    // Teachers are measured against a contribution, the other kinds against a curriculum; the same
    // two fields, TexteApport and TexteEcart, receive one or the other, so the builder needs no
    // distinction of its own.
    const bool apport = genre == kEnseignants;
    std::vector<TLigneCumulSource> sources;
    sources.reserve(lignes.size());
    for (const TLigneCoursRessource& l : lignes) {
      TLigneCumulSource x;
      x.Niveau = l.niveau;
      x.Ressource = l.principale;
      x.Etat = l.etat;
      x.HorsDecompte = l.horsDecompte;
      // A row that stands for an expectation alone: no course and no duration, yet an amount
      // expected. Once a course exists the row is no longer marked so, even with a duration of
      // zero.
      x.Prevue = l.cours == 0 && l.duree == 0 && l.attendu != 0;
      x.AvecCours = l.cours != 0;
      x.Placee = l.placee;
      x.Mobile = l.mobile;
      x.ApportPositif = l.attendu > 0;
      x.EcartNul = l.ecart == 0;
      x.LibelleRessources = texte(l, "RessourcePrincipale");
      x.LibelleEtudiants = texte(l, "RessourcePrincipaleEleve");
      x.LibelleFamille = texte(l, "DeploiementNiveau2");
      x.LibelleMatiere = texte(l, "Matiere");
      x.LibelleLiees = texte(l, "RessourceSecondaire");
      x.LibelleSalles = texte(l, "Salle");
      x.TexteDuree = TexteDureeSecondes(l.duree);
      x.TextePonderation = texte(l, "DureePonderee");
      x.TexteTotal = texte(l, "DureeTotale");
      x.TexteApport = texte(l, apport ? "ApportDuree" : "CursusDuree");
      x.TexteEcart = texte(l, apport ? "ApportEcart" : "CursusEcart");
      if (l.niveau == 4) {
        // Dates count seven days to a week here, whatever the number of working days: date 73 in
        // week 10 gives rank 3, the fourth day.
        const int32_t rang = int32_t(l.date - int64_t(l.semaine) * 7);
        x.Ferie = !l.mobile && EstJourFerie(DateJourPeriode(l.semaine, rang));
        // The date and hour of the occurrence, as the display writes them.
        if (!l.mobile && l.placee) {
          // The floor of 1 protects the modulo below. A place numbers the slots of the whole week,
          // so with 20 places a day place 47 is slot 7 of its day, and LibelleHeure receives 14.
          const uint32_t parJour = std::max<uint32_t>(PlacesParJour(), 1);
          x.TexteDate = (LocaleProgramme().toString(DateQt(DateJourPeriode(l.semaine, rang)), QStringLiteral("ddd dd/MM ")) +
                         Qs(LibelleHeure(2 * (l.place % parJour))))
                            .toStdString();
        }
        // The week is labelled from its first to its last working day, not to Sunday.
        const QString du = DateQt(DateJourPeriode(l.semaine, 0)).toString(QStringLiteral("dd/MM")),
                      au = DateQt(DateJourPeriode(l.semaine, JoursParSemaine() - 1)).toString(QStringLiteral("dd/MM"));
        x.TexteSemaine = TraduireCle("SupConstDuDate") + " " + du.toStdString() + " " + TraduireCle("SupConstAuDate") +
                         " " + au.toStdString();
      }
      // Only the groups are kept, because they are the resources whose components can be detailed
      // under the row.
      for (uint32_t r : l.autres)
        if (EstGroupe(r)) x.Groupes.push_back(r);
      sources.push_back(std::move(x));
    }
    return sources;
  };
  // A resource counts as existing when it has a name, so one whose name comes back empty is
  // treated as missing.
  s.Existe = [genre](uint32_t r) { return !NomDe(genre, r).empty(); };
  s.TexteComposantes = TexteGroupe;
  return s;
}

// Cours and LibelleDates hold the address of the options, which must therefore outlive the source.
// The count of public holidays is different: it is read once, here, and stays as it was when the
// source was made.
TSourceKVD SourceKVDDeLaBase(uint8_t genre, const TOptionsKVD& options) {
  TSourceKVD s;
  s.Calendrier.CompterFeries = ParametresUtilisateur().ComptabiliserJoursFeries();
  // A week is a holiday only when each of its working days is one; the first ordinary day settles
  // the answer. JoursParSemaine gives at least 1, so the loop cannot end in true without having
  // tested a day.
  s.Calendrier.SemaineFeriee = [](int32_t w) {
    for (int32_t j = 0; j < JoursParSemaine(); ++j)
      if (!EstJourFerie(DateJourPeriode(w, j))) return false;
    return true;
  };
  // The KVD rules number days from 1 and DateJourPeriode from 0, hence the day less one here and
  // in Date. The jour + 1 stored in the courses below follows the same convention; the two must
  // change together.
  s.Calendrier.JourFerie = [](int32_t w, int32_t jour) { return EstJourFerie(DateJourPeriode(w, jour - 1)); };
  s.Calendrier.Date = [](int32_t w, int32_t jour) { return DateJourPeriode(w, jour - 1); };
  s.Calendrier.PremierJour = [](int32_t w) { return DateJourPeriode(w, 0); };
  s.Calendrier.DernierJour = [](int32_t w) { return DateJourPeriode(w, JoursParSemaine() - 1); };
  s.Relations.Genre = [](uint32_t r) -> uint8_t { return uint8_t(TRessource::Genre(r)); };
  s.Relations.Composantes = [](uint32_t g) {
    TCardinalDynArray c;
    ComposantesDuGroupe(g, c);
    return std::vector<uint32_t>(c.begin(), c.end());
  };
  // Makes one callback per kind of part. The kind is captured by value in the inner lambda, since
  // the parameter g is gone by the time the callback runs.
  auto parties = [](TypeGenreRessource g) {
    return [g](uint32_t d) {
      TCardinalDynArray c;
      ComposantesDuGenreHorsPartition(d, g, 0, c);
      return std::vector<uint32_t>(c.begin(), c.end());
    };
  };
  s.Relations.TDs = parties(TypeGenreRessource::TD);
  s.Relations.Options = parties(TypeGenreRessource::Option);
  // A part without a diploma yields an empty list rather than a list holding 0, which would pass
  // for a resource.
  s.Relations.Diplomes = [](uint32_t p) {
    const uint32_t d = DiplomeDeLaPartie(p);
    return d ? std::vector<uint32_t>{d} : std::vector<uint32_t>{};
  };
  s.Relations.RessourcesEleve = [](uint32_t e) {
    TCardinalDynArray c;
    RessourcesDeLEleve(e, c);
    return std::vector<uint32_t>(c.begin(), c.end());
  };
  const TOptionsKVD* o = &options;
  // Turns each course of one resource into the record the builder sorts and prints. Texts are
  // filled only for the details the rendering options ask for, whereas the figures, weeks and
  // groups are filled every time, since they do not depend on what is shown.
  s.Cours = [o, genre](uint32_t ressource) {
    const TEntreeCoursRessource e = LireCoursRessource(ressource);
    // Only parJour is raised to 1, as it serves as a divisor; parHeure may be 0 and is tested
    // where the duration is worked out.
    const uint32_t parJour = std::max<uint32_t>(PlacesParJour(), 1), parHeure = PlacesParHeure();
    const TRenduKVD& rendu = o->Rendu;
    std::vector<TCoursKVD> cours;
    for (const TCoursSource& c : e.cours) {
      TCoursKVD k;
      k.Cours = c.cours;
      k.Matiere = c.matiere;
      TypeMatiereXi m{};
      // A subject that cannot be read is handled like one marked as not printable, and neither
      // gets a label.
      k.MatiereImprimable = TMatiere::Lire(c.matiere, m) && m.NonImprimable == 0;
      if (k.MatiereImprimable && rendu.Matiere) {
        std::string t;
        // Adds one form of the subject's name if its bit is set and the text is not empty. With
        // bits 1 and 2, code "MAT" and label "Maths" give "MAT-Maths"; with an empty code the
        // result is "Maths", without a dash.
        auto partie = [&](uint8_t bit, const std::string& texte) {
          if ((rendu.BitsMatiere & bit) && !texte.empty()) t += (t.empty() ? "" : "-") + texte;
        };
        partie(1, m.Code.Texte());
        partie(2, m.Libelle.Texte());
        partie(4, m.NomComplet.Texte());
        // When the chosen forms are all empty, or no bit is set, the label stands in so that the
        // column is not blank for want of a code.
        k.LibelleMatiere = t.empty() ? m.Libelle.Texte() : t;
      }
      k.Etat = c.etat;
      k.Pere = c.pere;
      k.Placee = c.place;
      k.Mobile = c.mobile;
      k.NombreSeances = int32_t(c.nombreSemaines);
      k.Place = int32_t(c.place_);
      k.Jour = c.jour + 1;
      k.Creneau = int32_t(c.place_ % parJour);
      k.DureeSecondes = c.dureeSecondes;
      // Seconds become places, rounded down: at 2 places an hour, 5400 s gives 3 and 2700 s gives
      // 1. Multiplying before dividing keeps the part of an hour that the division would otherwise
      // drop.
      k.Duree = parHeure ? int32_t(c.dureeSecondes * parHeure / 3600) : 0;
      k.Coefficient = c.coefficient;
      // A placed course counts in the weeks shared by the course and its link to the resource; for
      // an unplaced one the weeks of the link stand alone.
      k.Semaines = c.place ? (c.semainesRelation & c.semainesCours) : c.semainesRelation;
      k.SemainesPotentielles = c.semainesPotentielles;
      if (c.place) {
        const uint32_t debut = c.place_ % parJour;
        // A course shorter than one place still shows an end one place after its start, so the two
        // hours differ. Place 47 at 20 places a day with a duration of 3 runs from slot 7 to slot
        // 10, and LibelleHeure receives 14 and 20.
        k.TexteHoraire = TraduireCle("SupConstDe") + " " + LibelleHeure(2 * debut) + " " + TraduireCle("SupConstà1") +
                         " " + LibelleHeure(2 * (debut + uint32_t(std::max(k.Duree, 1))));
      }
      // Teachers see the groups of the course, or its diplomas; the others
      // its teachers.
      std::vector<uint32_t> groupes, diplomes, enseignants;
      // Whatever is neither a group nor a teacher lands in diplomes, so parts of a diploma such as
      // TD or Option are listed there as well.
      for (uint32_t r : c.autres) {
        const TypeGenreRessource g = TRessource::Genre(r);
        if (g == TypeGenreRessource::Groupe) groupes.push_back(r);
        else if (g == TypeGenreRessource::Professeur) enseignants.push_back(r);
        else diplomes.push_back(r);
      }
      k.Groupes = groupes;
      // For a teacher the groups win over the diplomas, which serve only when the course has no
      // group. All the choices are named vectors of one type, so the reference binds to one of
      // them without a copy.
      const std::vector<uint32_t>& autres =
          genre == kEnseignants ? (groupes.empty() ? diplomes : groupes) : enseignants;
      if (genre == kEnseignants ? rendu.Diplome : rendu.Enseignant)
        for (uint32_t r : autres) k.Ressources.push_back(NomRessource(r));
      if (rendu.Salle)
        for (uint32_t r : c.salles) k.Salles.push_back(NomRessource(r));
      // The other details read as the course list's cells show them.
      const TPortsCellulesCours& cellules = PortsCellulesCours();
      // A port may be unset, and calling an empty std::function throws; the guard turns that case
      // into an empty text.
      const auto texte = [&c](const std::function<std::string(uint32_t)>& f) {
        return f ? f(c.cours) : std::string();
      };
      if (rendu.Site)
        if (std::string site = texte(cellules.TexteSite); !site.empty()) k.Sites.push_back(std::move(site));
      if (rendu.Ponderation) k.TextePonderation = texte(cellules.TextePonderation);
      if (rendu.Typologie) k.TexteTypologie = texte(cellules.TexteTypologie);
      if (rendu.Effectif) {
        TypeCoursXi x{};
        // A course that cannot be read and one with a headcount of zero both print as a dash.
        const uint32_t effectif = TCours::Lire(c.cours, x) ? uint32_t(x.effectif) : 0;
        k.TexteEffectif = effectif ? std::to_string(effectif) : "-";
      }
      if (rendu.Memo)
        for (uint32_t ligne = 0, n = NombreLignesMemoCours(c.cours); ligne < n; ++ligne)
          k.Memo.push_back(TexteMemoCours(c.cours, 3, int32_t(ligne)));
      cours.push_back(std::move(k));
    }
    return cours;
  };
  s.LibelleEntree = [](uint32_t r) { return NomRessource(r); };
  s.TexteComposantes = TexteGroupe;
  // Names and count travel together because the joined text alone does not tell how many
  // components it holds: a name may itself contain a comma.
  s.ComposantesGroupe = [](uint32_t g) {
    TCardinalDynArray c;
    ComposantesDuGroupe(g, c);
    return std::pair<std::string, int32_t>{Joindre(std::vector<uint32_t>(c.begin(), c.end())), int32_t(c.size())};
  };
  // The long month is used for a placed course when teaching sessions are detailed, the short one
  // otherwise. A period of one day is written with a single date.
  s.LibelleDates = [o](const TEntreeKVD& e) {
    const QLocale francais = LocaleProgramme();
    const QString format = e.Cours->Placee && o->AvecParSeanceEnseignement ? QStringLiteral("d MMMM")
                                                                          : QStringLiteral("d MMM");
    const QDate debut = DateQt(e.DateDebut), fin = DateQt(e.DateFin);
    if (debut == fin) return ("le " + francais.toString(debut, format)).toStdString();
    return ("du " + francais.toString(debut, format) + " au " + francais.toString(fin, format)).toStdString();
  };
  return s;
}

// ---- The printable --------------------------------------------------------------------------

TImprimableCoursDeRessource::TImprimableCoursDeRessource(TRapport& rapport, uint8_t genre, uint8_t mode)
    : TImprimableOldListe(rapport), genre_(genre), mode_(mode) {}

TImprimableCoursDeRessource::~TImprimableCoursDeRessource() = default;

// The header's height depends on the pass as well as on the layout, so it has to be asked for
// again at each run and not kept from an earlier one.
int32_t TImprimableCoursDeRessource::LignesEntete(int32_t passe) const {
  return mode_ == 0 ? LignesEnteteCumul(Cumul, passe) : LignesEnteteKVD(KVD, genre_, passe);
}

// Empties the builders but keeps the objects, which last until the next ConstruireLignes of their
// mode or the destructor. The guards in Imprimer and Executer call it on each exit, exceptions
// included.
void TImprimableCoursDeRessource::Liberer() {
  if (cumul_) cumul_->Liberer();
  if (kvd_) kvd_->Liberer();
}

// Before a first run there is no builder, and the count is 0.
int32_t TImprimableCoursDeRessource::NombreLignes() const {
  if (mode_ == 0) return cumul_ ? cumul_->NombreLignes() : 0;
  return kvd_ ? kvd_->NombreLignes() : 0;
}

// Gives the recipient of a page as the builder recorded it. The mail target and NomDocument both
// rely on it, so it has meaning only while the rows of the current run are held; with no builder
// the key is empty.
TClePage TImprimableCoursDeRessource::CleDePage(int32_t page) const {
  if (mode_ == 0) return cumul_ ? cumul_->CleDePage(page) : TClePage{};
  return kvd_ ? kvd_->CleDePage(page) : TClePage{};
}

// Builds the rows for one pass and returns their number. ModeSortie comes first since the columns
// and the header drawing depend on it: 1 for printing, 2 for the mail and copies passes. The
// header height then goes in before Mesurer, and LignesParPage is read after it; taken earlier, it
// would reflect the previous header and the page breaks would fall in the wrong rows. Each call
// replaces the builder, and with it the rows of the previous pass.
int32_t TImprimableCoursDeRessource::ConstruireLignes(TRapportOldListeVT& rapport, int32_t passe) {
  ModeSortie = passe == kPasseImpression ? 1 : 2;
  OptionsOld().LignesEntete = LignesEntete(passe);
  rapport.Mesurer();
  const int32_t lpp = OptionsOld().LignesParPage;
  if (mode_ == 0) {
    // The cumulated list sorts its resources by name.
    std::vector<std::pair<std::string, uint32_t>> noms;
    for (uint32_t r : ressources_) noms.push_back({NomDe(genre_, r), r});
    // Names are compared byte by byte, and the stable sort leaves resources of equal name in the
    // order they were selected. Names are fetched once beforehand, so the comparison does no
    // lookup.
    std::stable_sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> tries;
    for (const auto& [nom, r] : noms) tries.push_back(r);
    cumul_ = std::make_unique<TConstructeurCumul>(Cumul, genre_, SourceCumul);
    cumul_->Initialiser();
    cumul_->Construire(passe, tries, lpp);
  } else {
    // Unlike the cumulated list, this one receives the resources in the order in which they were
    // given.
    kvd_ = std::make_unique<TConstructeurKVD>(KVD, genre_, SourceKVD);
    kvd_->Initialiser();
    kvd_->Construire(passe, ressources_, lpp);
  }
  return NombreLignes();
}

TCibleMailImprimanteCoursDeRessource::TCibleMailImprimanteCoursDeRessource(TRapportOldListeVT& rapport,
                                                                           TImprimableCoursDeRessource& imprimable)
    : TCibleMailImprimanteVT(rapport), rapportListe_(rapport), imprimable_(imprimable) {}

// A page is sent to whoever its key names, so the rows of the mail pass must still be in place
// when this is asked.
void TCibleMailImprimanteCoursDeRessource::RessourcesDestinataires(int32_t page, uint32_t& ressource,
                                                                   uint8_t& genreImpression) {
  const TClePage cle = imprimable_.CleDePage(page);
  ressource = cle.Ressource;
  genreImpression = cle.Genre;
}

// The step number is ignored, as each step goes over the same rows; returning false when there are
// none leaves the step with nothing to produce.
bool TCibleMailImprimanteCoursDeRessource::PreparerEtape(int32_t) {
  // The rows of the mail run are built; each step runs them again.
  imprimable_.FixerNombreLignes(lignes_);
  return lignes_ > 0;
}

// Runs the mail pass, then, unless the mode is mail alone, a printed pass for the copies. The
// order matters: building the copies replaces the mail rows that EnvoyerCourriers works from. The
// result is true as soon as either of the two produced something.
bool TCibleMailImprimanteCoursDeRessource::Executer() {
  TRapport& r = Rapport();
  struct Fin {
    TImprimableCoursDeRessource& i;
    ~Fin() { i.Liberer(); }
  } fin{imprimable_};
  const uint8_t genre = GenreRessourceDeGenre(imprimable_.Genre());
  bool envoye = false, imprime = false;
  try {
    lignes_ = imprimable_.ConstruireLignes(rapportListe_, kPasseMail);
  } catch (const EExceptionImpressionAucuneDonnee&) {
    // Having nothing to mail is not an error here: the count is put back to 0 so that no earlier
    // value survives, and the copies still get their turn.
    lignes_ = 0;
  }
  if (lignes_ > 0) {
    r.FixerCible(this, kCibleMail);
    const TResultatEnvoiImpression resultat = EnvoyerCourriers(genre, nullptr);
    // Handing the batch over is not sending it; a partly failed batch still
    // sent what the server accepted.
    envoye = resultat.Envoyes > 0;
  }
  if (OptionsEmail().Mode != kModeEmailSeul) {
    int32_t copies = 0;
    try {
      // An absence of data leaves copies at 0 and skips the printing; other exceptions go through
      // to the caller, after the guard has freed the rows.
      copies = imprimable_.ConstruireLignes(rapportListe_, kPasseCopies);
    } catch (const EExceptionImpressionAucuneDonnee&) {
    }
    if (copies > 0) {
      r.FixerCible(this, kCibleMail);
      imprimable_.FixerNombreLignes(copies);
      TCibleRapportImprimante::Generer();
      // The qualified name calls the base printing directly. Without it the call would come back
      // to this very method and start the mails again.
      if (r.NombrePages() > 0) imprime = TCibleRapportImprimante::Executer();
      r.Liberer();
    }
  }
  return envoye || imprime;
}

// Common entry for printing, preview and mail. The local guard frees the rows and puts
// AvecUneRessourceParPage back on each way out, so that a choice forced by the target does not
// remain in the user's options.
bool TImprimableCoursDeRessource::Imprimer(TRapportOldListeVT& rapport, bool apercu) {
  struct Fin {
    TImprimableCoursDeRessource& i;
    bool& option;
    bool valeur;
    ~Fin() {
      i.Liberer();
      option = valeur;
    }
  } fin{*this, Cumul.AvecUneRessourceParPage, Cumul.AvecUneRessourceParPage};
  // A target that makes one document per resource keeps one per page.
  OptionsOld().LignesEntete = LignesEntete(kPasseImpression);
  rapport.Mesurer();
  // This has to precede the building of the rows, in this method or in the mail target, because
  // the builder reads the option to decide where pages break.
  if (mode_ == 0 && UnDocumentParRessource()) Cumul.AvecUneRessourceParPage = true;
  // A mail builds its own rows, one run for the mails, one for the copies.
  if (!apercu && rapport.CibleCourante() == kCibleMail) return rapport.Executer(false);
  const int32_t n = ConstruireLignes(rapport, kPasseImpression);
  return rapport.Imprimer(apercu, n);
}

// Must run before a row is drawn: DessinerCumul and DessinerKVD take their content from the
// builder's current row and not from their own row argument.
void TImprimableCoursDeRessource::PositionnerArticle(int32_t numero) {
  if (mode_ == 0 && cumul_) cumul_->PositionnerLigne(numero);
  if (mode_ == 1 && kvd_) kvd_->PositionnerLigne(numero);
}

// Gives the name of the page's document and tells whether a new document starts there, by
// comparing the key with that of the page before. Page 1 is compared with an empty key. The name
// is filled in even when the page merely continues a document.
bool TImprimableCoursDeRessource::NomDocument(int32_t page, std::string& nom) {
  nom.clear();
  const TClePage cle = CleDePage(page);
  if (cle.Vide()) return false;
  if (cle.Genre == kGenreImpEleve) TCleUnique::CleEtudiant(cle.Ressource, " ", nom);
  else TCleUnique::CleRessource(cle.Ressource, " ", nom);
  return DebutDocument(page, cle, page > 1 ? CleDePage(page - 1) : TClePage{});
}

// Rebuilds the columns for the current options and ModeSortie, so ModeSortie must be set
// beforehand. The lists colonnes_ and largeurs run in parallel, and DessinerCumul later searches
// colonnes_ to find where a kind stands.
void TImprimableCoursDeRessource::DeclarerColonnes() {
  ViderColonnes();
  const int32_t largeur = int32_t(LargeurUtileMm());
  // Each column drawn by the print's routine for its kind.
  auto ajouter = [this](int32_t c, int32_t dixiemes) {
    // The routine captures the kind of column, not its position, so the drawing does not change
    // when options add or remove columns to its left.
    AjouterColonneRoutine(
        [this, c](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          if (mode_ == 0) DessinerCumul(c, ligne, nature, r, p);
          else DessinerKVD(c, ligne, nature, r, p);
        },
        dixiemes);
  };
  colonnes_ = mode_ == 0 ? ColonnesCumul(Cumul, genre_, ModeSortie) : ColonnesKVD(KVD, genre_);
  // The cumulated list's first column, of no width, draws the period header.
  if (mode_ == 0) ajouter(-1, 0);
  const std::vector<int32_t> largeurs = mode_ == 0 ? LargeursCumul(colonnes_, largeur) : LargeursKVD(colonnes_, largeur);
  for (size_t i = 0; i < colonnes_.size(); ++i) ajouter(colonnes_[i], largeurs[i]);
}

void TImprimableCoursDeRessource::DessinerEntetePeriode(QPainter& p, const TRectImp& r) {
  // The cast gives both branches the common base type, so that the reference binds to the options
  // themselves instead of to a sliced copy.
  const TOptionsCoursDeRessource& o = mode_ == 0 ? static_cast<const TOptionsCoursDeRessource&>(Cumul) : KVD;
  if (!o.AvecEntetePeriode()) return;
  p.save();
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  // Weeks in a single run can be said in one line of text; a set with gaps needs the calendar
  // band, which shows each week separately.
  if (SemainesContinues(o.Domaine)) {
    QString texte;
    const QLocale francais = LocaleProgramme();
    if (o.AvecDate)
      texte = Qs(TraduireCle("SupConstDu1")) + " " + francais.toString(DateQt(o.DateDebut), QLocale::LongFormat) +
              " " + Qs(TraduireCle("SupConstAu")) + " " + francais.toString(DateQt(o.DateFin), QLocale::LongFormat);
    if (o.AvecNumeroSemaine) {
      const uint64_t s = o.Domaine.Semaines();
      // Bit n of the mask stands for week n, so the lowest and highest bits set are the first and
      // last weeks. With bits 5 to 8 set there are 5 zeros below and 55 above, and 63 - 55 gives
      // 8: "semaine 5 - 8".
      const int premiere = std::countr_zero(s), derniere = 63 - std::countl_zero(s);
      QString semaines = "semaine " + QString::number(premiere);
      if (derniere != premiere) semaines += " - " + QString::number(derniere);
      // The weeks go in brackets only when dates come before them; alone they are written bare.
      texte += (texte.isEmpty() ? "" : " (") + semaines + (texte.isEmpty() ? "" : ")");
    }
    EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter, texte);
  } else {
    DessinerBandeCalendrier(p, r, o);
  }
  p.restore();
}

// The school year under the given row: its years on the left, a ruler of
// months, the first and last working days of each printed week on slanted
// cells two rows high, the week numbers; the printed weeks pale yellow.
void TImprimableCoursDeRessource::DessinerBandeCalendrier(QPainter& p, const TRectImp& r,
                                                         const TOptionsCoursDeRessource& o) {
  const int32_t h = r.Hauteur();
  // The left 11 percent holds the labels. The rest is cut into 53 cells for 52 weeks, as the
  // slanted row overhangs by one. For a width of 1000 starting at 0, the grid begins at 110 and a
  // cell is 890 / 53 = 16 units, the remainder staying blank on the right.
  const int32_t gauche = r.Gauche + int32_t(std::lround(r.Largeur() * 0.11));
  const int32_t cellule = std::max((r.Droite - gauche) / 53, 1);
  const uint32_t jaune = EnNoirEtBlanc() ? kCouleurBlanche : 0xCCFFFF;
  // Fifty-two weeks are 364 days, so the last one lies 363 days after the first.
  const TDateTime debut = TTempsVT::PremiereDate(), fin = debut + 363;
  const bool calendaires = ParametresUtilisateur().AffichageSemaines();
  const QFont police = p.font();
  // Drawing starts at the bottom of the given row and goes down; each part adds its height to
  // haut, so a part that is switched off leaves no hole.
  int32_t haut = r.Bas;
  {
    int32_t a1, a2, m, j;
    DecoderDate(debut, a1, m, j);
    DecoderDate(fin, a2, m, j);
    const TRectImp annees{r.Gauche, haut, gauche, haut + 2 * h};
    EcrireTexte(p, annees, QStringLiteral("."), false, Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("%1 - %2").arg(a1).arg(a2));
  }

  // The months, at the scale of 52 cells over the school year; the days
  // ranges' slant shifts them by one cell.
  {
    QFont normale = police;
    normale.setBold(false);
    p.setFont(normale);
    const int32_t depart = gauche + (o.AvecDate ? cellule : 0), largeur = 52 * cellule;
    const int64_t jours = std::max<int64_t>(int64_t(fin - debut), 1);
    // Units per thousand days, rounded, which keeps the precision in integers. With cells of 16
    // the width is 832, and over 363 days the scale is 2292: day 100 falls 229 units from the
    // start.
    const int32_t echelle = int32_t((int64_t(largeur) * 1000 + jours / 2) / jours);
    auto x = [&](TDateTime date) {
      const int64_t d = int64_t(std::lround(date - debut));
      // The first month usually begins before the school year and the last may end after it; the
      // clamp cuts both at the edges of the ruler.
      return int32_t(std::clamp<int64_t>(depart + d * echelle / 1000, depart, depart + largeur));
    };
    int32_t annee, mois, jour;
    DecoderDate(debut, annee, mois, jour);
    for (TDateTime premier = EncoderDate(annee, mois, 1);;) {
      const int32_t nombre = TMethodesCalendrier::NombreJoursDuMois(annee, mois);
      const TDateTime suivant = premier + nombre;
      // A month is dropped when more than half of it lies past the end: with 31 days, an overrun
      // of 20 stops the loop, while one of 10 is drawn and clipped.
      if (suivant - fin > nombre / 2.0) break;
      const TRectImp segment{x(premier), haut, x(suivant), haut + h};
      if (!segment.EstVide()) {
        // The name is asked for in a second form when the first is wider than the segment, which
        // happens for months cut short at the edges.
        QString nom = Qs(TMethodesCalendrier::NomDuMois(mois, true, true));
        if (TDessinImp::LargeurTexte(p, nom) > segment.Largeur())
          nom = Qs(TMethodesCalendrier::NomDuMois(mois, false, true));
        EcrireTexte(p, segment, QStringLiteral("."), true, Qt::AlignCenter, nom);
        const int32_t milieu = segment.Haut + h / 2;
        TDessinImp::DessinerSegment(p, segment.Gauche, milieu, segment.Gauche, segment.Bas);
        TDessinImp::DessinerSegment(p, segment.Droite, milieu, segment.Droite, segment.Bas);
        TDessinImp::DessinerSegment(p, segment.Gauche, segment.Bas, segment.Droite, segment.Bas);
      }
      premier = suivant;
      if (++mois > 12) {
        mois = 1;
        ++annee;
      }
    }
    p.setFont(police);
    haut += h;
  }

  if (o.AvecDate) {
    const int32_t H = 2 * h;
    const TRectImp bande{gauche, haut, gauche + 53 * cellule, haut + H};
    // Each cell leans right by one cell over the band's height.
    const double angle = std::atan2(double(H), double(cellule)) * 180.0 / M_PI;
    {
      QFont f = police;
      f.setBold(false);
      p.setFont(f);
      const TRectImp libelle{r.Gauche, haut, gauche, haut + H};
      const QString texte = Qs(ImpressionSupConstDuAu.Texte());
      // A slanted text has more room than a level one, the width divided by the cosine. At 68
      // degrees, 110 units allow about 296; the floor of 0.2 limits the gain to five times when
      // the cells are nearly upright.
      ReduirePoliceLargeur(p, texte, 3, int32_t(libelle.Largeur() / std::max(std::cos(angle * M_PI / 180.0), 0.2)));
      TDessinImp::EcrireTexteOblique(p, TRectImp{libelle.Droite - 2 * cellule, libelle.Haut, libelle.Droite, libelle.Bas},
                                     2, angle, texte);
    }
    // "00-00" along the cell's height, and no taller than the slanted cell is wide.
    ReduirePoliceLargeur(p, QStringLiteral("00-00"), 3, H);
    // The room across the slant is narrower than the cell's base: for 16 by 40 it is 16 times
    // 0.93, hence 15 units. This second reduction starts from the font already fitted to the
    // length, so both limits hold.
    ReduirePoliceHauteur(p, QStringLiteral("00-00"), 3,
                         int32_t(std::lround(cellule * std::cos(std::atan(double(cellule) / H)))));
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    for (int32_t w = 1; w <= 52; ++w) {
      const int32_t xs = gauche + (w - 1) * cellule;
      if (o.Domaine.Contient(w)) {
        // The corners go round the cell in order, bottom edge first and then the top edge from
        // right to left; swapping two of them would make the outline cross itself.
        const QPolygon cellulePenchee({QPoint(xs, bande.Bas), QPoint(xs + cellule, bande.Bas),
                                       QPoint(xs + 2 * cellule, bande.Haut), QPoint(xs + cellule, bande.Haut)});
        // The brush is confined to this polygon, since a fill left on the painter would affect
        // shapes drawn afterwards.
        p.save();
        p.setBrush(CouleurImp(jaune));
        p.drawPolygon(cellulePenchee);
        p.restore();
        const QString texte = DateQt(TJourVT::DateJourSemaine(ouvres.PremierJour(), w, debut)).toString("dd") + "-" +
                              DateQt(TJourVT::DateJourSemaine(ouvres.DernierJour(), w, debut)).toString("dd");
        TDessinImp::EcrireTexteOblique(p, TRectImp{xs, bande.Haut, xs + 2 * cellule, bande.Bas}, 2, angle, texte);
      }
      // Outside the printed weeks only the two outer slants and the base line are drawn; the
      // separators between printed weeks come from the outlines of their own polygons.
      if (w == 1) TDessinImp::DessinerSegment(p, xs, bande.Bas, xs + cellule, bande.Haut);
      if (w == 52) TDessinImp::DessinerSegment(p, xs + cellule, bande.Bas, xs + 2 * cellule, bande.Haut);
      TDessinImp::DessinerSegment(p, xs, bande.Bas, xs + cellule, bande.Bas);
    }
    p.setFont(police);
    haut += H;
  }

  if (o.AvecNumeroSemaine) {
    {
      QFont f = police;
      f.setBold(false);
      p.setFont(f);
      const TRectImp libelle{r.Gauche, haut, gauche, haut + h};
      const QString texte = Qs((calendaires ? EcrImpCalendrierNoCalendaire : EcrImpCalendrierNoSemaine).Texte());
      // The label is measured with two extra letters in front, which keeps a margin at its left
      // once it is aligned to the right.
      ReduirePoliceLargeur(p, QStringLiteral("XX") + texte, 3, libelle.Largeur());
      EcrireTexte(p, libelle, QStringLiteral("."), true, Qt::AlignRight | Qt::AlignVCenter, texte);
    }
    // The font is fitted once, on a two-digit number, so that all the weeks are written in the
    // same size instead of each shrinking by itself.
    ReduirePoliceLargeur(p, QStringLiteral("52"), 1, cellule);
    const bool vide = o.Domaine.Semaines() == 0;
    for (int32_t w = 1; w <= 52; ++w) {
      const TRectImp c{gauche + (w - 1) * cellule, haut, gauche + w * cellule, haut + h};
      if (o.Domaine.Contient(w)) {
        TDessinImp::RemplirRectangle(p, c, jaune);
        EcrireTexte(p, c, QStringLiteral("."), true, Qt::AlignCenter,
                    Qs(TMethodesCalendrier::LibelleSemaine(w, calendaires, debut)));
        TDessinImp::DessinerBordures(p, c, kBordGauche | kBordDroit);
      }
      // With no week selected, each cell gets a full frame and the row reads as an empty grid.
      // Otherwise the row has its top, its bottom and its two ends, and the sides of the printed
      // weeks were drawn just above.
      TDessinImp::DessinerBordures(p, c, vide ? kBordCadre
                                              : kBordHaut | kBordBas | (w == 1 ? kBordGauche : 0) |
                                                    (w == 52 ? kBordDroit : 0));
    }
    p.setFont(police);
  }
}

namespace {
// The background and font of a cell of level niveau drawn at depth n.
void CouleursNiveau(int32_t niveau, int32_t profondeur, uint32_t& fond, uint32_t& texte) {
  // The depth is the first level at which a column merely repeats its value. Column 2 passes 2:
  // its title row at level 1 is coloured, and the rows from level 2 on are grey on white.
  if (niveau >= profondeur) {
    fond = kCouleurBlanche;
    texte = kCouleurGrise;
    return;
  }
  // The colour set is fetched at the first coloured cell and kept for the rest of the program's
  // run, so a later change of the default set is not seen here.
  static const TJeuxCouleurs jeu = JeuCouleursDefaut();
  static constexpr int32_t teintes[] = {7, 6, 5, 3};
  fond = jeu.EstVide() ? kCouleurArgent : jeu.Teinte(teintes[std::clamp(niveau, 0, 3)]);
  texte = niveau == 0 ? kCouleurBlanche : kCouleurNoire;
}
}  // namespace

// Draws one cell of the cumulated list, c being a kind of column and -1 the period column of no
// width. Levels go from 0, the resource, to 4, the session. Level 1 is titled in column 2, level 2
// in column 3 and level 3 in column 1, which is why the depths given to CouleursNiveau do not
// follow the column numbers.
void TImprimableCoursDeRessource::DessinerCumul(int32_t c, int32_t ligne, uint16_t nature, const TRectImp& r,
                                                QPainter& p) {
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter, droite = Qt::AlignRight | Qt::AlignVCenter;
  const int32_t entete = OptionsOld().LignesEntete;
  if (nature & kNatureTitre) {
    if (c < 0) {
      if (ligne == 0) {
        // The period header above the titles, in a row across the block.
        // Above the first header row, higher when the page header leaves
        // room (no date, no page number) or a calendar band follows.
        TRectImp bande;
        RectBloc(bande);
        const TOptionsRapport& page = Rapport().Options();
        // The shift is counted in half rows: 3 of them with rows of 20 put the band 30 units above
        // the first header row. The column itself has no width, so the horizontal extent comes
        // from RectBloc.
        bande.Haut = r.Haut - DemiLignesEntetePeriodeCumul(Cumul, page.Date || page.NumPage) * r.Hauteur() / 2;
        bande.Bas = bande.Haut + r.Hauteur();
        DessinerEntetePeriode(p, bande);
      }
      // In the mail and copies passes the two rows just above the column titles carry the subtitle
      // of the current row; when printing, this space is not used.
      if (ModeSortie == 2 && ligne == entete - 4 && cumul_) {
        TRectImp titre;
        RectBloc(titre);
        titre.Haut = r.Haut;
        titre.Bas = r.Haut + 2 * r.Hauteur();
        const TypeImpressionCumul& l = cumul_->Courante();
        FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
        EcrireTexte(p, titre, QStringLiteral("."), true, gauche, Qs(l.SousTitre));
      }
      return;
    }
    // The two rows of column titles close the header.
    if (ligne < entete - 2) return;
    const bool premiere = ligne == entete - 2;
    QString texte;
    // Subject and linked resources trade places only in the cumulated sort. The same test returns
    // in the body of the table, and the two must agree or the titles would head the wrong columns.
    const bool lieesAvant = Cumul.LieesAvantMatiere && Cumul.TriListe == 1;
    const std::string autres = genre_ == kEnseignants ? "SupConstDiplome2" : "SupConstEnseignant1";
    TRectImp cellule = r;
    switch (c) {
      case 0:
        // Titles of columns 0 to 4 are drawn from the first title row, stretched over both; the
        // second row returns at once so as not to paint over them.
        if (!premiere) return;
        texte = Qs(TraduireCle(genre_ == kEnseignants ? "SupConstEnseignant1"
                              : genre_ == kEleves    ? "SupConstEtudiant1"
                                                     : "SupConstDiplome2"));
        cellule.Bas = r.Bas + r.Hauteur();
        break;
      case 1:
      case 2:
      case 3:
      case 4:
        if (!premiere) return;
        texte = Qs(TraduireCle(c == 1   ? (lieesAvant ? "SupConstMatière2" : autres)
                              : c == 2 ? "SupConstType1"
                              : c == 3 ? (lieesAvant ? autres : "SupConstMatière2")
                                       : "SupConstSalle1"));
        cellule.Bas = r.Bas + r.Hauteur();
        break;
      default:
        if (premiere) {
          // The group title spans the course columns from the first one.
          const bool debutGroupe = (c == 5 && Cumul.TriListe == 1) || (c == 6 && Cumul.TriListe == 0);
          if (c == 10) {
            texte = Qs(TraduireCle(genre_ == kEnseignants ? "SupConstApport1" : "SupConstCursus1"));
            const auto it = std::find(colonnes_.begin(), colonnes_.end(), 11);
            if (it != colonnes_.end()) {
              TRectImp deux = r;
              // Block columns are numbered from 1 and the period column comes first, hence the
              // shift of 2: a kind found at index 8 is column 10 of the block.
              ColonnesRect(deux, int32_t(it - colonnes_.begin()) + 2, int32_t(it - colonnes_.begin()) + 2);
              cellule.Droite = deux.Droite;
            }
          } else if (debutGroupe) {
            texte = Qs(TraduireCle("SupConstCours1") + "/" + TraduireCle("SupConstSeance1"));
            // The kinds 5 to 9 follow one another in the declared order;
            // column n of the block is kind colonnes_[n - 2] after the
            // period header's column.
            const size_t depart = size_t(std::find(colonnes_.begin(), colonnes_.end(), c) - colonnes_.begin());
            // Extends the group title over the kinds present among 5 to 9, whatever the options
            // removed. The other columns of the group return without drawing in this row, which
            // leaves the wide cell intact.
            size_t fin = depart;
            while (fin + 1 < colonnes_.size() && colonnes_[fin + 1] >= 5 && colonnes_[fin + 1] <= 9) ++fin;
            TRectImp groupe = r;
            ColonnesRect(groupe, int32_t(depart) + 2, int32_t(fin) + 2);
            const int32_t droiteGroupe = groupe.Droite;
            TRectImp ligneBloc;
            RectBloc(ligneBloc);
            cellule.Droite = std::min(droiteGroupe, ligneBloc.Droite);
          } else {
            return;
          }
        } else {
          static const char* const titres[] = {"", "", "", "", "", "SupConstEtat", "SupConstPlace1", "SupConstDurée",
                                               "SupConstPondération2", "SupConstTotal1", "SupConstDurée", "SupConstEcart1"};
          texte = Qs(TraduireCle(titres[c]));
        }
    }
    EcrireCellule(p, cellule, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, texte);
    return;
  }
  if (c < 0 || !cumul_) return;
  const TypeImpressionCumul& l = cumul_->Courante();
  if (l.Nature == kCumulVide) return;
  const int32_t lpp = std::max(OptionsOld().LignesParPage, 1);
  // Rows are numbered from 1: with 40 to a page, rows 1, 41 and 81 open one. With a single row per
  // page the remainder is 0 each time, which the second test covers.
  const bool premiereDePage = l.Numero % lpp == 1 || lpp == 1;
  // Border bits: 2 is the bottom and 8 the top, which leaves 5 for the two sides and 15 for the
  // full frame. A run of repeated cells thus shows sides only, closed at the end of a block and
  // reopened at the top of a page.
  const int32_t basBord = l.Nature == kCumulFinBloc ? 2 : 0, hautBord = premiereDePage ? 8 : 0;
  if (l.Nature == kCumulComposante) {
    // The components take the whole width, so the first declared column draws them for the row and
    // the others leave it alone.
    if (c != colonnes_.front()) return;
    TRectImp tout = r;
    TRectImp bloc;
    RectBloc(bloc);
    tout.Droite = bloc.Droite;
    QString texte = Qs(l.LibelleDetail.empty() ? l.LibelleDetailRegroupement : l.LibelleDetail);
    FixerPoliceCellule(p, kCouleurNoire, 0);
    ReduirePoliceLargeur(p, texte, 3, tout.Largeur());
    EcrireTexte(p, tout, QStringLiteral("."), true, gauche, texte);
    return;
  }
  auto jusquAuBout = [&](TRectImp x) {
    TRectImp bloc;
    RectBloc(bloc);
    x.Droite = bloc.Droite;
    return x;
  };
  uint32_t fond = kCouleurBlanche, police = kCouleurNoire;
  auto cadre = [&](const QString& t, int32_t format, uint32_t couleur = kCouleurNoire) {
    EcrireCellule(p, r, true, couleur, 0, kCouleurBlanche, 15, format, t);
  };
  switch (c) {
    case 0:
      // The resource is written on title rows, at the head of a page and when it changes;
      // elsewhere the cell keeps its borders without text, so the column reads as one tall cell.
      if (l.Niveau <= 3 || premiereDePage || (l.Niveau == 4 && l.RessourceChangee)) {
        CouleursNiveau(l.Niveau, 1, fond, police);
        // The level 0 title runs to the right edge of the block. Columns 1 to 6 draw nothing at
        // that level, whereas the figure columns still paint their own cells with the totals.
        const TRectImp x = l.Niveau == 0 ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, kStyleGras, fond, 5 | basBord | hautBord | (l.Niveau == 0 ? 8 : 0), gauche,
                      Qs(l.LibelleRessource));
      } else {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    case 1:
    case 3: {
      // The inequality acts as an exclusive or: column 3 is the subject normally and column 1
      // becomes it when the order is reversed, as in the titles.
      const bool matiere = (c == 3) != (Cumul.LieesAvantMatiere && Cumul.TriListe == 1);
      const QString texte = Qs(matiere ? l.LibelleMatiere : l.LibelleLiees);
      if (Cumul.TriListe == 0) {
        if (l.Niveau == 4) cadre(texte, gauche);
        break;
      }
      // The level whose title this column carries. Rows above it leave the cell untouched, because
      // the wider title of a previous column already covers it.
      const int32_t niveauPropre = c == 1 ? 3 : 2;
      if (l.Niveau < niveauPropre) break;
      if (l.Niveau <= 3 || premiereDePage) {
        CouleursNiveau(l.Niveau, c == 1 ? 4 : 3, fond, police);
        const TRectImp x = l.Niveau == niveauPropre ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, kStyleGras, fond, 5 | basBord | hautBord, gauche, texte);
      } else {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    }
    case 2:
      if (l.Niveau >= 1 && (l.Niveau <= 3 || premiereDePage || Cumul.TriListe == 0)) {
        if (Cumul.TriListe == 1) CouleursNiveau(l.Niveau, 2, fond, police);
        const TRectImp x = l.Niveau == 1 && Cumul.TriListe == 1 ? jusquAuBout(r) : r;
        EcrireCellule(p, x, true, police, Cumul.TriListe == 1 ? kStyleGras : 0, fond,
                      (Cumul.TriListe == 0 && l.Niveau == 4) ? 15 : (5 | basBord | hautBord), gauche,
                      Qs(l.LibelleFamille));
      } else if (l.Niveau >= 1) {
        TracerBordures(p, r, kCouleurNoire, 5 | basBord | hautBord);
      }
      break;
    case 4:
      if (l.Niveau == 4) cadre(Qs(l.LibelleSalles), gauche);
      break;
    case 5:
      if (l.Niveau == 4) {
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, QString());
        TRectImp carre;
        TDessinImp::CarreCentre(r, carre, 0.875);
        DessinerImageEtatCours(l.Etat, QRect(carre.Gauche, carre.Haut, carre.Largeur(), carre.Hauteur()), p);
      }
      break;
    case 6:
      if (l.Niveau == 4) cadre(Qs(l.LibellePlace), gauche, l.CouleurPlace);
      break;
    default: {
      // A depth of 5 colours the figures at each level down to the sessions; level 4 is clamped to
      // the last tint and so shares that of level 3.
      CouleursNiveau(l.Niveau, 5, fond, police);
      // An alert replaces the difference with an exclamation mark in a white cell; the figure
      // itself is not shown.
      if (c == 11 && l.AvecAlerte) {
        EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, gauche, QStringLiteral("!"));
        break;
      }
      const std::string& t = c == 7    ? l.LibelleDuree
                             : c == 8  ? l.LibellePonderation
                             : c == 9  ? l.LibelleTotal
                             : c == 10 ? l.LibelleApport
                                       : l.LibelleEcart;
      EcrireCellule(p, r, true, police, 0, fond, 15, droite, Qs(t));
    }
  }
}

// Column 0 draws what spans the block: header, titles, frames, components and memo. The other
// columns then fill the cells of course rows and of their continuation rows.
void TImprimableCoursDeRessource::DessinerKVD(int32_t c, int32_t ligne, uint16_t nature, const TRectImp& r,
                                              QPainter& p) {
  const int32_t gauche = Qt::AlignLeft | Qt::AlignVCenter;
  TRectImp bloc;
  RectBloc(bloc);
  if (nature & kNatureTitre) {
    if (c != 0 || !kvd_) return;
    const TypeImpressionKVD& l = kvd_->Courante();
    const bool destinataire = l.DestinataireEnseignant || l.DestinataireEtudiant;
    // A named recipient takes row 0 for the dedication and pushes the resource's name down to row
    // 1; LignesEntete must allow for that extra row.
    const int32_t premiere = destinataire ? 1 : 0;
    TRectImp x = bloc;
    x.Haut = r.Haut;
    x.Bas = r.Bas;
    if (destinataire && ligne == 0) {
      const std::string nom =
          l.DestinataireEnseignant ? NomRessource(l.DestinataireEnseignant) : NomEleve(l.DestinataireEtudiant);
      FixerPoliceCellule(p, kCouleurNoire, 0);
      EcrireTexte(p, x, QStringLiteral("."), true, gauche, Qs(EcrImpressionEmploiALAttentionDe.Texte() + " " + nom));
    }
    if (ligne == premiere) {
      x.Bas = r.Haut + 2 * r.Hauteur();
      QFont f = p.font();
      f.setBold(true);
      // Qt refuses a pixel size of 0 or less, and pixelSize gives -1 for a font set in points,
      // hence the lower bound.
      f.setPixelSize(std::max(1, f.pixelSize() + 2));
      p.setFont(f);
      p.setPen(Qt::black);
      EcrireTexte(p, x, QStringLiteral("."), true, Qt::AlignCenter, Qs(NomDe(genre_, l.Ressource)));
      f.setBold(false);
      p.setFont(f);
      // The counter, such as "2/5", counts the pages of this resource and not of the whole print;
      // it shares the name's two rows, at the right.
      const QString compteur = QString::number(l.PageRessource) + "/" +
                               QString::number(kvd_->DernierePageRessource(l.Numero));
      EcrireTexte(p, x, QStringLiteral("."), false, Qt::AlignRight | Qt::AlignVCenter, compteur);
      TRectImp periode = x;
      periode.Haut = r.Haut + r.Hauteur() + r.Hauteur() / 4;
      periode.Bas = periode.Haut + r.Hauteur();
      DessinerEntetePeriode(p, periode);
    }
    if (ligne == OptionsOld().LignesEntete - 1) TracerBordures(p, x, kCouleurNoire, 2);
    return;
  }
  if (!kvd_) return;
  const TypeImpressionKVD& l = kvd_->Courante();
  auto texte = [&](const std::string& t, int32_t style, bool tronquer) {
    FixerPoliceCellule(p, kCouleurNoire, style);
    EcrireTexte(p, r, QStringLiteral("."), tronquer, gauche, Qs(t));
  };
  if (c == 0) {
    TRectImp x = bloc;
    x.Haut = r.Haut;
    x.Bas = r.Bas;
    auto encadrer = [&](int32_t lignes) {
      TRectImp f = x;
      // The frame goes the given number of rows below the current one: 3 makes it four rows high.
      f.Bas = r.Bas + lignes * r.Hauteur();
      TracerBordures(p, f, kCouleurArgent, 15);
    };
    switch (l.Nature) {
      case kKVDTitre: {
        TRectImp t = x;
        t.Haut += r.Hauteur() / 4;
        t.Bas = t.Haut + 2 * r.Hauteur();
        QFont f = p.font();
        f.setBold(true);
        f.setItalic(KVD.TriCours == 1 && l.NonPlace);
        f.setPixelSize(std::max(1, f.pixelSize() + 1));
        p.setFont(f);
        p.setPen(Qt::black);
        QString s = Qs(l.Texte);
        EcrireTexte(p, t, QStringLiteral("."), true, gauche, s);
        if (!l.TexteHoraire.empty()) {
          TRectImp h = t;
          // The offset is measured while f is still bold, as the title was drawn with it;
          // measuring after the change of style would put the hours over the end of the title.
          h.Gauche += QFontMetrics(f).horizontalAdvance(s + " ");
          f.setBold(false);
          f.setItalic(false);
          p.setFont(f);
          EcrireTexte(p, h, QStringLiteral("."), true, gauche, Qs(l.TexteHoraire));
        }
        break;
      }
      case kKVDCours: encadrer(l.LignesCadre); break;
      case kKVDSuite:
        // On continuation and memo rows the count includes the row itself, hence one less: 3
        // frames three rows. A count of 0 means that the row opens no frame.
        if (l.LignesCadre > 0) encadrer(l.LignesCadre - 1);
        break;
      case kKVDComposante:
        FixerPoliceCellule(p, kCouleurNoire, 0);
        EcrireTexte(p, x, QStringLiteral("."), true, gauche, Qs(l.Texte));
        break;
      case kKVDMemo: {
        FixerPoliceCellule(p, kCouleurNoire, 0);
        QString s = Qs(l.Texte);
        ReduirePoliceLargeur(p, s, 3, x.Largeur());
        EcrireTexte(p, x, QStringLiteral("."), true, gauche, s);
        if (l.LignesCadre > 0) encadrer(l.LignesCadre - 1);
        break;
      }
      default: break;
    }
    return;
  }
  if (l.Nature != kKVDCours && l.Nature != kKVDSuite) return;
  const bool cours = l.Nature == kKVDCours;
  switch (c) {
    case 1:
      if (cours) {
        const QLocale francais = LocaleProgramme();
        const QDate debut = DateQt(l.DateDebut), fin = DateQt(l.DateFin);
        QString t;
        // Tries the date from the longest form to the shortest and stops at the first that fits
        // with a space on each side; the last form is kept even if it does not.
        for (const char* format : {"d MMMM", "d MMM", "dd/MM"}) {
          t = debut == fin ? francais.toString(debut, format)
                           : francais.toString(debut, format) + " - " + francais.toString(fin, format);
          if (QFontMetrics(p.font()).horizontalAdvance(" " + t + " ") <= r.Largeur()) break;
        }
        texte(t.toStdString(), l.NonPlace ? kStyleItalique : kStyleGras, false);
      } else {
        texte(l.Texte, kStyleItalique, false);
      }
      break;
    case 2:
      // Day 0 means no day, and the hours are then written alone in italics, as they are for
      // unplaced courses. Qt numbers the days from 1 for Monday to 7.
      if (cours && !l.NonPlace && l.Jour) {
        const QString jour = LocaleProgramme().dayName(std::clamp<int>(l.Jour, 1, 7));
        texte(jour.toStdString() + " " + l.TexteHoraire, kStyleGras, false);
      } else {
        texte(l.TexteHoraire, kStyleItalique, false);
      }
      break;
    case 3:
      if (cours) texte(l.LibelleEntree, 0, false);
      break;
    case 4:
      if (cours) {
        // The font is set before measuring, since the choice between the two forms of the
        // headcount depends on its width. Two widths of the letter i are kept as a margin.
        FixerPoliceCellule(p, kCouleurNoire, 0);
        const int32_t i = QFontMetrics(p.font()).horizontalAdvance('i');
        std::string t = TexteEffectifKVD(l.TexteEffectif, false);
        if (QFontMetrics(p.font()).horizontalAdvance(Qs(t)) > r.Largeur() - 2 * i)
          t = TexteEffectifKVD(l.TexteEffectif, true);
        texte(t, 0, true);
      }
      break;
    case 5:
      if (cours) {
        FixerPoliceCellule(p, kCouleurNoire, 0);
        EcrireTexte(p, r, QStringLiteral("."), true, Qt::AlignCenter, Qs(l.TextePonderation));
      }
      break;
    case 6:
      if (cours) texte(l.TexteTypologie, 0, true);
      break;
    case 7:
      if (cours) texte(l.LibelleMatiere, 0, true);
      break;
    // Resources, rooms and sites are written on continuation rows too, so a list too long for one
    // row can go on below the course.
    case 8: texte(l.LibelleRessources, 0, true); break;
    case 9: texte(l.LibelleSalles, 0, true); break;
    case 10: texte(l.LibelleSites, 0, true); break;
    default: break;
  }
}

}  // namespace vt
