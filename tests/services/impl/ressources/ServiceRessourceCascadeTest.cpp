// The resource and class services through their contracts: room groups,
// deletion and its cascade, whole-record changes, names and identifiers,
// subjects and protections, and the rights asked at each entry point.

#include <gtest/gtest.h>

#include "tests/services/impl/ressources/BaseServiceRessource.h"

namespace vt::essai {
namespace {

// Takes a room and its group through three steps that build on each other: both are filled, the
// room is emptied and filled again within the group's limits, then the group is asked to give up
// what its room still holds. Changing an early step changes the expected values of the later ones.
TEST_F(ServiceRessource, SalleDUnGroupeDeSalles) {
  const uint32_t groupe = Salle("Labos", 2);
  const uint32_t salle = Salle("Labo 1");
  // The partial results below depend on this link, so a failed link stops the test here instead of
  // appearing later as wrong availabilities.
  ASSERT_NE(Lier(groupe, salle), 0u);
  const uint64_t s12 = Semaines({1, 2});
  const uint8_t D = uint8_t(GD::GRDisponibilite);
  // Starts at the error value so that the results expected below can only have been written by the
  // service.
  RMD r = RMD::RMI_Erreur;
  uint32_t totalement = 0, partiellement = 0, proteges = 0;
  // The room asks first in the array, but the group is handled first.
  ASSERT_FALSE(service->AjouterUneDisponibiliteDuTableau({salle, groupe}, GD::GRDisponibilite, TD::DepuisEntier64(s12),
                                                         0, 0, 4, 7, totalement, partiellement, proteges,
                                                         OOT_AnnulerSiErreur));
  // A room can only take what its group holds. Both counting as complete therefore shows that the
  // group was filled before the room, although the room comes first in the array.
  EXPECT_EQ(totalement, 2u);
  // Each tuple is the kind, the first place, the last place and the set of weeks. Day 0 with
  // places 4 to 7 gives the range 4 to 7.
  EXPECT_EQ(Disponibilites(salle), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
  // Asking for more than the group holds gives the common part only.
  ASSERT_FALSE(service->SupprimerDisponibilites(salle));
  // The request covers weeks 1 to 3 and places 2 to 9, while the group holds weeks 1 and 2 on
  // places 4 to 7. The overlap, weeks 1 and 2 on places 4 to 7, is what the room gets.
  ASSERT_FALSE(service->AjouterUneDisponibilite(salle, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1, 2, 3})), 0,
                                                0, 2, 9, r));
  // A partial change is not a failure: the call returns no result object, and the reduction is
  // told only through r.
  EXPECT_EQ(r, RMD::RMI_Partielle);
  EXPECT_EQ(Disponibilites(salle), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
  // The group keeps the weeks its room holds.
  ASSERT_FALSE(service->EnleverUneDisponibilite(groupe, GD::GRDisponibilite, TD::DepuisEntier64(s12), 0, 0, 4, 7, r));
  // The room holds the whole range asked for, so nothing leaves the group, and the answer is still
  // partial rather than an error.
  EXPECT_EQ(r, RMD::RMI_Partielle);
  EXPECT_EQ(Disponibilites(groupe), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
}

// Replaces the ports called during a deletion with functions that note their name, so that the
// order of the cascade can be compared as a list. Four deletions follow: a missing resource, a
// default article, a class that succeeds and a TD stopped by a refusal. An array deletion closes
// the test.
TEST_F(ServiceRessource, SuppressionEtSaCascade) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  RMD r = RMD::RMI_Erreur;
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  std::vector<std::string> etapes;
  // The returned lambda takes any arguments, so one helper fits ports with different signatures.
  // The step name is captured by value because the lambda is called after noter has returned; the
  // list is captured by reference so that all the steps land in the same one.
  auto noter = [&](const char* etape) { return [&, etape](auto...) { etapes.push_back(etape); }; };
  TPortsServiceRessource ports;
  ports.SupprimerPartitions = noter("partitions");
  // Notes its step before refusing, so the list shows both that the port was reached and that the
  // cascade went on after the refusal.
  ports.DetacherDesProgrammes = [&](uint32_t) {
    etapes.push_back("programmes");
    RefuserService<TResultatBaseContexteIncorrect>();
  };
  TypePortRelations relations;
  // The teacher has no students and every other resource has students 7 and 8. This decides which
  // deletions reach the RetirerEleve port. The parameter r is the resource number and hides the
  // outer r.
  relations.ElevesDeLaRessource = [&](uint32_t r) { return r == prof ? TCardinalDynArray{} : TCardinalDynArray{7, 8}; };
  InstallerPortRelations(relations);
  ports.RetirerEleve = noter("eleve");
  ports.EnleverSousFamilles = noter("familles");
  ports.SupprimerApports = noter("apports");
  ports.SupprimerRelationsCours = noter("cours");
  InstallerPortsServiceRessource(ports);
  ASSERT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0, 0,
                                                1, r));
  // A missing resource: success and nothing changed.
  EXPECT_FALSE(service->Supprimer(9999));
  // A default article: refused, the refusal underneath.
  try {
    // The next line is reached only if no exception was thrown, so a deletion that passes silently
    // fails the test.
    service->Supprimer(NumeroRessourceParDefautDuGenre(G::Classe));
    ADD_FAILURE();
  } catch (EResultat& e) {
    EXPECT_TRUE(Porte<TResultatBaseSuppressionImpossible>(e));
    EXPECT_TRUE(PorteSous<TResultatBaseArticleParDefaut>(e));
  }
  // A class with students: its students leave it, programmes' refusals are
  // ignored, the cascade runs in order, everything pointing at it goes.
  ASSERT_FALSE(service->Supprimer(classe));
  // The refusal raised by the programmes port has not stopped the deletion.
  EXPECT_FALSE(TRessource::Existe(classe));
  // "eleve" appears twice, once for each of students 7 and 8. As the whole list is compared, it
  // also proves that the two earlier deletions stopped before reaching any noting port.
  EXPECT_EQ(etapes, (std::vector<std::string>{"partitions", "programmes", "eleve", "eleve", "familles", "apports",
                                              "cours"}));
  // Only the link and the class's label are gone; the TD itself still exists and is used by the
  // next deletion.
  EXPECT_FALSE(ExisteRelationEntreRessources(classe, td));
  EXPECT_EQ(NumeroLibelleDeClasse(classe), 0u);
  // A refusal met on the way is wrapped, and nothing is deleted.
  ports.RetirerEleve = [](uint32_t, uint32_t) { RefuserService<TResultatBaseDroitsInsuffisants>(); };
  // Only RetirerEleve has changed in this set; the other ports still note their steps or refuse as
  // before.
  InstallerPortsServiceRessource(ports);
  try {
    service->Supprimer(td);
    ADD_FAILURE();
  } catch (EResultat& e) {
    EXPECT_TRUE(Porte<TResultatBaseSuppressionImpossible>(e));
    // The caller sees an impossible deletion first, with the reason, missing rights, carried
    // beneath it.
    EXPECT_TRUE(PorteSous<TResultatBaseDroitsInsuffisants>(e));
  }
  EXPECT_TRUE(TRessource::Existe(td));
  // The label is checked as well as the resource, because a refusal halfway through must not leave
  // part of the deletion done.
  EXPECT_NE(NumeroLibelleDeClasse(td), 0u);
  // The array form records each failure under its resource.
  IPtr<IResultat> tableau = service->SupprimerTableau({prof, td}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(tableau);
  auto echecs = tableau.Query<IResultatOperationTableau>();
  ASSERT_TRUE(echecs);
  // The teacher has no students, so the refusing port is not reached and the deletion succeeds.
  // The TD meets the same refusal as before and becomes the one failure.
  EXPECT_EQ(echecs->NombreSucces(), 1);
  EXPECT_EQ(echecs->NumerosEchecs()->GetNombreElements(), 1);
  EXPECT_FALSE(TRessource::Existe(prof));
  // The availability given to the teacher at the start has gone with the resource.
  EXPECT_TRUE(Disponibilites(prof).empty());
}

