// The weeks of the free-room search in the running program: a course
// clicked in the course list, the search opened beside it, weeks clicked in
// the wanted weeks' editor, then the search clicked. A course of variable
// weeks shows the weeks it may take; the cumulated row follows the wanted
// weeks; the places are those of the course as it would be over the wanted
// weeks, and the search leaves the course as it was.

#include <QTest>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "tests/AttenteQt.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/app/RechercheSallesEssai.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

#include <QLabel>

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

uint64_t Bit(int32_t semaine) { return uint64_t(1) << semaine; }

class SemainesRechercheSallesALaSouris : public RechercheSallesEssai {
 protected:
  // The base given a room, which it has none of, and the subject, duration
  // and teacher of the list's first course, for the courses of each case.
  bool Preparer(Programme& programme) {
    if (!Ouvrir(programme)) return false;
    TypeCoursXi modele{};
    if (!TCours::Lire(ChoisirCours(1), modele)) return false;
    matiere_ = modele.matiere;
    duree_ = modele.duree;
    professeur_ = ProfesseurDuCours(IndiceA(FicheCours().Cours, 1));
    EXPECT_FALSE(ServiceSalleDeListe(NetBaseApplication(0)->ListeProxiesServices())->Creer("S101", "S101", 30, salle_));
    // Displayed weeks away from the base's own courses, which are in week 1.
    affichees_ = ParametresUtilisateur().SemainesSelectionnees().Semaines() & ~Bit(1);
    return professeur_ != 0 && salle_ != 0 && std::popcount(affichees_) >= 3;
  }
  // The n-th displayed week (from 0) but week 1.
  int32_t Semaine(int32_t n) const {
    uint64_t s = affichees_;
    for (int32_t i = 0; i < n; ++i) s &= s - 1;
    return std::countr_zero(s);
  }
  uint32_t CreerCours(const std::vector<uint32_t>& ressources, uint64_t semaines, bool mobile = false) {
    const TD d = TD::DepuisEntier64(semaines);
    TDomaineDynArray domaines(ressources.size(), d);
    uint32_t cours = 0;
    EXPECT_FALSE(ServiceCoursDeListe(NetBaseApplication(0)->ListeProxiesServices())
                     ->Creer(matiere_, duree_, TCardinalDynArray(ressources.begin(), ressources.end()), domaines,
                             false, mobile ? TD{} : d, d, mobile ? 1 : std::popcount(semaines), mobile, false,
                             cours));
    return cours;
  }
  // The course clicked in the list, the search opened beside it.
  TFicRechercheSallesLibres* ChercherPour(uint32_t cours) {
    if (!ChoisirCoursFait(cours)) return nullptr;
    TFicRechercheSallesLibres* f = OuvrirRecherche("COURS");
    if (!f || f->CoursCherche() != cours || f->Message()->isVisible()) return nullptr;
    return f;
  }
  // A week of the wanted weeks' editor clicked.
  void CliquerSemaine(TFicRechercheSallesLibres* f, int32_t semaine) {
    TQLSkinCustomPanelDomaine* rangee = f->DomaineCours()->Rangee();
    QWidget* fenetre = rangee->window();
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {},
                      rangee->mapTo(fenetre, rangee->RectCellule(semaine).center()));
    Attendre();
  }
  // Over all rooms, "Rechercher" clicked.
  void Rechercher(TFicRechercheSallesLibres* f) {
    f->SetChoixSalles(2);
    ecran_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ecran_));
    Cliquer(f->BoutonRechercher(), f->BoutonRechercher()->rect().center());
    VT_ATTENDRE_VRAI(f->Resultats() && f->GrilleSalles()->isEnabled(), 10000);
  }
  static uint32_t Nombre(const TFicRechercheSallesLibres* f, uint32_t place) {
    return f->Cellule(int32_t(place / PlacesParJour()), int32_t(place % PlacesParJour())).nombre;
  }
  uint32_t matiere_ = 0, duree_ = 0, professeur_ = 0, salle_ = 0;
  uint64_t affichees_ = 0;
};

// A course of variable weeks, one session among two displayed weeks, and a
// course of fixed weeks: the first shows its two weeks as the third set of
// the wanted weeks' editor, the other none. Nothing showed the weeks among
// which the sessions may go.
TEST_F(SemainesRechercheSallesALaSouris, LesSemainesPotentiellesDUnCoursVariableSontMontrees) {
  Programme programme;
  ASSERT_TRUE(Preparer(programme));
  const uint64_t deux = Bit(Semaine(0)) | Bit(Semaine(1));
  struct Cas {
    const char* nom;
    bool mobile;
    uint64_t tertiaires;
  };
  for (const Cas& k : {Cas{"variable weeks", true, deux}, Cas{"fixed weeks", false, 0}}) {
    const uint32_t cours = CreerCours({professeur_}, deux, k.mobile);
    ASSERT_NE(cours, 0u) << k.nom;
    TFicRechercheSallesLibres* f = ChercherPour(cours);
    ASSERT_NE(f, nullptr) << k.nom;
    EXPECT_EQ(f->DomaineCours()->DomaineFond().Semaines(), k.tertiaires) << k.nom;
  }
  ecran_->close();
}

