#include <gtest/gtest.h>

#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "data/ressources/AccesRessources.h"
#include "database/formats/StructuresSQL.h"
#include "database/xi/Xi.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class DemandesEtCumuls : public BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerTablesDemandesReservation();
    EnregistrerTableDemandeReservationFamille();
    EnregistrerTableDemandeReservationRessource();
  }
  void TearDown() override {
    DetruireCumulsFamille();
    BaseFamilles::TearDown();
  }
  uint32_t Demande(uint32_t demandeur) {
    TypeDemandeReservationXi d;
    InitialiserDemandeReservation(d);
    d.Demandeur = demandeur;
    d.Place = PlaceAucune;
    uint32_t n = 0;
    return Table("DEMRESERVATION")->CreerArticle(&d, n) ? 0 : n;
  }
  uint32_t Classer(uint32_t demande, uint32_t sousFamille) {
    TypeDemandeReservationFamilleXi l;
    InitialiserDemandeReservationFamille(l);
    l.Demande = demande;
    l.SousFamille = sousFamille;
    uint32_t n = 0;
    return Table("DEMRESERVATIONFAMILLE")->CreerArticle(&l, n) ? 0 : n;
  }
  uint32_t Demander(uint32_t demande, uint32_t ressource, TypeEtatRessourceDemande etat) {
    TypeDemandeReservationRessourceXi r;
    ViderDemandeReservationRessource(r);
    r.Demande = demande;
    r.Ressource = ressource;
    r.Etat = uint8_t(etat);
    uint32_t n = 0;
    return Table("DEMRESERVATIONRESSOURCE")->CreerArticle(&r, n) ? 0 : n;
  }
  uint32_t Matiere(const std::string& libelle, uint32_t coefficient) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    m.Coefficient = coefficient;
    uint32_t n = 0;
    return Table("MATIERE")->CreerArticle(&m, n) ? 0 : n;
  }
  // Week w holds w, month m holds 10 m.
  static void Heures(TFixedArrayOfValeurHebdomadaire& s, TFixedArrayOfValeurMensuelle& m) {
    for (int32_t w = 1; w <= 52; ++w) s.Ecrire(w, w);
    for (int32_t k = 1; k <= 13; ++k) m.Ecrire(k, 10 * k);
  }
};

TEST_F(DemandesEtCumuls, RequestsFiledUnderSubFamilies) {
  const uint32_t famille = Famille("Usage", {GF_Salles});
  const uint32_t a = SousFamille(famille, "A"), b = SousFamille(famille, "B");
  const uint32_t demande = Demande(Creer(G::Professeur, "Durand"));
  const uint32_t l1 = Classer(demande, b), l2 = Classer(demande, a);
  ASSERT_NE(l1, 0u);
  ASSERT_NE(l2, 0u);
  EXPECT_EQ(Classer(demande, a), 0u);  // once under a sub-family
  TCardinalDynArray liens, sousFamilles;
  TDemandeReservationFamille::LiensDeLaDemande(demande, liens);
  EXPECT_EQ(liens, (TCardinalDynArray{l1, l2}));
  TDemandeReservationFamille::SousFamillesDeLaDemande(demande, sousFamilles);
  EXPECT_EQ(sousFamilles, (TCardinalDynArray{a, b}));
  EXPECT_TRUE(TDemandeReservationFamille::SousFamilleUtilisee(a));
  // The sub-family table sees that a request is filed under it, so that it
  // is not deleted.
  EXPECT_TRUE(SousFamilleUtilisee(a));
  EXPECT_FALSE(SousFamilleUtilisee(SousFamille(famille, "C")));
  // The stored link names the request and the sub-family by IDENT.
  EXPECT_EQ(Stocke(Table("DEMRESERVATIONFAMILLE"), l2),
            Octets({Mot(0), Mot(Table("DEMRESERVATIONFAMILLE")->IdentDeNumero(l2)),
                    Mot(Table("DEMRESERVATION")->IdentDeNumero(demande)), Mot(Table("SOUSFAMILLE")->IdentDeNumero(a))}));
}

