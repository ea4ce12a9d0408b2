/*
 * Reads the open base and its configuration on demand and turns them into paths, dates and
 * callbacks for the site rules. Month and week questions are counted from the first date of the
 * base's year, a month going through its position in that year. The creation and supervision
 * commands stop silently without a root page path, and have obsolete pages checked before a screen
 * appears. The one state kept here is the table of ports.
 */
#include "publishing/site/PagesWeb.h"

#include <QDesktopServices>
#include <QUrl>
#include <memory>

#include "base/parametres/ParametresConfiguration.h"
#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/IdentiteProduit.h"
#include "publishing/rules/CommandesDossierSite.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/RepertoireDestination.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

// Day 0 is 30 December 1899, so 2.75 gives 1 January 1900: the cast drops the time of day.
QDate DateDe(TDateTime jour) { return QDate(1899, 12, 30).addDays(int64_t(jour)); }

// The position (1 to 13) of a calendar month in the school year; 0 when
// the year does not reach it.
int32_t PositionDuMois(int32_t mois) {
  const TDateTime debut = TTempsVT::PremiereDate();
  // The search goes upwards, so a month met at both ends of the year resolves to its first
  // occurrence.
  for (int32_t p = 1; p <= 13; ++p)
    if (TMethodesCalendrier::NumeroDuMois(p, debut) == mois) return p;
  return 0;
}

void Informer(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, SupWebPageHTMLModifieTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                          GB_Information);
}

}  // namespace

TPortsPagesWeb& PortsPagesWeb() {
  // One table for the whole program, returned by reference so that an assignment holds for later
  // callers. Only the opening of a file has a default; the other ports start empty, and calling an
  // empty std::function throws, so test them first.
  static TPortsPagesWeb ports{
      {}, {}, {}, {}, [](const std::string& chemin) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(chemin)));
      }};
  return ports;
}

std::string CheminIndexSite() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c ? c->NomFichierCompletHTML().Nom : std::string();
}

std::string DossierSitePublie() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c ? c->NomFichierCompletHTML().Dossier() : std::string();
}

bool MiseEnEvidencePagesModifiees() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return c && c->SuiviModificationPageHTML();
}

QDate DateDuJourDeSemaine(int32_t semaine, int32_t jour) {
  const TDateTime debut = TTempsVT::PremiereDate();
  // Week n is the seven days from start + 7(n - 1); the day is found in it.
  const int32_t decalage = (jour - TJourVT::JourDeLaDate(debut) + 7) % 7;
  // With a year starting on a Wednesday (3), Monday (1) gives (1 - 3 + 7) % 7 = 5: week 1 has its
  // Monday 5 days after the start, week 2 has it 12 days after. The + 7 keeps the remainder from
  // going negative.
  return DateDe(debut + 7.0 * (semaine - 1) + decalage);
}

QDate DateDuMois(int32_t mois) {
  const int32_t p = PositionDuMois(mois);
  // A month outside the year gives an invalid date, which callers must test.
  return p ? DateDe(TMethodesCalendrier::PremierJourDuMois(p, false, TTempsVT::PremiereDate())) : QDate();
}

// The callbacks capture nothing: they query the base when called, not when the source is built.
TypeSourceSite SourceSiteDeLaBase() {
  TypeSourceSite s;
  s.libelle = [](TypeGenreRessource genre, uint32_t ressource) -> std::optional<std::string> {
    // A number now held by a resource of another kind counts as gone, so its label is not shown
    // for the wrong kind.
    if (!TRessource::Existe(ressource) || TRessource::Genre(ressource) != genre) return std::nullopt;
    return LibelleRessourceSelonAffichage(ressource, GA_Liste);
  };
  s.semainesModifiees = [](uint32_t ressource) {
    TypeRessourceXi r;
    // A resource that cannot be read yields an empty domain, just as one without modified weeks
    // would.
    return TRessource::Lire(ressource, r) ? r.Domaine() : TypeDomaineHebdomadaire{};
  };
  s.semainesDesMois = [](uint16_t mois) {
    uint64_t semaines = 0;
    for (int32_t m = 1; m <= 12; ++m) {
      // Bit m - 1 stands for month m: the mask 513 (bits 0 and 9) selects January and October.
      if (!(mois >> (m - 1) & 1)) continue;
      if (const int32_t p = PositionDuMois(m)) {
        int32_t premiere = 0, derniere = 0;
        TMethodesCalendrier::SemainesDuMois(p, true, TTempsVT::PremiereDate(), premiere, derniere);
        // The union counts a week shared by two months once.
        semaines |= TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines();
      }
    }
    return TypeDomaineHebdomadaire::DepuisEntier64(semaines);
  };
  s.libelleSemaines = [](const TypeDomaineHebdomadaire& semaines) {
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    std::string texte;
    TMethodesDomaineVT::LibelleDomaineDates(semaines, ouvres.PremierJour(), texte, "duau d mmmm yyyy",
                                            ouvres.DernierJour(), TTempsVT::PremiereDate());
    return texte;
  };
  s.libelleMois = [](int32_t mois) {
    const QDate d = DateDuMois(mois);
    // The year is left out when the month has no date in the base's year.
    return TMethodesCalendrier::NomDuMois(mois, true, true) + (d.isValid() ? " " + std::to_string(d.year()) : "");
  };
  return s;
}

TypeTextesSite TextesSiteDuJour() {
  const QDate aujourdhui = QDate::currentDate();
  return TextesSiteTraduits(ConstruireTexteVersion(IdentiteProduit(), false, "", 4),
                            std::to_string(aujourdhui.year()), aujourdhui.toString("dd/MM/yyyy").toStdString());
}

void CommandeCreationPagesWeb() {
  const std::string index = CheminIndexSite();
  if (index.empty()) return;
  ControlerPagesObsoletes(index, true);
  // A missing port and a screen that refuses to show end in the same message.
  if (!PortsPagesWeb().AfficherPublication || !PortsPagesWeb().AfficherPublication())
    Informer(EcrWebPublicationIndisponible.Texte());
}

void CommandeSupervisionPagesWeb(QWidget* parent) {
  const std::string index = CheminIndexSite();
  if (index.empty() || !VerifierDossierPublication(index, true, {})) return;
  ControlerPagesObsoletes(index, false);
  TFicheHTML fiche(parent);
  fiche.exec();
}

void AfficherDossierDestination(QWidget* parent) {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  if (!c) return;
  TFicheRepertoireDestination fiche(c->NomFichierCompletHTML(), parent);
  fiche.exec();
}

}  // namespace vt
