#include "publishing/site/CiblePublication.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "foundation/values/TableauIndices.h"
#include "printing/DefinitionImpression.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/RapportVT.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/OptionsTitre.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "printing/rules/ExceptionsImpression.h"
#include "publishing/rules/CommandesDossierSite.h"
#include "publishing/rules/DossierSite.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/rules/ProducteurSite.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/PagesWeb.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

bool MoisChoisi(const TOptionsImprimableEmploi& o, int32_t mois) {
  return mois >= 0 && mois < 256 && ((o.Mois[size_t(mois / 8)] >> (mois % 8)) & 1);
}

// The print's months as the site codes them: bit i - 1 for month i.
uint64_t CodeMois(const TOptionsImprimableEmploi& o) {
  uint64_t code = 0;
  for (int32_t m = 1; m <= 13; ++m)
    if (MoisChoisi(o, m)) code |= uint64_t(1) << (m - 1);
  return code;
}

// The print's weeks: its week domain, or the weeks of its months.
TypeDomaineHebdomadaire SemainesImprimees(const TOptionsImprimableEmploi& o) {
  if (!o.Domaine().EstVide()) return o.Domaine();
  uint64_t semaines = 0;
  for (int32_t m = 1; m <= 13; ++m)
    if (MoisChoisi(o, m)) semaines |= DomaineDuMois(m).Semaines();
  return TypeDomaineHebdomadaire::DepuisEntier64(semaines);
}

TypeGenreRessource GenreDuSite(uint8_t genreImpression) {
  switch (genreImpression) {
    case kGenreImpClasse: return TypeGenreRessource::Classe;
    case kGenreImpSalle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
  }
}

// The print's option sets as the grid file keeps them.
void ProprietesDeLImpression(TRapport& rapport, const TOptionsImprimableEmploi& emploi, TOptionsCible& image,
                             TypeFichierGrille& g) {
  rapport.Options().Sauver(*g.rapport);
  emploi.Sauver(*g.grille);
  image.Sauver(*g.image);
}

// The images of the pages to publish, encoded ahead of their writing on a
// few threads: rendering a page and compressing it was nearly all of a
// publication's time, and the pages are independent. The pages are written
// in their order by the caller's thread, which takes each image when it
// comes to it; a few pages only are encoded ahead, so that a stop leaves
// little work to wait for. At its end, whatever stopped it, the pages not
// begun are dropped and those begun awaited: the report's pages outlive
// every encoding.
class TEncodagePages {
 public:
  TEncodagePages(const TRapport& rapport, std::vector<int32_t> pages, int32_t fils)
      : rapport_(rapport), pages_(pages.begin(), pages.end()) {
    if (const TConvertisseurUnitesImp* c = ConvertisseurUnitesCourant(); c && fils > 1) {
      convertisseur_ = *c;
      pool_.setMaxThreadCount(fils);
      avance_ = size_t(fils) * 2;
      Lancer();
    }
  }
  ~TEncodagePages() {
    pool_.clear();
    pool_.waitForDone();
  }
  TEncodagePages(const TEncodagePages&) = delete;
  TEncodagePages& operator=(const TEncodagePages&) = delete;

  // The page's image; a failure to make it is raised here, for that page.
  QByteArray Image(int32_t page) {
    const auto it = enCours_.find(page);
    if (it == enCours_.end()) return rapport_.PageEnPNG(page);
    std::future<QByteArray> image = std::move(it->second);
    enCours_.erase(it);
    Lancer();
    return image.get();
  }

 private:
  void Lancer() {
    while (!pages_.empty() && enCours_.size() < avance_) {
      const int32_t page = pages_.front();
      pages_.pop_front();
      auto promesse = std::make_shared<std::promise<QByteArray>>();
      enCours_.emplace(page, promesse->get_future());
      pool_.start([this, page, promesse] {
        try {
          promesse->set_value(rapport_.PageEnPNG(page, *convertisseur_));
        } catch (...) {
          promesse->set_exception(std::current_exception());
        }
      });
    }
  }

  const TRapport& rapport_;
  std::deque<int32_t> pages_;
  std::optional<TConvertisseurUnitesImp> convertisseur_;
  size_t avance_ = 0;
  std::map<int32_t, std::future<QByteArray>> enCours_;
  QThreadPool pool_;
};

}  // namespace

int32_t TCiblePublicationHTMLEmploi::PagesEncodeesEnParallele = 0;

TCiblePublicationHTMLEmploi::TCiblePublicationHTMLEmploi(TRapport& rapport, TImprimableEmploi& emploi,
                                                         int32_t dpiReference, int32_t dpiEcran)
    : TCibleRapportEcran(rapport, dpiReference, dpiEcran), emploi_(emploi) {}