// A course over two weeks with its room in both: the cumulated row shows
// the room in both; one week let go in the wanted weeks, then another week
// taken that the course has not: the row follows, the room in the kept week
// and in the new one, where it will follow the course. It kept showing the
// room in the course's first two weeks, wanted or not.
TEST_F(SemainesRechercheSallesALaSouris, LeCumulSuitLesSemainesVoulues) {
  Programme programme;
  ASSERT_TRUE(Preparer(programme));
  const int32_t a = Semaine(0), b = Semaine(1), c = Semaine(2);
  const uint32_t cours = CreerCours({professeur_, salle_}, Bit(a) | Bit(b));
  ASSERT_NE(cours, 0u);
  TFicRechercheSallesLibres* f = ChercherPour(cours);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->SemainesVoulues(), Bit(a) | Bit(b));
  EXPECT_EQ(f->DomaineCumul()->Domaine().Semaines(), Bit(a) | Bit(b));

  struct Etape {
    int32_t cliquee;
    uint64_t voulues;
  };
  for (const Etape& e : {Etape{b, Bit(a)}, Etape{c, Bit(a) | Bit(c)}}) {
    CliquerSemaine(f, e.cliquee);
    ASSERT_EQ(f->SemainesVoulues(), e.voulues) << "week " << e.cliquee;
    EXPECT_EQ(f->DomaineCumul()->Domaine().Semaines(), e.voulues) << "week " << e.cliquee;
    const std::string texte = f->TexteCumul().toStdString();
    ASSERT_GE(texte.size(), size_t(c));
    for (int32_t s : {a, b, c}) EXPECT_EQ(texte[size_t(s - 1)], (e.voulues & Bit(s)) ? '1' : ' ') << "week " << s;
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A course of one week, its teacher busy at a place in another week: the
// place is offered over the course's week; that other week added to the
// wanted weeks, it is not, since the teacher follows the course there. It
// was offered, and placing the course there would fail. The course and its
// relations are as they were and the base is not marked modified.
TEST_F(SemainesRechercheSallesALaSouris, LesPlacesSontCellesDuCoursSurLesSemainesVoulues) {
  Programme programme;
  ASSERT_TRUE(Preparer(programme));
  const int32_t a = Semaine(0), b = Semaine(1);
  const uint32_t cours = CreerCours({professeur_}, Bit(a));
  const uint32_t autre = CreerCours({professeur_}, Bit(b));
  ASSERT_NE(cours, 0u);
  ASSERT_NE(autre, 0u);
  TFicRechercheSallesLibres* f = ChercherPour(cours);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->SemainesVoulues(), Bit(a));
  ASSERT_NO_FATAL_FAILURE(Rechercher(f));
  ASSERT_TRUE(f->Resultats()->Trouve());
  uint32_t place = NombrePlaces();
  for (uint32_t p = 0; place == NombrePlaces() && p < NombrePlaces(); ++p)
    if (Nombre(f, p) > 0) place = p;
  ASSERT_LT(place, NombrePlaces());
  // The other course, of the same teacher, placed there in week b.
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const uint32_t placee =
      ModifierPlaceCoursParService(autre, place, TypeEtatCours(u.EtatPosition()), TD::DepuisEntier64(Bit(b)), false,
                                   false, u.OccupationJoursFeries(), {}, ParametresTraitement().DomaineTraitement(false));
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(placee ? placee : autre, x));
  ASSERT_TRUE(EstPlace(x.etat));
  ASSERT_EQ(x.place, place);

  TypeCoursXi avant{};
  ASSERT_TRUE(TCours::Lire(cours, avant));
  std::vector<uint64_t> relationsAvant;
  ParcourirRelationsDuCours(
      cours,
      [&] {
        relationsAvant.push_back(uint64_t{RelationCoursCourante().semaines});
        return false;
      },
      true);
  // Still offered over week a alone, searched again.
  ASSERT_EQ(TFicRechercheSallesLibres::Instance(), f);
  ASSERT_EQ(f->CoursCherche(), cours);
  ASSERT_NO_FATAL_FAILURE(Rechercher(f));
  EXPECT_GT(Nombre(f, place), 0u);

  CliquerSemaine(f, b);
  ASSERT_EQ(f->SemainesVoulues(), Bit(a) | Bit(b));
  EffacerModificationBase();
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  const bool modifieeAvant = base->EstModifie();
  ASSERT_NO_FATAL_FAILURE(Rechercher(f));
  EXPECT_EQ(Nombre(f, place), 0u) << "place " << place;
  EXPECT_TRUE(f->Resultats()->Trouve());

  TypeCoursXi apres{};
  ASSERT_TRUE(TCours::Lire(cours, apres));
  EXPECT_EQ(apres.domaineCours.semaines.Semaines(), avant.domaineCours.semaines.Semaines());
  EXPECT_EQ(apres.domainePotentiel.semaines.Semaines(), avant.domainePotentiel.semaines.Semaines());
  EXPECT_EQ(apres.nombreSemaines, avant.nombreSemaines);
  std::vector<uint64_t> relationsApres;
  ParcourirRelationsDuCours(
      cours,
      [&] {
        relationsApres.push_back(uint64_t{RelationCoursCourante().semaines});
        return false;
      },
      true);
  EXPECT_EQ(relationsApres, relationsAvant);
  EXPECT_EQ(base->EstModifie(), modifieeAvant);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