// Writes whole records over a teacher to show what the service checks or keeps for itself: the
// kind, the IDENT and the references to other tables.
TEST_F(ServiceRessource, ModifierGardeLeGenreEtLesReferences) {
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t salle = Salle("B12");
  // Modifier takes an article object and not a bare record, so the record is wrapped as an article
  // of the RESSOURCE table.
  auto modifier = [&](uint32_t n, const TypeRessourceXi& r) {
    TPossede<TObjetNetArticle> objet(Nouveau<TObjetNetArticle>(std::string("RESSOURCE"), &r));
    objet->SetCollecte(false);
    return service->Modifier(n, objet.get());
  };
  // A room's record written over a teacher is refused, whatever the rights.
  EXPECT_THROW(modifier(prof, Lire(salle)), EResultat);
  EXPECT_EQ(Lire(prof).genre, G::Professeur);
  // A record of the same kind replaces the whole record, its IDENT kept.
  TypeRessourceXi r = Lire(prof);
  // Kept aside because the record's own copy is overwritten just below with a value that must not
  // be stored.
  const uint32_t ident = r.ident;
  r.nom.Definir("DURAND");
  r.ident = 12345;
  EXPECT_FALSE(modifier(prof, r));
  EXPECT_EQ(Lire(prof).nom.Texte(), "DURAND");
  EXPECT_EQ(Valeur(Lire(prof).ident), ident);
  // A reference to nothing is refused.
  r = Lire(prof);
  // The record has just been read again, so it differs from the stored one by this field alone and
  // the refusal can only come from it.
  r.prof.civilite = 999;
  EXPECT_THROW(modifier(prof, r), EResultat);
}