// The rows of a request filtered by the kind of their resource and their
// state; a resource a request still names is in use.
TEST_F(DemandesEtCumuls, ResourcesARequestAsksFor) {
  using ERD = TypeEtatRessourceDemande;
  const uint32_t prof = Creer(G::Professeur, "Durand");
  const uint32_t libre = Creer(G::Salle, "B1"), conflit = Creer(G::Salle, "B2"), classe = Creer(G::Classe, "BTS");
  const uint32_t demande = Demande(prof), autre = Demande(prof);
  const uint32_t r1 = Demander(demande, conflit, ERD::erd_InitialProblemes);
  const uint32_t r2 = Demander(demande, libre, ERD::erd_InitialLibre);
  const uint32_t r3 = Demander(demande, classe, ERD::erd_InitialLibre);
  ASSERT_NE(r1 * r2 * r3, 0u);
  const TypeListeGenreRessource salles{G::Salle}, eleves{G::Groupe, G::Classe, G::TD, G::Option};
  auto ressources = [&](uint32_t d, TypeListeGenreRessource genres, TypeEnsembleEtatsRessourceDemande etats) {
    TCardinalDynArray v;
    TDemandeReservationRessource::ListerRessourcesDemande(d, genres, etats, v);
    return v;
  };
  EXPECT_EQ(ressources(demande, salles, EtatsRessourcesDemandees), (TCardinalDynArray{libre, conflit}));
  EXPECT_TRUE(ressources(demande, salles, EtatsRessourcesAffectees).empty());
  EXPECT_EQ(ressources(demande, eleves, EtatsRessourcesDemandees), TCardinalDynArray{classe});
  EXPECT_TRUE(ressources(autre, TousGenresRessource, TousEtatsRessourceDemande).empty());

  // The room assigned at validation has a row of its own, listed as assigned only.
  const uint32_t r4 = Demander(demande, libre, ERD::erd_Affectes);
  EXPECT_EQ(ressources(demande, salles, EtatsRessourcesAffectees), TCardinalDynArray{libre});
  EXPECT_EQ(ressources(demande, salles, EtatsRessourcesDemandees), (TCardinalDynArray{libre, conflit}));
  TCardinalDynArray lignes;
  TDemandeReservationRessource::ListerArticlesDemande(demande, salles, TousEtatsRessourceDemande, lignes);
  EXPECT_EQ(lignes, (TCardinalDynArray{r1, r2, r4}));
  EXPECT_TRUE(TDemandeReservationRessource::DemandesOntRessources({autre, demande}, eleves, EtatsRessourcesDemandees));
  EXPECT_FALSE(TDemandeReservationRessource::DemandesOntRessources({autre, demande}, eleves, EtatsRessourcesAffectees));
  EXPECT_FALSE(TDemandeReservationRessource::DemandesOntRessources({}, salles, TousEtatsRessourceDemande));

  // In use while a request names it.
  const uint32_t sansDemande = Creer(G::Salle, "B3");
  EXPECT_TRUE(RessourceUtilisee(conflit));
  EXPECT_TRUE(RessourceUtilisee(classe));
  EXPECT_FALSE(RessourceUtilisee(sansDemande));

  // A row whose resource is gone matches no kind, but is still one of the request's rows.
  ASSERT_FALSE(Table("RESSOURCE")->SupprimerArticle(conflit));
  EXPECT_EQ(ressources(demande, TousGenresRessource, EtatsRessourcesDemandees), (TCardinalDynArray{libre, classe}));
  TDemandeReservationRessource::LignesDeLaDemande(demande, lignes);
  EXPECT_EQ(lignes, (TCardinalDynArray{r1, r2, r3, r4}));

  // The state travels by name in the SQL export.
  auto* table = static_cast<TNetXiVT*>(Table("DEMRESERVATIONRESSOURCE"));
  TStructureTable structure(FSSQL_Aucun);
  ASSERT_TRUE(table->StructureSQL(structure));
  EXPECT_EQ(structure.Nom, "VLT_DEMANDERESERVATIONRESS");
  TDictionnaireStructureChamp ligne(structure);
  table->RemplirLigneSQL(ligne, int32_t(XiRangArticle(table->Xi(), r4, 1)));
  EXPECT_EQ(ligne.ChampParNom("ETATRESSOURCEDEMANDE")->ValeurSQL(), "'erd_Affectes'");
  EXPECT_EQ(NomEtatRessourceDemande(3), "");
}