void TCiblePublicationHTMLEmploi::Generer() {
  emploi_.OptionsEmploi().GestionRenvois = 2;
  TCibleRapportEcran::Generer();
}

bool TCiblePublicationHTMLEmploi::Executer() {
  const std::string index = CheminIndexSite();
  if (index.empty() || !VerifierDossierPublication(index, true, {})) return false;
  ConvertirSiteObsolete();
  emploi_.OptionsEmploi().GestionRenvois = 2;
  // The pages written so far are in the site whatever stops the run: its
  // scripts are made to list them before the failure goes on.
  try {
    GenererPages();
  } catch (...) {
    // The first failure is the one the planner is told; the site's own
    // would most often repeat it.
    try {
      ProduireSite();
    } catch (const EExceptionImpression&) {
    }
    throw;
  }
  ProduireSite();
  return true;
}

void TCiblePublicationHTMLEmploi::ProduireSite() {
  const std::string index = CheminIndexSite();
  if (index.empty()) return;
  TypeEchecEcritureSite echec;
  if (GenererSite(index, GenreDuSite(emploi_.SourceEmploi().Genre), TextesSiteDuJour(), SourceSiteDeLaBase(), &echec))
    return;
  throw EExceptionImpressionAnnoncee(
      echec.fichier.empty() ? Format(SupGestImpHtmlProblemeRepertoire.Texte(), {DossierSitePublie()})
                            : Format(SupGestImpHtmlEcritureImpossible_SS.Texte(), {echec.fichier, echec.cause}));
}

void TCiblePublicationHTMLEmploi::GenererPages() {
  TRapport& r = Rapport();
  struct TFin {
    TRapport& rapport;
    ~TFin() { rapport.Liberer(); }
  } fin{r};
  r.AfficherMessageProgression(SupImpressionPreparationEnCours.Texte());
  r.Preparer();
  std::vector<TypeImagePubliee> grilles;
  const int32_t pages = r.NombrePages();
  r.DebuterProgression(uint32_t(std::max(pages, 0)));
  r.AfficherMessageProgression(SupImpressionGenerationEnCours.Texte());
  std::vector<uint32_t> ressources;
  std::vector<int32_t> publiees;
  for (int32_t n = 1; n <= pages; ++n) {
    ressources.push_back(emploi_.SourceEmploi().RessourceDeLaPage(uint32_t(n)));
    if (RessourcePubliee(ressources.back())) publiees.push_back(n);
  }
  const int32_t fils = PagesEncodeesEnParallele > 0 ? PagesEncodeesEnParallele : QThread::idealThreadCount();
  // Declared after `fin`: its threads are done before the report lets its
  // pages go.
  TEncodagePages images(r, std::move(publiees), fils);
  uint32_t precedente = 0;
  for (int32_t n = 1; n <= pages; ++n) {
    r.AvancerProgression(1);
    const uint32_t ressource = ressources[size_t(n - 1)];
    PublierPage(n, n == 1 || ressource != precedente, grilles, ressource, [&] { return images.Image(n); });
    precedente = ressource;
  }
}

bool TCiblePublicationHTMLEmploi::RessourcePubliee(uint32_t ressource) {
  // Student groups are never published.
  return TRessource::Existe(ressource) && GenreSite(TRessource::Genre(ressource));
}

