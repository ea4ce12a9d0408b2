// What both prints of the courses of a resource share: pages and their
// keys, the options kept between runs, header rows, widths and mail texts.
#include <gtest/gtest.h>

#include "foundation/serialisation/Proprietes.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/screens/courses-of-resource/rules/LignesCumul.h"
#include "printing/screens/courses-of-resource/rules/LignesKVD.h"

namespace vt::coursressource {
namespace {

TEST(ModeleCoursDeRessource, PagesEtDocuments) {
  struct Cas {
    int32_t lignes, parPage, pages, enCours;
  };
  for (const Cas& c : {Cas{0, 5, 0, 0}, Cas{1, 5, 1, 1}, Cas{5, 5, 1, 0}, Cas{6, 5, 2, 1}, Cas{3, 0, 0, 0}}) {
    EXPECT_EQ(NombrePages(c.lignes, c.parPage), c.pages) << c.lignes << "/" << c.parPage;
    EXPECT_EQ(LignesPageEnCours(c.lignes, c.parPage), c.enCours) << c.lignes << "/" << c.parPage;
  }
  const TClePage a{7, 0}, b{8, 0}, vide{};
  EXPECT_TRUE(DebutDocument(1, a, vide));
  EXPECT_TRUE(DebutDocument(1, a, a));  // the first page always opens one
  EXPECT_FALSE(DebutDocument(2, a, a));
  EXPECT_TRUE(DebutDocument(2, b, a));
  EXPECT_FALSE(DebutDocument(3, vide, b));  // a blank page names nothing
  // A student and a teacher of the same number are two documents.
  EXPECT_TRUE(DebutDocument(2, TClePage{7, 6}, a));
  // Kinds of the keys: teachers 0, diplomas 2, students 6, groups 1.
  EXPECT_EQ(GenreRessourceDeGenre(kEnseignants), 0);
  EXPECT_EQ(GenreRessourceDeGenre(kDiplomes), 2);
  EXPECT_EQ(GenreRessourceDeGenre(kEleves), 6);
  EXPECT_EQ(GenreRessourceDeGenre(kGroupes), 1);
}

TEST(ModeleCoursDeRessource, OptionsGardeesEntreDeuxSeances) {
  TOptionsCumul cumul;
  EXPECT_EQ(cumul.TriListe, 1);  // a new print is by cumulation
  TProprietes vide;
  cumul.Charger(vide);
  // A missing key leaves the Part's defaults: chronological, one per page.
  EXPECT_EQ(cumul.TriListe, 0);
  EXPECT_TRUE(cumul.AvecUneRessourceParPage);
  EXPECT_TRUE(cumul.AvecColSalle);

  cumul.TriListe = 1;
  cumul.AvecUneRessourceParPage = false;
  cumul.AvecColApport = true;
  cumul.AvecDate = true;
  cumul.NiveauCumul = 3;  // set by the screen at each run, never kept
  TProprietes p;
  cumul.Sauver(p);
  TOptionsCumul relu;
  relu.Charger(p);
  EXPECT_EQ(relu.TriListe, 1);
  EXPECT_FALSE(relu.AvecUneRessourceParPage);
  EXPECT_TRUE(relu.AvecColApport);
  EXPECT_TRUE(relu.AvecDate);
  EXPECT_EQ(relu.NiveauCumul, 0);

  TOptionsKVD kvd;
  kvd.Rendu.Memo = true;
  kvd.Rendu.BitsMatiere = 5;
  kvd.TriCours = 1;
  kvd.AvecKVDDetailComposante = true;
  kvd.EtatsCoursImprimes = 0xFF;  // only the five states survive
  TProprietes q;
  kvd.Sauver(q);
  EXPECT_TRUE(q.Existe("Matiere.Rendu"));
  TOptionsKVD kvdRelu;
  kvdRelu.Charger(q);
  EXPECT_TRUE(kvdRelu.Rendu.Memo);
  EXPECT_EQ(kvdRelu.Rendu.BitsMatiere, 5);
  EXPECT_EQ(kvdRelu.TriCours, 1);
  EXPECT_TRUE(kvdRelu.AvecKVDDetailComposante);
  EXPECT_EQ(kvdRelu.EtatsCoursImprimes, 0x1F);
  // Printed by default: the imposed and the placed courses.
  TOptionsKVD neuf;
  neuf.Charger(vide);
  EXPECT_TRUE(neuf.EtatImprime(kEtatImpose));
  EXPECT_TRUE(neuf.EtatImprime(kEtatPose));
  EXPECT_FALSE(neuf.EtatImprime(kEtatAPoser));
}

TEST(ModeleCoursDeRessource, LignesEnteteSelonLesOptions) {
  const auto continues = TypeDomaineHebdomadaire::Plage(3, 8);
  auto trouees = continues;
  trouees.Inclure(12);
  struct Cas {
    bool continu, date, semaine;
    int32_t cumul, cumulMail, kvd;
  };
  for (const Cas& c : {Cas{true, false, false, 2, 4, 3}, Cas{true, true, false, 3, 5, 4}, Cas{true, true, true, 3, 5, 4},
                       Cas{false, false, false, 2, 4, 4}, Cas{false, true, false, 5, 7, 6},
                       Cas{false, false, true, 4, 6, 5}, Cas{false, true, true, 6, 8, 7}}) {
    TOptionsCumul o;
    o.Domaine = c.continu ? continues : trouees;
    o.AvecDate = c.date;
    o.AvecNumeroSemaine = c.semaine;
    TOptionsKVD k;
    k.Domaine = o.Domaine;
    k.AvecDate = c.date;
    k.AvecNumeroSemaine = c.semaine;
    SCOPED_TRACE(std::to_string(c.continu) + std::to_string(c.date) + std::to_string(c.semaine));
    EXPECT_EQ(LignesEnteteCumul(o, kPasseImpression), c.cumul);
    EXPECT_EQ(LignesEnteteCumul(o, kPasseMail), c.cumulMail);
    EXPECT_EQ(LignesEnteteKVD(k, kEnseignants, kPasseImpression), c.kvd);
    EXPECT_EQ(LignesEnteteKVD(k, kEnseignants, kPasseCopies), c.kvd);
    // A diploma's paper copy names its addressee on one more row.
    EXPECT_EQ(LignesEnteteKVD(k, kDiplomes, kPasseCopies), c.kvd + 1);
  }
  // Empty weeks are no run: the calendar band's rows are counted.
  TOptionsCumul vide;
  vide.AvecNumeroSemaine = true;
  EXPECT_EQ(LignesEnteteCumul(vide, kPasseImpression), 4);
}

TEST(ModeleCoursDeRessource, ColonnesEtLargeurs) {
  TOptionsCumul o;
  o.TriListe = 1;
  o.AvecColPonderation = true;
  o.AvecColTotalOcc = true;
  o.AvecColApport = true;
  o.AvecColCursus = true;
  EXPECT_EQ(ColonnesCumul(o, kEnseignants, 1), (std::vector<int32_t>{0, 2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11}));
  // In a mail the resource is under the title; the total is for teachers and
  // diplomas, the contribution for teachers, the cursus for diplomas.
  EXPECT_EQ(ColonnesCumul(o, kEleves, 2), (std::vector<int32_t>{2, 3, 1, 4, 5, 6, 7, 8}));
  o.AvecColApport = false;
  EXPECT_EQ(ColonnesCumul(o, kEnseignants, 2), (std::vector<int32_t>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ColonnesCumul(o, kDiplomes, 2), (std::vector<int32_t>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Chronological: place and state first, never the contribution.
  o.TriListe = 0;
  o.AvecColSalle = false;
  EXPECT_EQ(ColonnesCumul(o, kDiplomes, 1), (std::vector<int32_t>{0, 6, 5, 7, 8, 9, 2, 3, 1}));

  // The columns share the whole width in proportion to their weights.
  const auto l = LargeursCumul({0, 5, 7}, 330);  // weights 200, 50, 80
  EXPECT_EQ(l, (std::vector<int32_t>{2000, 500, 800}));
  EXPECT_TRUE(LargeursCumul({}, 200).empty());

  TOptionsKVD k;
  k.Rendu.Ponderation = k.Rendu.Typologie = k.Rendu.Site = k.Rendu.Effectif = true;
  EXPECT_EQ(ColonnesKVD(k, kDiplomes), (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 8, 9, 10, 4}));
  k.TriCours = 1;
  k.Rendu.Enseignant = false;
  EXPECT_EQ(ColonnesKVD(k, kEleves), (std::vector<int32_t>{0, 2, 5, 6, 7, 9, 10, 4}));
  // A teacher's list shows its diplomas in the resources column.
  EXPECT_EQ(ColonnesKVD(k, kEnseignants), (std::vector<int32_t>{0, 2, 5, 6, 7, 8, 9, 10, 4}));
  const auto lk = LargeursKVD({0, 2, 8}, 35);  // 349 tenths shared 150:200
  EXPECT_EQ(lk, (std::vector<int32_t>{1, 149, 199}));
}

TEST(ModeleCoursDeRessource, TextesEtDestinatairesDesMails) {
  TOptionsEmail e;
  TextesEmailCumul(e, kDiplomes);
  EXPECT_EQ(e.DestinatairesPossibles, 0);  // the cumulated list mails teachers only
  TextesEmailCumul(e, kEnseignants);
  EXPECT_EQ(e.DestinatairesPossibles, (1 << kDestinataireProfesseur) | (1 << kDestinataireAutre));
  EXPECT_EQ(e.Destinataires, 1 << kDestinataireProfesseur);
  EXPECT_EQ(e.Textes(kDestinataireProfesseur).Objet, "Vos services");

  TOptionsEmail k;
  TextesEmailKVD(k, kDiplomes);
  EXPECT_EQ(k.Destinataires, (1 << kDestinataireEleve) | (1 << kDestinataireProfesseur));
  EXPECT_NE(k.Textes(kDestinataireEleve).Objet.find(TImpBalise::TexteBalise(23)), std::string::npos);
  TextesEmailKVD(k, kGroupes);
  EXPECT_EQ(k.DestinatairesPossibles, 0);
  TextesEmailKVD(k, kEleves);
  EXPECT_EQ(k.Destinataires, 1 << kDestinataireEleve);
  EXPECT_EQ(k.Textes(kDestinataireEleve).Objet, "Votre emploi du temps en liste");
}

}  // namespace
}  // namespace vt::coursressource
