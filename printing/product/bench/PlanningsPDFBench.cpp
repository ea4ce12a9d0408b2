// Cost of printing plannings to PDF: the planning of 400 teachers over five
// chained days (one week, 3,000 placed courses, each with a teacher, a
// diploma and a room) built and written to one PDF file, against the
// timetables of the same teachers over the same days in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/printing/product/bench_printing_product_plannings_pdf

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/EnregistrementTables.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"
#include "data/matieres/SupMatiere.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/EnregistrementRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Dates.h"
#include <cstdlib>
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "database/bases/NetBaseApplication.h"
#include "printing/Cibles.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/ImprimablePlanning.h"
#include "printing/product/rules/GenresImpression.h"

namespace vt {
namespace {

using G = TypeGenreRessource;
constexpr int32_t kProfesseurs = 400, kCours = 3000;

struct Fixture : banc::TBaseCoursDeBanc {
  Fixture() : banc::TBaseCoursDeBanc("Plannings.vlt") {
    TTempsVT::InstallerContexte(&ouvres, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    CalculerGrille();
    Remplir();
  }
  ~Fixture() { TTempsVT::InstallerContexte(nullptr, 0, 0, 0); }
  void Remplir() {
    std::vector<uint32_t> classes, salles, matieres;
    for (int32_t i = 0; i < kProfesseurs; ++i) {
      profs.push_back(Creer(G::Professeur, "P" + std::to_string(i)));
      // Shown in the teachers' list: its own link gives its display position.
      TypeRelationRessourcesXi l;
      InitialiserRelationEntre(l, profs.back(), profs.back());
      uint32_t n = 0;
      base->TableParNom("RELATIONRESSOURCES")->CreerArticle(&l, n);
      liens.push_back(n);
    }
    for (int32_t i = 0; i < 100; ++i) classes.push_back(Creer(G::Classe, "C" + std::to_string(i)));
    for (int32_t i = 0; i < 140; ++i) salles.push_back(Creer(G::Salle, "S" + std::to_string(i)));
    for (uint32_t i = 0; i < 30; ++i) {
      TypeMatiereXi m;
      InitialiserMatiere(m);
      m.Libelle.Definir("MATIERE " + std::to_string(i));
      m.Couleur = 0x101010 * (i % 12) + 0x404040;
      uint32_t n = 0;
      base->TableParNom("MATIERE")->CreerArticle(&m, n);
      matieres.push_back(n);
    }
    banc::PoserCoursDeBanc(*this, uint32_t(kCours), matieres, profs, classes, salles);
  }
  TJoursOuvres ouvres{JoursLundiASamedi};
  std::vector<uint32_t> profs, liens;
};

double Secondes(std::chrono::steady_clock::time_point depuis) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - depuis).count();
}

double Emplois(Fixture& f, const std::string& dossier, int32_t& pages) {
  const auto t = std::chrono::steady_clock::now();
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  cible.OptionsPDF().DemanderFichier = false;
  cible.OptionsPDF().Dossier = dossier;
  rapport.Options().Titre = "Emplois";
  rapport.FixerCible(&cible, kCiblePDF);
  auto source = std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur);
  TTableauIndices positions;
  for (uint32_t l : f.liens) positions.AjouterFin(XiRangArticle(XiRelationRessources, l, IRR_Tri));
  source->FixerRessources(positions);
  TImprimableEmploi emploi(rapport, std::move(source));
  auto& o = emploi.OptionsEmploi();
  o.GrilleAImprimer = kGrilleSemaineUnique;
  o.FixerDomaine(TypeDomaineHebdomadaire::Plage(12, 12));
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = PlacesParJour() - 1;
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  o.NbGrillesMaxParPage = 1;
  o.Titre.TexteTitre = "Emploi du temps";
  rapport.Generer();
  pages = rapport.NombrePages();
  cible.Executer();
  return Secondes(t);
}

double Plannings(Fixture& f, const std::string& dossier, int32_t& pages) {
  const auto t = std::chrono::steady_clock::now();
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  cible.OptionsPDF().DemanderFichier = false;
  cible.OptionsPDF().Dossier = dossier;
  rapport.Options().Titre = "Plannings";
  rapport.FixerCible(&cible, kCiblePDF);
  auto source = std::make_unique<TJoursGrilles>(kPlanningEnseignants);
  TTableauIndices positions;
  for (uint32_t l : f.liens) positions.AjouterFin(XiRangArticle(XiRelationRessources, l, IRR_Tri));
  source->FixerRessources(positions);
  TImprimablePlanning planning(rapport, std::move(source));
  auto& o = planning.OptionsPlanning();
  o.GrilleAImprimer = kPlanningJoursChoisis;
  o.JoursPlanning = 2 | 4 | 8 | 16 | 32;  // Monday to Friday, chained
  o.FixerDomaine(TypeDomaineHebdomadaire::Plage(12, 12));
  o.RenduGrille.HeureDebut = 0;
  o.RenduGrille.HeureFin = PlacesParJour() - 1;
  o.NbLignesParGrille = 10;
  o.NbGrillesMaxParPage = 1;
  o.Titre.TexteTitre = "Planning";
  rapport.Generer();
  pages = rapport.NombrePages();
  cible.Executer();
  return Secondes(t);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  using namespace vt;
  InitialiserGrille();
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerTableRelationsCours();
  InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
  vt::Fixture f;
  const std::string dossier = f.dossier;
  int32_t pagesEmplois = 0, pagesPlannings = 0;
  // Fonts and the writer warmed once.
  vt::Plannings(f, dossier, pagesPlannings);
  const double emplois = vt::Emplois(f, dossier, pagesEmplois);
  const double plannings = vt::Plannings(f, dossier, pagesPlannings);
  std::printf("%d teachers, %d courses, five days of one week\n", vt::kProfesseurs, vt::kCours);
  std::printf("  timetables built and written to one PDF: %.3f s (%d pages)\n", emplois, pagesEmplois);
  std::printf("  plannings over chained days, same PDF:   %.3f s (%d pages)\n", plannings, pagesPlannings);
  std::printf("  ratio: %.2f (wanted within 2)\n", emplois > 0 ? plannings / emplois : 0.0);
  return 0;
}