// A composition link holds its own copy of the name and code of the class. Renaming must update
// these copies along with the resource, or the link would go on showing the old ones.
TEST_F(ServiceRessource, UnNouveauNomSuitDansLesLiensDeComposition) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde", "2A");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  ASSERT_FALSE(service->ModifierNom(classe, "Seconde B"));
  ASSERT_FALSE(service->ModifierCode(classe, "2B"));
  uint32_t ab = 0, ba = 0;
  ASSERT_TRUE(RelationsEntreRessources(classe, td, ab, ba));
  TypeRelationRessourcesXi l{};
  // The link may be recorded in either direction, so the number that is not 0 is the one to read.
  XiLireDans(XiRelationRessources, ab ? ab : ba, &l);
  EXPECT_EQ(l.nom1.Texte(), "Seconde B");
  EXPECT_EQ(l.code1.Texte(), "2B");
  EXPECT_EQ(Lire(classe).nom.Texte(), "Seconde B");
  // Names are cut to the record's width.
  ASSERT_FALSE(service->ModifierNom(classe, std::string(40, 'x')));
  EXPECT_EQ(Lire(classe).nom.Texte(), std::string(30, 'x'));
}

// Renaming an array is one change under "cancel on error" only: the first
// failure undoes the names already given; otherwise each stands alone.
TEST_F(ServiceRessource, RenommerUnTableauSousChaqueOption) {
  const uint32_t a = Nouvelle(G::Professeur, "A", "CA"), b = Nouvelle(G::Professeur, "B", "CB");
  // leve tells whether the call must throw; nomA and nomB are the names expected once it has
  // ended.
  struct Cas {
    TypeOptionOperationTableau option;
    bool leve;
    const char* nomA;
    const char* nomB;
  };
  // The missing resource 9999 stands between a and b in the array. The name of a shows whether
  // earlier work is undone, and the name of b whether the work goes on after the failure.
  const Cas cas[] = {
      {OOT_AnnulerSiErreur, true, "A", "B"},
      {OOT_ContinuerSiErreur, false, "X", "X"},
      {OOT_ContinuerSiErreurRetourSucces, false, "X", "X"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.option));
    // The previous case may have left "X" on both teachers, so their names are put back first.
    ASSERT_FALSE(service->ModifierNom(a, "A"));
    ASSERT_FALSE(service->ModifierNom(b, "B"));
    IPtr<IResultat> r;
    try {
      r = service->ModifierNomTableau({a, 9999, b}, "X", c.option);
      EXPECT_FALSE(c.leve);
    } catch (EResultat& e) {
      EXPECT_TRUE(c.leve);
      // The result comes from the return value or from the exception, and the checks below are the
      // same for both.
      r = e.GetResultat();
    }
    auto tableau = r.Query<IResultatOperationTableau>();
    ASSERT_TRUE(tableau);
    // Under cancel on error, a is renamed back and b keeps its name, yet only 9999 is listed as a
    // failure.
    EXPECT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
    EXPECT_TRUE(tableau->NumerosEchecs()->Contient(9999));
    EXPECT_EQ(Lire(a).nom.Texte(), c.nomA);
    EXPECT_EQ(Lire(b).nom.Texte(), c.nomB);
  }
}

