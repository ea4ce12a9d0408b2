// The resource and class services through their contracts: generated series
// of TD groups and options, links between parts and availabilities built
// from days and places.

#include <gtest/gtest.h>

#include "tests/services/impl/ressources/BaseServiceRessource.h"

namespace vt::essai {
namespace {

// Checks the name built from a model, a number and a maximum length. The number takes the place of
// the marks, or goes in front when there are none, and is padded to two digits.
TEST(NomDeSerie, ModelesEtNumeros) {
  struct Cas {
    std::string modele;
    uint32_t numero, longueur;
    std::string attendu;
  };
  // Only the first pair of marks is replaced, so "##-##" with 7 gives "07-##". The limit for
  // marked models counts the marks too: 26 letters, 2 marks and 3 digits make 31, over 30, and are
  // refused; 25 letters make exactly 30 and pass. Without marks the model is cut: 29 letters plus
  // "10" would make 31, so 28 letters are kept.
  const Cas cas[] = {
      {"TD ##", 1, 30, "TD 01"},
      {"TD ##", 12, 30, "TD 12"},
      {"Gr", 2, 30, "02Gr"},
      {"C##", 3, 16, "C03"},
      {"##-##", 7, 30, "07-##"},
      // From 10 on a model without marks is shortened to leave room for the number.
      {std::string(29, 'x'), 10, 30, "10" + std::string(28, 'x')},
      // From 100 on a marked model too long for the number is refused.
      {std::string(26, 'y') + "##", 100, 30, ""},
      {std::string(25, 'y') + "##", 100, 30, std::string(25, 'y') + "100"},
  };
  // An empty expected name stands for a refused model.
  for (const Cas& c : cas) EXPECT_EQ(NomDeSerie(c.modele, c.numero, c.longueur), c.attendu) << c.modele;
}

TEST_F(ServiceRessource, SeriesDeTDEtOptionsDepuisLeursModeles) {
  // The code has 12 letters on purpose: with a space and a five-character code model it would make
  // 18 characters, more than the 16 kept in the last case.
  const uint32_t classe = Nouvelle(G::Classe, "Terminale", "ABCDEFGHIJKL");
  const uint32_t p1 = NouvellePartition(classe, "Groupes");
  const uint32_t p2 = NouvellePartition(classe, "Langues");
  // codePromo and nomPromo ask for the class's code and name in front of the generated ones.
  // existants are names taken before the series is created.
  struct Cas {
    const char* pourquoi;
    std::vector<std::string> existants;
    bool td, codePromo, nomPromo;
    std::string modeleCode, modeleNom;
    TCardinalDynArray partitions;
    std::vector<std::pair<std::string, std::string>> attendus;  // name, code
  };
  // In the first case, the second partition starts again at 1 but finds 01 to 03 taken by the
  // first, so it gets 04 to 06. In the second, 02 is taken and the code follows the number finally
  // used, giving C03 and not C02. In the last, "ABCDEFGHIJ OPT01" is 10 + 1 + 5 = 16 characters,
  // so the class code loses its last two letters.
  const Cas cas[] = {
      {"numbers restart at 1 in each partition and skip the names taken",
       {},
       true,
       false,
       false,
       "",
       "TD ##",
       {p1, p2},
       {{"TD 01", ""}, {"TD 02", ""}, {"TD 03", ""}, {"TD 04", ""}, {"TD 05", ""}, {"TD 06", ""}}},
      {"a name taken is skipped, and the code follows the final number",
       {"TD 02"},
       true,
       false,
       false,
       "C##",
       "TD ##",
       {p1},
       {{"TD 01", "C01"}, {"TD 03", "C03"}, {"TD 04", "C04"}}},
      {"a model without marks gets the number in front",
       {},
       false,
       false,
       false,
       "",
       "Gr",
       {p1},
       {{"01Gr", ""}, {"02Gr", ""}, {"03Gr", ""}}},
      {"the class code is cut so that the code model stays whole",
       {},
       false,
       true,
       true,
       "OPT##",
       "Opt ##",
       {p1},
       {{"Terminale Opt 01", "ABCDEFGHIJ OPT01"},
        {"Terminale Opt 02", "ABCDEFGHIJ OPT02"},
        {"Terminale Opt 03", "ABCDEFGHIJ OPT03"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const G genre = c.td ? G::TD : G::Option;
    // Each case starts from a class without parts.
    TCardinalDynArray parties;
    TClasse::TDEtOptionsDeLaClasse(classe, parties);
    // Parts left by the previous case would count as names taken and shift the numbers expected in
    // this one.
    for (uint32_t r : parties) ASSERT_FALSE(service->Supprimer(r));
    std::vector<uint32_t> existants;
    for (const std::string& nom : c.existants) existants.push_back(Creer(genre, nom));
    TCardinalDynArray crees;
    // The 3 is the number of parts asked for in each partition, so two partitions give six parts.
    EXPECT_FALSE(service->CreationAutomatiqueTDOptions(c.codePromo, c.nomPromo, false, false, c.modeleCode,
                                                       c.modeleNom, 3, c.partitions, c.td, 10, OOT_AnnulerSiErreur,
                                                       crees));
    std::vector<std::pair<std::string, std::string>> obtenus;
    for (uint32_t n : crees) {
      const TypeRessourceXi r = Lire(n);
      EXPECT_EQ(r.genre, genre);
      obtenus.emplace_back(r.nom.Texte(), r.code.Texte());
    }
    // The pairs are compared in the order of the numbers returned, so the order of creation is
    // checked along with the names.
    EXPECT_EQ(obtenus, c.attendus);
    for (uint32_t n : existants) EXPECT_FALSE(service->Supprimer(n));
  }
}

// Follows creation from the part without a partition to the links, label, calendar and password
// that a new resource receives. The last checks reuse the class and TD made in the middle, and the
// order in which these TD are created decides which links exist.
TEST_F(ServiceRessource, CreationDesPartiesEtDeLeursLiens) {
  uint32_t n = 0;
  // A part outside any partition is accepted only without code and name:
  // that is the kind's default article, which gets nothing more.
  for (const auto& [code, nom] : {std::pair{"A", ""}, std::pair{"", "B"}}) {
    try {
      // The fifth argument is the partition, and 0 means none. Either a code or a name alone is
      // enough for the refusal.
      service->CreerRessource(G::TD, code, nom, "", 0, true, 0, n);
      ADD_FAILURE();
    } catch (EResultat& e) {
      EXPECT_TRUE(Porte<TResultatBaseCreationImpossible>(e));
    }
  }
  // Removed straight from the table and not through the service, which refuses to delete a default
  // article. The next creation can then take its place.
  ASSERT_FALSE(Ressources()->SupprimerArticle(NumeroRessourceParDefautDuGenre(G::TD)));
  EXPECT_FALSE(service->CreerRessource(G::TD, "", "", "", 0, true, 0, n));
  EXPECT_EQ(NumeroRessourceParDefautDuGenre(G::TD), n);
  // An ordinary resource gets a link with itself, as checked further down for b2; the default
  // article does not.
  EXPECT_FALSE(ExisteRelationReflexive(n));
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  const uint32_t a1 = Nouvelle(G::TD, "A1", "", p1), b1 = Nouvelle(G::TD, "B1", "", p2);
  uint32_t b2 = 0;
  // The false argument asks for no links with the TD of other partitions, so b2 must be missing
  // from the list expected below.
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "B2", "", p2, false, 0, b2));
  const uint32_t opt = Nouvelle(G::Option, "Latin", "", PremierePartition(classe));
  // The class contains its parts; a new TD is linked, not mandatorily, to the
  // class's TD of other partitions, unless asked not to; an option never.
  for (uint32_t partie : {a1, b1, b2, opt}) EXPECT_TRUE(ExisteRelationEntreRessources(classe, partie));
  // a1 was created when the class had no other TD, so the pair comes from the creation of b1 and
  // is recorded in both directions. b2 was created without links, and opt is an option.
  const std::vector<std::tuple<uint32_t, uint32_t, bool>> attendus = {
      {a1, b1, false}, {b1, a1, false}};
  EXPECT_EQ(LiensPartie(), attendus);
  // Every resource has its link with itself, its label, and a class its first partition.
  EXPECT_TRUE(ExisteRelationReflexive(b2));
  EXPECT_NE(NumeroLibelleDeClasse(classe), 0u);
  EXPECT_NE(PremierePartition(classe), 0u);
  // A part takes the calendar of its class.
  EXPECT_EQ(Valeur(Lire(a1).groupe.calendrier), Valeur(Lire(classe).groupe.calendrier));
  // A teacher's password: twelve letters or digits, none twice.
  const std::string mot = Lire(Nouvelle(G::Professeur, "DURAND")).motDePasse.Texte();
  EXPECT_EQ(mot.size(), 12u);
  // A set keeps one copy of each character, so 12 entries for 12 characters means that none is
  // repeated.
  EXPECT_EQ(std::set<char>(mot.begin(), mot.end()).size(), 12u);
}

// Copies a class twice, then a TD into another partition, and ends with a teacher, which this
// operation refuses.
TEST_F(ServiceRessource, DuplicationDesClassesEtDesParties) {
  const uint32_t classe = Nouvelle(G::Classe, "L1", "L1");
  // Gives the class a value of its own, so that finding 7 in the copy shows that the record was
  // carried over and not only the name.
  ASSERT_FALSE(service->ModifierMaxHeuresJour(classe, 7));
  uint32_t copie = 0, copie2 = 0;
  ASSERT_FALSE(service->Dupliquer(classe, 0, copie));
  const std::string nom = Lire(copie).nom.Texte();
  EXPECT_EQ(nom, "L1 - " + SupConstCopieDe.Texte());
  EXPECT_EQ(Valeur(Lire(copie).maxHeuresJour), 7u);
  // Only the name is altered to tell the copy apart; the code is repeated as it is.
  EXPECT_EQ(Lire(copie).code.Texte(), "L1");
  ASSERT_FALSE(service->Dupliquer(classe, 0, copie2));
  const std::string nom2 = Lire(copie2).nom.Texte();
  // Searching backwards from position 0 can only match at the start, so this checks that the
  // second copy's name begins with the first copy's name. The number "(2)" is then expected at its
  // end.
  EXPECT_EQ(nom2.rfind(nom, 0), 0u) << nom2;
  EXPECT_EQ(nom2.substr(nom2.size() - 3), "(2)");
  // A TD copied into another partition keeps its name.
  const uint32_t td = Nouvelle(G::TD, "TD A", "", NouvellePartition(classe, "A"));
  uint32_t tdCopie = 0;
  ASSERT_FALSE(service->Dupliquer(td, NouvellePartition(classe, "B"), tdCopie));
  EXPECT_EQ(Lire(tdCopie).nom.Texte(), "TD A");
  EXPECT_THROW(service->Dupliquer(Nouvelle(G::Professeur, "DUPONT"), 0, copie), EResultat);
}

TEST_F(ServiceRessource, AjoutEtRetraitDesLiensEntreParties) {
  const uint32_t classe = Nouvelle(G::Classe, "Première");
  const uint32_t autre = Nouvelle(G::Classe, "Terminale");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  uint32_t td1 = 0, td2 = 0;
  // Both TD are created without automatic links, so the links between them come only from the
  // calls made by this test.
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "TD1", "", p1, false, 0, td1));
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "TD2", "", p2, false, 0, td2));
  const uint32_t opt = Nouvelle(G::Option, "Grec", "", PremierePartition(classe));
  const uint32_t prof = Nouvelle(G::Professeur, "MARTIN");
  // apres lists the links expected after the call as first resource, second resource and mandatory
  // flag.
  struct Cas {
    const char* pourquoi;
    uint32_t a, b;
    bool obligatoire;
    bool (*refus)(const EResultat&);  // nullptr: accepted
    std::vector<std::tuple<uint32_t, uint32_t, bool>> apres;
  };
  // Every accepted link is stored in both directions with the same flag. The link between a TD and
  // an option is asked for as mandatory but stored as optional, while the same request between two
  // TD is kept as asked.
  const Cas cas[] = {
      {"a class and its own TD", classe, td1, false, &Porte<TResultatBaseLiensPartieEntreClasseEtTDOption>, {}},
      {"a resource with itself", td1, td1, false, &Porte<TResultatBaseCreationImpossible>, {}},
      {"a teacher cannot be linked", prof, td1, false, &Porte<TResultatBaseContexteIncorrect>, {}},
      {"a TD and an option: never mandatory", td1, opt, true, nullptr, {{td1, opt, false}, {opt, td1, false}}},
      {"two TD, mandatory", td1, td2, true, nullptr, {{td1, td2, true}, {td2, td1, true}}},
      {"a TD and another class", td2, autre, false, nullptr, {{autre, td2, false}, {td2, autre, false}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Each row starts without links, so a refused row must end with an empty list.
    ViderLiensPartie();
    uint32_t cree = 0;
    try {
      service->AjouterLien(c.a, c.b, c.obligatoire, cree);
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
    auto apres = c.apres;
    // The expected links are written in reading order and must be sorted before they are compared
    // with the stored list.
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(LiensPartie(), apres);
  }
  // An existing optional link asked again as mandatory becomes mandatory both
  // ways and nothing is created; asked without the flag, nothing changes.
  ViderLiensPartie();
  uint32_t cree = 0;
  ASSERT_FALSE(service->AjouterLien(td1, td2, false, cree));
  ASSERT_FALSE(service->AjouterLien(td2, td1, false, cree));
  // The second request names the same pair the other way round; it finds the link already there,
  // and the count stays at one link in each direction.
  EXPECT_EQ(LiensPartie().size(), 2u);
  ASSERT_FALSE(service->AjouterLien(td2, td1, true, cree));
  EXPECT_EQ(LiensPartie(), (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{td1, td2, true}, {td2, td1, true}}));
  // A mandatory link survives a removal that does not force it.
  EXPECT_FALSE(service->SupprimerLien(td1, td2, false));
  // The removal reports no error although the link was kept, so a caller cannot tell from the
  // returned result that nothing was removed.
  EXPECT_EQ(LiensPartie().size(), 2u);
  // Forcing the removal from the other end takes away both directions.
  EXPECT_FALSE(service->SupprimerLien(td2, td1, true));
  EXPECT_TRUE(LiensPartie().empty());
}

// Two switches share the links of a class: one covers the links between its own TD, the other the
// links with other classes. Each step checks the full list, to show that a switch leaves the
// other's links alone.
TEST_F(ServiceRessource, LiensSelonLesElevesDesClasses) {
  const uint32_t classe = Nouvelle(G::Classe, "Première");
  const uint32_t autre = Nouvelle(G::Classe, "Terminale");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  const uint32_t td1 = Nouvelle(G::TD, "TD1", "", p1), td2 = Nouvelle(G::TD, "TD2", "", p2);
  uint32_t cree = 0;
  ASSERT_FALSE(service->AjouterLien(td1, autre, true, cree));
  // The two TD were linked when they were created, but not mandatorily. The link is made mandatory
  // here so that turning the switch off has something to change.
  ASSERT_FALSE(service->ModifierObligatoireLiensEntreLesRessources(td1, td2, true));
  // Turning the switch off makes the links inside the class optional, both
  // ways, and leaves the links with other classes.
  ASSERT_FALSE(classes->ModifierLiensSelonEleves(classe, false));
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, false}, {td1, autre, true}, {td2, td1, false}, {autre, td1, true}}));
  // Back on, TD with students in common are made mandatory.
  TypePortRelations relations;
  // Every resource is given student 7, so the two TD have a student in common.
  relations.ElevesDeLaRessource = [](uint32_t) { return TCardinalDynArray{7}; };
  InstallerPortRelations(relations);
  ASSERT_FALSE(classes->ModifierLiensSelonEleves(classe, true));
  // Only the link between td1 and td2 changes back; the link with the other class was mandatory
  // before and remains so.
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, true}, {td1, autre, true}, {td2, td1, true}, {autre, td1, true}}));
  // Links with other classes follow the other switch.
  ASSERT_FALSE(classes->ModifierLiensAutresClasses(false));
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, true}, {td1, autre, false}, {td2, td1, true}, {autre, td1, false}}));
  // Each call is given a resource of the wrong kind: a TD where a class is needed, then a class
  // where a teacher is needed.
  EXPECT_THROW(classes->ModifierLiensSelonEleves(td1, false), EResultat);
  EXPECT_THROW(classes->SupprimerDiplomePreferentiel(classe), EResultat);
  // Every link optional.
  ASSERT_FALSE(service->TransformerLiensObligatoiresEnFacultatifs());
  // The link between td1 and td2 was still mandatory before this call, so the loop does check a
  // real change.
  for (const auto& l : LiensPartie()) EXPECT_FALSE(std::get<2>(l));
}

