#pragma once
// The base every print test starts from (a year, a grid, a subject, teachers
// shown in the lists), a small base of three teachers placed every day
// (DUPONT and MARTIN twice, PETIT on Wednesdays) with a run of their
// timetables, and the page count and check of a PDF by the poppler and qpdf
// tools when they are installed.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/PortsImpression.h"
#include "printing/Cibles.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

// pdfinfo's page count of a file, and its page size when asked; -1 when the
// tool is missing.
inline int32_t PagesPDF(const QString& fichier, QString* taille = nullptr) {
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (!info.waitForFinished(20000) || info.exitStatus() != QProcess::NormalExit) return -1;
  const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(sortie);
  if (taille) *taille = QRegularExpression("Page size:\\s+([^\\n]+)").match(sortie).captured(1);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline int32_t VerifierPDF(const QString& fichier) {
  QProcess verif;
  verif.start("qpdf", {"--check", fichier});
  if (!verif.waitForFinished(20000)) return -1;
  return verif.exitCode();
}

// The text of each page of a PDF (pdftotext, pages split at form feeds);
// empty when the tool is missing.
inline QStringList TextePagesPDF(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  if (!texte.waitForFinished(20000) || texte.exitStatus() != QProcess::NormalExit) return {};
  QStringList pages = QString::fromUtf8(texte.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
  return pages;
}

// How many pixels of a page drawn by pdftoppm (50 dpi) are within 40 of the
// colour on each channel; -1 when the tool is missing.
inline int32_t PixelsDeCouleurPDF(const QString& fichier, int32_t page, QRgb couleur) {
  QTemporaryDir dossier;
  QProcess ppm;
  ppm.start("pdftoppm", {"-r", "50", "-png", "-f", QString::number(page), "-l", QString::number(page), fichier,
                         dossier.path() + "/p"});
  if (!ppm.waitForFinished(20000) || ppm.exitCode() != 0) return -1;
  const QStringList images = QDir(dossier.path()).entryList({"*.png"}, QDir::Files);
  if (images.isEmpty()) return -1;
  const QImage image(dossier.path() + "/" + images.front());
  int32_t n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(couleur)) <= 40 && std::abs(qGreen(p) - qGreen(couleur)) <= 40 &&
          std::abs(qBlue(p) - qBlue(couleur)) <= 40)
        ++n;
    }
  return n;
}

// The one PDF file a folder holds; empty when there is none or several.
inline QString SeulPDF(const QString& dossier) {
  const QStringList fichiers = QDir(dossier).entryList({"*.pdf"}, QDir::Files);
  return fichiers.size() == 1 ? dossier + "/" + fichiers.front() : QString();
}

// The texts of the message boxes shown while it lives, each answered OK.
class MessagesNotes {
 public:
  MessagesNotes()
      : ancienne_(InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                  int32_t, int32_t, TObject*, uint32_t, uint8_t) {
          textes += texte;
          return BD_ReponseOK;
        })) {}
  ~MessagesNotes() { InstallerBoiteDeDialogue(ancienne_); }
  MessagesNotes(const MessagesNotes&) = delete;
  MessagesNotes& operator=(const MessagesNotes&) = delete;
  bool Contient(const TChaineRessource& t) const { return textes.find(t.Texte()) != std::string::npos; }
  std::string textes;

 private:
  TBoiteDeDialogue ancienne_;
};