void TCiblePublicationHTMLEmploi::PublierPage(int32_t page, bool premiere, std::vector<TypeImagePubliee>& grilles,
                                              uint32_t ressource, const std::function<QByteArray()>& encoder) {
  if (!RessourcePubliee(ressource)) return;
  const TypeGenreRessource genre = TRessource::Genre(ressource);
  const TOptionsImprimableEmploi& o = emploi_.OptionsEmploi();
  TRessourcesGrilles& source = emploi_.SourceEmploi();
  std::string nomImage, nomGrille;
  if (o.GrilleAImprimer == kGrilleParMois) {
    const std::vector<uint8_t> mois = source.PeriodesDeLaPage(uint32_t(page));
    const uint64_t code = mois.empty() || mois.front() == 0 ? 0 : uint64_t(1) << (mois.front() - 1);
    nomImage = NomFichierWeb(genre, ressource, PeriodeMois, code);
    nomGrille = NomFichierWeb(genre, ressource, PeriodeMois, CodeMois(o));
  } else {
    const std::vector<TypeDomaineHebdomadaire> domaines = source.DomainesDeLaPage(uint32_t(page));
    nomImage = NomFichierWeb(genre, ressource, PeriodeSemaines,
                             CodeSemaines(domaines.empty() ? TypeDomaineHebdomadaire{} : domaines.front()));
    nomGrille = NomFichierWeb(genre, ressource, PeriodeSemaines, CodeSemaines(o.Domaine()));
  }

  TypeImagePubliee image;
  image.nom = nomImage;
  TypePublicationRenvois renvois;
  emploi_.RenvoisPublication(source.GrillesDeLaPage(uint32_t(page)), renvois);
  for (auto& e : renvois.Entrees)
    image.renvois.push_back({std::move(e.Titre), o.Police.Nom, o.Police.TailleSouhaitee, std::move(e.Lignes)});

  const std::string dossierSite = DossierSitePublie();
  const std::string dossier = DossierGenre(dossierSite, genre);
  if (premiere) {
    grilles.clear();
    // Published, these weeks are no longer modified for the site.
    MettreAJourDomaineModifieRessource(ressource, false, SemainesImprimees(o));
    // The images of the same print made earlier go; the grid file is
    // written again below.
    SupprimerFichierGrille(dossierSite, genre, nomGrille);
  }
  grilles.push_back(std::move(image));

  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (!fs::is_directory(dossier, ec))
    throw EExceptionImpressionAnnoncee(Format(SupGestImpHtmlProblemeRepertoire.Texte(), {dossierSite}));

  TypeFichierGrille g;
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  for (int32_t j = 1; j <= 7; ++j)
    if (ouvres.EstJourOuvre(j)) g.joursOuvres.push_back(j);
  g.placesParJour = int32_t(PlacesParJour());
  g.placesParHeure = int32_t(PlacesParHeure());
  ProprietesDeLImpression(Rapport(), o, Options(), g);
  g.images = grilles;
  const std::string xml = CheminDansDossier(dossier, nomGrille, "xml");
  const std::string png = CheminDansDossier(dossier, nomImage, "png");
  const QByteArray octets = encoder();
  if (xml.empty() || png.empty())
    throw EExceptionImpressionAnnoncee(Format(SupGestImpHtmlProblemeRepertoire.Texte(), {dossierSite}));
  auto ecrire = [](const std::string& chemin, std::string_view contenu) {
    if (TFile::EcrireEnRemplacant(chemin, contenu)) return;
    const int cause = errno;
    throw EExceptionImpressionAnnoncee(
        Format(SupGestImpHtmlEcritureImpossible_SS.Texte(), {chemin, std::strerror(cause)}));
  };
  ecrire(xml, EcrireFichierGrille(g));
  ecrire(png, std::string_view(octets.constData(), size_t(octets.size())));
}

TypeRegenerationGrille TCiblePublicationHTMLEmploi::RegenererDepuisFichier(const TFichierARegenerer& fichier,
                                                                           const std::string& contenu) {
  TypeFichierGrille g;
  if (!LireFichierGrille(contenu, g)) return TypeRegenerationGrille::FichierIllisible;
  TRapportVT rapport;
  const uint8_t genre = uint8_t(GenreDePage(fichier.genre));
  TImprimableEmploi emploi(rapport, std::make_unique<TRessourcesGrilles>(genre));
  TCiblePublicationHTMLEmploi cible(rapport, emploi);
  rapport.FixerCible(&cible, kCiblePublication);
  struct TDetacher {
    TRapport& r;
    ~TDetacher() { r.FixerCible(nullptr, kCibleAucune); }
  } detacher{rapport};

  rapport.Options().Charger(*g.rapport);
  emploi.OptionsEmploi().Charger(*g.grille);
  cible.Options().Charger(*g.image);
  TOptionsImprimableEmploi& o = emploi.OptionsEmploi();
  // The period of the file: its weeks, or its months with no weeks.
  o.Mois.fill(0);
  for (int32_t m = 1; m <= 13; ++m)
    if ((fichier.mois >> (m - 1)) & 1) o.Mois[size_t(m / 8)] |= uint8_t(1u << (m % 8));
  o.FixerDomaine(fichier.mois ? TypeDomaineHebdomadaire{} : fichier.semaines);
  // Days the base no longer works are not drawn.
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  std::erase_if(o.RenduGrille.JoursUtiles, [&](uint32_t j) { return !ouvres.EstJourOuvre(int32_t(j) + 1); });
  TTableauIndices positions;
  AjouterEntreeDeRessource(uint8_t(fichier.genre), fichier.ressource, positions);
  if (positions.Nombre() == 0) return TypeRegenerationGrille::RessourceAbsente;
  emploi.SourceEmploi().FixerRessources(positions);
  o.GestionRenvois = 2;
  cible.GenererPages();
  cible.ProduireSite();
  return TypeRegenerationGrille::Faite;
}