// Places are numbered through the week, so place q of day j is j * P + q, where P is the number of
// places in a day. Requests are given in days and places, and the stored ranges are checked in
// this single numbering.
TEST_F(ServiceRessource, DisponibilitesDesJoursEtDesPlaces) {
  const uint32_t P = PlacesParJour();
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  // j1 to j2 are the days, q1 to q2 the places within each of them, both ends included.
  struct Cas {
    const char* pourquoi;
    uint32_t j1, j2, q1, q2;
    std::initializer_list<int> semaines, verrouillees;
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> attendu;
  };
  const uint8_t D = uint8_t(GD::GRDisponibilite);
  // Five whole days touch each other and join into 0 to 5 * P - 1. Places 2 to 5 of five days
  // leave gaps between days, so they make five ranges, the second being P + 2 to P + 5. Day 2 with
  // places 3 and 4 gives 2 * P + 3 to 2 * P + 4. Weeks 1 to 3 with week 2 locked leave weeks 1 and
  // 3.
  const Cas cas[] = {
      {"whole days make one range", 0, 4, 0, P - 1, {1, 2}, {}, {{D, 0, 5 * P - 1, Semaines({1, 2})}}},
      {"some places of each day make one range a day",
       0,
       4,
       2,
       5,
       {1},
       {},
       {{D, 2, 5, Semaines({1})},
        {D, P + 2, P + 5, Semaines({1})},
        {D, 2 * P + 2, 2 * P + 5, Semaines({1})},
        {D, 3 * P + 2, 3 * P + 5, Semaines({1})},
        {D, 4 * P + 2, 4 * P + 5, Semaines({1})}}},
      {"one day is one range", 2, 2, 3, 4, {1}, {}, {{D, 2 * P + 3, 2 * P + 4, Semaines({1})}}},
      {"locked weeks are left out", 0, 0, 0, 1, {1, 2, 3}, {2}, {{D, 0, 1, Semaines({1, 3})}}},
      {"only locked weeks add nothing", 0, 0, 0, 1, {2}, {2}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    ASSERT_FALSE(service->SupprimerDisponibilites(prof));
    const uint64_t verrouillees = Semaines(c.verrouillees);
    // The locked weeks are captured by value because the port stays installed after this turn of
    // the loop has ended.
    PortsParametresUtilisateur().SemainesVerrouillees = [=] { return TD::DepuisEntier64(verrouillees); };
    RMD r = RMD::RMI_Erreur;
    EXPECT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines(c.semaines)),
                                                  c.j1, c.j2, c.q1, c.q2, r));
    // Dropping locked weeks still counts as a full success, even in the last row, where nothing is
    // left to add.
    EXPECT_EQ(r, RMD::RMI_OK);
    EXPECT_EQ(Disponibilites(prof), c.attendu);
  }
  // Removing the middle of a day's places leaves both sides.
  PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
  // Starts again from nothing with no locked weeks, so the two ranges below come only from the
  // removal.
  ASSERT_FALSE(service->SupprimerDisponibilites(prof));
  RMD r = RMD::RMI_Erreur;
  ASSERT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0, 0,
                                                9, r));
  ASSERT_FALSE(service->EnleverUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0,
                                                3, 5, r));
  EXPECT_EQ(r, RMD::RMI_OK);
  // Taking places 3 to 5 out of the range 0 to 9 splits it into 0 to 2 and 6 to 9, both for the
  // same week.
  EXPECT_EQ(Disponibilites(prof), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{
                                      {D, 0, 2, Semaines({1})}, {D, 6, 9, Semaines({1})}}));
  // Places past the day are refused.
  EXPECT_THROW(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0,
                                                0, P, r),
               EResultat);
}

}  // namespace
}  // namespace vt::essai
