#pragma once
// What the PDF benchmarks of printed timetables and plannings share: a base
// of 400 teachers, each shown in the teachers' list, over 3,000 placed
// courses; a report written to one PDF file in the base's folder without a
// question; the teachers' timetables over one week written to it; and the
// program around a benchmark over that base.

#include <QApplication>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "printing/Cibles.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"

namespace vt::banc {

constexpr int32_t kProfesseursDeBanc = 400, kCoursDeBanc = 3000;

struct TProfesseursDeBanc : TBaseGrillesDeBanc {
  explicit TProfesseursDeBanc(const std::string& nomFichier) : TBaseGrillesDeBanc(nomFichier) { Remplir(); }
  void Remplir() {
    using G = TypeGenreRessource;
    std::vector<uint32_t> classes, salles, matieres;
    for (int32_t i = 0; i < kProfesseursDeBanc; ++i) {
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
    PoserCoursDeBanc(*this, uint32_t(kCoursDeBanc), matieres, profs, classes, salles);
  }
  // The teachers by their display positions, as a print screen hands them.
  void Positions(TTableauIndices& positions) const {
    for (uint32_t l : liens) positions.AjouterFin(XiRangArticle(XiRelationRessources, l, IRR_Tri));
  }
  std::vector<uint32_t> profs, liens;
};

inline double Secondes(std::chrono::steady_clock::time_point depuis) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - depuis).count();
}

// A report written to one PDF file in dossier, without asking for its name.
struct TRapportPDFDeBanc {
  TRapportPDFDeBanc(const std::string& dossier, const std::string& titre) {
    cible.OptionsPDF().RenduImage.Format = 1;
    cible.OptionsPDF().DemanderFichier = false;
    cible.OptionsPDF().Dossier = dossier;
    rapport.Options().Titre = titre;
    rapport.FixerCible(&cible, kCiblePDF);
  }
  // Builds the pages, counts them and writes the file.
  void Ecrire(int32_t& pages) {
    rapport.Generer();
    pages = rapport.NombrePages();
    cible.Executer();
  }
  TRapport rapport;
  TCibleRapportPDF cible{rapport, 300, 96};
};

// A print of the teachers' grids written to one PDF: the report, then the
// grids' source made by source() over the teachers in their display order,
// the printable of class I over it set by regler: the time it all took.
template <class I, class S, class R>
double ImprimerPDFDeBanc(const TProfesseursDeBanc& f, const std::string& dossier, const std::string& titre,
                         int32_t& pages, S&& source, R&& regler) {
  const auto t = std::chrono::steady_clock::now();
  TRapportPDFDeBanc pdf(dossier, titre);
  auto grilles = source();
  TTableauIndices positions;
  f.Positions(positions);
  grilles->FixerRessources(positions);
  I imprimable(pdf.rapport, std::move(grilles));
  regler(imprimable);
  pdf.Ecrire(pages);
  return Secondes(t);
}

// The one-week timetable of every teacher over the given days, one grid a
// page, built and written: the time it took.
inline double EmploisDeBanc(const TProfesseursDeBanc& f, const std::string& dossier, std::vector<uint32_t> jours,
                            int32_t& pages) {
  return ImprimerPDFDeBanc<TImprimableEmploi>(
      f, dossier, "Emplois", pages, [] { return std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur); },
      [&](TImprimableEmploi& emploi) {
        auto& o = emploi.OptionsEmploi();
        o.GrilleAImprimer = kGrilleSemaineUnique;
        o.FixerDomaine(TypeDomaineHebdomadaire::Plage(12, 12));
        o.RenduGrille.HeureDebut = 0;
        o.RenduGrille.HeureFin = PlacesParJour() - 1;
        o.RenduGrille.JoursUtiles = std::move(jours);
        o.NbGrillesMaxParPage = 1;
        o.Titre.TexteTitre = "Emploi du temps";
      });
}

// The program of a PDF benchmark: Qt's application, the tables and the
// teachers' base in a file of that name, which mesurer(base, folder) times
// and reports on.
template <class M>
int ProgrammePDFDeBanc(int argc, char** argv, const std::string& nomFichier, M&& mesurer) {
  QApplication app(argc, argv);
  EnregistrerTablesDesGrillesDeBanc();
  TProfesseursDeBanc f(nomFichier);
  mesurer(f, f.dossier);
  return 0;
}

}  // namespace vt::banc
