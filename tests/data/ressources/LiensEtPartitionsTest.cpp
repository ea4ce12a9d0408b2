/*
 * Checks composition links from a container to a component, links between parts of classes, and
 * the partitions that hold those parts. Resources and links are made through the fixture, then
 * read back by the functions under test. Two tests also feed stored bytes to a reader of a given
 * file version and inspect the converted record. The fixture's partition maker returns an IDENT,
 * its other makers a record number, and the two are not interchangeable.
 */
#include <gtest/gtest.h>

#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class LiensEtPartitions : public BaseRessources {};

TEST_F(LiensEtPartitions, LecturesDesLiensEtVerificateurs) {
  const uint32_t groupe = Creer(G::Groupe, "G1");
  const uint32_t classe = Creer(G::Classe, "L1");
  const uint32_t lien = Lier(groupe, classe);
  ASSERT_NE(lien, 0u);
  TypeRelationRessourcesXi l{};
  ASSERT_TRUE(TRelationRessources::Lire(lien, l));
  EXPECT_EQ(l.deplie, 1);  // a link made here starts expanded and visible
  EXPECT_EQ(l.visible, 1);
  // The record refers to both resources by number, the stored bytes by IDENT.
  EXPECT_EQ(Stocke(Liens(), lien),
            Octets({OctetsDe(l.ident), OctetsDe(Ressources()->IdentDeNumero(groupe)),
                    OctetsDe(Ressources()->IdentDeNumero(classe)), Octet(0)}));

  // Read from a file: collapsed, visible, the copies of both resources taken.
  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetRelationRessources::ReferenceClasse(), 7, 0, 2);
  const std::string stocke = Stocke(Liens(), lien);
  auto xi = Converti(lecteur.get(), stocke);
  // lu points into xi, so it is read before xi is filled again for the missing resource.
  const auto* lu = reinterpret_cast<const TypeRelationRessourcesXi*>(xi.data());
  EXPECT_EQ(lu->deplie, 0);
  EXPECT_EQ(lu->visible, 1);
  EXPECT_EQ(lu->nom2.Texte(), "L1");
  EXPECT_EQ(lu->genre1, G::Groupe);

  // A second resource that does not exist: an error, the link kept with 0.
  IPtr<IResultat> erreur;
  // Bytes 4 to 7 of the stored link are the first resource's IDENT, kept valid so that just the
  // second, 9999, fails.
  xi = Converti(lecteur.get(), Octets({OctetsDe(uint32_t(50)), stocke.substr(4, 4), OctetsDe(uint32_t(9999)), Octet(1)}),
                &erreur);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur.get()).find("IDENT = 9999"), std::string::npos);
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeRelationRessourcesXi*>(xi.data())->ressource2}, 0u);
  TVerificateurRessource2DeRelationRessources verificateur;
  // The verifier checks the current link, so the converted record is copied over it.
  std::memcpy(static_cast<void*>(XiRelationRessources), xi.data(), xi.size());
  IPtr<IResultat> faute = verificateur.VerifierArticle(nullptr);
  ASSERT_TRUE(faute);
  EXPECT_NE(faute->Message().find("NumeroRessource2 incorrect"), std::string::npos);
}

TEST_F(LiensEtPartitions, RessourcesLiees) {
  const uint32_t groupeSalles = Salle("GS", 2);
  const uint32_t s1 = Salle("S1"), s2 = Salle("S2");
  Lier(groupeSalles, groupeSalles);
  Lier(groupeSalles, s1);
  Lier(groupeSalles, s2);
  TCardinalDynArray liees;
  RessourcesLiees(groupeSalles, false, liees);
  EXPECT_EQ(liees, (TCardinalDynArray{s1, s2}));  // never the group itself
  TCardinalDynArray salles{77};
  // The result is the size of the whole list, 77 included, not the 2 rooms added.
  EXPECT_EQ(SallesDuGroupeDeSalles(groupeSalles, salles), 3u);  // appended
  EXPECT_EQ(salles, (TCardinalDynArray{77, s1, s2}));

  const uint32_t classe = Creer(G::Classe, "L1");
  const uint32_t partition = Partition(classe, "Groupes");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", partition), td2 = Creer(G::TD, "TD2", "", "", partition);
  const uint32_t autre = Creer(G::Classe, "L2");
  const uint32_t tdAutre = Creer(G::TD, "TDX", "", "", Partition(autre, "Groupes"));
  LienPartie(td1, td2);
  LienPartie(td1, tdAutre);
  // liees still holds the two rooms here: unlike SallesDuGroupeDeSalles, this function replaces
  // the list's content.
  RessourcesLiees(td1, false, liees);
  EXPECT_EQ(liees, (TCardinalDynArray{td1, td2}));  // the TD group first, then its own class's partners
  RessourcesLiees(td1, true, liees);
  EXPECT_EQ(liees.size(), 3u);
  EXPECT_EQ(ClasseDeLaRessource(td2), classe);
  EXPECT_EQ(RessourcePrincipale(td2), classe);
  EXPECT_EQ(RessourcePrincipale(classe), classe);

  // A class in two groups has no single container.
  const uint32_t g1 = Creer(G::Groupe, "G1"), g2 = Creer(G::Groupe, "G2");
  Lier(g1, classe);
  uint32_t contenant = 0;
  EXPECT_TRUE(ContenantUnique(classe, G::Classe, contenant));
  EXPECT_EQ(contenant, g1);
  Lier(g2, classe);
  // The container is written even when the answer is false, so the caller must test the answer
  // before relying on it.
  EXPECT_FALSE(ContenantUnique(classe, G::Classe, contenant));
  EXPECT_EQ(contenant, g2);  // the last group found
  EXPECT_TRUE(RessourceAppartientAUnGroupe(G::Classe, classe));
  EXPECT_EQ(NomsDesComposantesDuGroupe(g1, ", "), "L1");
  // Links are counted, not classes: L1 counts once for g1 and once for g2.
  EXPECT_EQ(NombreLiensDeGroupesDuGenre(G::Classe, 0), 2u);
  EXPECT_EQ(NombreLiensDeGroupesDuGenre(G::Classe, 3), 0u);
}