TEST_F(DemandesEtCumuls, CumulationsOfTheApprenticeshipCentreFamily) {
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Plage(1, 52);
  TFixedArrayOfValeurHebdomadaire s1, s2;
  TFixedArrayOfValeurMensuelle m1, m2;
  Heures(s1, m1);
  Heures(s2, m2);
  const uint32_t prof = Creer(G::Professeur, "P"), autre = Creer(G::Professeur, "Q");
  const uint32_t matiere = Matiere("M", 20000);  // a coefficient of 2
  // The hours of one course, twice, for the teacher; the T1 weeks cumulated.
  auto cumuler = [&](const char* famille) {
    CreerCumulsFamille();
    InitialiserFamillesCumulees();
    XiLire(XiRessource, prof);
    AjouterCumulsCoursRessourceCourante(matiere, s1, s2, m1, m2);
    AjouterCumulsCoursRessourceCourante(matiere, s1, s2, m1, m2);
    return Semaines1CumulSousFamille(toutes, famille, "T1")->SommeDomaine(toutes);
  };

  // Without a family named "CFA", or without the mode, nothing is cumulated.
  ModeCFA(true);
  Relation(SousFamille(Famille("Autre", {GF_Matieres}), "T1"), matiere, GF_Matieres);
  EXPECT_EQ(cumuler("Autre"), 0);
  ModeCFA(false);
  const uint32_t cfa = Famille("CFA", {GF_Matieres});
  Relation(SousFamille(cfa, "T1"), matiere, GF_Matieres);
  EXPECT_EQ(cumuler("CFA"), 0);
  EXPECT_EQ(Semaines1CumulFamille(GenreCumulCours, toutes, "CFA")->SommeDomaine(toutes), 0);

  ModeCFA(true);
  EXPECT_EQ(cumuler("CFA"), 2 * 52 * 53 / 2);
  EXPECT_EQ(Semaines1CumulSousFamille(toutes, "CFA", "T1")->Lire(3), 6);
  EXPECT_EQ(Mois2CumulSousFamille(0x3FFE, "CFA", "T1")->Lire(2), 40);
  // Again on the family as a whole, weighted by the subject's coefficient.
  EXPECT_EQ(Semaines1CumulFamille(GenreCumulCours, toutes, "CFA")->Lire(3), 12);
  EXPECT_EQ(Mois1CumulFamille(GenreCumulCours, 0x3FFE, "CFA")->Lire(2), 80);
  // Only the weeks asked.
  EXPECT_EQ(Semaines1CumulSousFamille(TypeDomaineHebdomadaire::Plage(1, 2), "CFA", "T1")->Lire(3), 0);
  // Another teacher has nothing of this one's.
  ASSERT_TRUE(XiLire(XiRessource, autre));
  EXPECT_EQ(Semaines1CumulSousFamille(toutes, "CFA", "T1")->SommeDomaine(toutes), 0);
  ASSERT_TRUE(XiLire(XiRessource, prof));
  RemettreAZeroCumulsRessourceCourante();
  EXPECT_EQ(Semaines1CumulSousFamille(toutes, "CFA", "T1")->SommeDomaine(toutes), 0);
}

}  // namespace
}  // namespace vt::essai