// The year, the grid and a subject that every print fixture starts from, with
// its teachers shown in the lists and its courses placed.
class BaseImpressions : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
    // Week 1 starts on Monday 7 September 2026.
    TTempsVT::InstallerContexte(&ouvres_, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    DefinirGrille(20, 10);
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("MATHEMATIQUES");
    m.Couleur = 0x80C0FF;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, maths));
  }
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InstallerLecteurCoursMatierePerso({});
    InitialiserGrille();
    BaseRelations::TearDown();
  }
  uint32_t Afficher(uint32_t r) {
    if (!ExisteRelationEntreRessources(r, r)) Lier(r, r);
    EXPECT_TRUE(ExisteRelationEntreRessources(r, r));  // positions the link
    entree[r] = XiArticleCourant(XiRelationRessources);
    return r;
  }
  uint32_t Position(uint32_t r) { return XiRangArticle(XiRelationRessources, entree[r], IRR_Tri); }
  void CoursPlace(uint32_t place, std::vector<uint32_t> ressources) {
    const uint32_t n = Cours(Sem(1, 30), Sem(1, 30), TypeEtatCours::Pose, false, place);
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(n, c));
    c.duree = 3;
    c.matiere = maths;
    ASSERT_FALSE(Cours()->ModifierArticle(n, &c));
    for (uint32_t r : ressources) Relation(n, r, Sem(1, 30));
  }
  // A report to PDF files in the folder, without the page decorations.
  static void VersPDF(TRapport& rapport, TCibleRapportPDF& cible, const QString& dossier, const char* titre) {
    cible.OptionsPDF().DemanderFichier = false;
    cible.OptionsPDF().RenduImage.Format = 1;
    cible.OptionsPDF().Dossier = dossier.toStdString();
    auto& ro = rapport.Options();
    ro.Orientation = 1;
    ro.Titre = titre;
    ro.Date = ro.NumPage = ro.NomEtablissement = ro.NomBase = false;
    ro.MarqueVisible = false;
    rapport.FixerCible(&cible, kCiblePDF);
  }
  // A diploma BTS shown in the list with its TD1 linked to it, each with a
  // course of its own teacher (LEBLANC the diploma's, LENOIR the TD's); the
  // list entries of both are what the print screens' selection reads.
  void DiplomeEtSonTD() {
    diplome = Afficher(Creer(G::Classe, "BTS"));
    td = Creer(G::TD, "TD1", "", "", Partition(diplome, "P"));
    lienTD = Lier(diplome, td);
    ASSERT_NE(lienTD, 0u);
    CoursPlace(4, {diplome, Creer(G::Professeur, "LEBLANC")});
    CoursPlace(12, {td, Creer(G::Professeur, "LENOIR")});
  }
  // Beside DiplomeEtSonTD: an option OPT1 of the diploma (LEGRIS's course),
  // a TD2 within TD1 and an option OPT2 within OPT1 with a course each.
  void PartiesLiees() {
    option = Creer(G::Option, "OPT1", "", "", Partition(diplome, "O"));
    lienOption = Lier(diplome, option);
    ASSERT_NE(lienOption, 0u);
    CoursPlace(16, {option, Creer(G::Professeur, "LEGRIS")});
    const uint32_t td2 = Creer(G::TD, "TD2", "", "", Partition(diplome, "Q"));
    ASSERT_NE(Lier(td, td2), 0u);
    CoursPlace(22, {td2});
    const uint32_t option2 = Creer(G::Option, "OPT2", "", "", Partition(diplome, "R"));
    ASSERT_NE(Lier(option, option2), 0u);
    CoursPlace(26, {option2});
  }
  // The diploma's calendar: its first semester weeks 1 to 15.
  void CalendrierDuDiplome() {
    TypeCalendrierXi c{};
    c.Libelle.Definir("ANNUEL");
    c.Periodes[0] = Sem(1, 15);
    c.LibellesPeriodes[0].Definir("SEMESTRE1");
    uint32_t n = 0;
    ASSERT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(diplome, r));
    r.groupe.calendrier = n;
    ASSERT_FALSE(Ressources()->ModifierArticle(diplome, &r));
  }
  // An availability mark of the resource over the year (genre GRVoeu, or
  // GRDisponibilite for an unavailability) on places debut to fin; the
  // fixture registers the availability tables.
  void Disponibilite(uint32_t ressource, uint8_t genre, uint32_t debut, uint32_t fin) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = genre;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = D::Plage(1, 52).Semaines();
    uint32_t numero = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, numero));
  }
  template <class Source>
  void FixerRessources(Source& source, const std::vector<uint32_t>& ressources) {
    TTableauIndices positions;
    for (uint32_t r : ressources) positions.AjouterFin(Position(r));
    source.FixerRessources(positions);
  }

  TJoursOuvres ouvres_{JoursLundiASamedi};
  std::map<uint32_t, uint32_t> entree;
  std::vector<uint32_t> profs;
  uint32_t maths = 0;
  uint32_t diplome = 0, td = 0, lienTD = 0, option = 0, lienOption = 0;
};

class ImpressionEmplois : public BaseImpressions {
 protected:
  void SetUp() override {
    BaseImpressions::SetUp();
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) profs.push_back(Afficher(Creer(G::Professeur, nom)));
    salle = Salle("B12");
    // Two courses a day for DUPONT and MARTIN, PETIT on Wednesdays only.
    for (uint32_t jour = 0; jour < 5; ++jour) {
      CoursPlace(jour * 20 + 2, {profs[0], salle});
      CoursPlace(jour * 20 + 8, {profs[1], salle});
    }
    CoursPlace(2 * 20 + 12, {profs[2]});
  }

  // The three teachers as the rows of the teachers' list, as the print
  // screens' data choice reads them.
  void ListerLesEnseignants() {
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }

  // A run of the teachers' timetables to PDF files in the folder.
  struct Impression {
    TRapport rapport;
    TCibleRapportPDF cible{rapport, 150, 150};
    TImprimableEmploi* emploi = nullptr;
    std::unique_ptr<TImprimableEmploi> garde;
  };
  std::unique_ptr<Impression> Preparer(const std::vector<uint32_t>& ressources, const QString& dossier) {
    auto i = std::make_unique<Impression>();
    VersPDF(i->rapport, i->cible, dossier, "Emplois du temps");
    auto source = std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur);
    FixerRessources(*source, ressources);
    i->garde = std::make_unique<TImprimableEmploi>(i->rapport, std::move(source));
    i->emploi = i->garde.get();
    auto& o = i->emploi->OptionsEmploi();
    o.RenduGrille.HeureDebut = 0;
    o.RenduGrille.HeureFin = 19;
    o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
    o.NbGrillesMaxParPage = 1;
    o.FixerDomaine(D::Plage(1, 4));
    o.Titre.AvecReglette = true;
    o.Titre.AvecDateSurReglette = true;
    o.Titre.AvecSemaineSurReglette = true;
    o.Titre.TexteTitre = "Emploi du temps";
    i->emploi->FixerCommentaire("Semestre 1");
    return i;
  }

  uint32_t salle = 0;
};

}  // namespace vt::essai