TEST_F(LiensEtPartitions, PartitionsDeLaClasse) {
  const uint32_t classe = Creer(G::Classe, "L1");
  ASSERT_NE(Partition(classe, ""), 0u);
  EXPECT_EQ(Partition(classe, ""), 0u);  // one partition of options per class
  const uint32_t a = Partition(classe, "A"), b = Partition(classe, "B"), c = Partition(classe, "C");
  for (uint32_t p : {a, b, c}) Creer(G::TD, "TD", "", "", p);
  Partition(classe, "Vide");
  TCardinalDynArray partitions;
  EXPECT_EQ(PartitionsDeLaClasseDuGenre(classe, G::Classe, partitions), 0u);
  // The nameless partition holds options, the named ones TD groups; Vide counts although it has no
  // part.
  EXPECT_EQ(PartitionsDeLaClasseDuGenre(classe, G::TD, partitions), 4u);
  EXPECT_EQ(PartitionsDeLaClasseDuGenre(classe, G::Option, partitions), 1u);

  ASSERT_TRUE(AttribuerCouleursPartitionsDeLaClasse(classe));
  auto couleur = [](uint32_t ident) {
    TypePartitionXi p{};
    TPartition::LireParIdent(ident, p);
    return p.couleurParties;
  };
  // Named partitions that have parts take two colours in turn, so the third gets the first's
  // again.
  EXPECT_EQ(couleur(a), 0x808000u);
  EXPECT_EQ(couleur(b), 0x800080u);
  EXPECT_EQ(couleur(c), 0x808000u);
  // The nameless partition gets a colour of its own, although no part was made in it.
  // PartitionSansNom gives a number while couleur looks up by IDENT, hence the conversion.
  EXPECT_EQ(couleur(IdentPartition(PartitionSansNom(classe))), 0xFFFFu);
  EXPECT_EQ(couleur(IdentPartition(PartitionParNom(classe, "Vide"))), 0u);  // without parts: unchanged

  // A partition of a file of version 4.0.7: a 15-character name, the class by its position.
  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetPartition::ReferenceClasse(), 4, 0, 7);
  // A length byte and 15 characters make 16 bytes, and three 4-byte values bring the record to 28.
  ASSERT_EQ(lecteur->TailleEnregistrement(), 28u);
  auto xi = Converti(lecteur.get(), Octets({Courte("Quinze_lettres!", 15), OctetsDe(uint32_t(3)), OctetsDe(uint32_t(0)),
                                            OctetsDe(uint32_t(0x123))}));
  const auto* p = reinterpret_cast<const TypePartitionXi*>(xi.data());
  EXPECT_EQ(p->nom.Texte(), "Quinze_lettres!");
  EXPECT_EQ(p->ident, 3u);
  EXPECT_EQ(uint32_t{p->couleurParties}, 0x123u);
}

TEST_F(LiensEtPartitions, TesterCreationLienPartie) {
  const uint32_t classe = Creer(G::Classe, "L1"), autre = Creer(G::Classe, "L2"), troisieme = Creer(G::Classe, "L3");
  const uint32_t td = Creer(G::TD, "TD1", "", "", Partition(classe, "A"));
  const uint32_t tdAutre = Creer(G::TD, "TDX", "", "", Partition(autre, "A"));
  const uint32_t prof = Creer(G::Professeur, "P"), salle = Salle("S");
  const uint32_t groupe = Creer(G::Groupe, "G");
  Lier(groupe, classe);
  Lier(groupe, autre);
  TypePortRelations port;
  port.CoursCommun = [&](uint32_t a, uint32_t b) { return (a == td && b == troisieme) || (a == troisieme && b == td); };
  InstallerPortRelations(port);
  struct Cas {
    uint32_t a, b;
    int32_t code;
  };
  // 0 allows the link. 4 is for a resource that does not exist or is paired with itself, 1 for a
  // kind that takes no such link (teacher, room, group), 2 for a TD group with its own class or
  // two classes of one group, 3 for a pair with a common course.
  const Cas cas[] = {
      {td, classe, 2},      {classe, td, 2},     {classe, classe, 4}, {99999, td, 4}, {prof, td, 1},
      {td, salle, 1},       {salle, td, 1},      {classe, groupe, 1}, {classe, autre, 2},  // a common group
      {td, troisieme, 3},   {tdAutre, troisieme, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(TesterCreationLienPartie(c.a, c.b), c.code) << Nom(c.a) << " / " << Nom(c.b);

  // The restricted test refuses a room and leaves the current resource alone.
  ASSERT_TRUE(XiLire(XiRessource, prof));
  EXPECT_FALSE(ExisteLienPartie(salle, td, true));
  EXPECT_EQ(XiArticleCourant(XiRessource), prof);
  ASSERT_NE(LienPartie(td, tdAutre), 0u);
  EXPECT_TRUE(ExisteLienEntreParties(tdAutre, td));  // either direction
  TCardinalDynArray liens;
  // td belongs to L1 and tdAutre to L2, so the one link is between classes and not internal to L1.
  EXPECT_EQ(LiensPartieEntreClasses(liens), 1u);
  EXPECT_EQ(LiensPartieInternesALaClasse(classe, liens), 0u);
}

}  // namespace
}  // namespace vt::essai