void TCiblePublicationHTMLEmploi::RegenererDossier(TypeGenreRessource genre, TGrillesNonRegenerees& manques) {
  const std::string dossier = DossierGenre(DossierSitePublie(), genre);
  const TypeSourceSite source = SourceSiteDeLaBase();
  // In name order, that is by resource: the files left out are listed so.
  std::vector<fs::path> grilles;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    if (it->path().extension() == ".xml") grilles.push_back(it->path());
  std::sort(grilles.begin(), grilles.end());
  for (const fs::path& grille : grilles) {
    const std::string nomFichier = grille.stem().string();
    const auto nom = LireNomFichierWeb(nomFichier);
    if (!nom) continue;
    if (!TRessource::Existe(nom->ressource)) {
      manques.Noter(TypeRegenerationGrille::RessourceAbsente, nomFichier);
      continue;
    }
    TFichierARegenerer f;
    f.genre = TRessource::Genre(nom->ressource);
    f.ressource = nom->ressource;
    f.nom = nomFichier;
    if (nom->periode == PeriodeMois)
      f.mois = uint16_t(nom->code);
    else
      f.semaines = SemainesDuCode(nom->code);
    const std::string designation = DesignationGrille(source, f.genre, f.ressource, f.nom);
    std::string contenu;
    if (!LireFichierEntier(grille.string(), contenu))
      manques.Noter(TypeRegenerationGrille::FichierIllisible, designation);
    else
      manques.Noter(RegenererDepuisFichier(f, contenu), designation);
  }
}

bool TCiblePublicationHTMLEmploi::ConvertirSiteObsolete() {
  const std::string index = CheminIndexSite();
  if (index.empty()) return false;
  const std::optional<std::string> version = LireVersionPages(index);
  if (!version || !VersionObsolete(*version)) return false;
  const std::string dossierSite = DossierSitePublie();
  const std::string texte = version->empty() ? SupImpressionHtmlMsgSuppressionPagesObsoletes.Texte()
                                             : SupImpressionHtmlConversionGifPng.Texte() + " " + *version;
  // The files left out are named once the wait is over: the planner would
  // otherwise take the conversion for whole.
  TGrillesNonRegenerees manques;
  try {
    Patienter(texte, [&] {
      std::error_code ec;
      auto supprimerPages = [&](const std::string& dossier) {
        std::vector<fs::path> pages;
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
          if (it->path().extension() == ".htm") pages.push_back(it->path());
        for (const fs::path& p : pages) fs::remove(p, ec);
        ec.clear();
      };
      supprimerPages(dossierSite);
      for (TypeGenreRessource genre : GenresAvecPage) {
        const std::string dossier = DossierGenre(dossierSite, genre);
        if (!fs::is_directory(dossier, ec)) continue;
        if (!version->empty()) {
          supprimerPages(dossier);
          RegenererDossier(genre, manques);
        } else {
          fs::remove_all(dossier, ec);
          ec.clear();
        }
      }
    });
  } catch (const EExceptionImpressionAnnoncee&) {
    // A print error (a full disk) stops the conversion: the files left out
    // before it are named all the same, and the error goes on to be told
    // by the caller.
    DireGrillesNonRegenerees(manques);
    throw;
  }
  DireGrillesNonRegenerees(manques);
  return true;
}

void InstallerPublicationEmplois() {
  PortPublicationEmploi().CreerCible = [](TRapport& rapport, TImprimableEmploi& emploi) {
    return std::unique_ptr<TCibleRapport>(std::make_unique<TCiblePublicationHTMLEmploi>(rapport, emploi));
  };
  PortPublicationEmploi().SitePresent = [] {
    const std::string dossier = DossierSitePublie();
    std::error_code ec;
    return !dossier.empty() && fs::is_directory(dossier, ec);
  };
  PortsPagesWeb().RegenererDepuisFichier = &TCiblePublicationHTMLEmploi::RegenererDepuisFichier;
  PortsPagesWeb().ConvertirSiteObsolete = &TCiblePublicationHTMLEmploi::ConvertirSiteObsolete;
  // "Création des pages Web" opens the timetable print screen for the web on
  // the kind of the current tab: diplomas and rooms have their own site
  // pages, every other tab publishes the teachers.
  PortsPagesWeb().AfficherPublication = [] {
    const std::string onglet =
        PortAffichageCourant().NomOngletCourant ? PortAffichageCourant().NomOngletCourant() : std::string();
    const std::string genre = onglet == "CLASSES" || onglet == "SALLES" ? onglet : "PROFESSEURS";
    return DefinitionImpressionApplication().ImprimerDefinition({genre, "GRILLEKVD", "PUBLIHTML"});
  };
}

}  // namespace vt