TEST_F(ServiceRessource, IdentifiantsUniquesParGenre) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t p = NouvellePartition(classe, "A");
  const uint32_t td1 = Nouvelle(G::TD, "TD1", "", p), td2 = Nouvelle(G::TD, "TD2", "", p);
  ASSERT_FALSE(service->ModifierIdentifiant(classe, "ID-C"));
  ASSERT_FALSE(service->ModifierIdentifiant(td1, "ID-T"));
  // A null refus means that the change must be accepted; apres is the identifier stored afterwards
  // in either case.
  struct Cas {
    const char* pourquoi;
    uint32_t ressource;
    std::string identifiant;
    bool (*refus)(const EResultat&);
    std::string apres;
  };
  // The rows run in order on shared resources. Giving td1 its own identifier again is not a
  // duplicate. The two refusals differ: an identifier held by a class gives an impossible
  // modification, one held by another TD gives an identifier already in use. td2 stays empty until
  // the free one is accepted.
  const Cas cas[] = {
      {"its own identifier again", td1, "ID-T", nullptr, "ID-T"},
      {"a class's identifier", td2, "ID-C", &Porte<TResultatBaseModificationImpossible>, ""},
      {"another TD's identifier", td2, "ID-T", &Porte<TResultatBaseIdentifiantDejaAffecte>, ""},
      {"a free identifier", td2, "ID-2", nullptr, "ID-2"},
      {"an empty identifier clears it", td1, "", nullptr, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    try {
      service->ModifierIdentifiant(c.ressource, c.identifiant);
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
    EXPECT_EQ(Lire(c.ressource).identifiant.Texte(), c.apres);
  }
}

TEST_F(ServiceRessource, MatieresEtProtections) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  uint32_t matiere = 0, autre = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  m.Code.Definir("PHYS");
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, autre));
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t salle = Salle("B12");
  struct Cas {
    const char* pourquoi;
    // The call is stored as a function so that it runs inside the loop's try block and not while
    // the table is being built.
    std::function<IPtr<IResultat>()> appel;
    bool (*refus)(const EResultat&);
  };
  uint32_t n = 0;
  // Order matters: the duplicate needs the first row to have passed, and the last row removes the
  // subject that row added. The rows with a wrong kind use the other subject, so they cannot be
  // refused merely as duplicates.
  const Cas cas[] = {
      {"a subject for the teacher", [&] { return service->AjouterMatiere(prof, matiere, G::Professeur, n, 0); }, nullptr},
      {"twice", [&] { return service->AjouterMatiere(prof, matiere, G::Professeur, n, 0); },
       &Porte<TResultatBaseCreationImpossible>},
      {"the kind given is not the resource's", [&] { return service->AjouterMatiere(prof, autre, G::Classe, n, 0); },
       &Porte<TResultatBaseContexteIncorrect>},
      {"rooms take no subject", [&] { return service->AjouterMatiere(salle, autre, G::Salle, n, 0); },
       &Porte<TResultatBaseContexteIncorrect>},
      {"a subject the teacher does not have", [&] { return service->EnleverMatiere(prof, G::Professeur, autre); },
       &Porte<TResultatBaseArticleInexistant>},
      {"the subject it has", [&] { return service->EnleverMatiere(prof, G::Professeur, matiere); }, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    try {
      EXPECT_FALSE(c.appel());
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
  }
  TCardinalDynArray relations;
  // No relation is left, so the last removal worked and the refused additions left nothing behind.
  EXPECT_EQ(RelationsDeLaRessource(prof, relations), 0u);
  // Protections: entries added for groups and users, then all withdrawn;
  // withdrawing a name the room does not have is reported.
  ASSERT_FALSE(service->AjouterProtectionsAuTableau({salle}, {"Profs"}, {"SPR"}, OOT_AnnulerSiErreur));
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::Grp), std::vector<std::string>{"Profs"});
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::User).size(), 1u);
  EXPECT_TRUE(service->EnleverProtections(salle, {"Autres"}, {}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(service->EnleverToutesLesProtections(salle, OOT_AnnulerSiErreur));
  EXPECT_TRUE(ListerNomsAutorises(salle, TypeGenreAdministre::Grp).empty());
  EXPECT_TRUE(ListerNomsAutorises(salle, TypeGenreAdministre::User).empty());
}

// Runs a table of calls under a login for which each must be refused, then checks two cases that
// do not follow the usual rights: the TD and the group.
TEST_F(ServiceRessource, ChaqueEntreeDemandeSonDroit) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  const uint32_t td2 = Nouvelle(G::TD, "TD2", "", NouvellePartition(classe, "B"));
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t groupe = Nouvelle(G::Groupe, "Chorale");
  // Counted before the refused calls and compared after them, so a creation or a copy that slipped
  // through would be seen.
  const uint32_t ressources = Ressources()->NombreArticles();
  // The resources used by the calls are created before the login changes, so the refusals come
  // from the calls under test and not from the setup.
  DefinirLoginCourant("");
  const TD s1 = TD::DepuisEntier64(Semaines({1}));
  RMD r = RMD::RMI_Erreur;
  uint32_t n = 0;
  const std::pair<const char*, std::function<void()>> appels[] = {
      {"CreerRessource", [&] { service->CreerRessource(G::Professeur, "", "X", "", 0, false, 0, n); }},
      {"Dupliquer", [&] { service->Dupliquer(classe, 0, n); }},
      {"AjouterLien", [&] { service->AjouterLien(td, td2, false, n); }},
      {"SupprimerLien", [&] { service->SupprimerLien(td, td2, true); }},
      {"AjouterLibelleClasse", [&] { service->AjouterLibelleClasse(classe, "X", n); }},
      {"Supprimer", [&] { service->Supprimer(prof); }},
      {"ModifierNom", [&] { service->ModifierNom(prof, "X"); }},
      {"ModifierEffectifSaisi", [&] { service->ModifierEffectifSaisi(classe, 3); }},
      {"ModifierCalendrier", [&] { service->ModifierCalendrier(classe, 0); }},
      {"AjouterUneDisponibilite", [&] { service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, s1, 0, 0, 0, 1, r); }},
      {"AjouterDisponibilite", [&] { service->AjouterDisponibilite(prof, 0, 1, s1, GD::GRDisponibilite); }},
      {"SupprimerDisponibilites", [&] { service->SupprimerDisponibilites(prof); }},
      {"ModifierLiensSelonEleves", [&] { classes->ModifierLiensSelonEleves(classe, false); }},
  };
  for (const auto& [nom, appel] : appels) {
    SCOPED_TRACE(nom);
    try {
      appel();
      ADD_FAILURE();
    } catch (EResultat& e) {
      // The rights refusal may arrive directly or wrapped in another result; an impossible
      // modification is accepted too.
      EXPECT_TRUE(Porte<TResultatBaseDroitsInsuffisants>(e) || PorteSous<TResultatBaseDroitsInsuffisants>(e) ||
                  Porte<TResultatBaseModificationImpossible>(e));
    }
  }
  EXPECT_EQ(Ressources()->NombreArticles(), ressources);
  // A TD's availabilities are refused to everyone; a group asks for no right.
  DefinirLoginCourant("SPR");
  EXPECT_THROW(service->AjouterUneDisponibilite(td, GD::GRDisponibilite, s1, 0, 0, 0, 1, r), EResultat);
  DefinirLoginCourant("");
  // Same login as for the refused calls above, so the success comes from the kind of the resource.
  EXPECT_FALSE(service->AjouterUneDisponibilite(groupe, GD::GRDisponibilite, s1, 0, 0, 0, 1, r));
  EXPECT_EQ(Disponibilites(groupe).size(), 1u);
}

// A class, the classes of an array and a teacher cross a connection as
// resource identifiers.
TEST_F(ServiceRessource, ChaqueNumeroDArticleASaTable) {
  // Methods and arguments are named by text in these checks, so renaming one in the contract is
  // noticed when the test runs and not when it is compiled.
  TProxyAutoService* proxy = ProxyDe(base_->ListeProxiesServices(), IServiceClasse::IID);
  VerifierTables<IServiceClasse>(proxy);
  EXPECT_EQ(TableArgument(proxy, "Creer", "ANumeroCree"), "RESSOURCE");
  EXPECT_EQ(TableArgument(proxy, "ModifierLiensSelonElevesDuTableauDeClasses", "ATableauClasses"), "RESSOURCE");
  EXPECT_EQ(TableArgument(proxy, "SupprimerDiplomePreferentiel", "ANumeroProfesseur"), "RESSOURCE");
  // Inherited from the resource contract.
  EXPECT_EQ(TableArgument(proxy, "AjouterLibelleClasse", "ANumeroCree"), "LIBELLECLASSE");
}

}  // namespace
}  // namespace vt::essai
